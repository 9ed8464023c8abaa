#pragma once

#include "game/level/spawned/SpawnedObject.h"

#include <string>
#include <vector>

namespace Quillmere {

// A bomb that the player merges, or drags onto an enemy to blow up the cells around it.
class Dynamite : public SpawnedObject {
public:
    Engine::Entity SetupEntity(World& world, Vector2Int position, int level);
    // Puts a restored bomb's scene object on the ground at its entity's cell, and its occupied cell at `newPos`.
    static void UpdatePositionAfterLoad(World& world, Engine::Entity entity, Vector2Int newPos);

    void Load(Fields& fields) override;

private:
    std::string _id;
    // As (column, row), with one multiplier for each cell.
    std::vector<Vector2Int> _explosionMask;
    std::vector<float> _damageMultipliers;
    std::string _catapultBulletPrefab;
    std::string _explosionEffect;
};

} // namespace Quillmere
