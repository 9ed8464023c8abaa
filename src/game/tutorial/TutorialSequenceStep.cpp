/*
 * Frames the life of a step, so that a subclass only fills in its hooks. A live step applies its
 * lasting changes and then shows its guidance, while a replayed one stops after the first part;
 * both release at the end. The helpers below change the button lock, message and camera that all
 * tutorials share.
 */
#include "game/tutorial/TutorialSequenceStep.h"

#include "game/components/TutorialComponents.h"
#include "game/config/GameConfig.h"
#include "game/data/Data.h"
#include "game/field/camera/DragCameraSystem.h"
#include "game/services/GlobalEventDispatcher.h"
#include "game/services/GlobalEvents.h"
#include "game/tutorial/TutorialService.h"
#include "game/ui/framework/UiManager.h"

namespace Quillmere {

void TutorialSequenceStep::Init(World& world, bool fromSave) {
    // Sent for a replay as well, so a listener also hears of steps the player never sees.
    Service::GlobalEvent().Dispatch(TutorialSequenceStepInitEvent{});
    Apply(world);
    if (fromSave)
        return;
    world.Create(TutorialDisableInterstitialsComponent{});
    // A step that fails to show the way must not keep the player waiting.
    bool isShown = false;
    Guarded("showing a tutorial step", [&] {
        Show(world);
        isShown = true;
    });
    // A step marked here is left at the tutorial's next check, which also runs its `Release`, so
    // locks taken before the failure are still undone.
    if (!isShown)
        MarkDone();
}

void TutorialSequenceStep::Deinit(World& world, bool fromSave) {
    Expire();
    Release(world);
    // Empties the whole list of exceptions but leaves the lock itself. A step that hands its lock
    // on to the next must therefore have that one allow its buttons again.
    Data::Battle().UiButtons.UiButtonsExcludedFromDisable.clear();
    if (fromSave)
        return;
    world.DestroyAll<TutorialDisableInterstitialsComponent>();
    Service::UiManager().Hide(Panels::TutorialMessage);
    Service::TutorialService().DestroyFinger();
}

void TutorialSequenceStep::LockButtons() {
    Data::Battle().UiButtons.UiButtonsDisabled = true;
}

void TutorialSequenceStep::UnlockButtons() {
    Data::Battle().UiButtons.UiButtonsDisabled = false;
}

void TutorialSequenceStep::AllowButton(std::string_view buttonId) {
    Data::Battle().UiButtons.UiButtonsExcludedFromDisable.emplace_back(buttonId);
}

void TutorialSequenceStep::ShowMessage(std::string_view textKey, TutorialMessagePlace place) {
    Service::UiManager().Show<TutorialMessage>(Panels::TutorialMessage)->SetupWithText(textKey, place);
}

Tween TutorialSequenceStep::CenterCamera(Vector2Int cell) const {
    return GlideCamera(DragCameraSystem::GetCameraPositionToCenterOnPos(cell));
}

Tween TutorialSequenceStep::GlideCamera(float z, void (*apply)(float)) const {
    // Starts from where the camera's rig stands now, so a glide begun in the middle of another one
    // continues without a jump.
    return Tween::Start(this).Value(Data::Battle().Empty.CameraContainer->Position().z, z,
                                    Data::Configs().GameConfig->TutorialCenterCameraTime, apply);
}

void TutorialSequenceStep::SetCameraZ(float z) {
    GameObject& rig = *Data::Battle().Empty.CameraContainer;
    rig.SetPosition({rig.Position().x, rig.Position().y, z});
}

} // namespace Quillmere
