#pragma once

#include "game/level/spawned/SpawnedObject.h"

namespace Quillmere {

// A box that is delivered onto the field. No unit can be put on its cell, so it takes away that cell's unit places.
//
// A box from the battle save is made with RestoreEntity, before its cell is known. It takes no places until its
// position has been set and SyncPosition called.
class DeliveredBox : public SyncedObject {
protected:
    // Occupies the cell, but leaves its places alone.
    void CreateBox(World& world, Vector2Int position);
    void OnMoved(Vector2Int cell) override;
};

// The tent's box, with a warrior inside.
class StagecoachBox : public DeliveredBox {
public:
    Engine::Entity SetupEntity(World& world, Vector2Int position);
    Engine::Entity RestoreEntity(World& world);

private:
    void Create(World& world, Vector2Int position);
};

// The portal's box, whose reward is chosen when it is opened.
class PortalRewardBox : public DeliveredBox {
public:
    // `secondsToOpen` is how long the portal took to make it.
    Engine::Entity SetupEntity(World& world, Vector2Int position, int secondsToOpen);
    Engine::Entity RestoreEntity(World& world);

private:
    void Create(World& world, Vector2Int position, int secondsToOpen);
};

} // namespace Quillmere
