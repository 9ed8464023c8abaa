/*
 * Sends a burst of pooled icons from one point of the interface to another. The two factories turn
 * their start and end into the root's local space, and StartFly hands a copy of that route to a
 * component on a new object. There each icon is spawned with a delay, thrown a little way
 * outwards, then flown to the target and returned to the pool. The flight ends itself after the
 * last landing, on a failed spawn or when one of the listed screens opens.
 */
#include "game/ui/hud/FlyingMoney.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/core/Ease.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sounds.h"
#include "game/config/GameConfig.h"
#include "game/data/Data.h"
#include "game/services/GlobalEventDispatcher.h"
#include "game/services/GlobalEvents.h"
#include "game/services/pool/Pool.h"
#include "game/services/pool/PoolItemType.h"
#include "game/ui/framework/UiManager.h"

namespace Quillmere {
namespace {

GameObject& UiRoot() {
    return Service::UiManager().RootTransform();
}

// An item without a sound gives an empty name, which PlaySounds takes as silence.
std::string_view SoundOf(std::string_view poolItem) {
    if (poolItem == PoolItemType::EnemyReward)
        return Sounds::PickUpCoin;
    if (poolItem == PoolItemType::CrystalReward)
        return Sounds::PickUpGem;
    if (poolItem == PoolItemType::HammerReward)
        return Sounds::PickUpHammer;
    return {};
}

// The sounds play to their end even when the flight is cut short.
void PlaySounds(std::string_view sound) {
    if (sound.empty())
        return;
    const GameConfig& config = *Data::Configs().GameConfig;
    // Owned by the UI manager and not by the flight, whose end would otherwise stop the rest of
    // the sounds.
    const Tween sounds = Tween::Start(&Service::UiManager()).Unscaled();
    // Calls and waits line up in one sequence: 3 coins with a delay of 0.1 sound at 0, 0.1 and 0.2
    // seconds.
    for (int i = 0; i < config.FlyingMoneyCoinsCount; ++i)
        sounds.Call([sound] { Service::AudioManager().Play(sound); }).Wait(config.FlyingMoneySoundDelay);
}

} // namespace

// The icons that are under way. It lives on an object of its own, and takes its tweens and listeners with it.
class FlyingMoney::Flight final : public Component {
public:
    explicit Flight(FlyingMoney route) : _route(std::move(route)) {}

    void Begin() {
        EndOn<BankScreenShownEvent, LibraryScreenShownEvent, ChestScreenShown, FortuneWheelScreenShown,
              PopupInitialized>();
        _iconsToLand = _config.FlyingMoneyCoinsCount;
        // Each icon has a tween of its own, so with a delay of 0.05 the third one appears after
        // 0.1 seconds, while the first may already be moving.
        for (int i = 0; i < _iconsToLand; ++i)
            Tween::Start(this).Unscaled().Wait(static_cast<float>(i) * _config.FlyingMoneySpawnDelay).Call([this] {
                SpawnIcon();
            });
        // With no icons nothing would ever land, and the object would stay behind.
        if (_iconsToLand <= 0)
            End();
    }

private:
    template <class... Events>
    void EndOn() {
        (Service::GlobalEvent().AddListener<Events>({this, [this](const Events&) { End(); }}), ...);
    }

    void SpawnIcon() {
        GameObject* icon = Service::Pool().SpawnObject(_route._poolItem, UiRoot());
        // One failed spawn ends the whole flight, since the count of landings could no longer
        // reach zero.
        if (!icon)
            return End();
        _flyObjects.emplace_back(icon);
        icon->SetLocalPosition({_route._from.x, _route._from.y, _route._zOffset});
        // Cancels the root's scale: under a root scaled to 0.5 the icon gets 2 and keeps its own
        // size. The x scale stands for all axes.
        icon->SetLocalScale(Vector3(1 / UiRoot().LocalScale().x));
        if (auto* animator = icon->GetComponentInChildren<Animator>())
            animator->Play("Coin_Idle_anim_anim", _route._animatorNormalizedTime);

        // At most 1 long, so icons scatter inside the spawn radius. Fly uses the same direction
        // again for the sideways swing.
        const Vector3 direction(Random::InsideUnitCircle(), 0);
        Tween::Start(this)
            .Unscaled()
            .Move(*icon, icon->Position() + direction * _config.FlyingMoneySpawnRadius,
                  _config.FlyingMoneySpawnMoveTime)
            .Call([this, icon = Handle(icon), direction] {
                if (icon)
                    Fly(*icon, direction);
            });
    }

