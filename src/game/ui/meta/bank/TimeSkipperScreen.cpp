/*
 * Plays the result of a skip as a single tween sequence: the icon drops in, the time and the gold
 * count up together, the gold swells and flies off, and then the pending skip is activated and the
 * panel hides itself. Setup starts the sequence and the Add methods append to it, so the order of
 * their calls is the order on screen. OnInit has to come first, because the steps use the labels
 * and the reward root that it binds.
 */
#include "game/ui/meta/bank/TimeSkipperScreen.h"

#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/skip/TimeSkipperService.h"
#include "game/economy/skip/TimeSkipperSystems.h"
#include "game/sdk/AnalyticsNames.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/hud/FlyingMoney.h"
#include "game/ui/hud/MainScreen.h"
#include "game/ui/meta/bank/BankCards.h"

namespace Quillmere {
namespace {

constexpr float StartDelay = 0.3f;
constexpr float DropSeconds = 0.2f;
constexpr float FadeSeconds = 0.1f;
constexpr float CountSeconds = 1.5f;
constexpr float SwellSeconds = 0.2f;
constexpr float SwellScale = 2;
constexpr float FlightSeconds = 2;
constexpr float FlightDepth = -250;
constexpr float LeaveDelay = 0.5f;

} // namespace

void TimeSkipperScreen::OnInit() {
    _timeHeader = Bind("TimeHeader");
    _rewardText = Bind("RewardText");
    _rewardRoot = Element("RewardRoot");
    AddSubpanel<ResourcesTopPanel>("TopPanel", AnalyticsUiConstants::TimeSkipperScreen);
}

void TimeSkipperScreen::Setup(const BankTimeSkipper& data) {
    // Finishes a run left over from an earlier Setup without its calls, so that it can't activate
    // the skip or hide the panel under the new run. AddEntrance takes the icon's resting place
    // from where it stands, so a drop cut off halfway would give a wrong one.
    _sequence.CompleteWithoutCallbacks();
    Bind<ImageBind>("Icon").SetSprite(BankIcon(data.Icon));
    Bind<LabelBind>("IconTime").SetText(Service::TimeSkipperService().GetPopupLocale(data.TimeSkipperActivationTime));
    Localise("PriceDescriptionText", "UI.TimerSkipper.ResultSoft");
    _rewardText.SetText("0");
    _timeHeader.SetText(Service::TimeSkipperService().GetScreenLocale(0));

    _sequence = Tween::Start(this);
    AddEntrance();
    AddCount(data);
    AddPayout();
}

void TimeSkipperScreen::AddEntrance() const {
    const Handle<RectTransform> icon = RectTransform::Of(*Element("IconRoot"));
    const Vector2 end = icon->AnchoredPosition();
    const Vector2 start{0, icon->LocalRect().Min.y + static_cast<float>(Screen::Height())};
    const CanvasGroupBind earnings = Bind("CanvasGroup");
    // The starting state is set at once, not by the tweens, or the finished layout would show
    // during StartDelay.
    icon->SetAnchoredPosition(start);
    earnings.SetAlpha(0);
    _timeHeader.SetAlpha(0);
    _sequence.Wait(StartDelay)
        .Value(0, 1, DropSeconds, [=](float share) { icon->SetAnchoredPosition(glm::mix(start, end, share)); })
        .Value(0, 1, FadeSeconds, [this](float alpha) { _timeHeader.SetAlpha(alpha); })
        .Value(0, 1, FadeSeconds, [earnings](float alpha) { earnings.SetAlpha(alpha); });
}

void TimeSkipperScreen::AddCount(const BankTimeSkipper& data) const {
    const auto minutes = static_cast<float>(data.TimeSkipperActivationTime);
    // The income is worked out once, here, so the figure counted up doesn't change with the game.
    // At a share of 0.5, a skip of 60 shows 30 and half the gold.
    _sequence.Value(0, 1, CountSeconds, [this, minutes, income = IncomeOf(data)](float share) {
        _timeHeader.SetText(Service::TimeSkipperService().GetScreenLocale(minutes * share));
        _rewardText.SetText((income * share).ToString());
    });
}

// The skip is activated FlightSeconds after the gold sets off, and the panel leaves LeaveDelay
// later: about 4.6 and 5.1 seconds after Setup.
void TimeSkipperScreen::AddPayout() const {
    _sequence.Scale(*_rewardRoot, Vector3(SwellScale), SwellSeconds)
        .Scale(*_rewardRoot, Vector3(1), SwellSeconds)
        .Call([this] { FlyGold(); })
        .Wait(FlightSeconds)
        .Call(ActivatePendingTimeSkip)
        .Wait(LeaveDelay)
        .Call([] { Service::UiManager().Hide(Panels::TimeSkipperScreen); });
}

void TimeSkipperScreen::FlyGold() const {
    // Without a main screen there is no counter to fly to; the sequence still goes on to activate
    // the skip.
    if (const Handle<MainScreen> main = MainScreen::Shown())
        FlyingMoney::FromElement(PoolItemType::EnemyReward, *_rewardRoot, main->MoneyCounterTransform(), FlightDepth)
            .StartFly();
}

} // namespace Quillmere
