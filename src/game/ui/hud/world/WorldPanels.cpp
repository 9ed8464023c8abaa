/*
 * Places panels relative to their objects and turns them to the camera.
 */
#include "game/ui/hud/world/WorldPanels.h"

#include "engine/scene/Camera.h"
#include "game/components/PanelComponents.h"
#include "game/config/GameConfig.h"
#include "game/config/SceneConfig.h"
#include "game/data/Data.h"

namespace Quillmere {

Vector3 PanelPlaceOf(const World& world, Entity entity) {
    const Vector2 offset = world.Get<UiOffsetComponent>(entity).Offset * Data::Configs().SceneConfig->TileUnitsSize;
    // The offset is in tiles, and its y becomes z: (1, 2) with tiles of size 2 gives (2, 0, 4).
    return {offset.x, 0, offset.y};
}

void FloatAbove(GameObject& panel, Vector3 groundPoint) {
    const EmptyBattle& battle = Data::Battle().Empty;
    const GameConfig& config = *Data::Configs().GameConfig;
    const float onScreen = battle.MainCamera->WorldToViewportPoint(panel.Position()).y;
    const float height = Lerp(config.EnemyHpBarPosMin, config.EnemyHpBarPosMax, onScreen);
    panel.SetLocalPosition({groundPoint.x, height, groundPoint.z});
    // The position must be set first, as the direction derives from it. Dropping x lets the panel
    // tilt but not turn sideways.
    panel.SetForward((panel.Position() - battle.CameraContainer->Position()) * Vector3(0, 1, 1));
}

} // namespace Quillmere
