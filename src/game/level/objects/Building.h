#pragma once

#include "game/level/objects/LevelTile.h"

#include <string>

namespace Quillmere {

// The tent, a tower, or a building that earns gold. The level's set-up gives each of the last kind its real id, and
// health to every building that is not the player's yet.
class Building : public LevelTile {
public:
    static constexpr std::string_view TentId = "tent";
    static constexpr std::string_view TowerId = "tower";

    std::string BuildingId;
    bool OwnedByPlayer = false;
    bool CanProduce = true;
    Vector2 UiOffset{0};
    int HealthLevel = 1;
    // Whether its tower places are marked.
    bool GenerateArcherPlaces = true;
    Handle<Animator> DamageAnimator;

    void CacheNeighborTowers(World& world) override;
    void Load(Fields& fields) override;
    void Start() override;

protected:
    void SetupEntity(Entity entity, World& world) override;
    void SetupPersistentId(Entity entity, World& world) override;

private:
    void SetupTent(World& world) const;
    void SetupTower(World& world) const;
    void SetupAppearances(World& world) const;

    Entity _entity;
};

} // namespace Quillmere
