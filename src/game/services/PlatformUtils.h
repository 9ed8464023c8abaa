/*
 * Asks the engine for the platform and the screen at each call and keeps nothing between calls.
 */
#pragma once

#include "engine/input/Platform.h"
#include "engine/input/Screen.h"
#include "game/services/Prelude.h"

// Questions about the device.
namespace Quillmere::PlatformUtils {

inline bool IsAndroid() {
    return Platform::Current().System == Platform::Kind::Android;
}

inline bool IsIos() {
    return Platform::Current().System == Platform::Kind::Ios;
}

inline bool IsMobile() {
    return IsAndroid() || IsIos();
}

inline bool IsPortraitOrientation() {
    return Screen::Height() >= Screen::Width();
}

// Compares height with width, so any landscape screen passes too, its ratio being below 1.
inline bool IsIpadResolution() {
    return Screen::Size().y / Screen::Size().x < 1.6f;
}

} // namespace Quillmere::PlatformUtils
