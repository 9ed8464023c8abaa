/*
 * Shows the player's gold, hammers and crystals, which keep up in two ways. Gold listens for
 * changes and runs its number from the old amount to the new one, while hammers and crystals are
 * simply read again on each timer update. Clicks on those two end at the bank, and neither is
 * attached while the bank is disabled.
 */
#include "game/ui/hud/ResourcesTopPanel.h"

#include "game/data/Data.h"
#include "game/sdk/AnalyticsNames.h"
#include "game/sdk/analytics/AnalyticsService.h"
#include "game/services/Timer.h"
#include "game/ui/framework/Binds.h"
#include "game/ui/meta/bank/BankAccess.h"
#include "game/ui/meta/bank/BankScreen.h"

namespace Quillmere {

void MoneySubpanel::OnInit() {
    const Observable<LargeNumber>& gold = Data::Battle().Empty.MoneyCount;
    _moneyText = Bind("Text");
    _moneyText.SetText(gold.Value().ToString());
    gold.Changed += {this, [this](LargeNumber, LargeNumber) { OnMoneyChanged(); }};
    Service::Timer().AddUpdateListener({this, &MoneySubpanel::Count});
}

// The first change finds no resting amount and is shown at once; later ones start a count. If gold
// goes from 100 to 150 and then to 250, the text jumps to 150 and later runs from 150 to 250 over
// half a second.
void MoneySubpanel::OnMoneyChanged() {
    if (_currentMoneyPrice) {
        _moneyUpdateTimer = 0;
        _updateMoneyCounter = true;
    } else {
        _currentMoneyPrice = Data::Battle().Empty.MoneyCount.Value();
        _moneyText.SetText(_currentMoneyPrice->ToString());
    }
}

void MoneySubpanel::Count() {
    constexpr float CountSeconds = 0.5f;
    if (!_updateMoneyCounter)
        return;
    _moneyUpdateTimer += Time::Delta();
    // The fallback of 0 is not reached, as a count is only started once a resting amount exists.
    const LargeNumber shown = LargeNumber::Lerp(_currentMoneyPrice.value_or(0), Data::Battle().Empty.MoneyCount.Value(),
                                                Share(_moneyUpdateTimer, CountSeconds));
    _moneyText.SetText(shown.ToString());
    if (_moneyUpdateTimer > CountSeconds) {
        // The start of the next count. It must stay untouched while this one runs, as each step is
        // worked out from it and not from the last text.
        _currentMoneyPrice = shown;
        _updateMoneyCounter = false;
    }
}

void ResourcesTopPanel::OnInit() {
    const bool bankEnabled = IsBankEnabled();
    Bind<GameObjectBind>("HammerPlusIcon").SetActive(bankEnabled);
    Bind<GameObjectBind>("CrystalPlusIcon").SetActive(bankEnabled);
    _moneySubpanel = AddSubpanel<MoneySubpanel>("MoneyCounter");
    _hammersCounterText = Bind("HammerCounterText");
    _crystalCounterText = Bind("CrystalCounterText");

    const ActionBind hammers = BindButton("HammerCounter", "HammerCounter_Click");
    const ActionBind crystals = BindButton("CrystalCounter", "CrystalCounter_Click");
    if (bankEnabled) {
        hammers.Triggered += {this, &ResourcesTopPanel::OnHammersClick};
        crystals.Triggered += {this, &ResourcesTopPanel::OnCrystalsClick};
    }
    // Fills the texts before the first timer update.
    UpdateCounters();
    Service::Timer().AddUpdateListener({this, &ResourcesTopPanel::UpdateCounters});
}

void ResourcesTopPanel::UpdateCounters() const {
    _hammersCounterText.SetText(Data::Meta().HammersCount.Value().ToString());
    _crystalCounterText.SetText(std::to_string(Data::Meta().Crystals.CrystalsCount.Value()));
}

void ResourcesTopPanel::OnHammersClick() const {
    if (_areButtonsBlocked)
        return;
    Service::AnalyticsService().SendClick(_analyticsScreenId, AnalyticsUiConstants::BankHammerPlus);
    BankScreen::Show(BankShelfType::Hammers, BankOpenReason::HammersPlus);
}

void ResourcesTopPanel::OnCrystalsClick() const {
    if (_areButtonsBlocked)
        return;
    Service::AnalyticsService().SendClick(_analyticsScreenId, AnalyticsUiConstants::BankCrystalsPlus);
    BankScreen::Show(BankShelfType::Crystals, BankOpenReason::CrystalsPlus);
}

} // namespace Quillmere
