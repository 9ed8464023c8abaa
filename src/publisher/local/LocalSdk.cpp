/*
 * Stands in for the publisher on the player's own machine: ads, purchases and the consent question
 * become screens, remote values come from a bundled asset, and calls are noted in a local file. A
 * reported operation passes through Report, which turns its arguments into a JSON array, records
 * the call and then raises it to listeners. The settings decide what is available and whether an
 * ad's reward is earned. The premium flag and the consent answer are kept in the stored
 * preferences, and where consent applies, that answer decides whether calls are recorded.
 */
#include "publisher/local/LocalSdk.h"

#include "engine/core/JsonWriter.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/input/Platform.h"
#include "engine/storage/Storage.h"

namespace Publisher {

using namespace Engine;

namespace {

constexpr std::string_view GameConfigPath = "Configs/default_lumora_configs";
// These names find what earlier runs stored; under a changed name, a player's premium flag or
// consent answer would be lost.
constexpr std::string_view PremiumKey = "Publisher.Premium";
constexpr std::string_view ConsentKey = "Publisher.Consent";

// Stored as a number, so the order must stay: moving an entry would turn old answers into others.
enum class Consent { Unanswered, Given, Refused };

Consent StoredConsent() {
    return static_cast<Consent>(Storage::Current().Prefs().GetInt(ConsentKey));
}

void StoreConsent(Consent consent) {
    Storage::Current().Prefs().SetInt(ConsentKey, static_cast<int>(consent));
}

// Takes the plain values; the overloads below win for the types that need a form of their own.
void WriteArgument(JsonWriter& json, const auto& value) {
    json.Value(value);
}

void WriteArgument(JsonWriter& json, SourceType source) {
    json.Value(static_cast<int>(source));
}

// The numbers join the surrounding array instead of nesting: a tag "a" with 1 and 2 and the data
// "b" gives "a",1,2,"b".
void WriteArgument(JsonWriter& json, std::initializer_list<std::int64_t> numbers) {
    for (const std::int64_t number : numbers)
        json.Value(number);
}

void WriteArgument(JsonWriter& json, const ItemData& item) {
    json.BeginObject()
        .Field("item_source", item.Source)
        .Field("item_type", item.Type)
        .Field("item_id", item.Id)
        .Field("amount", item.Amount)
        .Field("item_level", item.Level)
        .Field("rarity", item.Rarity)
        .EndObject();
}

// Callers are promised that no callback arrives from inside their own call, so a refusal waits for
// a frame. The callback is taken by value, which keeps it alive in the routine until then.
Routine RefuseNextFrame(Delegate<bool> callback) {
    co_await NextFrame();
    callback(false);
}

} // namespace

// The fold writes the arguments from left to right, so their order in the call is their order in
// the array. Listeners are told of each call, even one that Record leaves out.
template <class... Arguments>
void LocalSdk::Report(Text name, const Arguments&... arguments) {
    JsonWriter json;
    json.BeginArray();
    (WriteArgument(json, arguments), ...);
    const SdkCall call{std::string(name), json.EndArray().Text()};
    Record(call);
    Called.Raise(call);
}

void LocalSdk::Record(const SdkCall& call) {
    // Without storage there is no folder to write to. It is tested first because reading the
    // consent needs it too. Where consent applies, an unanswered question blocks recording just as
    // a refusal does.
    const Storage* storage = Context::Find<Storage>();
    if (!storage || (Settings.ConsentApplies == true && StoredConsent() != Consent::Given))
        return;
    // Opened at the first call that may be recorded, so a player who has not consented gets no
    // file.
    if (!_analytics)
        _analytics.emplace(std::filesystem::path(storage->Folder()) / "analytics.jsonl", Settings.AnalyticsMaxBytes);

    JsonWriter line;
    line.BeginObject().Field("time", Time::UtcMilliseconds()).Field("call", call.Name);
    // The arguments are JSON text already and go in raw; as a string they would be quoted again. A
    // line ends like "call":"trackScreen","args":["Map"]}.
    _analytics->Append(line.Key("args").Raw(call.Arguments).EndObject().Text());
}

void LocalSdk::init(const SdkConfig& config) {
    _config = config;
    _isInitialized = true;
    DeliverGameConfig();
    Report("init", config.ApplicationKey);
    // An answer from an earlier run stands, and the player is not asked again.
    if (Settings.ConsentApplies == true && StoredConsent() == Consent::Unanswered)
        AskConsent();
}

std::string LocalSdk::getRuntimeVersion() const {
    return Platform::Current().Version;
}

// Overrides are kept apart from the asset's values and add up over calls, a later value replacing
// an earlier one for the same key. Before init they only wait, and init delivers them.
void LocalSdk::OverrideGameConfig(const Json& values) {
    for (const auto& [key, value] : values.Members())
        _overrides[std::string(key)] = value;
    if (_isInitialized)
        DeliverGameConfig();
}

void LocalSdk::DeliverGameConfig() {
    OrderedMap<std::string, Json> values;
    Guarded("reading the remote configuration", [&] { FromJson(Resources::LoadJson(GameConfigPath), values); });
    // Laid over the asset's values, so they win: a=1 and b=2 with an override of b=5 give a=1 and
    // b=5.
    for (const auto& [key, value] : _overrides)
        values[key] = value;

    JsonWriter merged;
    merged.BeginObject();
    for (const auto& [key, value] : values)
        merged.Key(key).Raw(value.Dump());
    _gameConfig = Json::Parse(merged.EndObject().Text(), "the remote configuration");
    // Raised last, when the new values are in place, and on each delivery, even if it brought the
    // same values.
    ++_gameConfigRevision;
}

std::string LocalSdk::getLocalizedString(Text key, Text val1, Text val2, Text val3, Text val4, Text val5) {
    return _texts.Get(key, std::array{val1, val2, val3, val4, val5});
}

void LocalSdk::changeLanguage(Language language) {
    Report("changeLanguage", static_cast<int>(language));
    // The report above carries the language as it was asked for; Unknown then becomes English.
    _language = language == Language::Unknown ? Language::English : language;
}

// Neither the place nor the countdown has a say here.
bool LocalSdk::isInterstitialAvailable(Text, int) const {
    return Settings.InterstitialAvailable && CanShowScreen() && !isPremium();
}

bool LocalSdk::showInterstitial(Text place, Delegate<> onClose, int countdown) {
    Report("showInterstitial", place, countdown);
    // The report comes before this check, so that refused requests are seen as well. On false the
    // callback is dropped uncalled, as the interface promises.
    if (!isInterstitialAvailable(place, countdown))
        return false;
    _screens.ShowAd("Publisher.Ad.Interstitial", Settings.AdSeconds, std::move(onClose));
    return true;
}

bool LocalSdk::isRewardedAvailable(Text) const {
    return Settings.RewardedAvailable && CanShowScreen();
}

void LocalSdk::showRewarded(Text place, Delegate<bool> onClose) {
    Report("showRewarded", place);
    // Both branches lead to one answer: the ad's closing passes on the setting for earned rewards,
    // read at that moment, and a refusal passes on false in a later frame.
    if (isRewardedAvailable(place))
        _screens.ShowAd("Publisher.Ad.Rewarded", Settings.AdSeconds,
                        {this, [this, onClose] { onClose(Settings.RewardEarned); }});
    else
        Refuse(std::move(onClose));
}

void LocalSdk::hideBanner() {
    Report("hideBanner");
}

// The player's answer on the screen decides whether the product counts as bought. When no screen
// can be shown, the purchase fails a frame later.
void LocalSdk::purchase(Text productId, Delegate<bool> onFinished) {
    Report("purchase", productId);
    if (CanShowScreen())
        _screens.Ask("Purchase", std::move(onFinished));
    else
        Refuse(std::move(onFinished));
}

// One text serves as the price of each product.
std::string LocalSdk::getPriceText(Text) {
    return _texts.Get("Publisher.Purchase.Price");
}

// Read from the preferences at each call, so enablePremium takes effect at once, interstitials
// included.
bool LocalSdk::isPremium() const {
    return Storage::Current().Prefs().GetInt(PremiumKey) != 0;
}

void LocalSdk::enablePremium() {
    Report("enablePremium");
    Storage::Current().Prefs().SetInt(PremiumKey, 1);
}

void LocalSdk::Refuse(Delegate<bool> callback) {
    StartRoutine(this, RefuseNextFrame(std::move(callback)));
}

void LocalSdk::revokeGdprConsent() {
    // Must stay ahead of the next step: once the answer is cleared, Record would drop this call
    // where consent applies.
    Report("revokeGdprConsent");
    StoreConsent(Consent::Unanswered);
    // A question that is still open will take the new answer, so a second one is not put on top of
    // it.
    if (Settings.ConsentApplies == true && !_isAskingConsent)
        AskConsent();
}

void LocalSdk::AskConsent() {
    _screens.Ask("Consent", {this, [this](bool isGiven) {
                                 _isAskingConsent = false;
                                 StoreConsent(isGiven ? Consent::Given : Consent::Refused);
                             }});
    // Set after the question is put, which relies on the answer never arriving from inside Ask;
    // otherwise the flag would stay true with no screen open.
    _isAskingConsent = true;
}

void LocalSdk::showCustomRateAppPopup(int rate) {
    Report("showCustomRateAppPopup", rate);
}

void LocalSdk::OpenSupportPage(Text topic) {
    Report("OpenSupportPage", topic);
    // The topic is appended as it is, so the configured address must end where a topic can follow.
    Platform::Current().OpenLink(Settings.SupportPageUrl + std::string(topic));
}

std::string LocalSdk::getStorePageUrl() const {
    return Settings.StorePageUrl + Platform::Current().Identifier;
}

// From here on the operations only report, each under its own name. Whoever reads the file finds
// the arguments by position, so a reordering here changes what the lines mean.
void LocalSdk::trackApplicationLoaded() {
    Report("trackApplicationLoaded");
}

void LocalSdk::trackScreen(Text screen) {
    Report("trackScreen", screen);
}

void LocalSdk::trackEvent(Text name, Text data) {
    Report("trackEvent", name, data);
}

void LocalSdk::trackEvent(Text name, Text data, Text extra) {
    Report("trackEvent", name, data, extra);
}

// The numbers are spliced in between tag and data, so those after them shift with their count;
// data and extra are best found from the end.
void LocalSdk::trackTagEvent(Text name, Text tag, std::initializer_list<std::int64_t> numbers, Text data, Text extra) {
    Report("trackTagEvent", name, tag, numbers, data, extra);
}

void LocalSdk::trackLevelStarted(Text tag, int level, int score, Text data, int time, Text extra) {
    Report("trackLevelStarted", tag, level, score, data, time, extra);
}

void LocalSdk::trackLevelCompleted(Text tag, int level, int score, Text data, int time, Text extra) {
    Report("trackLevelCompleted", tag, level, score, data, time, extra);
}

void LocalSdk::trackTutorialStep(Text id, Text step) {
    Report("trackTutorialStep", id, step);
}

void LocalSdk::trackTutorialCompleted() {
    Report("trackTutorialCompleted");
}

void LocalSdk::trackRewardedOffer(Text place, Text data) {
    Report("trackRewardedOffer", place, data);
}

void LocalSdk::trackInterstitialOffer(Text place, Text data) {
    Report("trackInterstitialOffer", place, data);
}

// The source is written as its number and the item as an object: "bow", 3 owned, from an ad, gives
// ["bow",3,2,{...}].
void LocalSdk::trackItem(Text id, int owned, SourceType source, const ItemData& item) {
    Report("trackItem", id, owned, source, item);
}

void LocalSdk::trackItemLoss(Text id, int owned, SourceType source, const ItemData& item) {
    Report("trackItemLoss", id, owned, source, item);
}

// For both currencies the amount comes before the total, and both are passed on as given. Whether
// it was gained or spent shows only in the call's name.
void LocalSdk::trackHardIncome(int amount, int total, Text place, Text data) {
    Report("trackHardIncome", amount, total, place, data);
}

void LocalSdk::trackHardOutcome(int amount, int total, Text place, Text data) {
    Report("trackHardOutcome", amount, total, place, data);
}

void LocalSdk::trackSoftIncome(int amount, int total, Text place, Text data) {
    Report("trackSoftIncome", amount, total, place, data);
}

void LocalSdk::trackSoftOutcome(int amount, int total, Text place, Text data) {
    Report("trackSoftOutcome", amount, total, place, data);
}

} // namespace Publisher
