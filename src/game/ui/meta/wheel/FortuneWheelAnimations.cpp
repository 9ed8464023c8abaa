/*
 * Runs the wheel's show from spin to rest as three tweens, each started by the end of the one
 * before. SpinToSlot turns the wheel to the slot it was given, Reveal lifts the prize to the
 * middle, raises the event for granting it and lets it fly to the top bar, and Restore brings the
 * wheel back at angle zero. Two flags tell the owner how far it is: rotating ends at Reveal,
 * running ends at Restore, and ShouldUpdateState is raised after each of these ends. Setup must
 * come before a spin, because FlyPrize needs the top bar.
 */
#include "game/ui/meta/wheel/FortuneWheelAnimations.h"

#include "engine/animation/Tween.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sounds.h"
#include "game/config/IconConfigs.h"
#include "game/config/RemoteConfigWrapper.h"
#include "game/config/WarriorShopConfig.h"
#include "game/data/Data.h"
#include "game/economy/income/BuildingIncomeService.h"
#include "game/economy/skip/TimeSkipperService.h"
#include "game/economy/wheel/FortuneWheelService.h"
#include "game/services/pool/PoolItemType.h"
#include "game/ui/hud/FlyingMoney.h"
#include "game/ui/hud/ResourcesTopPanel.h"

