/*
 * Passes a tap up through three layers: a star raises its event, the panel refills the row and
 * raises its own, and the popup swaps the locked button for the working one.
 */
#include "game/sdk/ads/RateUsPopup.h"

#include "engine/input/Platform.h"
#include "publisher/Sdk.h"

namespace Quillmere {

void RateStar::OnInit() {
    BindButton("StarButton", "RateUs_Star", [this] { StarClicked.Raise(); });
    _image = Bind("Image");
    SetImageActive(false);
}

void StarsPanel::OnInit() {
    for (const char* element : {"Star1", "Star2", "Star3", "Star4", "Star5"}) {
        // Read before the star is added, so it is the star's own zero-based place: 0 for Star1, 4
        // for Star5.
        const std::size_t index = _stars.size();
        _stars.emplace_back(AddSubpanel<RateStar>(element))->StarClicked += {this, [this, index] { Choose(index); }};
    }
}

void StarsPanel::Choose(std::size_t index) {
    // Goes over the whole row, so choosing index 1 after 3 leaves stars 0 and 1 filled and empties
    // 2 and 3.
    for (std::size_t i = 0; i < _stars.size(); ++i)
        _stars[i]->SetImageActive(i <= index);
    OnStarClicked.Raise();
}

void RateUsPopup::OnInit() {
    _rateButton = BindButton("RateButton", "RateUs_Rate", &RateUsPopup::OnRate);
    _rateButtonLocked = Bind("RateButtonLocked");
    Localise("Header", "UI.Rate.Title");
    Localise("TextButtonEnabled", "UI.Rate.Button");
    Localise("TextButtonDisabled", "UI.Rate.Button");
    Bind<LabelBind>("DescriptionText").SetText("");
    AddSubpanel<StarsPanel>("StartPanel")->OnStarClicked += {this, [this] { SetUnlocked(true); }};
}

void RateUsPopup::Setup() {
    SetUnlocked(false);
    StartShowAnimation();
}

void RateUsPopup::SetUnlocked(bool isUnlocked) const {
    _rateButton.SetActive(isUnlocked);
    _rateButtonLocked.SetActive(!isUnlocked);
}

void RateUsPopup::OnRate() {
    Platform::Current().OpenLink(Publisher::Sdk::Current().getStorePageUrl());
    Close();
}

} // namespace Quillmere
