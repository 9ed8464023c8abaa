#include "Readers.h"
#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/runtime/Runtime.h"
#include "game/config/BankConfig.h"
#include "game/config/BombsConfig.h"
#include "game/config/BuildingConfig.h"
#include "game/config/BuildingsAutomationConfig.h"
#include "game/config/CardsConfig.h"
#include "game/config/ChestTypesConfig.h"
#include "game/config/ChestsConfig.h"
#include "game/config/Configs.h"
#include "game/config/EnemyConfig.h"
#include "game/config/FortuneWheelConfig.h"
#include "game/config/GatesConfig.h"
#include "game/config/LevelConfig.h"
#include "game/config/OfferConfig.h"
#include "game/config/PerksConfig.h"
#include "game/config/PortalConfig.h"
#include "game/config/RemoteConfigWrapper.h"
#include "game/config/WarriorConfig.h"
#include "game/config/WarriorShopConfig.h"
#include "game/data/Data.h"
#include "game/sdk/LumoraApp.h"

#include <functional>

namespace Fuzz {
namespace {

using namespace Engine;
using namespace Quillmere;

// One balance document: its file, and how its record is built into the configuration from it.
struct Document {
    std::string_view File;
    std::function<void(const Json&)> Build;
};

template <class T>
Document Of(std::string_view file, ConfigSlot<T> Configs::*slot) {
    return {file, [slot](const Json& document) { (Data::Configs().*slot).Set(T(document)); }};
}

const std::vector<Document>& Documents() {
    static const std::vector<Document> documents{
        Of("cards_config.json", &Configs::CardsConfig),
        Of("perks_config.json", &Configs::PerksConfig),
        Of("building_config.json", &Configs::BuildingConfig),
        Of("buildings_automation_config.json", &Configs::BuildingsAutomationConfig),
        Of("warrior_shop_config.json", &Configs::WarriorShopConfig),
        Of("warrior_config.json", &Configs::WarriorConfig),
        Of("levels_config.json", &Configs::LevelConfig),
        Of("enemy_config.json", &Configs::EnemyConfig),
        Of("gates_config.json", &Configs::GatesConfig),
        Of("chests_config.json", &Configs::ChestsConfig),
        Of("bombs_config.json", &Configs::BombsConfig),
        Of("portal_config.json", &Configs::PortalConfig),
        Of("chest_types_config.json", &Configs::ChestTypesConfig),
        Of("bank_config.json", &Configs::BankConfig),
        Of("offers_config.json", &Configs::OfferConfig),
        Of("fortune_wheel_config.json", &Configs::FortuneWheelConfig),
    };
    return documents;
}

// The shipped configuration, into which each input's record goes in place of the shipped one, and then out again.
class LoadedConfiguration {
public:
    static LoadedConfiguration& Get() {
        // Never destroyed: libFuzzer ends the process from anywhere.
        static LoadedConfiguration* loaded = new LoadedConfiguration;
        return *loaded;
    }

    // Builds the record from the text, as the game builds it from a remote value, and sets up the meta progress on
    // the configuration that results, as the loading does.
    void Read(const Document& document, std::string_view text) {
        try {
            document.Build(RemoteConfigWrapper::GetConfigWithOtherFile(document.File, text));
            Data::Meta().Cards.Setup();
            Data::Meta().Offers.Setup();
        } catch (const ContentError&) {
            // The loading shows the player why the game cannot start.
        }
        document.Build(Json::Parse(*Resources::ReadFile(fmt::format("Configs/Balance/{}", document.File)), "shipped"));
    }

private:
    LoadedConfiguration() : _running(Outside(_folder)) {
        LumoraApp::init();
        Data::Create();
        Data::Configs().LoadBalance();
    }

    static Environment Outside(const TemporaryFolder& folder) {
        Environment outside;
        outside.AssetFolders = {ProgramFolder() / "assets"};
        outside.Machine.DataFolder = folder.Path();
        outside.LogSink = [](LogLevel, const std::string&) {};
        return outside;
    }

    TemporaryFolder _folder;
    Runtime _running;
};

} // namespace

void ReadBalance(Input input) {
    const std::string_view text(reinterpret_cast<const char*>(input.data()), input.size());
    const std::string_view name = text.substr(0, text.find('\n'));
    for (const Document& document : Documents())
        if (name == fmt::format("// {}", document.File))
            LoadedConfiguration::Get().Read(document, text);
}

} // namespace Fuzz
