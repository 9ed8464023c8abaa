#pragma once

#include "engine/ecs/System.h"
#include "game/services/Prelude.h"

// The marks on the field while a unit is dragged. Each mark is an entity, which HighlightSystem shows.
namespace Quillmere {

// One mark on the landing cell of a warrior or of dynamite.
class HighlightDragPlaceSystem final : public System {
public:
    void Run(World& world) override;
};

// A mark on every warrior that the dragged one can merge with.
class HighlightMergeSystem final : public System {
public:
    void Run(World& world) override;
};

// A mark on every tower that the dragged unit may take.
class HighlightArcherPlacesSystem final : public System {
public:
    void Run(World& world) override;
};

// Shows each mark with a pooled object, and gives the objects of ended marks back.
class HighlightSystem final : public System {
public:
    void Run(World& world) override;
};

} // namespace Quillmere
