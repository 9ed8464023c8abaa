#pragma once

#include "engine/core/Lifetime.h"
#include "engine/ecs/Filter.h"

#include <memory>

namespace Engine {

namespace Detail {

// The components that a filter asks for; both lists end with a null. Its address is the filter's key in a world.
struct Selection {
    const ComponentType* Required;
    const ComponentType* Excluded;
};

template <class... Components>
inline constexpr ComponentType TypeList[] = {ComponentTypeOf<Components>..., nullptr};

template <const ComponentType* Required, const ComponentType* Excluded>
inline constexpr Selection SelectionOf{Required, Excluded};

} // namespace Detail

// The entities of one battle and their components. A component is any plain struct; an entity holds at most one of
// each type and ends with its last one. An ended entity, like the default Entity, simply has no components. References
// to components stay valid whatever else is added or removed.
//
// Order is behaviour: a filter yields entities in the order in which they came to match. The filter over one
// component knows that order from the world's start. Any other filter learns it only from its first use, where it
// takes the entities that match already by ascending number. So a system that relies on the order of such a filter
// without using it in every frame calls KeepOrder in its Init.
class World : public Tracked {
public:
    World();
    ~World() override;

    // A new entity is alive although it has no component yet. It takes the number that was freed last, if any.
    Entity Create();

    // `world.Create(ShieldComponent{}, PositionComponent{cell})`
    template <class... Components>
    Entity Create(Components... components) {
        const Entity entity = Create();
        (Add(entity, std::move(components)), ...);
        return entity;
    }

    // Ends the entity at once. Does nothing to one that has ended.
    void Destroy(Entity entity);
    bool IsAlive(Entity entity) const;
    int EntityCount() const;
    // Every living entity, by ascending number. For tools: looking this way leaves the filters as they are.
    std::vector<Entity> AllEntities() const;

    // Adding a tag that is present does nothing. Throws for any other component that is present, and for an entity
    // that has ended.
    template <class T>
    decltype(auto) Add(Entity entity, T component = T()) {
        [[maybe_unused]] const ComponentPool& pool = Attach(entity, ComponentTypeOf<T>);
        if constexpr (!TagComponent<T>)
            return Fill(pool.At<T>(entity), component);
    }

    // `world.Add(unit, DraggableComponent{}, LevelComponent{level})`
    template <class A, class B, class... More>
    void Add(Entity entity, A first, B second, More... more) {
        Add(entity, std::move(first));
        Add(entity, std::move(second));
        (Add(entity, std::move(more)), ...);
    }

    template <class T>
    T& GetOrAdd(Entity entity) {
        T* present = TryGet<T>(entity);
        return present ? *present : Add<T>(entity);
    }

    // Adds the component, or replaces the one that is present.
    template <class T>
    T& Set(Entity entity, T component) {
        return Fill(GetOrAdd<T>(entity), component);
    }

    // Removing an absent component does nothing.
    template <class... Components>
    void Remove(Entity entity) {
        (Remove(entity, ComponentTypeOf<Components>), ...);
    }
    void Remove(Entity entity, ComponentType type);

    // Whether the entity has all of them.
    template <class... Components>
    bool Has(Entity entity) const {
        return (Has(entity, ComponentTypeOf<Components>) && ...);
    }
    bool Has(Entity entity, ComponentType type) const { return PoolHolding(entity, type) != nullptr; }

    template <class... Components>
    bool HasAny(Entity entity) const {
        return (Has(entity, ComponentTypeOf<Components>) || ...);
    }

    // Throws when the component is absent.
    template <class T>
    T& Get(Entity entity) const {
        static_assert(!TagComponent<T>, "a tag has nothing to get: ask Has");
        return RequirePoolHolding(entity, ComponentTypeOf<T>).template At<T>(entity);
    }

    template <class T>
    T* TryGet(Entity entity) const {
        static_assert(!TagComponent<T>, "a tag has nothing to get: ask Has");
        const ComponentPool* pool = PoolHolding(entity, ComponentTypeOf<T>);
        return pool ? &pool->At<T>(entity) : nullptr;
    }

    // The entities that have all the required components and none of the excluded ones. Asking is cheap, and all who
    // ask for the same components, in whatever order, share one filter.
    template <class... Required, class... Barred>
    auto Filter(Excluded<Barred...> without = {}) {
        return Bind<Required...>(ListOf<Required...>(without));
    }

    // Makes the filter now, so that it records the order of arrival from here on.
    template <class... Required, class... Barred>
    void KeepOrder(Excluded<Barred...> without = {}) {
        ListOf<Required...>(without);
    }

    // The first entity of that filter, or no entity.
    template <class... Required, class... Barred>
    Entity First(Excluded<Barred...> without = {}) {
        return ListOf<Required...>(without).FirstWhole();
    }

    template <class... Required, class... Barred>
    bool Any(Excluded<Barred...> without = {}) {
        return static_cast<bool>(First<Required...>(without));
    }

    template <class... Required, class... Barred>
    int Count(Excluded<Barred...> without = {}) {
        return ListOf<Required...>(without).CountWhole();
    }

    // The component of the first entity that has one. Throws when there is none.
    template <class T>
    T& GetFirst() {
        return Get<T>(First<T>());
    }

    template <class T>
    T* TryGetFirst() {
        return TryGet<T>(First<T>());
    }

    // Takes the component from every entity.
    template <class T>
    void RemoveAll() {
        RemoveFromAll(ListOf<T>(Without<>), ComponentTypeOf<T>);
    }

    // Ends every entity of that filter.
    template <class... Required, class... Barred>
    void DestroyAll(Excluded<Barred...> without = {}) {
        DestroyMembers(ListOf<Required...>(without));
    }

private:
    struct State;

    // Rebuilds the slot instead of assigning to it, so that nothing of its former holder (a listener) stays behind.
    template <class T>
    static T& Fill(T& slot, T& value) {
        slot.~T();
        return *new (&slot) T(std::move(value));
    }

    template <class... Required, class... Barred>
    MatchList& ListOf(Excluded<Barred...>) {
        static_assert(sizeof...(Required) > 0, "a filter requires at least one component");
        return ListOf(Detail::SelectionOf<Detail::TypeList<Required...>, Detail::TypeList<Barred...>>);
    }

    // Gathers a column for each component that is not a tag.
    template <class Next, class... Rest, class... Bound>
    auto Bind(MatchList& list, Detail::Column<Bound>... columns) {
        if constexpr (TagComponent<Next> && sizeof...(Rest) == 0)
            return Engine::Filter<Bound...>(list, columns...);
        else if constexpr (TagComponent<Next>)
            return Bind<Rest...>(list, columns...);
        else if constexpr (sizeof...(Rest) == 0)
            return Engine::Filter<Bound..., Next>(list, columns..., {&PoolOf(ComponentTypeOf<Next>)});
        else
            return Bind<Rest...>(list, columns..., Detail::Column<Next>{&PoolOf(ComponentTypeOf<Next>)});
    }

    ComponentPool& PoolOf(ComponentType type);
    ComponentPool* PoolHolding(Entity entity, ComponentType type) const;
    const ComponentPool& RequirePoolHolding(Entity entity, ComponentType type) const;
    const ComponentPool& Attach(Entity entity, ComponentType type);
    MatchList& ListOf(const Detail::Selection& selection);
    MatchList& FindOrMakeList(const Detail::Selection& selection);
    void RemoveFromAll(MatchList& list, ComponentType type);
    void DestroyMembers(MatchList& list);

    std::unique_ptr<State> _state;
};

} // namespace Engine
