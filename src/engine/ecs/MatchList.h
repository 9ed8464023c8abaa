#pragma once

#include "engine/ecs/Entity.h"

#include <vector>

namespace Engine {

class ComponentPool;

// The entities that have all of some components and none of some others, in the order in which they came to match;
// when one leaves, the last takes its slot. While the list is walked it stands still, and the changes that it missed
// are made, in their order, when the outermost walk ends. Game code sees it through a Filter.
class MatchList {
public:
    using Pools = std::vector<ComponentPool*>;

    MatchList(Pools required, Pools excluded);

    bool Selects(const Pools& required, const Pools& excluded) const;
    const std::vector<Entity>& Members() const { return _members; }

    // Whether a walk has something to bind: false for a member that has lost a required component during the walk.
    bool IsWhole(Entity member) const { return _deferred.empty() || HasRequired(member, nullptr); }
    int CountWhole() const;
    Entity FirstWhole() const;

    // Takes in an entity that is older than the list, if it matches.
    void Adopt(Entity entity);
    // The entity has just gained or lost the component of that pool.
    void OnChanged(Entity entity, const ComponentPool& changed);

    void BeginWalk() { ++_walks; }
    void EndWalk() {
        if (--_walks == 0 && !_deferred.empty())
            CatchUp();
    }

private:
    struct Change {
        Entity Subject;
        bool Joins;
    };

    bool HasRequired(Entity entity, const ComponentPool* ignored) const;
    bool HasExcluded(Entity entity, const ComponentPool* ignored) const;
    void Apply(Change change);
    void CatchUp();

    Pools _required;
    Pools _excluded;
    std::vector<Entity> _members;
    std::vector<std::size_t> _slots; // by entity number: the place in _members
    std::vector<Change> _deferred;
    int _walks = 0;
};

} // namespace Engine
