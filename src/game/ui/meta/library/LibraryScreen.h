#pragma once

#include "game/ui/framework/FullScreenPanelController.h"
#include "game/ui/meta/cards/CardViews.h"

namespace Quillmere {

// The cards of one rarity, under its header.
class LibraryShelfUi final : public ISubpanelController {
public:
    void SetupHeader(RarityType rarity);
    void AddCardById(std::string_view cardId);
    // Null when the card is not on this shelf.
    GameObject* GetCardTutorialBox(std::string_view cardId) const;

private:
    std::vector<Handle<LibraryShelfCard>> _cardUis;
};

// The player's collection: a shelf of cards for each rarity.
class LibraryScreen final : public FullScreenPanelController {
public:
    // Null when no shelf holds the card.
    GameObject* GetCardTutorialBox(std::string_view cardId) const;
    void SetScrollEnabled(bool enabled) const;

private:
    void OnInit() override;
    void BuildShelves();
    void OnClose();

    Handle<GameObject> _contentRoot;
    std::vector<Handle<LibraryShelfUi>> _shelves;
};

} // namespace Quillmere
