#pragma once

#include "game/ui/framework/BasePopup.h"
#include "game/ui/meta/cards/CardViews.h"

namespace Quillmere {

// The base of the popups that open from a card of the library: the card, its rarity, what it does, and one button.
class BaseCardPopup : public BasePopup {
public:
    void Setup(std::string_view cardId);

protected:
    void OnInit() override;
    virtual void UpdateState() = 0;
    virtual void OnUpdateButtonClicked() = 0;

    const CardInfo& Config() const { return *_config; }

private:
    const CardInfo* _config = nullptr;
    Handle<LibraryShelfCard> _shelf;
};

// Tells the player that a card which has not been found yet lies in the bank's chests.
class BuyCardBankPopup final : public BaseCardPopup {
private:
    void OnInit() override;
    void UpdateState() override;
    void OnUpdateButtonClicked() override;
};

// Raises an owned card for copies and hammers.
class LibraryUpdateCardPopup final : public BaseCardPopup {
public:
    GameObject* TutorialBox() const { return Element("TutorialBox").Get(); }

private:
    void OnInit() override;
    void UpdateState() override;
    void OnUpdateButtonClicked() override;

    Handle<BuyTextAppearance> _appearance;
};

} // namespace Quillmere
