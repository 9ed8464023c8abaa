#pragma once

#include "game/data/Data.h"
#include "game/services/TimestampService.h"
#include "publisher/local/LocalSdk.h"
#include "support/RuntimeTest.h"

namespace Testing {

// The player's data with the shipped balance, and no scene. A test replaces the records that it is about.
class ConfigTest : public RuntimeTest {
protected:
    ConfigTest() {
        Publisher::Sdk::Current().init(Publisher::SdkConfig::Load());
        Quillmere::Data::Create();
        Quillmere::Data::Configs().LoadBalance();
        Quillmere::Data::Meta().Cards.Setup();
        Quillmere::Service::Create();
        Quillmere::Service::Register<Quillmere::TimestampService>();
    }

    static Engine::Json Parse(std::string_view text) { return Engine::Json::Parse(text, "test"); }
    static void Deliver(std::string_view values) { Publisher::LocalSdk::Current().OverrideGameConfig(Parse(values)); }

    // Unlocks a card that has this effect at its first level.
    static void GiveCard(std::string_view id, double effect);
};

} // namespace Testing
