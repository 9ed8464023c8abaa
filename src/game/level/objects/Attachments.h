#pragma once

#include "engine/ecs/World.h"
#include "engine/scene/GameObject.h"
#include "game/components/SceneHandles.h"

#include <string>
#include <vector>

// The components that add something to a level object without occupying any cell.
namespace Quillmere {

class LevelTile;

// Lets the object's attachment of that kind, if it has one, add its data to the entity.
template <class Attachment>
void SetupAttachment(const GameObject& object, World& world, Entity entity) {
    if (const Attachment* attachment = object.GetComponent<Attachment>())
        attachment->SetupEntity(world, entity);
}

// One part of a building that looks different once the building is captured.
class BuildingPartAppearance : public Component {
public:
    const Handle<GameObject>& OwnedAppearance() const { return _ownedAppearance; }
    const Handle<GameObject>& EnemyAppearance() const { return _enemyAppearance; }

    void Load(Fields& fields) override;

private:
    Handle<GameObject> _ownedAppearance;
    Handle<GameObject> _enemyAppearance;
};

// The chest that an enemy, a building or gates hold. It is shown under each of the chest roots.
class ChestReward : public Component {
public:
    // Only the first counts; without one, a chest of the type is rolled.
    std::vector<std::string> ChestIds;
    std::string ChestType;

    std::string FixedChestId() const { return ChestIds.empty() ? std::string() : ChestIds.front(); }
    std::string Chest() const;

    void SetupEntity(World& world, Entity entity) const;
    void Load(Fields& fields) override;
    void Start() override;

private:
    std::vector<Handle<GameObject>> _chestRoots;
};

// On gates: the obstacles and the decoration that go away with them.
class ClearOnStageComplete : public Component {
public:
    std::vector<Handle<LevelTile>> Tiles;
    std::vector<Handle<GameObject>> GameObjects;
    std::vector<Handle<Animator>> Animators;

    void SetupEntity(World& world, Entity entity) const;
    void Load(Fields& fields) override;
};

// Where effects appear on a level object.
class EffectOffsets : public Component {
public:
    void SetupEntity(World& world, Entity entity) const;
    void Load(Fields& fields) override;

private:
    Vector3 _dynamiteExplosionOffset{0};
};

// The dynamite that an enemy drops.
class DynamiteReward : public Component {
public:
    void SetupEntity(World& world, Entity entity) const;
    void Load(Fields& fields) override;

private:
    int _dynamiteLevel = 0;
    std::string _bombId;
};

// On the tent and the portal: where the flights of what they deliver begin.
class SpawnAnimationStartPoint : public Component {
public:
    GameObject& SpawnStartPoint() const { return *_spawnStartPoint; }

    void Load(Fields& fields) override;

private:
    Handle<GameObject> _spawnStartPoint;
};

} // namespace Quillmere
