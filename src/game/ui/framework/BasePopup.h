#pragma once

#include "engine/core/Routine.h"
#include "game/ui/framework/PanelController.h"

namespace Quillmere {

// The base of every popup. It binds the frame's elements "Content", "EmptyButton", "PopupAnimator" and "CloseButton"
// before the popup's own `OnInit`, so that a template that lacks one is logged, and plays the animations of coming and
// going. Once a popup is closing it ignores all its buttons, so nothing in it can pay or charge twice.
class BasePopup : public IPanelController {
public:
    const std::string& PopupName() const { return Id(); }
    // The show animation has come to rest.
    bool IsShown() const { return _shown; }
    bool IsClosing() const { return Panel().IsClosing(); }

    // What the close button does, for code and listeners to do likewise. Does nothing when it is closing already.
    void Close();

protected:
    // Plays the hide animation and then hides the panel. A popup that settles something as it closes overrides it.
    virtual void CloseButtonOnTriggered();
    // Whether a tap beside the popup closes it.
    virtual bool ShouldActivateEmptyButton() const { return false; }
    // Call it when that answer has changed.
    void UpdateEmptyButtonState();
    // The last step of a popup's set-up.
    void StartShowAnimation();

    const ActionBind& CloseButton() const { return _closeButton; }

private:
    void BeforeInit() final;
    Routine PlayShowAnimation();
    Routine PlayHideAnimation();

    GameObjectBind _content;
    GameObjectBind _emptyButton;
    AnimatorBind _animator;
    GameObjectBind _closeButtonObject;
    ActionBind _closeButton;
    bool _shown = false;
};

} // namespace Quillmere
