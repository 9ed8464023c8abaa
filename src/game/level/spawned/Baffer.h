#pragma once

#include "game/level/spawned/SpawnedObject.h"

#include <string>
#include <vector>

namespace Quillmere {

// The princess, who lifts the warriors around her by a level for as long as she stays.
class Baffer : public SyncedObject {
public:
    Engine::Entity SetupEntity(World& world, Vector2Int position);
    void Load(Fields& fields) override;

private:
    std::string _id;
    // As (row, column), unlike the other masks in templates.
    std::vector<Vector2Int> _baffMask;
    std::string _deathEffect;
};

} // namespace Quillmere
