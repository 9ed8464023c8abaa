/*
 * Binds a popup's frame and runs its showing and closing as routines that wait for animator
 * states. Closing marks the panel first, plays the hide animation, and only then has the UiManager
 * hide the popup.
 */
#include "game/ui/framework/BasePopup.h"

#include "engine/ui/Ui.h"
#include "game/services/GlobalEvents.h"
#include "game/ui/framework/UiManager.h"

namespace Quillmere {

void BasePopup::BeforeInit() {
    _content = Bind("Content");
    _emptyButton = Bind("EmptyButton");
    _animator = Bind("PopupAnimator");
    _closeButtonObject = Bind("CloseButton");
    _closeButton = BindButton("CloseButton", "BasePopup_CloseButton", &BasePopup::Close);
    BindButton("EmptyButton", "BasePopup_EmptyButton", &BasePopup::Close);
    UpdateEmptyButtonState();
    Service::GlobalEvent().Dispatch(PopupInitialized{});
}

void BasePopup::UpdateEmptyButtonState() {
    _emptyButton.SetActive(ShouldActivateEmptyButton());
}

void BasePopup::StartShowAnimation() {
    // The content must have its final size before it starts to move.
    Ui::ForceLayout();
    StartRoutine(this, PlayShowAnimation());
}

Routine BasePopup::PlayShowAnimation() {
    _shown = false;
    _animator.SetTrigger("Show");
    // A frame passes before the first look, so the trigger has a chance to act.
    do
        co_await NextFrame();
    while (!_animator.IsStateActive("PopupIdle"));
    _shown = true;
}

void BasePopup::Close() {
    if (!IsClosing())
        CloseButtonOnTriggered();
}

void BasePopup::CloseButtonOnTriggered() {
    // Checked again because this can be called without going through Close.
    if (IsClosing())
        return;
    // Marked before the routine starts, so a second call cannot start another hide animation.
    Panel().MarkClosing();
    StartRoutine(this, PlayHideAnimation());
}

Routine BasePopup::PlayHideAnimation() {
    _animator.SetTrigger("Hide");
    // An animator that is missing or switched off would never get there.
    while (_animator && _animator.Object()->IsActiveInHierarchy() && !_animator.IsStateActive("Closed"))
        co_await NextFrame();
    Service::UiManager().Hide(PopupName());
}

} // namespace Quillmere
