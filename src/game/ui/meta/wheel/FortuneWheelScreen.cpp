/*
 * Lets the player spin the wheel, for free or after an ad, and sees that the prize is granted.
 * Spin picks the prize, stores it in the player's data, starts the animation and uses up the spin;
 * the animation later calls back into GiveReward. UpdateState derives the buttons and texts afresh
 * from the service and the animation's flags, and runs at the start, every second, and whenever a
 * spin changes stage. The portal entity made by Spin also marks that a grant is due.
 */
#include "game/ui/meta/wheel/FortuneWheelScreen.h"

#include "game/components/RewardComponents.h"
#include "game/economy/wheel/FortuneWheelService.h"
#include "game/level/BattleWorld.h"
#include "game/sdk/LumoraService.h"
#include "game/sdk/analytics/AnalyticsService.h"
#include "game/services/Timer.h"
#include "game/ui/hud/PriceButtons.h"
#include "game/ui/hud/ResourcesTopPanel.h"
#include "game/ui/meta/bank/BankAccess.h"
#include "game/ui/meta/wheel/FortuneWheelAnimations.h"

namespace Quillmere {
namespace {

std::string TimerText(int totalSeconds) {
    // Two units are shown at most: 3725 seconds give 1 hour and 2 minutes, with the 5 seconds left
    // out, while 125 give 2 minutes and 5 seconds.
    const int hours = totalSeconds / 3600 % 24;
    const int minutes = totalSeconds / 60 % 60;
    const int seconds = totalSeconds % 60;
    if (hours > 0)
        return Locale::GetLocalisedString("UI.x2gold.TimerHours", hours, minutes);
    if (minutes > 0)
        return Locale::GetLocalisedString("UI.x2gold.TimerMinutes", minutes, seconds);
    return Locale::GetLocalisedString("UI.x2gold.TimerSeconds", seconds);
}

} // namespace

void FortuneWheelScreen::OnInit() {
    _world = &BattleWorld();
    BindButton("CloseButton", "FortuneWheel_Close", [] { Service::UiManager().Hide(Panels::FortuneWheelScreen); });
    _resourcesTopPanel = AddSubpanel<ResourcesTopPanel>("TopPanel", AnalyticsUiConstants::FortuneWheel);
    BindButton("FreeSpinButton", "FortuneWheel_FreeSpin", [this] { Spin(true); });

    const std::string adText = "<sprite=8> " + Locale::GetLocalisedString("UI.SpinningWheel.Button.AdSpin");
    // An ad that was not watched to the end changes nothing, so no spin is used up.
    const auto onAdFinished = [this](bool watched) {
        if (watched)
            Spin(false);
    };
    AddSubpanel<AdsPriceButton>("SpinButton")
        ->Setup(LumoraService::RewardedRouletteSpin, adText, adText, {this, onAdFinished});

    // The top bar has to exist by now, and both listeners must be in place before a spin.
    // UpdateState uses the bar and the animations, so its first call comes after them.
    _animations = Attach<FortuneWheelAnimations>(Panel());
    _animations->Setup(*_resourcesTopPanel);
    _animations->ShouldGiveReward += {this, &FortuneWheelScreen::GiveReward};
    _animations->ShouldUpdateState += {this, &FortuneWheelScreen::UpdateState};

    UpdateState();
    Service::Timer().AddIntervalListener({this, &FortuneWheelScreen::UpdateState}, 1);
    HideWhenBankOpens(*this);
    Service::AnalyticsService().SendScreenEvent(AnalyticsUiConstants::FortuneWheel);
    Service::GlobalEvent().Dispatch(FortuneWheelScreenShown{});
}

void FortuneWheelScreen::UpdateState() {
    const FortuneWheelService& wheel = Service::FortuneWheel();
    const bool free = wheel.IsFreeSpinAvailable();
    const bool paid = wheel.IsSpinAvailable();
    const bool busy = _animations->AnimationIsRunning();
    const int wait = wheel.GetSecondsUntilNextSpin();

    // Closing and the bar's buttons are blocked only while the wheel turns. The spin buttons stay
    // away longer, until the wheel is back.
    _resourcesTopPanel->SetButtonsBlocked(_animations->WheelIsRotating());
    Bind<GameObjectBind>("CloseButton").SetActive(!_animations->WheelIsRotating());
    Bind<GameObjectBind>("FreeSpinButton").SetActive(free && !busy);
    Bind<GameObjectBind>("SpinButton").SetActive(paid && !free && !busy);
    // Exactly one of the two spin buttons and this state is on: a running animation always gives
    // this one, and otherwise a free spin goes before a paid one.
    Bind<GameObjectBind>("NotReadyState").SetActive(busy || (!free && !paid));
    Bind<GameObjectBind>("SpinsDescriptionText").SetActive(!free);
    Bind<GameObjectBind>("TimerDescriptionText").SetActive(!free && wait >= 0);
    Localise("DescriptionText",
             free ? "UI.SpinningWheel.Description.FreeSpin" : "UI.SpinningWheel.Description.Default");
    if (!free)
        ShowStock(wait);
}

void FortuneWheelScreen::ShowStock(int secondsUntilNextSpin) const {
    Bind<LabelBind>("SpinsDescriptionText")
        .SetText(fmt::format(
            "{0} <color=orange>{1}/{2}", Locale::GetLocalisedString("UI.SpinningWheel.Description.Spins"),
            Data::Meta().FortuneWheel.AvailableSpinsCount.Value(), RemoteConfigWrapper::FortuneWheelSpinTotalAmount()));
    if (secondsUntilNextSpin >= 0)
        Bind<LabelBind>("TimerDescriptionText")
            .SetText(Locale::GetLocalisedString("UI.SpinningWheel.Description.NextIn") + " <color=orange>" +
                     TimerText(secondsUntilNextSpin));
}

void FortuneWheelScreen::Spin(bool isFree) {
    // A finished ad can call this as well as a button, so the check cannot be left to hidden
    // buttons.
    if (_animations->AnimationIsRunning())
        return;
    const FortuneWheelService& wheel = Service::FortuneWheel();
    Service::AnalyticsService().SendClick(AnalyticsUiConstants::FortuneWheel, AnalyticsUiConstants::FortuneWheelSpin);

    // GiveReward names no prize to the service, so the kind of spin and the index are stored
    // before the animation starts. The prize is also read before the spin is used up below.
    Data::Meta().FortuneWheel.IsSlotIndexToGiveFree.Set(isFree);
    const FortuneWheelSlot& prize = isFree ? wheel.GetFreeSpinReward() : wheel.GetSpinReward();
    Data::Meta().FortuneWheel.SlotIndexToGive.Set(wheel.GetIndexBySlot(prize));
    _animations->SpinToSlot(prize);
    if (isFree)
        wheel.UseFreeSpin();
    else
        wheel.UseSpin();

    Service::AnalyticsService().SendFortuneWheelSpin(isFree, prize, ++_spinsInRow);
    UpdateState();
    // This may follow SpinToSlot because the grant is raised by a later step of the tween, not
    // during that call.
    _portalBlockEntity = _world->Create(PortalDisabledComponent{});
}

void FortuneWheelScreen::GiveReward() {
    // Once the battle is over there is nowhere to put a prize: it stays stored for the next one.
    if (!_portalBlockEntity || !_world)
        return;
    Service::FortuneWheel().GivePendingReward();
    // The handle is emptied as the entity is destroyed, so a repeated event stops at the check
    // above and grants nothing twice.
    _world->Destroy(std::exchange(_portalBlockEntity, {}));
}

} // namespace Quillmere
