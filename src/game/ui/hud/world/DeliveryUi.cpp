/*
 * Fills a bar towards the next delivery and decides whether to show it. The base class owns the
 * bindings and two listeners, one for the fill in each update and one for visibility on its own
 * interval. The derived classes supply the countdown and the reason to wait.
 */
#include "game/ui/hud/world/DeliveryUi.h"

#include "game/components/IdentityComponents.h"
#include "game/components/RewardComponents.h"
#include "game/components/TutorialComponents.h"
#include "game/config/RemoteConfigWrapper.h"
#include "game/data/Data.h"
#include "game/field/units/CreateUnitService.h"
#include "game/field/units/UnitService.h"
#include "game/services/Timer.h"

namespace Quillmere {
namespace {

constexpr float VisibilityInterval = 0.1f;
constexpr int LastLevelWithoutTentBoxes = 2;

template <class Countdown>
float ProgressOf(const PanelSubject& source) {
    // A source without the countdown component reads as an empty bar. A timer at 3 of 12 gives
    // 0.25.
    const auto* countdown = source.TryGet<Countdown>();
    return countdown ? Share(countdown->RewardTimer, countdown->NextRewardTimeout) : 0;
}

} // namespace

void DeliveryUi::OnInit() {
    _progress = Bind("Progress");
    _progressObj = Bind("ProgressObj");
    Service::Timer().AddUpdateListener({this, &DeliveryUi::OnUpdate});
    Service::Timer().AddIntervalListener({this, &DeliveryUi::OnUpdateVisibility}, VisibilityInterval);
}

void DeliveryUi::OnUpdate() const {
    _progress.SetFillAmount(Progress(_source));
}

void DeliveryUi::OnUpdateVisibility() const {
    if (!_source.Has<GameObjectComponent>())
        return;
    World& world = _source.World();
    // The conditions run from left to right, so a place is searched for only if nothing else hides
    // the bar.
    _progressObj.SetActive(!IsWaiting(world) && !world.Any<TutorialDisablePortalComponent>() &&
                           Service::CreateUnitService().FindPlaceForUnit());
}

float PortalUi::Progress(const PanelSubject& source) const {
    return ProgressOf<PortalComponent>(source);
}

bool PortalUi::IsWaiting(World& world) const {
    return RemoteConfigWrapper::ShouldPortalWaitForBoxCollection() && world.Any<PortalRewardBoxComponent>();
}

float StagecoachUi::Progress(const PanelSubject& source) const {
    return ProgressOf<StagecoachComponent>(source);
}

bool StagecoachUi::IsWaiting(World&) const {
    // Levels 1 and 2 never show the bar. From level 3 on it is hidden while the warrior count
    // equals the maximum.
    return Data::Meta().CurrentLevel.Value() <= LastLevelWithoutTentBoxes ||
           Service::UnitService().GetCurrentWarriorCount() == RemoteConfigWrapper::MaxUnits();
}

} // namespace Quillmere
