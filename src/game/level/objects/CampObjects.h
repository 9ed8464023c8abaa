#pragma once

#include "game/level/objects/LevelTile.h"

// The level objects on the player's side, apart from the tent.
namespace Quillmere {

// Throws the player's dynamite. It follows the front.
class Catapult : public LevelTile {
public:
    void Load(Fields& fields) override;

protected:
    void SetupEntity(Entity entity, World& world) override;

private:
    Handle<GameObject> _content;
    Handle<GameObject> _bulletContainer;
};

// Delivers reward boxes. It follows the front, and is not saved: its timer starts afresh with every battle.
class Portal : public LevelTile {
public:
    void Load(Fields& fields) override;

protected:
    void SetupEntity(Entity entity, World& world) override;

private:
    Vector3 _progressInitialPosition{1.8f, 0, 1};
};

// A box with a princess, which is the player's for a tap.
class BafferBoxTile : public LevelTile {
public:
    void Load(Fields& fields) override;

protected:
    void SetupEntity(Entity entity, World& world) override;
    void SetupPersistentId(Entity entity, World& world) override;

private:
    Handle<GameObject> _spawnEffectsPoint;
};

} // namespace Quillmere
