#pragma once

#include "game/services/GlobalEvents.h"
#include "game/ui/meta/cards/CardAppearance.h"

#include <array>
#include <stdexcept>

namespace Quillmere {

// The name of a rarity on a plate of its colour.
class RarityHeader final : public ISubpanelController {
public:
    // One text key for each rarity, from the commonest up.
    using Keys = std::array<std::string_view, 4>;
    static constexpr Keys LibraryKeys{"UI.Library.SubTitle.Rarity1", "UI.Library.SubTitle.Rarity2",
                                      "UI.Library.SubTitle.Rarity3", "UI.Library.SubTitle.Rarity4"};
    static constexpr Keys PopupKeys{"UI.CardsUpgrade.Rarity1", "UI.CardsUpgrade.Rarity2", "UI.CardsUpgrade.Rarity3",
                                    "UI.CardsUpgrade.Rarity4"};

    void Setup(RarityType rarity, const Keys& keys = LibraryKeys) const;
};

// The base of the views of one card: it shows the face in the colour of the card's rarity.
class CardView : public ISubpanelController {
public:
    const std::string& CardId() const { return _config->Id; }
    // Where a tutorial points; null when the template has no such place.
    GameObject* TutorialBox() const;

protected:
    const CardInfo& Config() const { return *_config; }

    // Replaces the face. Empty for a rarity that has no colour.
    template <std::derived_from<CardFace> Face>
    Handle<Face> ShowFace(std::string_view cardId) {
        const std::string_view element = ChooseColour(cardId);
        const Handle<Face> face = element.empty() ? Handle<Face>() : AddSubpanel<Face>(element);
        _face = face;
        return face;
    }

private:
    std::string_view ChooseColour(std::string_view cardId);

    const CardInfo* _config = nullptr;
    Handle<CardFace> _face;
};

// A card as it stands in the library. It follows its upgrades, and as a button it opens the card's popup.
class LibraryShelfCard final : public CardView {
public:
    // The id of the sub-panel template that suits a card.
    static std::string_view TemplateFor(std::string_view cardId);

    void SetupCard(std::string_view id, bool isButton);

private:
    void OnInit() override;
    void BuildFace(std::string_view id);
    void CardUpdated(const CardUpdatedEvent& event);
    void OnCardClicked();
};

// A card to look at only.
class BuildingCard final : public CardView {
public:
    void SetupCard(std::string_view id);
};

// A card that has just been raised. It shows its old level until its animation reaches "Marker".
class UpgradeCard final : public CardView {
public:
    void SetupCard(std::string_view id);

private:
    void OnInit() override;
    void OnMarker();

    Handle<UpgradeCardAppearance> _cardAppearance;
};

// A card view without a behaviour: starting or ending one is an error. Views of cards derive from CardView instead.
class CardBase : public ISubpanelController {
    void OnInit() override { throw std::logic_error("CardBase is not implemented"); }
    void OnDeInit() override { throw std::logic_error("CardBase is not implemented"); }
};

// The copies and hammers that a card's next level costs, each in red while the player is short of it.
class BuyTextAppearance final : public ISubpanelController {
public:
    static constexpr char CardFormatPlaceholder[] = "<sprite=6>{0}/{1}";
    static constexpr char HammerFormatPlaceholder[] = "<sprite=0> {0}";

    void Setup(std::string_view cardId) const;
};

// Shows a price on one of two labels: the red one when it is too high.
void ShowPrice(const LabelBind& white, const LabelBind& red, std::string_view text, bool affordable);

} // namespace Quillmere
