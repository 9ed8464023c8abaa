/*
 * Builds an offer's conditions from JSON and tests them against the state of the game.
 * ReadCondition picks the class by the "ConditionType" member, and ReadChosen fills it from the
 * same object. Each Check fetches what it needs at that moment from the game data, a service or
 * the publisher's SDK, so two calls can differ. Only the delay looks at the offer it is given.
 */
#include "game/config/offers/OfferConditions.h"

#include "game/combat/gates/GatesService.h"
#include "game/config/OfferConfig.h"
#include "game/config/reading/RecordReader.h"
#include "game/data/Data.h"
#include "game/services/TimestampService.h"
#include "publisher/Sdk.h"

namespace Quillmere {

namespace {

std::unique_ptr<ICondition> ReadCondition(const Json& json) {
    switch (json.Require("ConditionType").As<ConditionType>()) {
    case ConditionType::PortalNumberCondition:
        return ReadChosen<PortalNumberCondition>(json);
    case ConditionType::DelayOfferCondition:
        return ReadChosen<DelayOfferCondition>(json);
    case ConditionType::ChunkCondition:
        return ReadChosen<ChunkCondition>(json);
    case ConditionType::TutorialCondition:
        return ReadChosen<TutorialCondition>(json);
    case ConditionType::NoAdsCondition:
        // This condition has no fields, so ReadChosen makes it without reading the object any
        // further.
        return ReadChosen<NoAdsCondition>(json);
    case ConditionType::InterstitialNumber:
        return ReadChosen<InterstitialNumberCondition>(json);
    // LevelCondition has no case of its own and lands here together with the unknown numbers.
    default:
        return ReadChosen<LevelCondition>(json);
    }
}

// Check and GetCheckedValue share this test, so the reported value follows the same rule as the
// decision. It turns false once the SDK reports premium, which NoAdsReward enables.
bool HasAds() {
    return !Publisher::Sdk::Current().isPremium();
}

} // namespace

void FromJson(const Json& json, std::unique_ptr<ICondition>& condition) {
    condition = ReadCondition(json);
}

std::string_view ICondition::AnalyticsName() const {
    // Indexed by the enumerator's number: the names must keep the order of ConditionType, and a
    // new type needs its name here.
    static constexpr std::string_view Names[] = {"level",
                                                 "portal_box",
                                                 "delay_condition",
                                                 "chunk_number",
                                                 "tutorial_condition",
                                                 "no_ads_condition",
                                                 "interstitial_number"};
    return Names[static_cast<std::size_t>(ConditionType)];
}

bool LevelCondition::Check(const OfferItemData&) const {
    return Data::Meta().CurrentLevel.Value() == Level;
}

bool PortalNumberCondition::Check(const OfferItemData&) const {
    // The test is for equality, so the condition lapses as soon as one more box is counted.
    return Data::Battle().Empty.BoxCount == BoxNumber;
}

bool DelayOfferCondition::Check(const OfferItemData& offer) const {
    // The stored time can be anything, and in floating point the difference cannot overflow.
    const auto ended = static_cast<double>(Data::Meta().Offers.GetOfferLastShownTime(offer.Id).Value());
    const auto now = static_cast<double>(Service::Timestamp().GetUtcMilliseconds());
    // Only whole seconds count: a RepeatTime of 60 fails after 59,999 ms and holds from 60,000 ms.
    // A stored time in the future gives zero or less, which fails any positive RepeatTime.
    return std::trunc((now - ended) / 1000) >= RepeatTime;
}

bool ChunkCondition::Check(const OfferItemData&) const {
    return Service::GatesService().GetCurrentGateNumber() == ChunkNumber;
}

bool TutorialCondition::Check(const OfferItemData&) const {
    return Data::Meta().CompletedTutorials.Contains(TutorialId);
}

bool NoAdsCondition::Check(const OfferItemData&) const {
    return HasAds();
}

ICondition::CheckedValue NoAdsCondition::GetCheckedValue() const {
    // Reports the live state, as there is no configured value to report.
    return HasAds();
}

bool InterstitialNumberCondition::Check(const OfferItemData&) const {
    return Data::Meta().InterstitialNumber.Value() == InterstitialNumber;
}

} // namespace Quillmere
