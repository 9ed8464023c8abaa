#pragma once

#include "engine/core/Delegate.h"
#include "publisher/SourceType.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class Json;
}

namespace Publisher {

enum class Language {
    Unknown,
    English,
    Russian,
    German,
    French,
    Spanish,
    Italian,
    Portuguese,
    Japanese,
    ChineseSimplified,
    Korean,
    Ukrainian,
};

// What the game tells the SDK when it starts it.
struct SdkConfig {
    std::string ApplicationKey;
    // For ads that are asked for without a placement of their own.
    std::string DefaultInterstitialPlacement;
    std::string DefaultRewardedPlacement;
    bool NotificationsEnabled = false;
    Language OverrideLanguage = Language::Unknown;

    // The values in the SDK's settings asset.
    static SdkConfig Load();
};

// What goes with an item that was gained or lost.
struct ItemData {
    std::string_view Source;
    std::string_view Type;
    std::string_view Id;
    std::string Amount;
    int Level = 0;
    std::string_view Rarity;
};

// All that the game asks of its publisher: remote configuration, texts, ads, purchases, consent and analytics. The
// operations keep the publisher's spelling, which is also the name that they are reported under. Callbacks arrive on
// the frame thread, and never from inside the call that took them.
class Sdk {
public:
    using Text = std::string_view;

    // The SDK of the running application.
    static Sdk& Current();
    virtual ~Sdk() = default;

    virtual void init(const SdkConfig& config) = 0;
    virtual bool isInitialized() const = 0;
    virtual const SdkConfig& getConfig() const = 0;
    virtual std::string getRuntimeVersion() const = 0;

    // The delivered remote values, as one flat object; absent until some have arrived.
    virtual const Engine::Json& getGameConfig() const = 0;
    // Rises whenever the remote values change.
    virtual int getGameConfigRevision() const = 0;
    // The group of players whose remote values this player gets; 0 for the common ones.
    virtual int getConfigSegment() const = 0;

    // The values replace "{0}" to "{4}". A key without a text is logged, and stands in for the text.
    virtual std::string getLocalizedString(Text key, Text val1 = {}, Text val2 = {}, Text val3 = {}, Text val4 = {},
                                           Text val5 = {}) = 0;
    virtual Language getCurrentLanguage() const = 0;
    virtual void changeLanguage(Language language) = 0;

    virtual bool isInterstitialAvailable(Text place, int countdown) const = 0;
    // Calls `onClose` once if it returns true, and never otherwise.
    virtual bool showInterstitial(Text place, Engine::Delegate<> onClose, int countdown) = 0;
    virtual bool isRewardedAvailable(Text place) const = 0;
    // Calls `onClose` once, with whether the reward was earned.
    virtual void showRewarded(Text place, Engine::Delegate<bool> onClose) = 0;
    virtual void hideBanner() = 0;

    // Calls `onFinished` once, with whether the product was bought.
    virtual void purchase(Text productId, Engine::Delegate<bool> onFinished) = 0;
    // The price to show for a product.
    virtual std::string getPriceText(Text productId) = 0;
    // A premium player gets no interstitials. The flag is stored.
    virtual bool isPremium() const = 0;
    virtual void enablePremium() = 0;

    // Whether consent rules apply to this player; nothing when that is not known.
    virtual std::optional<bool> isGdprApplicable() const = 0;
    // True for as long as the consent screen waits for an answer.
    virtual bool isConsentScreenShown() const = 0;
    virtual void revokeGdprConsent() = 0;

    virtual void showCustomRateAppPopup(int rate) = 0;
    virtual void OpenSupportPage(Text topic) = 0;
    virtual std::string getStorePageUrl() const = 0;

    virtual void trackApplicationLoaded() = 0;
    virtual void trackScreen(Text screen) = 0;
    virtual void trackEvent(Text name, Text data) = 0;
    virtual void trackEvent(Text name, Text data, Text extra) = 0;
    // How many numbers there are, and what they mean, is up to each event.
    virtual void trackTagEvent(Text name, Text tag, std::initializer_list<std::int64_t> numbers, Text data,
                               Text extra) = 0;
    virtual void trackLevelStarted(Text tag, int level, int score, Text data, int time, Text extra) = 0;
    virtual void trackLevelCompleted(Text tag, int level, int score, Text data, int time, Text extra) = 0;
    virtual void trackTutorialStep(Text id, Text step) = 0;
    virtual void trackTutorialCompleted() = 0;
    virtual void trackRewardedOffer(Text place, Text data) = 0;
    virtual void trackInterstitialOffer(Text place, Text data) = 0;
    virtual void trackItem(Text id, int owned, SourceType source, const ItemData& item) = 0;
    virtual void trackItemLoss(Text id, int owned, SourceType source, const ItemData& item) = 0;
    virtual void trackHardIncome(int amount, int total, Text place, Text data) = 0;
    virtual void trackHardOutcome(int amount, int total, Text place, Text data) = 0;
    virtual void trackSoftIncome(int amount, int total, Text place, Text data) = 0;
    virtual void trackSoftOutcome(int amount, int total, Text place, Text data) = 0;
};

} // namespace Publisher
