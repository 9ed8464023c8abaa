#pragma once

#include "engine/scene/Camera.h"
#include "game/services/Prelude.h"

namespace Quillmere {

// Hands the scene's camera and its rig to the battle's record, which the init sequence is waiting for. It must come
// after the level controller in the scene, since that starts the record afresh.
class SceneLinks final : public Component {
public:
    void Load(Fields& fields) override;
    void Start() override;

private:
    Handle<Camera> _mainCamera;
};

} // namespace Quillmere
