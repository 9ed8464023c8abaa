/*
 * Fits the field's perspective cameras and the interface's camera to the width that the level asks
 * for. It needs the level object and the camera rig, so it has to run after both are in place.
 */
#include "engine/input/Screen.h"
#include "engine/scene/Camera.h"
#include "game/config/SceneConfig.h"
#include "game/data/Data.h"
#include "game/frame/sequences/InitElements.h"
#include "game/level/GameLevel.h"
#include "game/ui/framework/UiManager.h"

namespace Quillmere {
namespace {

float RadiansBetween(Vector3 a, Vector3 b) {
    const float lengths = glm::length(a) * glm::length(b);
    // Rounding can push the quotient just past 1, where `acos` gives NaN. A vector of no length
    // has no angle, so 0 is returned.
    return lengths < 1e-15f ? 0 : std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f));
}

// The vertical angle at which a camera at `eye` sees just `width` of the ground at z = 0.
float FieldOfViewSpanning(Vector3 eye, float width) {
    // An eye 10 units from the middle of a width of 10 sees half of it at a tangent of 5 / 10. On
    // a screen twice as high as wide this becomes 1, so the vertical angle is 90 degrees.
    const Vector3 left(eye.x - width / 2, 0, 0);
    const Vector3 right(eye.x + width / 2, 0, 0);
    const float halfHorizontal = RadiansBetween(left - eye, right - eye) / 2;
    return glm::degrees(2 * std::atan(std::tan(halfHorizontal) * Screen::Size().y / Screen::Size().x));
}

void MountUiCamera(Camera& camera, const GameObject& mainCamera, GameObject& rig, float width) {
    camera.Object().SetPosition(mainCamera.Position());
    camera.Object().SetRotation(mainCamera.Rotation());
    camera.Object().SetParent(&rig, Keep::WorldPose);
    const float seen = camera.ViewportToWorldPoint({1, 0.5f, 1}).x - camera.ViewportToWorldPoint({0, 0.5f, 1}).x;
    // The width seen grows in step with the size: seeing 8 where 12 is wanted makes it 1.5 times
    // as large.
    camera.OrthographicSize *= width / seen;
}

} // namespace

void SetupCamerasElement(GameSequence& sequence) {
    const auto& level = sequence.Context.LevelGameObject->RequireComponent<GameLevel>();
    const SceneConfig& config = *Data::Configs().SceneConfig;
    const EmptyBattle& battle = Data::Battle().Empty;
    GameObject& rig = *battle.CameraContainer;
    rig.SetRotation(Euler(config.CameraRotation));
    // The rig's position serves as the eye for each perspective camera under it, not the camera's
    // own.
    for (Camera* camera : rig.GetComponentsInChildren<Camera>())
        if (!camera->Orthographic)
            camera->FieldOfView = FieldOfViewSpanning(rig.Position(), level.CameraUnitsWidth);
    MountUiCamera(Service::UiManager().Camera(), battle.MainCamera->Object(), rig, level.CameraUnitsWidth);
}

} // namespace Quillmere
