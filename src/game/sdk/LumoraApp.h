#pragma once

namespace Quillmere::LumoraApp {

// Starts the publisher's SDK. The application calls it once, before its first scene.
void init();

} // namespace Quillmere::LumoraApp
