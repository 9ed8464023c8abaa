#pragma once

#include "engine/scene/GameObject.h"
#include "game/services/Prelude.h"

namespace Quillmere {

class DDMMain;
struct DebugItemsConfig;

// The page of the developer menu that is being filled. Its controls may keep a copy: they end before all of these do.
struct DDMContext {
    DDMMain& Main;
    // New controls are put below it, one after another.
    GameObject& Parent;
    const DebugItemsConfig& Config;
};

} // namespace Quillmere
