/*
 * Drives the views of a card on the shelf, in rewards, after an upgrade and beside a price. A card
 * view goes through ShowFace: ChooseColour looks up the card, drops the old face and turns on the
 * element for its rarity, and the new face is then created in that element. CardId and Config read
 * what ChooseColour stored, so they can be used only after a card has been set up.
 */
#include "game/ui/meta/cards/CardViews.h"

#include "game/audio/AudioManager.h"
#include "game/audio/Sounds.h"
#include "game/config/BuildingConfig.h"
#include "game/data/Data.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/meta/bank/BankAccess.h"
#include "game/ui/meta/cards/CardProgress.h"
#include "game/ui/meta/library/CardPopups.h"

namespace Quillmere {
namespace {

// Indexed by the number of the rarity, so the order has to follow RarityType.
constexpr std::array<std::string_view, 4> ColourElements{"BlueState", "VioletState", "GoldState", "PinkState"};

void ShowOnlyColour(const Panel& panel, std::size_t colour) {
    for (std::size_t i = 0; i < ColourElements.size(); ++i)
        panel.Bind<GameObjectBind>(ColourElements[i]).SetActive(i == colour);
}

} // namespace

void RarityHeader::Setup(RarityType rarity, const Keys& keys) const {
    const auto number = static_cast<std::size_t>(rarity);
    // A rarity outside the table falls back to the first colour and text, whereas a card's view
    // shows no colour for it.
    const std::size_t colour = number < keys.size() ? number : 0;
    ShowOnlyColour(Panel(), colour);
    Localise(ColourElements[colour], keys[colour]);
}

GameObject* CardView::TutorialBox() const {
    const GameObjectBind box = BindOptional("TutorialBox");
    return box.Object().Get();
}

// An unknown id throws before anything changes. For a rarity past the table, ShowOnlyColour turns
// the four elements off and the empty name tells ShowFace to make no face.
std::string_view CardView::ChooseColour(std::string_view cardId) {
    _config = &RequireCard(cardId);
    DeInitSubpanel(_face);
    const auto colour = static_cast<std::size_t>(_config->RarityType);
    ShowOnlyColour(Panel(), colour);
    return colour < ColourElements.size() ? ColourElements[colour] : std::string_view();
}

std::string_view LibraryShelfCard::TemplateFor(std::string_view cardId) {
    return Data::Configs().BuildingConfig->IsBuilding(cardId) ? Subpanels::LibraryCardShelfBuilding
                                                              : Subpanels::LibraryCardShelf;
}

void LibraryShelfCard::OnInit() {
    Service::GlobalEvent().AddListener<CardUpdatedEvent>({this, &LibraryShelfCard::CardUpdated});
}

// BuildFace goes first, because the button's name uses CardId.
void LibraryShelfCard::SetupCard(std::string_view id, bool isButton) {
    BuildFace(id);
    if (isButton)
        BindButton("CardButton", "LibraryCard_" + CardId(), &LibraryShelfCard::OnCardClicked);
}

void LibraryShelfCard::BuildFace(std::string_view id) {
    if (const auto face = ShowFace<CardAppearance>(id))
        face->SetupCard(Config());
}

// The event reaches every shelf card that listens, so others' ids are passed over. Only the face
// is rebuilt; the button keeps its binding.
void LibraryShelfCard::CardUpdated(const CardUpdatedEvent& event) {
    if (event.Id == CardId())
        BuildFace(event.Id);
}

// An owned card opens its upgrade popup, and one that is opened but not owned leads to buying it
// if the bank is enabled. In other cases the click does nothing.
void LibraryShelfCard::OnCardClicked() {
    if (Config().IsOwned())
        Service::UiManager().Show<BaseCardPopup>(Panels::LibraryUpdateCardPopup)->Setup(CardId());
    else if (Config().IsOpened() && IsBankEnabled())
        Service::UiManager().Show<BaseCardPopup>(Panels::CardBuyPopupBank)->Setup(CardId());
}

void BuildingCard::SetupCard(std::string_view id) {
    if (const auto face = ShowFace<RewardCardAppearance>(id))
        face->SetupCard(Config());
}

void UpgradeCard::OnInit() {
    Bind<AnimationMarkerBind>("Marker").Triggered += {this, &UpgradeCard::OnMarker};
}

// Called once the raise is done: the old level is worked back from the new one, and OnMarker later
// switches to the new.
void UpgradeCard::SetupCard(std::string_view id) {
    _cardAppearance = ShowFace<UpgradeCardAppearance>(id);
    if (_cardAppearance)
        _cardAppearance->ShowPreviousState(Config());
}

void UpgradeCard::OnMarker() {
    // There is no face when the rarity has no colour; the sound plays all the same.
    if (_cardAppearance)
        _cardAppearance->ShowCurrentState(Config());
    Service::AudioManager().Play(Sounds::CardUpgrade);
}

void BuyTextAppearance::Setup(std::string_view cardId) const {
    // With 3 copies of 10 needed, the text ends in 3/10 and appears on the red label. Copies and
    // hammers are judged separately, so one can be red while the other is white.
    const CardProgress progress(RequireCard(cardId));
    ShowPrice(Bind("WhiteCardText"), Bind("RedCardText"),
              fmt::format(CardFormatPlaceholder, progress.Copies, progress.CostCards), progress.HasCopies());
    ShowPrice(Bind("WhiteHammerText"), Bind("RedHammerText"),
              fmt::format(HammerFormatPlaceholder, LargeNumber(progress.CostHammers).ToString()),
              progress.HasHammers());
}

void ShowPrice(const LabelBind& white, const LabelBind& red, std::string_view text, bool affordable) {
    white.SetText(text);
    white.SetActive(affordable);
    red.SetText(text);
    red.SetActive(!affordable);
}

} // namespace Quillmere
