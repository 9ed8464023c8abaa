#pragma once

#include "game/services/Service.h"

#include <array>

namespace Quillmere {

// Opens the developer menu on three quick taps in the bottom right corner of the screen. The shipped game does not
// register it.
class DebugService final : public IService {
public:
    DebugService();

    // Opens another menu also while one is open.
    void ShowDebugMenu();

private:
    void OnTouch(Vector2 position);

    // The top left point of the corner.
    const Vector2 _touchZone;
    // The unscaled times of the last three taps there, oldest first; zero at first and after each opening, so that
    // within the first second of the process one tap is enough.
    std::array<double, 3> _touchTimings{};
};

} // namespace Quillmere
