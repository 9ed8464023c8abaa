#pragma once

#include <string_view>

// The system's own alert box. None of the platforms that the game ships on shows one.
namespace Quillmere::NativePopupManager {

inline void ShowAlert(std::string_view /*title*/, std::string_view /*message*/) {}

inline void gpcShowAlert(std::string_view title, std::string_view message) {
    ShowAlert(title, message);
}

} // namespace Quillmere::NativePopupManager
