#pragma once

#include "engine/ecs/ComponentPool.h"
#include "engine/ecs/MatchList.h"

#include <utility>

namespace Engine {

template <class... Components>
struct Excluded {};

// The components that a filter's entities must not have: `world.Filter<A, B>(Without<C, D>)`.
template <class... Components>
inline constexpr Excluded<Components...> Without{};

namespace Detail {

// What one turn of a walk binds. Plain aggregates, since a tuple costs far more to compile.
template <class... Bound>
struct Row;
template <class A>
struct Row<A> {
    Entity Holder;
    A& First;
};
template <class A, class B>
struct Row<A, B> {
    Entity Holder;
    A& First;
    B& Second;
};
template <class A, class B, class C>
struct Row<A, B, C> {
    Entity Holder;
    A& First;
    B& Second;
    C& Third;
};
template <class A, class B, class C, class D>
struct Row<A, B, C, D> {
    Entity Holder;
    A& First;
    B& Second;
    C& Third;
    D& Fourth;
};
template <class A, class B, class C, class D, class E>
struct Row<A, B, C, D, E> {
    Entity Holder;
    A& First;
    B& Second;
    C& Third;
    D& Fourth;
    E& Fifth;
};

template <class T>
struct Column {
    const ComponentPool* Pool;
};

// One pass over a list, which stands still for as long as this object lives.
class Walk {
public:
    struct End {};

    explicit Walk(MatchList& list) : _list(list), _at(list.Members().data()), _end(_at + list.Members().size()) {
        _list.BeginWalk();
        SkipBroken();
    }
    ~Walk() { _list.EndWalk(); }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

    Entity Current() const { return *_at; }
    bool operator!=(End) const { return _at != _end; }
    void operator++() {
        ++_at;
        SkipBroken();
    }

private:
    void SkipBroken() {
        while (_at != _end && !_list.IsWhole(*_at))
            ++_at;
    }

    MatchList& _list;
    const Entity* _at;
    const Entity* _end;
};

} // namespace Detail

// A view of the entities that match, as World::Filter hands it out. A walk binds the entity and then each component
// that has fields; where there are only tags, it yields the bare entity:
//
//     for (auto [entity, health, position] : world.Filter<EnemyComponent, HealthComponent, PositionComponent>())
//     for (Entity enemy : world.Filter<EnemyComponent>(Without<DestroyedComponent>))
//
// A walk may change the world freely, and goes over the entities that matched when the outermost walk began. It does
// not meet newcomers. It still meets one that has gained an excluded component since. It steps over one that has
// lost a required component or has ended, so what it binds is always there.
template <class... Bound>
class Filter : private Detail::Column<Bound>... {
public:
    class Iterator : public Detail::Walk, private Detail::Column<Bound>... {
    public:
        Iterator(MatchList& list, Detail::Column<Bound>... columns) : Walk(list), Detail::Column<Bound>(columns)... {}

        auto operator*() const {
            if constexpr (sizeof...(Bound) == 0)
                return Current();
            else
                return Detail::Row<Bound...>{Current(), Detail::Column<Bound>::Pool->template At<Bound>(Current())...};
        }
    };

    explicit Filter(MatchList& list, Detail::Column<Bound>... columns)
        : Detail::Column<Bound>(columns)..., _list(&list) {}

    Iterator begin() const { return Iterator(*_list, static_cast<const Detail::Column<Bound>&>(*this)...); }
    Detail::Walk::End end() const { return {}; }

    // The same walk, yielding bare entities.
    Filter<> Entities() const { return Filter<>(*_list); }

    int Count() const { return _list->CountWhole(); }
    bool IsEmpty() const { return !First(); }
    // No entity when the filter is empty.
    Entity First() const { return _list->FirstWhole(); }

    // The first entity that passes the test, or no entity. A test takes the bound components, or the entity, or the
    // entity and then the components: `Find([&](const PositionComponent& at) { return at.Position == cell; })`.
    template <class Test>
    Entity Find(Test test) const {
        for (const Entity entity : Entities()) {
            if (Passes(test, entity, Detail::Column<Bound>::Pool->template At<Bound>(entity)...))
                return entity;
        }
        return {};
    }

    template <class Test>
    bool Any(Test test) const {
        return static_cast<bool>(Find(test));
    }

    template <class Test>
    std::vector<Entity> FindAll(Test test) const {
        std::vector<Entity> found;
        for (const Entity entity : Entities()) {
            if (Passes(test, entity, Detail::Column<Bound>::Pool->template At<Bound>(entity)...))
                found.push_back(entity);
        }
        return found;
    }

    std::vector<Entity> ToVector() const {
        return Entities().FindAll([](Entity) { return true; });
    }

private:
    template <class Test>
    static bool Passes(Test& test, Entity entity, Bound&... components) {
        if constexpr (requires { test(entity, components...); })
            return test(entity, components...);
        else if constexpr (requires { test(components...); })
            return test(components...);
        else
            return test(entity);
    }

    MatchList* _list;
};

} // namespace Engine
