#pragma once

#include "game/config/offers/OfferRewardType.h"
#include "game/ui/framework/PanelController.h"

namespace Quillmere {

struct CardInfo;
struct OfferItemData;

// The place of an offer's main reward. Cards are drawn into it; for any other reward the template's picture stands.
class MainRewardAppearance final : public ISubpanelController {
public:
    void Setup(const OfferItemData& offer);
};

// One way to draw a main reward. The shipped offers use that of cards only.
class MainRewardsAppearanceBase : public ISubpanelController {
public:
    virtual void Setup(const OfferItemData& offer) = 0;
};

class CardMainRewardAppearance final : public MainRewardsAppearanceBase {
public:
    void Setup(const OfferItemData& offer) override;

private:
    void OnInit() override;
};

class ChestMainRewardAppearance final : public MainRewardsAppearanceBase {
public:
    void Setup(const OfferItemData& offer) override;
};

class CrystalsMainRewardAppearance final : public MainRewardsAppearanceBase {
public:
    void Setup(const OfferItemData& offer) override;
};

class NoAdsMainAppearance final : public MainRewardsAppearanceBase {
public:
    void Setup(const OfferItemData& offer) override;
};

// A card's picture in the frame of its rarity.
class OfferCardAppearance final : public ISubpanelController {
public:
    void Setup(const CardInfo& card) const;
};

// The two slots for what comes with the main reward. Further rewards are granted unseen.
class AdditionalRewardsAppearance final : public ISubpanelController {
public:
    void Setup(const OfferItemData& offer);
};

class AdditionalRewardAppearance final : public ISubpanelController {
public:
    void Setup(const OfferItemData& offer, OfferRewardType type) const;
};

} // namespace Quillmere
