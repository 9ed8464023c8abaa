#pragma once

#include "game/level/objects/LevelTile.h"

#include <string>

namespace Quillmere {

// Closes a stage of the level.
class Gates : public LevelTile {
public:
    std::string NewId;
    // Their number.
    int Id = 0;
    int HealthLevel = 1;
    Vector2 UiOffset{0};

    // What their entity is called: the new id if there is one, else "Frontier_" and the number.
    std::string EntityId() const;

    void Load(Fields& fields) override;

protected:
    void SetupEntity(Entity entity, World& world) override;
    void SetupPersistentId(Entity entity, World& world) override;
};

class GatesBoss : public Gates {
protected:
    void SetupEntity(Entity entity, World& world) override;
};

} // namespace Quillmere
