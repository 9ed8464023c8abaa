/*
 * Keeps a dense list of matching entities up to date from single changes instead of searching for
 * them. OnChanged judges a change at once, then applies it or, during a walk, queues it; EndWalk
 * has the queue replayed in order. Adopt applies directly, so it suits only a list that is not
 * being walked.
 */
#include "engine/ecs/MatchList.h"

#include "engine/ecs/ComponentPool.h"

#include <algorithm>

namespace Engine {

MatchList::MatchList(Pools required, Pools excluded) : _required(std::move(required)), _excluded(std::move(excluded)) {
    for (ComponentPool* pool : _required)
        pool->Notify(*this);
    for (ComponentPool* pool : _excluded)
        pool->Notify(*this);
}

bool MatchList::Selects(const Pools& required, const Pools& excluded) const {
    return std::ranges::is_permutation(required, _required) && std::ranges::is_permutation(excluded, _excluded);
}

int MatchList::CountWhole() const {
    // With no change waiting, every member is whole. Otherwise members that have lost a required
    // component are still listed and must not be counted.
    if (_deferred.empty())
        return static_cast<int>(_members.size());
    return static_cast<int>(std::ranges::count_if(_members, [&](Entity member) { return IsWhole(member); }));
}

Entity MatchList::FirstWhole() const {
    const auto found = std::ranges::find_if(_members, [&](Entity member) { return IsWhole(member); });
    return found == _members.end() ? Entity{} : *found;
}

void MatchList::Adopt(Entity entity) {
    if (HasRequired(entity, nullptr) && !HasExcluded(entity, nullptr))
        Apply({entity, true});
}

void MatchList::OnChanged(Entity entity, const ComponentPool& changed) {
    // Unless all the other pools agree already, this change neither brings the entity in nor takes
    // it out.
    if (!HasRequired(entity, &changed) || HasExcluded(entity, &changed))
        return;

    const bool isRequired = std::ranges::find(_required, &changed) != _required.end();
    // Gaining a required component (true == true) or losing an excluded one (false == false) means
    // joining; the opposite means leaving.
    const Change change{entity, changed.Has(entity) == isRequired};
    if (_walks > 0)
        _deferred.push_back(change);
    else
        Apply(change);
}

bool MatchList::HasRequired(Entity entity, const ComponentPool* ignored) const {
    return std::ranges::all_of(_required, [&](const auto* pool) { return pool == ignored || pool->Has(entity); });
}

bool MatchList::HasExcluded(Entity entity, const ComponentPool* ignored) const {
    return std::ranges::any_of(_excluded, [&](const auto* pool) { return pool != ignored && pool->Has(entity); });
}

void MatchList::Apply(Change change) {
    const auto number = static_cast<std::size_t>(change.Subject.Number);
    if (change.Joins) {
        if (number >= _slots.size())
            _slots.resize(number + 1);
        _slots[number] = _members.size();
        _members.push_back(change.Subject);
        return;
    }
    // With members A, B, C, when B leaves, C is copied to slot 1 and its entry in _slots follows
    // before the tail is dropped. If the last member itself leaves, it is copied onto itself.
    const Entity last = _members.back();
    _members[_slots[number]] = last;
    _slots[static_cast<std::size_t>(last.Number)] = _slots[number];
    _members.pop_back();
}

void MatchList::CatchUp() {
    for (const Change change : _deferred)
        Apply(change);
    _deferred.clear();
}

} // namespace Engine
