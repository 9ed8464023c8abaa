#pragma once

#include "game/level/objects/LevelTile.h"
#include "game/services/pool/PoolItemType.h"

#include <string>

namespace Quillmere {

// A cage whose prisoner joins the player once the warriors have broken it. Its health follows the authored level
// alone: the level's modifiers raise only the level that it shows.
class UnitInCage : public LevelTile {
public:
    int CageHealthLevel = 1;

    const std::string& CageId() const { return _cageId; }

    void Load(Fields& fields) override;

protected:
    void SetupEntity(Entity entity, World& world) override;
    void SetupPersistentId(Entity entity, World& world) override;

private:
    std::string _cageDeathFx{PoolItemType::CageDeath};
    std::string _cageId;
    Vector2 _uiOffset{0};
    Handle<GameObject> _effectRoot;
    Handle<Animator> _animator;
};

} // namespace Quillmere
