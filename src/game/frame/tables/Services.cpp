/*
 * Fills the service registry in two calls, the core services in slots 1 to 8 and the game's in
 * slots 9 to 33. The numbers run on from one function to the other, so the core call has to come
 * first. As the order of registration is also the order of updates, moving a line changes what a
 * service sees of the others within a frame.
 */
#include "game/audio/AudioManager.h"
#include "game/combat/attack/AttackService.h"
#include "game/combat/attack/DamageService.h"
#include "game/combat/attack/HitRelay.h"
#include "game/combat/gates/GatesService.h"
#include "game/economy/TimeService.h"
#include "game/economy/ValueTypeService.h"
#include "game/economy/chests/ChestService.h"
#include "game/economy/income/BuildingIncomeService.h"
#include "game/economy/income/DoubleIncomeService.h"
#include "game/economy/offers/OffersService.h"
#include "game/economy/skip/TimeSkipperService.h"
#include "game/economy/wheel/FortuneWheelService.h"
#include "game/field/FieldService.h"
#include "game/field/input/InputService.h"
#include "game/field/merge/MergeService.h"
#include "game/field/units/CreateUnitService.h"
#include "game/field/units/ProcedureAnimationService.h"
#include "game/field/units/UnitService.h"
#include "game/field/units/UnitShopService.h"
#include "game/frame/tables/Tables.h"
#include "game/level/LevelService.h"
#include "game/save/SaveLoadService.h"
#include "game/sdk/LumoraService.h"
#include "game/sdk/analytics/AnalyticsService.h"
#include "game/services/GlobalEventDispatcher.h"
#include "game/services/TimeScale.h"
#include "game/services/Timer.h"
#include "game/services/TimestampService.h"
#include "game/services/TouchService.h"
#include "game/services/pool/Pool.h"
#include "game/tutorial/TutorialService.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/meta/cards/CardsService.h"

// The services of a scene, in the order in which they are made and updated. The timer runs the battle's pipeline, so
// touches come before it, and all the others see what it has done.
namespace Quillmere {

// clang-format off

void RegisterCoreServices() {
    Service::Register<Pool>(); // 1
    // Below the timer, this would leave the battle working with the touches of the frame before.
    Service::Register<TouchService>(); // 2
    Service::Register<Timer>(); // 3
    Service::Register<TimestampService>(); // 4
    Service::Register<GlobalEventDispatcher>(); // 5
    Service::Register<TimeScale>(); // 6
    Service::Register<UiManager>(); // 7
    // The audio manager is handed over as the result of its own Create, while the lines above only
    // name a type.
    Service::Register(AudioManager::Create()); // 8
}

void RegisterGameServices() {
    // From here on the services update after the timer in slot 3, so what they change in an update
    // reaches the battle's systems in the next frame.
    Service::Register<DoubleIncomeService>(); // 9
    Service::Register<DamageService>(); // 10
    Service::Register<CreateUnitService>(); // 11
    Service::Register<BuildingIncomeService>(); // 12
    Service::Register<FortuneWheelService>(); // 13
    Service::Register<UnitService>(); // 14
    Service::Register<FieldService>(); // 15
    Service::Register<ProcedureAnimationService>(); // 16
    Service::Register<ChestService>(); // 17
    Service::Register<CardsService>(); // 18
    Service::Register<GatesService>(); // 19
    // This one updates after the battle has run, unlike the touches of slot 2.
    Service::Register<InputService>(); // 20
    Service::Register<MergeService>(); // 21
    Service::Register<ValueTypeService>(); // 22
    Service::Register<TimeService>(); // 23
    Service::Register<TutorialService>(); // 24
    Service::Register<AnalyticsService>(); // 25
    Service::Register<LumoraService>(); // 26
    Service::Register<LevelService>(); // 27
    Service::Register<AttackService>(); // 28
    Service::Register<GlobalEventToComponentTranslator>(); // 29
    Service::Register<TimeSkipperService>(); // 30
    Service::Register<SaveLoadService>(); // 31
    Service::Register<UnitShopService>(); // 32
    // A service added at the end leaves the slots above as they are; one put in between moves
    // those after it.
    Service::Register<OffersService>(); // 33
}

// clang-format on

} // namespace Quillmere
