/*
 * Two popups for a library card share one frame: a card that is still to be found leads to the
 * bank's chests, and an owned one can be raised on the spot. The base's Setup resolves the config,
 * rebuilds the card view and fills the common texts, then lets the derived popup fill in the rest
 * before the show animation starts. The one button is bound in the base and answered by the
 * derived popup.
 */
#include "game/ui/meta/library/CardPopups.h"

#include "game/sdk/analytics/AnalyticsService.h"
#include "game/ui/meta/bank/BankAccess.h"
#include "game/ui/meta/bank/BankScreen.h"
#include "game/ui/meta/cards/CardProgress.h"
#include "game/ui/meta/library/NotEnoughResourcesPopup.h"
#include "game/ui/meta/library/UpgradeCardScreen.h"

namespace Quillmere {

void BaseCardPopup::OnInit() {
    BindButton("UpdateButton", "LibraryUpdateCardPopup_UpgradeButton", [this] { OnUpdateButtonClicked(); });
    HideWhenBankOpens(*this);
}

void BaseCardPopup::Setup(std::string_view cardId) {
    _config = &RequireCard(cardId);
    // Setup can be called again for another card, whose template may differ, so the previous view
    // is taken down before a new one is created.
    DeInitSubpanel(_shelf);
    _shelf = CreateSubpanel<LibraryShelfCard>(LibraryShelfCard::TemplateFor(cardId), Element("CardRoot"));
    _shelf->SetupCard(cardId, false);
    AddSubpanel<RarityHeader>("RarirtyHeader")->Setup(_config->RarityType, RarityHeader::PopupKeys);
    Localise("HeaderText", _config->Title);
    Localise("DescriptionText", _config->Description);
    Localise("BoostedText", _config->EffectTitle, _config->CurrencyIcon);
    // Derived versions read Config(), which dereferences _config, so this has to come after the
    // lookup above.
    UpdateState();
    StartShowAnimation();
}

void BuyCardBankPopup::OnInit() {
    // The base call binds the button and the hiding when the bank opens; an override that leaves
    // it out loses both.
    BaseCardPopup::OnInit();
    Localise("BankText", "UI.CardFound.FindInChest");
    Localise("BuyButtonText", "UI.CardFound.BuyButton");
}

void BuyCardBankPopup::UpdateState() {
    Bind<LabelBind>("IncomeText").SetText(EffectValueText(Config(), CardProgress(Config()).Level));
    Localise("LevelText", "UI.CardFound.Description");
}

void BuyCardBankPopup::OnUpdateButtonClicked() {
    BankScreen::Show(BankShelfType::Chests, BankOpenReason::LibraryFindCard);
}

void LibraryUpdateCardPopup::OnInit() {
    BaseCardPopup::OnInit();
    PrepareShortageNotice(Panel());
    Localise("RibbonText", "UI.CardsUpgrade.ButtonDescription");
    Localise("ButtonDisabledText", "UI.CardsUpgrade.MaxLevel");
    _appearance = AddSubpanel<BuyTextAppearance>("BuyText");
    Service::AnalyticsService().SendScreenEvent(AnalyticsUiConstants::LibraryCard);
    Service::GlobalEvent().AddListener<NotEnoughResourcesPopupClosed>(
        {this, [this](const NotEnoughResourcesPopupClosed&) { _appearance->Setup(Config().Id); }});
}

void LibraryUpdateCardPopup::UpdateState() {
    const CardProgress progress(Config());
    const bool atTop = progress.IsMaxLevel();
    Bind<GameObjectBind>("ButtonDisabled").SetActive(atTop);
    Bind<GameObjectBind>("UpdateButton").SetActive(!atTop);
    Bind<GameObjectBind>("Ribbon").SetActive(progress.IsUpgradable());
    // At the top level there is no next value to grow to, so the plain current value is shown
    // instead of the growth.
    Bind<LabelBind>("IncomeText")
        .SetText(atTop ? EffectValueText(Config(), progress.Level) : EffectGrowthText(Config(), progress.Level));
    Localise("LevelText", "UI.CardsUpgrade.SubTitle", progress.Level);
    _appearance->Setup(Config().Id);
}

void LibraryUpdateCardPopup::OnUpdateButtonClicked() {
    const CardProgress progress(Config());
    const CardProgress::UpgradeResult upgrade = progress.TryUpgrade();
    if (upgrade != CardProgress::UpgradeResult::Raised) {
        if (upgrade == CardProgress::UpgradeResult::NotAffordable)
            ReportShortage(Panel(), progress);
        _appearance->Setup(Config().Id);
        return;
    }
    // The card is already raised here, so the popup behind shows the new level while the screen
    // opened next starts from the old one. The event goes out last, when listeners can read the
    // new level.
    UpdateState();
    Service::UiManager().Show<UpgradeCardScreen>(Panels::UpgradeCardScreen)->Setup(Config().Id);
    Service::GlobalEvent().Dispatch(CardUpdatedEvent{Config().Id});
}

} // namespace Quillmere
