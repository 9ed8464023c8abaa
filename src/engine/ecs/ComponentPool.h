#pragma once

#include "engine/ecs/ComponentType.h"
#include "engine/ecs/Entity.h"

#include <vector>

namespace Engine {

class MatchList;

// The components of one type in one world. Each entity number has a slot of its own in a page that never moves, and a
// removed component stays in its slot until the slot is filled again, so no reference dangles while the world lives.
class ComponentPool {
public:
    explicit ComponentPool(ComponentType type) : _type(type) {}
    ~ComponentPool();
    ComponentPool(const ComponentPool&) = delete;
    ComponentPool& operator=(const ComponentPool&) = delete;

    ComponentType Type() const { return _type; }

    bool Has(Entity entity) const {
        const auto number = static_cast<std::uint32_t>(entity.Number);
        return number < _owners.size() && _owners[number] == entity.Generation;
    }

    // The entity must hold, or have held, the component.
    template <class T>
    T& At(Entity entity) const {
        const auto number = static_cast<std::uint32_t>(entity.Number);
        return reinterpret_cast<T*>(_pages[number / PageSlots])[number % PageSlots];
    }

    // Marks the entity as a holder. The caller fills the slot, which still holds whatever was there before.
    void Attach(Entity entity);
    void Detach(Entity entity);

    // Tells the list from now on of every entity that gains or loses this component.
    void Notify(MatchList& list) { _lists.push_back(&list); }

private:
    static constexpr std::uint32_t PageSlots = 64;

    void MakePageFor(std::size_t number);

    ComponentType _type;
    std::vector<std::uint32_t> _owners; // by entity number: the holder's generation, or 0
    std::vector<std::byte*> _pages;
    std::vector<MatchList*> _lists;
};

} // namespace Engine
