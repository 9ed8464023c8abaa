/*
 * Checks how settings and balance documents are read: where a value comes from, which spellings
 * are accepted and what is reported when something is broken. Values are delivered through the
 * local SDK and read back through RemoteConfigWrapper or by loading the whole balance. A simple
 * setting of the wrong kind is logged and keeps its default, while a broken document stops the
 * load with an exception that names its key. Tests that break one document after another put the
 * shipped value back before the next.
 */
#include "engine/storage/Storage.h"
#include "game/config/ConfigTest.h"
#include "game/config/GatesConfig.h"
#include "game/config/PerksConfig.h"
#include "game/config/RemoteConfigWrapper.h"
#include "game/config/WarriorConfig.h"
#include "game/config/reading/JsonHelper.h"

namespace Quillmere {
namespace {

using namespace testing;
using Testing::ConfigTest;

using RemoteSettings = Testing::RuntimeTest;

TEST_F(RemoteSettings, AreTheDefaultsUntilValuesArriveAndFollowLaterOnes) {
    // Nothing has been delivered before init, so these are the built-in values.
    EXPECT_EQ(RemoteConfigWrapper::MaxUnits(), 0);
    EXPECT_EQ(RemoteConfigWrapper::BankChestTimerPeriod(), 4);

    Publisher::LocalSdk& sdk = Publisher::LocalSdk::Current();
    sdk.init(Publisher::SdkConfig::Load());
    EXPECT_GT(RemoteConfigWrapper::MaxUnits(), 0);

    sdk.OverrideGameConfig(Json::Parse(R"({"BafferLifetime": 45, "DisableVibro": -1, "DefaultFPS": 0})", "test"));
    EXPECT_EQ(RemoteConfigWrapper::BafferLifetime(), 45.0f);
    // A switch may arrive as a number: anything but 0, even -1, turns it on.
    EXPECT_TRUE(RemoteConfigWrapper::DisableVibro());
    EXPECT_FALSE(RemoteConfigWrapper::DefaultFPS());
}

TEST_F(RemoteSettings, OneOfTheWrongKindKeepsItsDefaultAndTheOthersAreRead) {
    Publisher::LocalSdk& sdk = Publisher::LocalSdk::Current();
    sdk.init(Publisher::SdkConfig::Load());
    sdk.OverrideGameConfig(Json::Parse(R"({"BafferLifetime": 45.5, "MaxUnits": "9", "AutosavePeriod": 2,
        "InterstitialShowDelay": 7, "DoubleIncomeTime": 60})",
                                       "test"));
    EXPECT_EQ(RemoteConfigWrapper::BafferLifetime(), 30.0f);
    // The value kept is the built-in 0, not the positive number that the shipped settings supply
    // after init.
    EXPECT_EQ(RemoteConfigWrapper::MaxUnits(), 0);
    EXPECT_EQ(RemoteConfigWrapper::InterstitialShowDelay(), "");
    EXPECT_EQ(std::pair(RemoteConfigWrapper::AutosavePeriod(), RemoteConfigWrapper::DoubleIncomeTime()),
              std::pair(2.0f, 60));
    // The errors do not follow the order of the JSON above, and ElementsAre fixes the order in
    // which they are logged.
    EXPECT_THAT(
        Errors.Take(),
        ElementsAre(AllOf(StartsWith("The remote setting MaxUnits keeps its built-in value: "), HasSubstr("/MaxUnits")),
                    StartsWith("The remote setting InterstitialShowDelay keeps its built-in value"),
                    AllOf(StartsWith("The remote setting BafferLifetime keeps its built-in value"),
                          HasSubstr("whole number"))));
}

TEST_F(RemoteSettings, ADeveloperCanChooseTheLocalCopy) {
    AddAsset("Configs/default_lumora_configs", R"({"MaxUnits": 3})");
    Storage::Current().Prefs().SetInt("use_local_config", 1);
    Publisher::LocalSdk& sdk = Publisher::LocalSdk::Current();
    sdk.init(Publisher::SdkConfig::Load());
    sdk.OverrideGameConfig(Json::Parse(R"({"MaxUnits": 9})", "test"));

    // The preference puts the local file in front for the getters, while RemoteConfig still shows
    // the 9 that was delivered.
    EXPECT_EQ(RemoteConfigWrapper::MaxUnits(), 3);
    EXPECT_EQ(RemoteConfigWrapper::RemoteConfig().MaxUnits, 9);
}

