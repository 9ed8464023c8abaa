/*
 * Ties together the entities, their components and the lists that filters walk. The record of each
 * number names the pools that hold its entity, so Destroy can take it apart without asking every
 * pool. Attach makes a pool at need; Destroy, or the removal of the last component, frees the
 * number for reuse. A list is looked up by the selection's address, then by its pools, and made
 * only when both fail.
 */
#include "engine/ecs/World.h"

#include "engine/core/TypeName.h"

#include <fmt/core.h>

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <unordered_map>

namespace Engine {
namespace {

std::string NameOf(ComponentType type) {
    return TypeName(type->Type);
}

} // namespace

struct World::State {
    struct Record {
        Entity Name; // the last entity that had this number
        bool Alive = false;
        std::vector<ComponentPool*> Pools;
    };

    // Checks nothing: the number must belong to a record, which IsAlive or a pool that holds the
    // entity has to establish first.
    Record& RecordOf(Entity entity) { return Records[static_cast<std::size_t>(entity.Number)]; }

    void End(Record& record) {
        record.Alive = false;
        FreeNumbers.push_back(record.Name.Number);
    }

    std::vector<Record> Records;
    std::vector<std::int32_t> FreeNumbers;
    std::unordered_map<ComponentType, ComponentPool> Pools;
    // A deque, because ListsBySelection points into it and adding at the end moves no list.
    std::deque<MatchList> Lists;
    std::unordered_map<const Detail::Selection*, MatchList*> ListsBySelection;
};

World::World() : _state(std::make_unique<State>()) {}

World::~World() = default;

Entity World::Create() {
    auto& records = _state->Records;
    auto& freeNumbers = _state->FreeNumbers;
    // A new number passes through the free list as well, so both cases go on alike. With 3 and
    // then 7 freed, 7 is taken.
    if (freeNumbers.empty()) {
        freeNumbers.push_back(static_cast<std::int32_t>(records.size()));
        records.emplace_back().Name.Number = freeNumbers.back();
    }
    // Looked up only now, since adding a record may move all the others.
    State::Record& record = records[static_cast<std::size_t>(freeNumbers.back())];
    freeNumbers.pop_back();
    record.Alive = true;
    // Sets the new name apart from the one that the number's former holder had, so an old name no
    // longer matches the record.
    ++record.Name.Generation;
    return record.Name;
}

void World::Destroy(Entity entity) {
    if (!IsAlive(entity))
        return;
    State::Record& record = _state->RecordOf(entity);
    // The number is freed only after the last pool has let go, so no new entity can take it while
    // a component is still attached.
    for (; !record.Pools.empty(); record.Pools.pop_back())
        record.Pools.back()->Detach(entity);
    _state->End(record);
}

bool World::IsAlive(Entity entity) const {
    if (static_cast<std::size_t>(entity.Number) >= _state->Records.size())
        return false;
    const State::Record& record = _state->RecordOf(entity);
    return record.Alive && record.Name == entity;
}

int World::EntityCount() const {
    // Every record is either alive or has its number in the free list: 5 records with 2 free
    // numbers make 3 entities.
    return static_cast<int>(_state->Records.size() - _state->FreeNumbers.size());
}

std::vector<Entity> World::AllEntities() const {
    std::vector<Entity> entities;
    for (const State::Record& record : _state->Records) {
        if (record.Alive)
            entities.push_back(record.Name);
    }
    return entities;
}

void World::Remove(Entity entity, ComponentType type) {
    ComponentPool* pool = PoolHolding(entity, type);
    if (!pool)
        return;
    pool->Detach(entity);
    State::Record& record = _state->RecordOf(entity);
    std::erase(record.Pools, pool);
    // A fresh entity without components does not end here: no pool holds it, so the method has
    // returned already.
    if (record.Pools.empty())
        _state->End(record);
}

ComponentPool& World::PoolOf(ComponentType type) {
    const auto [entry, isNew] = _state->Pools.try_emplace(type, type);
    ComponentPool& pool = entry->second;
    // The filter over this one component starts with its pool, so it is never made late.
    if (isNew)
        _state->Lists.emplace_back(MatchList::Pools{&pool}, MatchList::Pools{});
    return pool;
}

ComponentPool* World::PoolHolding(Entity entity, ComponentType type) const {
    // Looks without making a pool, so asking for a component that was never used changes nothing.
    const auto entry = _state->Pools.find(type);
    return entry != _state->Pools.end() && entry->second.Has(entity) ? &entry->second : nullptr;
}

const ComponentPool& World::RequirePoolHolding(Entity entity, ComponentType type) const {
    if (const ComponentPool* pool = PoolHolding(entity, type))
        return *pool;
    if (!IsAlive(entity))
        throw std::logic_error(fmt::format("No {}: entity {} does not exist", NameOf(type), entity.Number));
    throw std::logic_error(fmt::format("Entity {} has no {}", entity.Number, NameOf(type)));
}

const ComponentPool& World::Attach(Entity entity, ComponentType type) {
    if (!IsAlive(entity))
        throw std::logic_error(fmt::format("Cannot add {}: entity {} does not exist", NameOf(type), entity.Number));

    // Comes after the check, so a refused add for an ended entity leaves no new pool behind.
    ComponentPool& pool = PoolOf(type);
    if (!pool.Has(entity)) {
        _state->RecordOf(entity).Pools.push_back(&pool);
        pool.Attach(entity);
    } else if (type->Size != 0) {
        throw std::logic_error(fmt::format("Entity {} already has {}", entity.Number, NameOf(type)));
    }
    return pool;
}

MatchList& World::ListOf(const Detail::Selection& selection) {
    // Filters over A, B and over B, A have different keys, but both entries come to point to one
    // list. A null entry has just been made and still needs its list.
    MatchList*& list = _state->ListsBySelection[&selection];
    if (!list)
        list = &FindOrMakeList(selection);
    return *list;
}

MatchList& World::FindOrMakeList(const Detail::Selection& selection) {
    const auto poolsOf = [&](const ComponentType* types) {
        MatchList::Pools pools;
        for (; *types; ++types)
            pools.push_back(&PoolOf(*types));
        return pools;
    };
    // Both are gathered before the search, because PoolOf may add to Lists, which must not happen
    // while looping over it. A list added that way may be the very one sought.
    MatchList::Pools required = poolsOf(selection.Required);
    MatchList::Pools excluded = poolsOf(selection.Excluded);

    for (MatchList& list : _state->Lists) {
        if (list.Selects(required, excluded))
            return list;
    }
    MatchList& list = _state->Lists.emplace_back(std::move(required), std::move(excluded));
    for (const Entity entity : AllEntities())
        list.Adopt(entity);
    return list;
}

void World::RemoveFromAll(MatchList& list, ComponentType type) {
    // Each removal takes a member out of this very list. Since a walked list stands still, the
    // last member does not move into a slot already passed, where the loop would miss it.
    for (const Entity entity : Engine::Filter<>(list))
        Remove(entity, type);
}

void World::DestroyMembers(MatchList& list) {
    for (const Entity entity : Engine::Filter<>(list))
        Destroy(entity);
}

} // namespace Engine
