/*
 * Does what a tutorial asks, as a player would. Each call of Obey looks afresh at the shown
 * fingers and the topmost popup, makes at most one tap or swipe and then waits a moment; it
 * returns false when the tutorial asks for nothing right now.
 */
#include "drive/Pupil.h"

#include "drive/UiQueries.h"
#include "engine/ui/Ui.h"
#include "engine/ui/widgets/Button.h"
#include "game/data/Data.h"
#include "game/ui/framework/Panels.h"
#include "game/ui/framework/UiComponents.h"

namespace Drive {
namespace {

using namespace Quillmere;

constexpr double ReactionSeconds = 0.1;
constexpr int LongestSwipeFrames = 5 * Session::FramesPerSecond;

bool IsOnWorkingButton(const ShownFinger& finger) {
    const Button* button = Ui::ButtonAt(Session::Flip(finger.Tip));
    const auto* action = button ? button->Object().GetComponent<ButtonAction>() : nullptr;
    return action && action->AcceptsClicks();
}

// Empty when no popup is open. Relies on ShownScreens listing the topmost screen last.
std::string TopPopup() {
    std::vector<std::string> screens = ShownScreens();
    std::erase(screens, Panels::MainScreen);
    std::erase(screens, Panels::TutorialMessage);
    return screens.empty() ? "" : screens.back();
}

} // namespace

bool Pupil::Obey() {
    const std::vector<ShownFinger> fingers = ShownFingers();
    // A tutorial that locks nothing may be left waiting behind a screen that the player has opened.
    if (!Data::Battle().UiButtons.UiButtonsDisabled && (fingers.empty() || !TopPopup().empty()))
        return false;
    // Comes before the popup, since the finger may point at a button inside it.
    if (const auto onButton = std::ranges::find_if(fingers, IsOnWorkingButton); onButton != fingers.end()) {
        _session.Tap(onButton->Tip);
    } else if (!AnswerPopup() && !fingers.empty()) {
        if (fingers.back().Swipes)
            FollowSwipe();
        else
            _session.Tap(fingers.back().Tip);
    }
    // Waits even if nothing could be tapped, so that a caller who repeats Obey still moves the
    // game on.
    _session.Wait(ReactionSeconds);
    return true;
}

bool Pupil::AnswerPopup() {
    const std::string popup = TopPopup();
    if (popup.empty())
        return false;
    const std::vector<ShownButton> buttons = ShownButtons();
    // The settings stay usable in a tutorial, but only closing them leads on.
    const auto way = std::ranges::find_if(buttons, [&](const ShownButton& button) {
        return button.Panel == popup && button.Reachable && !button.Locked &&
               (popup != Panels::SettingsPopup || button.Id == "BasePopup_CloseButton");
    });
    if (way != buttons.end())
        _session.Tap(way->Position);
    // True even without a usable button, so that Obey does not follow a finger while the popup is
    // open.
    return true;
}

// Watches until the finger jumps back: there it ended, and here it starts.
void Pupil::FollowSwipe() {
    Point last = ShownFingers().back().Tip;
    Point heading{0};
    for (int frame = 0; frame < LongestSwipeFrames; ++frame) {
        _session.Frames(1);
        const std::vector<ShownFinger> fingers = ShownFingers();
        if (fingers.empty())
            return;
        // After steps of (10, 0), a step of (-80, 0) points backwards and is longer, so it is the
        // jump, and the drag runs from the new tip to the last one. The first step cannot count as
        // a jump, as heading is still zero.
        const Point step = fingers.back().Tip - last;
        if (glm::dot(step, heading) < 0 && glm::length(step) > glm::length(heading))
            return _session.Drag(fingers.back().Tip, last);
        heading = step;
        last = fingers.back().Tip;
    }
}

} // namespace Drive
