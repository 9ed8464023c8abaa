#pragma once

#include "drive/Command.h"
#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
}

// What is on the screen, and pressing it.
namespace Drive {

struct ShownButton {
    std::string Id;
    // The id of the screen, popup or world panel that it lies in.
    std::string Panel;
    // Where to tap it.
    Point Position{0};
    // A tap there would land on it.
    bool Reachable = false;
    // It would ignore that tap, because of a tutorial's lock or because its popup is closing.
    bool Locked = false;
    // Good until the next frame.
    const Engine::GameObject* Object = nullptr;
};

struct ShownLabel {
    std::string Panel;
    std::string Name;
    std::string Text;
    bool Overflows = false;
    // Where its text lies, in pixels from the bottom left, as far as masks leave it; the screen's edges do not cut it.
    Engine::Rect Ink;
    // Good until the next frame.
    const Engine::GameObject* Object = nullptr;
};

struct ShownFinger {
    Point Tip{0};
    // It shows a drag, not a tap.
    bool Swipes = false;
};

// Each from the bottom to the top.
std::vector<std::string> ShownScreens();
// With an id, only those that have it.
std::vector<ShownButton> ShownButtons(std::string_view onlyId = {});
std::vector<ShownLabel> ShownLabels();
std::vector<ShownFinger> ShownFingers();

// Steps until a battle is running and the screen is clear. Throws when that takes longer than 30 s.
void WaitUntilReady(Session& session);
// Taps the topmost button with that id that can be reached. Throws when there is none.
void Press(Session& session, std::string_view buttonId);

void DescribeUi(Command& command);

} // namespace Drive
