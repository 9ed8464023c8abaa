#pragma once

namespace Quillmere::LumoraApp {

// Starts the publisher's SDK with the values of its settings: the application key, the default placements
// "ad_interstitial" and "ad_rewarded", and notifications on. The application calls it once, before its first scene.
void init();

} // namespace Quillmere::LumoraApp
