#pragma once

#include "game/ui/framework/PanelController.h"

namespace Quillmere {

struct OfferItemData;

// Keeps the time that an offer has left on a label, for as long as the owner lives. Nothing for a permanent offer.
void ShowOfferCountdown(PanelController& owner, const LabelBind& label, const OfferItemData& offer);

// Draws an offer: its texts, its rewards and its countdown, with the buttons that explain it and take it.
class OfferAppearanceBase : public ISubpanelController {
public:
    // The source is one of OfferSourcesNames.
    void Setup(std::string_view offerId, std::string_view source);
    const std::string& Source() const { return _source; }

protected:
    void OnInit() override;

private:
    void SetupRewards();
    void SetupTexts();
    void OnInfoClick() const;

    const OfferItemData* _data = nullptr;
    std::string _source;
};

class PopupOfferAppearance final : public OfferAppearanceBase {};

class BankOfferAppearance final : public OfferAppearanceBase {
public:
    // As it was made.
    float Height() const { return _height; }

private:
    void OnInit() override;

    float _height = 0;
};

// An offer on the bank's shelf.
class OfferBankCard final : public ISubpanelController {
public:
    void Setup(std::string_view offerId);
    float Height() const { return _offerAppearanceBase->Height(); }

private:
    void OnInit() override;

    Handle<BankOfferAppearance> _offerAppearanceBase;
};

// For a template that has a ground in each colour: shows that of the offer.
class OfferBackgroundAppearance final : public ISubpanelController {
public:
    void Setup(const OfferItemData& offer) const;
};

} // namespace Quillmere
