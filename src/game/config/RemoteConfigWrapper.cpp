/*
 * Keeps the publisher's settings as a typed record and turns those that hold documents into parsed
 * JSON. Reads go through CurrentRecords, which compares the publisher's revision with the one last
 * read and rebuilds the shared Records only when they differ. A value that cannot be read is
 * logged and remembered by key; for a document, that reason comes back in the error from
 * GetConfigWithOtherFile. That function parses either the text itself or the file it redirects to.
 */
#include "game/config/RemoteConfigWrapper.h"

#include "engine/core/Resources.h"
#include "engine/storage/Storage.h"
#include "game/config/reading/RecordReader.h"
#include "publisher/Sdk.h"

namespace Quillmere::RemoteConfigWrapper {
namespace {

constexpr std::string_view RedirectMark = "outfile";
constexpr std::string_view DocumentFolder = "Configs/";

// Settings are asked for in every frame, so the records are read anew only when the publisher's values have changed.
struct Records {
    // Empty until the first successful read, so the first comparison fails whatever number the
    // publisher reports.
    std::optional<int> Revision;
    LumoraGameConfig Remote;
    // Why a delivered value was not taken into Remote, by key.
    OrderedMap<std::string, std::string> Refused;
    // Filled at most once, and from then on it takes precedence over Remote in GetConfig.
    std::optional<LumoraGameConfig> Local;
};

LumoraGameConfig ReadLocalConfig() {
    const Json values = Resources::LoadJson(ConfigPath);
    if (!values)
        throw ContentError(fmt::format("{} is missing", ConfigPath));
    return ReadDocument<LumoraGameConfig>(values, ReadMode::Lenient);
}

// A setting of the wrong kind is the remote configuration's mistake, not the player's: it keeps its built-in value and
// the rest is read. A document has none to keep, so the start stops when it is asked for, with what was wrong with it.
// Values that are no record at all stop it at once.
template <class T>
void ReadSetting(const RecordReader& reader, const Json& values, std::string_view key, T& setting,
                 OrderedMap<std::string, std::string>& refused) {
    const Json member = values.FindIgnoringCase(key);
    // An absent key is not noted as refused, so asking for its document later reports that there
    // is none.
    if (!member)
        return;
    // The read goes into a copy, so one that fails halfway cannot leave the setting partly
    // changed.
    T delivered = setting;
    try {
        reader.Read(member, delivered);
        setting = std::move(delivered);
    } catch (const ContentError& error) {
        Log::Error("The remote setting {} keeps its built-in value: {}", key, error.what());
        refused[std::string(key)] = error.what();
    }
}

LumoraGameConfig ReadRemoteConfig(const Json& values, OrderedMap<std::string, std::string>& refused) {
    if (!values.IsObject())
        values.Fail("expected an object");
    LumoraGameConfig config;
    const RecordReader reader(ReadMode::Lenient);
    // VisitFields passes the field names as one text beside the fields themselves. The comma fold
    // runs from left to right, so each call to Next yields the name of the field being read: first
    // "bombs_config" for bombs_config, and so on.
    config.VisitFields([&](std::string_view list, auto&... settings) {
        FieldNames keys(list);
        (ReadSetting(reader, values, keys.Next(), settings, refused), ...);
    });
    return config;
}

// The reference leads to shared records that a later call may overwrite, so a caller that needs a
// value to stay the same must copy it.
const Records& CurrentRecords() {
    Records& records = Context::Get<Records>();
    const Publisher::Sdk& sdk = Publisher::Sdk::Current();
    if (records.Revision == sdk.getGameConfigRevision())
        return records;
    const Json& values = sdk.getGameConfig();
    // Collected afresh for each revision, so a refusal disappears once the publisher delivers a
    // good value.
    OrderedMap<std::string, std::string> refused;
    records.Remote = values ? ReadRemoteConfig(values, refused) : LumoraGameConfig();
    records.Refused = std::move(refused);
    // The preference is looked at only while a new revision is taken in, not on every call.
    if (!records.Local && UseLocalConfig())
        records.Local = ReadLocalConfig();
    // Set last: if a step above throws, the old revision stays and the next call reads everything
    // again.
    records.Revision = sdk.getGameConfigRevision();
    return records;
}

// The name comes from outside, so it must not be able to reach any other folder.
bool StaysInFolder(std::string_view name) {
    // "levels/easy" passes, while "levels/../other" fails on its middle step. Backslashes are
    // refused because the split knows only '/', so "..\other" would count as one plain step.
    const auto isPlain = [](std::string_view step) { return !step.empty() && step != ".."; };
    return std::ranges::all_of(Split(name, '/'), isPlain) && name.find('\\') == std::string_view::npos;
}

Json FollowRedirect(std::string_view key, std::string_view redirect) {
    // "outfile:bombs_b" leads to "Configs/bombs_b.json". Pieces after the second are ignored.
    const std::vector<std::string> pieces = Split(redirect, ':');
    if (pieces.size() < 2 || !StaysInFolder(pieces[1]))
        throw ContentError(fmt::format("{}: a redirect must name a document inside {}", key, DocumentFolder));
    const std::string file = fmt::format("{}{}.json", DocumentFolder, pieces[1]);
    const std::optional<std::string> text = Resources::ReadFile(file);
    if (!text)
        throw ContentError(fmt::format("{}: {} is missing", key, file));
    // The file's text is parsed as it is; a redirect inside it is not followed. The key and file
    // name are passed along to label the source.
    return Json::Parse(*text, fmt::format("{} ({})", key, file));
}

} // namespace

const LumoraGameConfig& RemoteConfig() {
    return CurrentRecords().Remote;
}

// Any stored number other than 1 leaves the publisher's record in force.
bool UseLocalConfig() {
    return Storage::Current().Prefs().GetInt(UseLocalConfigKey) == 1;
}

const LumoraGameConfig& GetConfig() {
    const Records& records = CurrentRecords();
    return records.Local ? *records.Local : records.Remote;
}

Json GetConfigWithOtherFile(std::string_view key, std::string_view value) {
    if (value.empty()) {
        // Refusals concern the publisher's values, so they explain nothing while the local record
        // is in force.
        const Records& records = CurrentRecords();
        if (const std::string* refusal = records.Local ? nullptr : records.Refused.Find(key))
            throw ContentError(fmt::format("{}: {}", key, *refusal));
        throw ContentError(fmt::format("{}: the remote configuration has no such document", key));
    }
    // The mark counts wherever it stands in the value, so a document written inline must not
    // contain that word.
    if (value.find(RedirectMark) != std::string_view::npos)
        return FollowRedirect(key, value);
    return Json::Parse(value, std::string(key));
}

// Here and in the functions below, the key must be spelled like the field, because refusals are
// stored under the field's name. The document is parsed anew on each call, so keep the result
// rather than asking repeatedly.
Json BombsConfig() {
    return GetConfigWithOtherFile("bombs_config", GetConfig().bombs_config);
}
Json BuildingConfig() {
    return GetConfigWithOtherFile("building_config", GetConfig().building_config);
}
Json BuildingsAutomationConfig() {
    return GetConfigWithOtherFile("buildings_automation_config", GetConfig().buildings_automation_config);
}
Json CardsConfig() {
    return GetConfigWithOtherFile("cards_config", GetConfig().cards_config);
}
Json ChestConfig() {
    return GetConfigWithOtherFile("chests_config", GetConfig().chests_config);
}
Json ChestTypesConfig() {
    return GetConfigWithOtherFile("chest_types_config", GetConfig().chest_types_config);
}
Json EnemyConfig() {
    return GetConfigWithOtherFile("enemy_config", GetConfig().enemy_config);
}
Json GatesConfig() {
    return GetConfigWithOtherFile("gates_config", GetConfig().gates_config);
}
// Within this namespace the name hides the class Quillmere::PerksConfig, which must be written
// with its namespace here. The same goes for PortalConfig.
Json PerksConfig() {
    return GetConfigWithOtherFile("perks_config", GetConfig().perks_config);
}
Json PortalConfig() {
    return GetConfigWithOtherFile("portal_config", GetConfig().portal_config);
}
Json WarriorConfig() {
    return GetConfigWithOtherFile("warrior_config", GetConfig().warrior_config);
}
Json WarriorShopConfig() {
    return GetConfigWithOtherFile("warrior_shop_config", GetConfig().warrior_shop_config);
}
Json LevelConfig() {
    return GetConfigWithOtherFile("levels_config", GetConfig().levels_config);
}
Json BankConfig() {
    return GetConfigWithOtherFile("bank_config", GetConfig().bank_config);
}
Json OffersConfig() {
    return GetConfigWithOtherFile("offers_config", GetConfig().offers_config);
}
Json FortuneWheelConfig() {
    return GetConfigWithOtherFile("fortune_wheel_config", GetConfig().fortune_wheel_config);
}

} // namespace Quillmere::RemoteConfigWrapper
