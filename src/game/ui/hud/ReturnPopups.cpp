/*
 * Tells the returning player how long he was away and pays the gold of that time, either plain or
 * doubled. Setup puts the amount into _money and into the stored pending income; Pay adds it to
 * the gold and empties that store. A watched ad hands the payment over to a second popup, which
 * holds twice the amount, and the first one then leaves without paying.
 */
#include "game/ui/hud/ReturnPopups.h"

#include "engine/scene/GameObject.h"
#include "game/data/Commands.h"
#include "game/data/Data.h"
#include "game/sdk/AnalyticsNames.h"
#include "game/sdk/LumoraService.h"
#include "game/sdk/analytics/AnalyticsService.h"
#include "game/services/Locale.h"
#include "game/services/Timer.h"
#include "game/services/pool/PoolItemType.h"
#include "game/ui/framework/BasePopup.h"
#include "game/ui/framework/Binds.h"
#include "game/ui/framework/Panels.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/hud/FlyingMoney.h"
#include "game/ui/hud/MainScreen.h"
#include "game/ui/hud/PriceButtons.h"
#include "publisher/SourceType.h"

namespace Quillmere {
namespace {

// Works in whole minutes and leaves out days or hours of zero, while minutes are named even at
// zero. 93,784,000 ms make 1563 minutes: 1 day, 26 % 24 = 2 hours and 1563 % 60 = 3 minutes.
std::string AbsenceText(std::int64_t milliseconds) {
    const std::int64_t minutes = milliseconds / 60'000;
    std::string text = Locale::GetLocalisedString("UI.Return.Text1");
    if (const std::int64_t days = minutes / 60 / 24; days != 0)
        text += Locale::GetLocalisedString("UI.Return.Days", days);
    if (const std::int64_t hours = minutes / 60 % 24; hours != 0)
        text += Locale::GetLocalisedString("UI.Return.Hours", hours);
    return text + Locale::GetLocalisedString("UI.Return.Minutes", minutes % 60);
}

} // namespace

void OfflineGoldPopup::OnInit() {
    Localise("Header", "UI.Return.Title");
    Localise("GreenButtonText", "UI.Return.Button1");
    // Under a tutorial's lock the player could not close it.
    Service::Timer().AddUpdateListener({this, [this] {
                                            if (!Data::Battle().UiButtons.Allows(CloseButton().ButtonId()))
                                                Close();
                                        }});
}

void OfflineGoldPopup::Hold(LargeNumber money) {
    _money = money;
    Data::Battle().AwaitingOfflineIncome.Set(money.GetPlayerPrefsString());
}

// The flying coins are only for show and need the main screen; the gold is added either way.
// _money is kept, so a second call would pay again.
void OfflineGoldPopup::Pay() const {
    if (const Handle<MainScreen> mainScreen = MainScreen::Shown())
        FlyingMoney::FromElement(PoolItemType::EnemyReward, *CloseButton().Object(),
                                 mainScreen->MoneyCounterTransform())
            .StartFly();
    AddGoldCommand(_money, CurrencyPlacesNames::Offline).Execute();
    // Left in place, the amount would be paid once more at the next start.
    Data::Battle().AwaitingOfflineIncome.Set("");
    Data::Battle().Empty.NeedSave = true;
}

void ReturnPopup::OnInit() {
    OfflineGoldPopup::OnInit();
    AddSubpanel<AdsPriceButton>("IncreaseButton")
        ->Setup(LumoraService::RewardedDoubleOffline,
                Locale::GetLocalisedString("UI.Return.Button2", "<sprite=8> ", "<sprite=4>"),
                Locale::GetLocalisedString("UI.Return.Button2", "", "<sprite=4>"), {this, &ReturnPopup::OnAdsFinished});
    Service::AnalyticsService().SendScreenEvent(AnalyticsUiConstants::ReturnScreen);
}

void ReturnPopup::Setup(LargeNumber earn, std::int64_t time) {
    Hold(earn);
    Localise("LevelText", "UI.Return.Level", Data::Meta().CurrentLevel.Value());
    Localise("RewardText", "UI.Return.Text2", earn.ToString());
    Bind<LabelBind>("DataText").SetText(AbsenceText(time));
    StartShowAnimation();
}

void ReturnPopup::OnAdsFinished(bool rewarded) {
    // If the popup is already closing, its gold may have been paid, and going on would give the
    // doubled amount on top.
    if (IsClosing())
        return;
    Service::AnalyticsService().SendClick(AnalyticsUiConstants::ReturnScreen,
                                          AnalyticsUiConstants::ReturnButtonGetDoubleGold);
    if (rewarded) {
        // With 500 gold, the new popup's Setup replaces the pending 500 by 1000. The flag then
        // keeps this popup from calling Pay, which would add 500 more and wipe the pending 1000.
        Service::UiManager().Show<ReturnX2Popup>(Panels::ReturnRewardScreen)->Setup(_money * 2);
        _x2PopupShown = true;
    }
    Close();
}

void ReturnPopup::CloseButtonOnTriggered() {
    if (!_x2PopupShown) {
        Service::AnalyticsService().SendItemLossAnalytics(ItemsNames::Money, _money, ItemsSourcesNames::Offline,
                                                          ItemTypes::Gold, Publisher::SourceType::Ads);
        Pay();
    }
    BasePopup::CloseButtonOnTriggered();
}

// The amount arrives already doubled and is paid as it stands.
void ReturnX2Popup::Setup(LargeNumber price) {
    Hold(price);
    Localise("RewardText", "UI.Return.Text3", price.ToString(), "<sprite=4>");
    StartShowAnimation();
}

void ReturnX2Popup::CloseButtonOnTriggered() {
    Pay();
    BasePopup::CloseButtonOnTriggered();
}

} // namespace Quillmere