namespace Quillmere {
namespace {

constexpr float FullTurn = 360;
// Slot n comes to rest at n times this angle, which makes eight sections in a full turn.
constexpr float SectionDegrees = 45;
constexpr float DegreesPerSecond = 3 * FullTurn;
constexpr float BrakeSeconds = 2;
constexpr float RevealSeconds = 0.4f;
constexpr float RestoreSeconds = 0.7f;
constexpr float GoldDepth = -250;

} // namespace

void PrizeAppearance::Setup(const FortuneWheelSlot& slot) const {
    const FortuneWheelSlotType type = slot.SlotType();
    Bind<ImageBind>("Icon").SetSprite(Data::Configs().FortuneWheelVisualConfig->GetIcon(type));
    const LocalisedLabelBind text = Bind("Text");
    switch (type) {
    case FortuneWheelSlotType::Gems:
    case FortuneWheelSlotType::Hammers:
        return text.SetText(fmt::to_string(slot.Value1));
    case FortuneWheelSlotType::Warrior:
        return text.SetLocalisation("UI.SpinningWheel.Slot.Warrior",
                                    Data::Configs().WarriorShopConfig->CurrentWarriorLevel() + slot.Value1);
    case FortuneWheelSlotType::Soft: {
        // The amount follows the player's income: the passive income for Value2, times Value1. It
        // is worked out when the text is set, so it is not brought up to date afterwards.
        const LargeNumber unit = Service::BuildingIncomeService().GetSoftPassiveIncome(static_cast<float>(slot.Value2));
        return text.SetText((unit * slot.Value1).ToString());
    }
    case FortuneWheelSlotType::TimeSkipper:
        return text.SetText(Service::TimeSkipperService().GetFortuneWheelLocale(slot.Value1));
    default:
        Log::Error("Unsupported slot type! {0}", slot.Type);
    }
}

void FortuneWheelAnimations::OnInit() {
    _wheel = Element("Wheel");
    _wheelContainer = Bind("WheelContainer");
    _reward = Bind("Reward");
    _timeSkipper = Bind("TimeSkipperContainer");
    _rewardPrizeAppearance = AddSubpanel<PrizeAppearance>("Reward");
    for (const Handle<GameObject>& object : Bind<GameObjectArrayBind>("Wheel").Get()) {
        // The number of prizes made so far serves as the next slot index, so an entry's place in
        // _prizes equals its slot's index, as Reveal needs. A missing slot does not advance it:
        // the remaining objects ask for the same index and are hidden too.
        const FortuneWheelSlot* slot = Service::FortuneWheel().GetSlotByIndex(static_cast<int>(_prizes.size()));
        object->SetActive(slot != nullptr);
        if (slot)
            _prizes.emplace_back(Attach<PrizeAppearance>(Panel::Of(*object)))->Setup(*slot);
    }
}

void FortuneWheelAnimations::Setup(ResourcesTopPanel& resourcesTopPanel) {
    _resourcesTopPanel = &resourcesTopPanel;
}

int FortuneWheelAnimations::GetSectionFromAngle(float degrees) {
    return Saturate((degrees - SectionDegrees / 2) / SectionDegrees);
}

void FortuneWheelAnimations::SpinToSlot(const FortuneWheelSlot& slot) {
    _animationIsRunning = true;
    _wheelIsRotating = true;
    _lastSection = GetSectionFromAngle(_angle);

    const int index = Service::FortuneWheel().GetIndexBySlot(slot);
    // These must be whole seconds. At three turns a second, 2 seconds make six full turns, but 1.5
    // would make four and a half, and the wheel would jump by half a turn when the braking begins.
    const auto seconds = static_cast<float>(Random::Range(1, 4));
    // The way back from the current angle to the slot's, plus one turn so that it stays positive.
    // From 0 to slot 3 it is fmod(-135, 360) + 360 = 225; the wheel ends at -225, which SetAngle
    // turns into 135, or 3 times 45.
    const float braking = std::fmod(_angle - SectionDegrees * static_cast<float>(index), FullTurn) + FullTurn;
    const auto turn = [this](float degrees) { Turn(degrees); };
    // The fast part makes whole turns, so the braking starts from the same angle.
    Tween::Start(this)
        .Value(_angle, _angle - DegreesPerSecond * seconds, seconds, turn)
        .Eased(Ease::Linear)
        .Value(_angle, _angle - braking, BrakeSeconds, turn)
        .Eased(Ease::OutCubic)
        .Call([this, &slot, index] { Reveal(slot, index); });
}

void FortuneWheelAnimations::SetAngle(float degrees) {
    // Rounding down also brings negative angles into range: -225 gives -225 + 360 = 135. A plain
    // fmod would keep the minus sign.
    _angle = degrees - FullTurn * std::floor(degrees / FullTurn);
    _wheel->SetLocalRotation(glm::angleAxis(glm::radians(_angle), Vector3(0, 0, 1)));
}

void FortuneWheelAnimations::Turn(float degrees) {
    SetAngle(degrees);
    const int section = GetSectionFromAngle(_angle);
    // The exchange stores the new section and compares the old one in a single step, so a click
    // sounds once for each change seen between two updates, however many sections were passed.
    if (std::exchange(_lastSection, section) != section)
        Service::AudioManager().Play(Sounds::FortuneWheelClick);
}

void FortuneWheelAnimations::Reveal(const FortuneWheelSlot& slot, int index) {
    GameObject& reward = *_reward.Object();
    const GameObject& center = *Element("Center");
    // An index past the prizes shown falls back to the wheel itself, so the reward then starts
    // from the wheel's own position.
    const GameObject& prize = index < std::ssize(_prizes) ? _prizes[index]->Object() : *_wheel;
    reward.SetLocalScale(Vector3(1));
    reward.SetLocalPosition(center.InverseTransformPoint(prize.Position()));
    _rewardPrizeAppearance->Setup(slot);
    // Cleared before the event is raised, since the listener reads the flag to decide what to
    // unlock.
    _wheelIsRotating = false;
    ShouldUpdateState.Raise();
    Service::AudioManager().Play(Sounds::FortuneWheelJingle);

    // The two fades take the first half only: at a share of 0.25 both are at 0.5, and from 0.5 on
    // the wheel is gone and the reward opaque. The growth to double size takes the whole time.
    const auto lift = [this](float share) {
        _reward.SetAlpha(Clamp01(2 * share));
        _wheelContainer.SetAlpha(Clamp01(1 - 2 * share));
        _reward.Object()->SetLocalScale(Vector3(1 + share));
    };
    // The slot is still used by the flight after the reveal, so the reference passed to SpinToSlot
    // must stay valid until then. The grant is raised before the flight starts.
    Tween::Start(this)
        .Value(0, 1, RevealSeconds, lift)
        .MoveLocal(reward, center.InverseTransformPoint(_wheel->Position()), RevealSeconds)
        .Call([this] { ShouldGiveReward.Raise(); })
        .Call([this, &slot] { FlyPrize(slot); })
        .Wait(RemoteConfigWrapper::FortuneWheelItemDisplayTime())
        .Call([this] { Restore(); });
}

void FortuneWheelAnimations::FlyPrize(const FortuneWheelSlot& slot) const {
    const ResourcesTopPanel& bar = *_resourcesTopPanel;
    const auto fly = [](std::string_view poolItem, const IBind& from, const GameObject& to, float depth) {
        FlyingMoney::FromElement(poolItem, *from.Object(), to, depth).StartFly();
    };
    switch (slot.SlotType()) {
    case FortuneWheelSlotType::Gems:
        return fly(PoolItemType::CrystalReward, _reward, bar.CrystalCounterTransform(), 0);
    case FortuneWheelSlotType::Hammers:
        return fly(PoolItemType::HammerReward, _reward, bar.HammerCounterTransform(), 0);
    case FortuneWheelSlotType::Soft:
        return fly(PoolItemType::EnemyReward, _reward, bar.MoneyCounterTransform(), GoldDepth);
    case FortuneWheelSlotType::TimeSkipper:
        ShowSkippedIncome(slot.Value1);
        return fly(PoolItemType::EnemyReward, _timeSkipper, bar.MoneyCounterTransform(), GoldDepth);
    // A warrior has no counter in the bar to fly to, so it is just displayed and then fades.
    default:
        return;
    }
}

void FortuneWheelAnimations::ShowSkippedIncome(int minutes) const {
    // The minutes are widened before the multiplication, so the product in seconds is not limited
    // to the range of int.
    const LargeNumber income = Service::BuildingIncomeService().GetBuildingsIncome(std::int64_t{minutes} * 60);
    Localise("PriceDescriptionText", "UI.TimerSkipper.ResultSoft");
    Bind<LabelBind>("RewardText").SetText("<sprite=4>" + income.ToString());
    _timeSkipper.SetAlpha(1);
}

void FortuneWheelAnimations::Restore() {
    // The wheel is fully transparent by now, so the jump to zero is not seen. SetAngle is used and
    // not Turn, which could play a click.
    SetAngle(0);
    _animationIsRunning = false;
    ShouldUpdateState.Raise();
    Tween::Start(this).Value(0, 1, RestoreSeconds, [this](float share) {
        const float fading = Clamp01(1 - 2 * share);
        _reward.SetAlpha(fading);
        // The minimum keeps this group at zero when the prize was no time skipper; otherwise it
        // fades together with the reward.
        _timeSkipper.SetAlpha(std::min(_timeSkipper.Alpha(), fading));
        _wheelContainer.SetAlpha(share);
    });
}

} // namespace Quillmere
