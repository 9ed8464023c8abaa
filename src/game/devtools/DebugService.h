#pragma once

#include "game/services/Service.h"

#include <array>

namespace Engine {
class GameObject;
}

namespace Quillmere {

// Opens the developer menu on three quick taps in the bottom right corner of the screen. The shipped game does not
// register it.
class DebugService final : public IService {
public:
    DebugService();

    // Does nothing while the menu is open.
    void ShowDebugMenu();

private:
    void OnTouch(Vector2 position);
    void ForgetTouches();

    // The top left point of the corner.
    const Vector2 _touchZone;
    // The unscaled times of the last three taps there, oldest first.
    std::array<double, 3> _touchTimings{};
    Handle<GameObject> _menu;
};

} // namespace Quillmere
