#pragma once

#include "game/level/objects/LevelTile.h"

#include <string>

namespace Quillmere {

// Stands in the way until the warriors have worn it down. It never strikes back.
class Enemy : public LevelTile {
public:
    std::string Id;
    // As authored; the battle adds the level's modifiers.
    int Level = 1;

    void Load(Fields& fields) override;

protected:
    void SetupEntity(Entity entity, World& world) override;
    void SetupPersistentId(Entity entity, World& world) override;

private:
    std::string _deathEffect;
};

// Protects the cells on which its shields stand, for as long as it lives.
class EnemyMage : public Enemy {
public:
    int AttackPriority = 1;
    // Children of the mage.
    std::vector<Handle<GameObject>> Shields;

    std::vector<Vector2Int> ShieldedTiles() const;

    void Load(Fields& fields) override;

protected:
    void SetupEntity(Entity entity, World& world) override;
};

// A minion of boss gates, which grow weaker when it dies.
class EnemyPlant : public Enemy {
public:
    int LevelToDecrease = 0;
    // The entity id of those gates.
    std::string BossId = "0";

    void Load(Fields& fields) override;

protected:
    void SetupEntity(Entity entity, World& world) override;
};

} // namespace Quillmere
