#pragma once

#include "game/ui/framework/BasePopup.h"

#include <vector>

namespace Quillmere {

// One of the five stars: a button with a filling.
class RateStar final : public ISubpanelController {
public:
    Event<> StarClicked;

    void SetImageActive(bool active) const { _image.SetActive(active); }

private:
    void OnInit() override;

    GameObjectBind _image;
};

// The row of stars, filled up to the one that was clicked last.
class StarsPanel final : public ISubpanelController {
public:
    Event<> OnStarClicked;

private:
    void OnInit() override;
    void Choose(std::size_t index);

    std::vector<Handle<RateStar>> _stars;
};

// Asks for a rating. Any star unlocks the button that opens the game's page in the store; which one is not passed on.
class RateUsPopup final : public BasePopup {
public:
    void Setup();

private:
    void OnInit() override;
    void SetUnlocked(bool isUnlocked) const;
    void OnRate();

    ActionBind _rateButton;
    GameObjectBind _rateButtonLocked;
};

} // namespace Quillmere
