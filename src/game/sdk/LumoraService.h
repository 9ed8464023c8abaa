#pragma once

#include "game/services/Service.h"

#include <string>
#include <string_view>

namespace Quillmere {

// The game's door to the publisher's SDK for ads, the rate request and texts. A moment of play never shows an
// interstitial itself: it leaves a request, which the DelayedInterstitialSystem serves when things are quiet.
class LumoraService final : public IService {
public:
    using Text = std::string_view;

    static constexpr char InterstitialFieldObject[] = "ad_interstitial_field_object";
    static constexpr char InterstitialFieldChest[] = "ad_interstitial_field_chest";
    static constexpr char InterstitialFrontierChest[] = "ad_interstitial_frontier_chest";
    static constexpr char InterstitialBuyUnit[] = "ad_interstitial_buy_unit";
    static constexpr char FreeChest[] = "ad_rewarded_chest";
    static constexpr char RewardedDoubleOffline[] = "ad_rewarded_double_offline";
    static constexpr char RewardedPortalChestSoft[] = "ad_rewarded_portal_chest_soft";
    static constexpr char RewardedPortalChestWarrior[] = "ad_rewarded_portal_chest_warrior";
    static constexpr char RewardedPortalChestWarriorExtended[] = "ad_rewarded_double_warrior";
    static constexpr char RewardedPortalChestBuffer[] = "ad_rewarded_portal_chest_buffer";
    static constexpr char RewardedPortalChestHammers[] = "ad_rewarded_portal_chest_hammers";
    static constexpr char RewardedDoubleIncome[] = "ad_rewarded_double_income";
    static constexpr char RewardedRouletteSpin[] = "ad_rewarded_roulette_spin";

    std::string GetLocalisedString(Text key, Text val1 = {}, Text val2 = {}, Text val3 = {}, Text val4 = {},
                                   Text val5 = {}) const;

    bool CanShowInterstitial(Text place) const;
    // Calls `onClose` when the ad is over, or at once when none is shown.
    void ShowInterstitial(Text place, Delegate<> onClose = {});
    // Shows an interstitial, after a notice if the remote configuration asks for one. True when the request has been
    // served, as it also is for a premium player, who sees nothing.
    bool ShowInterstitalPopup(Text place, Delegate<> onClose = {});
    // Does nothing while no interstitial could be shown, or when a request for this placement is waiting already.
    void CreateDelayedInterstitialRequest(Text placement, bool skipSoftBlock);

    bool CanShowRewarded(Text place) const;
    // Calls `onClose` with whether the reward was earned, but not at all when there is no ad to show.
    void ShowRewarded(Text place, Delegate<bool> onClose);

    // Asks for a rating once in the life of an installation, and not before the portal's tutorial is over.
    void TryShowRateUs();
};

} // namespace Quillmere