TEST_F(ConfigTest, ADocumentIsInlineOrNamedBetweenTheFirstTwoColons) {
    // The two files differ in their health, so the number alone tells which one was read.
    AddAsset("Configs/other", R"({"BaseHealth": 7})");
    AddAsset("Configs/outfile", R"({"BaseHealth": 8})");
    const auto baseHealth = [](std::string_view value) {
        return GatesConfig(RemoteConfigWrapper::GetConfigWithOtherFile("key", value)).ConfigData.BaseHealth;
    };
    EXPECT_EQ(baseHealth(R"({"BaseHealth": 6})"), 6);
    // Only the part between the first two colons names the file. "outfile" is therefore just a
    // lead word here and a file name in the next line, where it follows the colon.
    EXPECT_EQ(baseHealth("outfile:other:ignored"), 7);
    EXPECT_EQ(baseHealth("see:outfile"), 8);
}

TEST_F(ConfigTest, EveryKindOfBrokenDocumentStopsTheLoadWithItsKey) {
    AddAsset("Configs/garbage", "\xff\x01 no JSON");
    // This asset really exists, so the paths that lead to it are refused for their form and not
    // because the file is missing.
    AddAsset("Outside", "{}");
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "no such document"},
        {"outfile", "must name a document inside"},
        {"outfile:", "must name a document inside"},
        {"outfile:../Outside", "must name a document inside"},
        {"outfile:Balance/../../Outside", "must name a document inside"},
        {"outfile:/etc/hosts", "must name a document inside"},
        {"outfile:nothing", "Configs/nothing.json is missing"},
        {"outfile:garbage", "Configs/garbage.json"},
        {R"({"config": [{"Id": )", "parse error"},
        {"17", "expected an"},
    };
    const Json shipped = Resources::LoadJson(RemoteConfigWrapper::ConfigPath);
    int documents = 0;
    for (const auto& [key, redirect] : shipped.Members()) {
        // Other settings stand beside the documents in the shipped file and do not stop the load,
        // so they are passed over.
        if (!key.ends_with("_config"))
            continue;
        ++documents;
        for (const auto& [value, message] : cases) {
            Deliver(JsonWriter().BeginObject().Field(key, value).EndObject().Text());
            EXPECT_THAT([] { Data::Configs().LoadBalance(); },
                        ThrowsMessage<ContentError>(AllOf(StartsWith(std::string(key)), HasSubstr(message))))
                << value;
        }
        // Repairs this document, so that the next failure can only come from the next key.
        Deliver(JsonWriter().BeginObject().Field(key, redirect.AsText()).EndObject().Text());
    }
    // Guards against a loop that finds nothing to check. The number has to change whenever a
    // document joins or leaves the shipped file.
    EXPECT_EQ(documents, 16);
}

TEST_F(ConfigTest, ADocumentThatIsNoTextStopsTheLoadWithWhatItIs) {
    const Json shipped = Resources::LoadJson(RemoteConfigWrapper::ConfigPath)["levels_config"];
    // The second value would be a fitting document if it were written as a text. Delivered as a
    // JSON object, it is refused like the number.
    for (const char* value : {"17", R"({"LevelList": []})", "[]"}) {
        Deliver(fmt::format(R"({{"levels_config": {}}})", value));
        EXPECT_THAT([] { Data::Configs().LoadBalance(); },
                    ThrowsMessage<ContentError>(AllOf(StartsWith("levels_config: "), HasSubstr("expected a text"))))
            << value;
        // The wrong kind is also logged as a setting, in addition to the exception, and has to be
        // taken before the next round.
        EXPECT_THAT(Errors.Take(), ElementsAre(StartsWith("The remote setting levels_config"))) << value;
    }
    Deliver(JsonWriter().BeginObject().Field("levels_config", shipped.AsText()).EndObject().Text());
}

