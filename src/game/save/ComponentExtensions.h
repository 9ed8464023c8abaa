#pragma once

#include "engine/core/Binary.h"
#include "engine/ecs/ComponentType.h"
#include "engine/ecs/Entity.h"
#include "game/services/Prelude.h"

#include <memory>
#include <span>

namespace Engine {
class World;
}

namespace Quillmere {

// What the save says about one component of one entity: that it is absent, or the values of its saved fields.
class BaseComponentExtension {
public:
    virtual ~BaseComponentExtension() = default;

    virtual ComponentType Type() const = 0;
    // False when the save says that the entity has no such component.
    virtual bool IsPresent() const = 0;
    // Adds, changes or removes the component. Fields that are not saved stay as they are.
    virtual void ApplyData(World& world, Entity entity) const = 0;
};

// How one type of component goes into the save and comes out of it: a presence flag, then the fields if it is present.
struct ComponentAdapter {
    ComponentType Type;
    void (*WriteData)(const World& world, Entity entity, BinaryWriter& writer);
    std::unique_ptr<BaseComponentExtension> (*ReadData)(BinaryReader& reader);
};

// All components that can be saved. The save names each by its index here.
std::span<const ComponentAdapter> ComponentAdapters();

} // namespace Quillmere
