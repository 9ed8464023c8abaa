#pragma once

#include "engine/ecs/System.h"
#include "game/services/Prelude.h"

namespace Quillmere {

// Turns the level that stands in the scene into the field of a new battle: an entity for each level object, the places
// for units, the mages' shields and the buildings' identities. The battle save is applied on top of this.
class SetupLevelSytem : public System {
public:
    void Init(World& world) override;
    void Destroy(World& world) override;
};

} // namespace Quillmere
