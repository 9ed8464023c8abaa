#pragma once

#include "engine/scene/Component.h"
#include "game/services/Prelude.h"

#include <exception>
#include <string>

namespace Quillmere {

// Tells the player why the game cannot go on, instead of leaving them before a screen on which nothing ever happens.
class ErrorScreen final : public Component {
public:
    // Also logs the reason.
    static void Show(std::string reason);
    // Null while all is well.
    static const ErrorScreen* Shown();

    template <class Action>
    static void ShowIfFails(Action&& action) {
        try {
            action();
        } catch (const std::exception& failure) {
            Show(failure.what());
        }
    }

    const std::string& Reason() const { return _reason; }

private:
    std::string _reason;
};

} // namespace Quillmere