    // Three tweens share one duration. With a duration of 1 and a fly delay of 0.3, the icon waits
    // 0.3 seconds and travels for 0.7, while the shrinking keeps its own delay and the swing runs
    // throughout.
    void Fly(GameObject& icon, Vector3 direction) {
        const float duration = _config.FlyingMoneyTotalDuration;
        const Tween shrink = Tween::Start(this)
                                 .Unscaled()
                                 .Wait(duration * _config.FlyingMoneyScaleTime)
                                 .Scale(icon, icon.LocalScale() * _config.FlyingMoneyTargetScale,
                                        duration * (1 - _config.FlyingMoneyScaleTime))
                                 .Eased(Ease::InOutSine);
        // Moves the child, because the icon's own position belongs to the flight tween. The icon
        // needs at least one child.
        const Tween wobble = Tween::Start(this).Unscaled().Value(
            0, 1, duration, [this, child = Handle(&icon.Child(0)), direction](float t) {
                if (child)
                    child->SetLocalPosition(direction * _config.FlyingMoneyChildCurve.Evaluate(t));
            });
        Tween::Start(this)
            .Unscaled()
            .Wait(duration * _config.FlyingMoneyDelayAndFlyTime)
            .MoveLocal(icon, _route._to, duration * (1 - _config.FlyingMoneyDelayAndFlyTime))
            .Eased(Ease::InSine)
            .Call([this, shrink, wobble, icon = Handle(&icon)] {
                // These end at about the same moment as the flight, so they are stopped first; a
                // last step could otherwise change an icon that is already back in the pool.
                shrink.Kill();
                wobble.Kill();
                Land(icon);
            });
    }

    void Land(const Handle<GameObject>& icon) {
        // Taken off the list first, so that End does not return the same icon a second time.
        std::erase(_flyObjects, icon);
        ReturnToPool(icon);
        if (--_iconsToLand == 0)
            End();
    }

    void End() {
        // The list is emptied before the icons go back, so each is returned once.
        for (const Handle<GameObject>& icon : std::exchange(_flyObjects, {}))
            ReturnToPool(icon);
        Object().Destroy();
    }

    const GameConfig& _config = *Data::Configs().GameConfig;
    FlyingMoney _route;
    std::vector<Handle<GameObject>> _flyObjects;
    // Includes icons not yet spawned; the list alone can be empty between two spawns.
    int _iconsToLand = 0;
};

FlyingMoney FlyingMoney::FromField(std::string_view poolItem, const GameObject& from, const GameObject& to,
                                   float animatorNormalizedTime, Vector3 offset) {
    const Vector2 viewport = Data::Battle().Empty.MainCamera->WorldToViewportPoint(from.Position() + offset);
    FlyingMoney flight;
    flight._poolItem = poolItem;
    // The viewport runs from 0 to 1 and the root's space is taken to start in its middle: 0.75
    // across a root 1000 wide gives x = 250.
    flight._from = {(viewport - 0.5f) * RectTransform::Of(UiRoot()).Size(), 0};
    flight._to = UiRoot().InverseTransformPoint(to.Position());
    flight._animatorNormalizedTime = animatorNormalizedTime;
    return flight;
}

FlyingMoney FlyingMoney::FromElement(std::string_view poolItem, const GameObject& from, const GameObject& to,
                                     float zOffset) {
    FlyingMoney flight;
    flight._poolItem = poolItem;
    flight._from = UiRoot().InverseTransformPoint(from.RequireComponent<RectTransform>().WorldCenter());
    // The offset is added to the target's own depth, while the start takes it as its whole depth
    // in SpawnIcon.
    flight._to = UiRoot().InverseTransformPoint(to.Position()) + Vector3(0, 0, zOffset);
    flight._zOffset = zOffset;
    return flight;
}

void FlyingMoney::StartFly() const {
    GameObject::Create("FlyingMoney").AddComponent<Flight>(*this).Begin();
    PlaySounds(SoundOf(_poolItem));
}

void FlyingRewardPoolItem::Load(Fields& fields) {
    fields.Read("_childTransform", _childTransform);
}

// A flight leaves the icon shrunk and its child displaced, so both are reset before the next use.
// A missing child is skipped.
void FlyingRewardPoolItem::PrepareReturn() {
    for (GameObject* part : {&Object(), _childTransform.Get()}) {
        if (!part)
            continue;
        part->SetLocalPosition(Vector3(0));
        part->SetLocalRotation(NoRotation);
        part->SetLocalScale(Vector3(1));
    }
}

} // namespace Quillmere