TEST_F(ConfigTest, AWrongValueInsideADocumentIsReportedWithItsPlace) {
    // Each case holds the key, a document that parses as JSON and a part of the expected message,
    // which gives the place as a path: "/config/0" is the first entry of "config". A rarity has to
    // be a number, whereas a perk type may be a name, provided that it is a known one.
    const std::array<std::string_view, 3> cases[] = {
        {"warrior_config", R"({"warriors": []})", "\"config\" is missing"},
        {"warrior_config", R"({"config": [null]})", "/config/0: expected an object"},
        {"warrior_config", R"({"config": [{"BaseDamage": "5"}]})", "/config/0/BaseDamage: expected a number"},
        {"gates_config", R"({"BaseHealth": 1e12})", "/BaseHealth: the number is too large"},
        {"gates_config", R"({"Levels": {}})", "/Levels: expected an array"},
        {"cards_config", R"({"CardInfos": [{"RarityType": "Rare"}]})", "RarityType: expected a number"},
        {"perks_config", R"([{"Type": "Luck"}])", "\"Luck\" is not one of"},
        {"offers_config", R"({"Items": [{"Rewards": [{"rewardtype": 1}]}]})", "\"RewardType\" is missing"},
        {"offers_config", R"({"Items": [{"StartConditions": [null]}]})", "\"ConditionType\" is missing"},
    };
    for (const auto& [key, document, message] : cases) {
        const Json shipped = Resources::LoadJson(RemoteConfigWrapper::ConfigPath)[key];
        Deliver(JsonWriter().BeginObject().Field(key, document).EndObject().Text());
        EXPECT_THAT([] { Data::Configs().LoadBalance(); },
                    ThrowsMessage<ContentError>(AllOf(StartsWith(std::string(key)), HasSubstr(message))));
        Deliver(JsonWriter().BeginObject().Field(key, shipped.AsText()).EndObject().Text());
    }
}

TEST_F(ConfigTest, TheModesDifferInLetterCaseAndUnknownKeys) {
    const Json perk = Parse(R"({"id": "a", "Value": 2, "Icon": null, "Colour": "red"})");
    const auto strict = ReadDocument<PerkConfigItem>(perk, ReadMode::Strict);
    // Strict tells "id" from "Id" and passes over unknown keys, so the field stays empty without
    // an error. Lenient ignores the letter case, and Asset throws at the first key that it does
    // not know.
    EXPECT_EQ(strict.Id, "");
    EXPECT_EQ(strict.Value, 2);
    EXPECT_EQ(ReadDocument<PerkConfigItem>(perk, ReadMode::Lenient).Id, "a");
    EXPECT_THAT([&] { ReadDocument<PerkConfigItem>(perk, ReadMode::Asset); },
                ThrowsMessage<ContentError>(HasSubstr("unknown field \"id\"")));

    const PerksConfig perks(Parse(R"([{"Id": "a", "type": "WarriorDiscount"}, {"Id": "b", "Type": 1}])"));
    // PerksConfig accepts the lower-case "type", and the name and the number 1 mean the same perk.
    EXPECT_THAT(perks.PerkConfigItems, Each(Field(&PerkConfigItem::Type, PerkType::WarriorDiscount)));
    EXPECT_THAT(PerksConfig(Parse("null")).PerkConfigItems, IsEmpty());
}

TEST_F(ConfigTest, ALaterEntryReplacesAnEarlierOneInItsPlace) {
    const WarriorConfig config(Parse(R"({"config": [{"Id": "a"}, {"Id": "b"}, {"Id": "a", "BaseDamage": 9}]})"));
    // The second "a" takes over the values but keeps the first one's position, so it still comes
    // before "b".
    EXPECT_THAT(std::vector(config.Warriors.begin(), config.Warriors.end()),
                ElementsAre(Pair("a", Field(&WarriorConfigData::BaseDamage, 9)), Key("b")));
}

TEST_F(ConfigTest, AWrittenListReadsBack) {
    const std::vector<GatesConfigData> list{{.BaseHealth = 3, .Levels = {{1, 2.5}}}};
    const std::string text = JsonHelper::ToJson(list);
    // The list is wrapped in an object under "config", the same form that the balance documents
    // have.
    EXPECT_EQ(text, R"({"config":[{"BaseHealth":3,"Levels":[{"Level":1,"HealthMultiplier":2.5}]}]})");

    const std::string pretty = JsonHelper::ToJson(list, true);
    EXPECT_THAT(pretty, HasSubstr("\n"));
    // Reading the indented text and writing it compactly must give the first text again, which
    // shows that no value is lost on the way.
    EXPECT_EQ(JsonHelper::ToJson(JsonHelper::FromJson<GatesConfigData>(Parse(pretty))), text);
}

} // namespace
} // namespace Quillmere
