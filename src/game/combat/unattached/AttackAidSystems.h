#pragma once

#include "engine/ecs/System.h"
#include "engine/ecs/World.h"
#include "engine/scene/GameObject.h"
#include "game/combat/MarkerList.h"
#include "game/services/Prelude.h"
#include "game/services/pool/PoolItemType.h"

#include <vector>

namespace Quillmere {

// Three rules of attack that a pipeline may add. The game's own pipeline has none of them.

// Gives gates their health only once every producing building before them is captured.
class ActivateGatesAttackSystem final : public System {
public:
    void Run(World& world) override;
};

// Shows the cells that a carried unit would attack from the cell under the finger; the greener, the harder.
class HighlightAttackSystem final : public System {
public:
    void Run(World& world) override;

private:
    MarkerList _highlights{PoolItemType::FieldHighlight};
};

// On a warrior whose targets are shown, one marker for each cell.
struct SelectTargetUiComponent {
    std::vector<Vector2Int> PossibleTargets;
    std::vector<Handle<GameObject>> GameObjects;
    float DisappearTimer = 0;
};

// A tap on a warrior shows his targets for a while; a tap on one of those sends him against it.
class SelectAttackTargetUiSystem final : public System {
public:
    void Run(World& world) override;
};

} // namespace Quillmere
