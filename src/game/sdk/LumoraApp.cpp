/*
 * Loads the publisher's settings and starts its SDK with them.
 */
#include "game/sdk/LumoraApp.h"

#include "publisher/Sdk.h"

namespace Quillmere::LumoraApp {

void init() {
    Publisher::Sdk::Current().init(Publisher::SdkConfig::Load());
}

} // namespace Quillmere::LumoraApp
