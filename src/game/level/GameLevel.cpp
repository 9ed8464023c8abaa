#include "game/level/GameLevel.h"

#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "game/config/SceneConfig.h"
#include "game/data/Data.h"

namespace Quillmere {

void GameLevel::Start() {
    // The surface reaches beyond the field, so that the scenery around it can be dragged too.
    constexpr int AdditionalColliderColumns = 4;
    constexpr int AdditionalColliderRows = 10;
    constexpr float ColliderHeight = 0.1f;
    constexpr float ColliderOffsetY = -0.06f;
    const float tile = Data::Configs().SceneConfig->TileUnitsSize;

    auto& surface = Object().AddComponent<BoxCollider>();
    surface.Size = {tile * (Width + AdditionalColliderColumns), ColliderHeight,
                    tile * (Height + AdditionalColliderRows)};
    surface.Center = {tile * Width / 2, ColliderOffsetY, tile * Height / 2};
    surface.IsTrigger = true;
    Object().SetLayer(Layer::Level);
}

} // namespace Quillmere
