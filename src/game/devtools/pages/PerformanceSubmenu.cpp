/*
 * Fills the page of switches for what costs frame time: cameras, shadows and the frame rate. Each
 * checkbox takes its first state from the live object or setting while the page is built, and its
 * closure writes later changes straight back. Cameras and the light are looked up once and kept in
 * handles, so a page that stays open goes on acting on the objects it found.
 */
#include "engine/input/Screen.h"
#include "engine/render/Lighting.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "game/devtools/pages/PageTools.h"
#include "game/devtools/pages/Pages.h"
#include "game/ui/framework/UiManager.h"

namespace Quillmere {
namespace {

// Gives the first camera in the battle's container that is neither the main camera nor that of the
// UI, or null when there is no other.
Camera* Get3dUICamera() {
    const EmptyBattle& battle = Data::Battle().Empty;
    for (Camera* camera : battle.CameraContainer->GetComponentsInChildren<Camera>())
        if (battle.MainCamera != camera && camera != &Service::UiManager().Camera())
            return camera;
    return nullptr;
}

void AddCameraSwitch(const DDMContext& context, std::string_view label, Handle<Camera> camera) {
    DDMCheckbox::Create(context, label, camera->IsEnabled(), [camera](bool on) { camera->SetEnabled(on); });
}

// Where the world panels have no camera of their own, their layer is taken from the main camera instead.
void AddWorldPanelsSwitch(const DDMContext& context, std::string_view label) {
    if (Camera* camera = Get3dUICamera())
        return AddCameraSwitch(context, label, camera);
    // As a constexpr constant it can be used in the closure below without being captured.
    constexpr LayerMask Panels = MaskOf(Layer::Ui3D);
    const Handle<Camera> camera = Data::Battle().Empty.MainCamera;
    DDMCheckbox::Create(context, label, (camera->CullingMask & Panels) != 0, [camera](bool on) {
        // Just the bits of this layer are set or cleared; the other layers of the main camera stay
        // as they are.
        camera->CullingMask = on ? camera->CullingMask | Panels : camera->CullingMask & ~Panels;
    });
}

void AddShadowsSwitch(const DDMContext& context, std::string_view label) {
    const Handle<Lighting> light = Scene::Current().Find<Lighting>();
    // Without a light the box starts ticked, and clicking it has no effect.
    DDMCheckbox::Create(context, label, !light || light->CastsShadows(), [light](bool on) {
        if (light)
            light->SetCastsShadows(on);
    });
}

void LimitFrameRate(bool limited) {
    // The setting is stored the other way round: a limit of 30 means that FPS60Enabled is false.
    // The target is set as well, so that the choice does not wait for someone to read the setting.
    Data::Settings().FPS60Enabled.Set(!limited);
    Screen::SetTargetFrameRate(limited ? 30 : 60);
}

} // namespace

void PerformanceSubmenu::GenerateContent(const DDMContext& context) {
    AddSwitch(context, "Fps On/Off", Data::Settings().FpsCounterEnabled);
    AddCameraSwitch(context, "Main ui on/off", Service::UiManager().Camera());
    AddWorldPanelsSwitch(context, "3d ui on/off");
    AddShadowsSwitch(context, "Shadows on/off");
    DDMCheckbox::Create(context, "Limit FPS to 30", !Data::Settings().FPS60Enabled.Value(), LimitFrameRate);
}

} // namespace Quillmere
