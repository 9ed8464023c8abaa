/*
 * Reads the main camera from the scene's fields and publishes it, with its parent object, in the
 * battle's record.
 */
#include "game/frame/SceneLinks.h"

#include "engine/scene/Fields.h"
#include "game/data/Data.h"

namespace Quillmere {

void SceneLinks::Load(Fields& fields) {
    fields.Read("_mainCamera", _mainCamera);
}

void SceneLinks::Start() {
    EmptyBattle& battle = Data::Battle().Empty;
    battle.MainCamera = _mainCamera;
    battle.CameraContainer = _mainCamera->Object().Parent();
    // Set last, so that whoever waits for it finds both camera fields filled.
    battle.SceneInit.Set(true);
}

} // namespace Quillmere
