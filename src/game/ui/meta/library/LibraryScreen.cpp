/*
 * Builds the card collection as one shelf per rarity and lets other code find a card's tutorial
 * box on it. Shelves and cards are created once, at init, in the order the cards service returns
 * them, and the handles are kept for later lookups. A lookup runs from the screen to its shelves
 * and from each shelf to its cards, stopping at the first match.
 */
#include "game/ui/meta/library/LibraryScreen.h"

#include "engine/ui/widgets/ScrollView.h"
#include "game/sdk/analytics/AnalyticsService.h"
#include "game/ui/hud/ResourcesTopPanel.h"
#include "game/ui/meta/bank/BankAccess.h"
#include "game/ui/meta/cards/CardsService.h"

namespace Quillmere {

void LibraryShelfUi::SetupHeader(RarityType rarity) {
    AddSubpanel<RarityHeader>("HeaderRoot")->Setup(rarity);
}

void LibraryShelfUi::AddCardById(std::string_view cardId) {
    Service::AnalyticsService().SendClick(AnalyticsUiConstants::Library, AnalyticsUiConstants::LibraryCardTap);
    const auto card = CreateSubpanel<LibraryShelfCard>(LibraryShelfCard::TemplateFor(cardId), Element("CardRoot"));
    card->SetupCard(cardId, true);
    // The handle is kept so that GetCardTutorialBox can search the cards of this shelf by id.
    _cardUis.push_back(card);
}

GameObject* LibraryShelfUi::GetCardTutorialBox(std::string_view cardId) const {
    for (const auto& card : _cardUis)
        if (card->CardId() == cardId)
            return card->TutorialBox();
    return nullptr;
}

void LibraryScreen::OnInit() {
    _contentRoot = Element("ContentRoot");
    BindButton("CloseButton", "LibraryScreen_CloseButton", &LibraryScreen::OnClose);
    Localise("Title", "UI.Library.Title");
    Localise("TitleDescription", "UI.Library.SubTitle");
    AddSubpanel<ResourcesTopPanel>("TopPanel", AnalyticsUiConstants::Library);
    // The shelves must stand before the shown event is dispatched, so that a listener which asks
    // for a card's tutorial box at once can find it.
    BuildShelves();
    Service::GlobalEvent().Dispatch(LibraryScreenShownEvent{});
    HideWhenBankOpens(*this);
    Service::AnalyticsService().SendScreenEvent(AnalyticsUiConstants::Library);
}

void LibraryScreen::BuildShelves() {
    for (const auto& [rarity, cards] : Service::CardsService().GetSortedCards()) {
        const auto shelf = CreateSubpanel<LibraryShelfUi>(Subpanels::LibraryShelf, _contentRoot);
        shelf->SetupHeader(rarity);
        _shelves.push_back(shelf);
        for (const CardInfo* card : cards)
            shelf->AddCardById(card->Id);
    }
}

GameObject* LibraryScreen::GetCardTutorialBox(std::string_view cardId) const {
    // A shelf without the card answers null, which simply moves the search on to the next shelf.
    for (const auto& shelf : _shelves)
        if (GameObject* box = shelf->GetCardTutorialBox(cardId))
            return box;
    return nullptr;
}

void LibraryScreen::SetScrollEnabled(bool enabled) const {
    // The scroll view is looked up from the content root through its parents; when there is none,
    // the call does nothing.
    if (ScrollView* list = _contentRoot->GetComponentInParent<ScrollView>())
        list->SetEnabled(enabled);
}

void LibraryScreen::OnClose() {
    Service::AnalyticsService().SendClick(AnalyticsUiConstants::Library, AnalyticsUiConstants::LibraryExit);
    Service::UiManager().Hide(Id());
}

} // namespace Quillmere
