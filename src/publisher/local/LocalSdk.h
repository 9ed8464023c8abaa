#pragma once

#include "engine/core/Context.h"
#include "engine/core/Json.h"
#include "publisher/Sdk.h"
#include "publisher/local/AnalyticsFile.h"
#include "publisher/local/SdkSettings.h"
#include "publisher/local/StandInScreens.h"
#include "publisher/local/TextTable.h"

namespace Publisher {

// One call that the game has made. Questions, which it may ask in every frame, do not count as calls.
struct SdkCall {
    std::string Name;
    // A JSON array, without the callbacks.
    std::string Arguments;
};

// The SDK without a publisher behind it, and without any network. It serves the remote values and texts that ship
// with the game, shows labelled stand-ins for ads and purchases, and writes each call as a line of "analytics.jsonl"
// in the data folder.
class LocalSdk final : public Sdk, public Engine::Tracked {
public:
    static LocalSdk& Current() { return Engine::Context::Get<LocalSdk>(); }

    // Tools and tests may change these at any time.
    SdkSettings Settings = SdkSettings::Load();
    Engine::Event<const SdkCall&> Called;

    // Lays the members of a JSON object over the remote values, before or after `init`.
    void OverrideGameConfig(const Engine::Json& values);
    // An ad or a question covers the game.
    bool IsScreenShown() const { return _screens.IsAnyShown(); }

    void init(const SdkConfig& config) override;
    bool isInitialized() const override { return _isInitialized; }
    const SdkConfig& getConfig() const override { return _config; }
    std::string getRuntimeVersion() const override;

    const Engine::Json& getGameConfig() const override { return _gameConfig; }
    int getGameConfigRevision() const override { return _gameConfigRevision; }
    int getConfigSegment() const override { return Settings.ConfigSegment; }

    std::string getLocalizedString(Text key, Text val1, Text val2, Text val3, Text val4, Text val5) override;
    Language getCurrentLanguage() const override { return _language; }
    // Only English texts are shipped, so every language falls back on them.
    void changeLanguage(Language language) override;

    bool isInterstitialAvailable(Text place, int countdown) const override;
    bool showInterstitial(Text place, Engine::Delegate<> onClose, int countdown) override;
    bool isRewardedAvailable(Text place) const override;
    void showRewarded(Text place, Engine::Delegate<bool> onClose) override;
    // There never is a banner, so the call is only reported.
    void hideBanner() override;

    void purchase(Text productId, Engine::Delegate<bool> onFinished) override;
    std::string getPriceText(Text productId) override;
    bool isPremium() const override;
    void enablePremium() override;

    std::optional<bool> isGdprApplicable() const override { return Settings.ConsentApplies; }
    bool isConsentScreenShown() const override { return _isAskingConsent; }
    // Stops the analytics file and asks again.
    void revokeGdprConsent() override;

    // The game draws the rate request itself, so the call is only reported.
    void showCustomRateAppPopup(int rate) override;
    void OpenSupportPage(Text topic) override;
    std::string getStorePageUrl() const override;

    void trackApplicationLoaded() override;
    void trackScreen(Text screen) override;
    void trackEvent(Text name, Text data) override;
    void trackEvent(Text name, Text data, Text extra) override;
    void trackTagEvent(Text name, Text tag, std::initializer_list<std::int64_t> numbers, Text data,
                       Text extra) override;
    void trackLevelStarted(Text tag, int level, int score, Text data, int time, Text extra) override;
    void trackLevelCompleted(Text tag, int level, int score, Text data, int time, Text extra) override;
    void trackTutorialStep(Text id, Text step) override;
    void trackTutorialCompleted() override;
    void trackRewardedOffer(Text place, Text data) override;
    void trackInterstitialOffer(Text place, Text data) override;
    void trackItem(Text id, int owned, SourceType source, const ItemData& item) override;
    void trackItemLoss(Text id, int owned, SourceType source, const ItemData& item) override;
    void trackHardIncome(int amount, int total, Text place, Text data) override;
    void trackHardOutcome(int amount, int total, Text place, Text data) override;
    void trackSoftIncome(int amount, int total, Text place, Text data) override;
    void trackSoftOutcome(int amount, int total, Text place, Text data) override;

private:
    void DeliverGameConfig();
    bool CanShowScreen() const { return _isInitialized && !_screens.IsAnyShown(); }
    void Refuse(Engine::Delegate<bool> callback);
    void AskConsent();

    template <class... Arguments>
    void Report(Text name, const Arguments&... arguments);
    void Record(const SdkCall& call);

    bool _isInitialized = false;
    bool _isAskingConsent = false;
    SdkConfig _config;
    Language _language = Language::English;
    Engine::OrderedMap<std::string, Engine::Json> _overrides;
    Engine::Json _gameConfig;
    int _gameConfigRevision = 0;
    TextTable _texts{"Texts/English"};
    StandInScreens _screens{_texts};
    std::optional<AnalyticsFile> _analytics;
};

} // namespace Publisher
