#pragma once

#include "game/config/ObjectLink.h"

namespace Quillmere {

// The templates of the interface: its canvas, its camera, and every panel and sub-panel by id.
struct UiPrefabs {
    GameObjectLink CanvasPrefab;
    GameObjectLink CameraPrefab;
    OrderedMap<std::string, GameObjectLink> PanelPrefabLinks;
    OrderedMap<std::string, GameObjectLink> SubpanelPrefabLinks;
    RECORD_FIELDS(CanvasPrefab, CameraPrefab, PanelPrefabLinks, SubpanelPrefabLinks)
};

void FromJson(const Json& json, UiPrefabs& config);

} // namespace Quillmere
