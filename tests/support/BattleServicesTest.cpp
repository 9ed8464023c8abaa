/*
 * Sets up the data, services and field of a battle without starting the whole game, for tests that
 * drive them frame by frame. The constructor builds from the ground up: clock and screen, the app
 * and its data, the services, and last the field and camera that the battle data points to. Time
 * then moves only as a test moves it, through Frame or Play or by setting the clock.
 */
#include "support/BattleServicesTest.h"

#include "engine/scene/Camera.h"
#include "game/audio/AudioManager.h"
#include "game/combat/attack/DamageService.h"
#include "game/combat/gates/GatesService.h"
#include "game/components/FieldComponents.h"
#include "game/data/Data.h"
#include "game/economy/income/DoubleIncomeService.h"
#include "game/field/FieldService.h"
#include "game/field/units/UnitService.h"
#include "game/field/units/UnitShopService.h"
#include "game/level/LevelService.h"
#include "game/sdk/LumoraApp.h"
#include "game/sdk/LumoraService.h"
#include "game/sdk/analytics/AnalyticsService.h"
#include "game/services/GlobalEventDispatcher.h"
#include "game/services/Timer.h"
#include "game/services/TimestampService.h"

namespace Testing {

using namespace Quillmere;

namespace {

template <class... Services>
void Register() {
    (Service::Register<Services>(), ...);
}

} // namespace

BattleServicesTest::BattleServicesTest() {
    // The clock reads the fixture's own number, so results do not depend on how fast the test
    // runs.
    Time::SetClock([this] { return NowMilliseconds; });
    Screen::SetMetrics({.Pixels = {1000, 1000}});
    LumoraApp::init();
    Data::Create();
    Data::Configs().LoadBalance();
    Data::Meta().Cards.Setup();
    Data::Meta().Offers.Setup();

    _services = &Service::Create();
    // The audio manager comes from its own Create, so it cannot go into the list below.
    Service::Register(AudioManager::Create());
    Register<Timer, TimestampService, GlobalEventDispatcher, DoubleIncomeService, DamageService, UnitService,
             FieldService, GatesService, AnalyticsService, LumoraService, LevelService, UnitShopService>();

    Field.Create(OccupiedMapComponent{});
    Data::Battle().Empty.World = &Field;
    Data::Battle().Empty.MainCamera =
        Make(R"({"at": [5, 10, 5], "turn": [90, 0, 0], "Camera": {"orthographic": true, "size": 5}})")
            .GetComponent<Camera>();
    Recorded.Attach();
}

BattleServicesTest::~BattleServicesTest() {
    // The field is a member of this fixture, so the shared battle data must not point to it any
    // longer.
    Data::Battle().Empty.World = nullptr;
}

void BattleServicesTest::Frame(float seconds) {
    // The clock goes first, so that the objects, the services and the systems, which run in this
    // order, all see the new time. 0.25 seconds add 250.
    NowMilliseconds += RoundToInt(seconds * 1000);
    Running.Step(seconds);
    _services->OnUpdate();
    Systems.Run();
}

void BattleServicesTest::Play(float seconds) {
    // Plays whole frames of a quarter second, so the time is rounded: 1 second gives 4 frames, 0.3
    // gives one, and 0.1 gives none.
    for (int frames = RoundToInt(seconds * 4); frames > 0; --frames)
        Frame(0.25f);
}

void BattleServicesTest::SetRemote(std::string_view json) {
    Publisher::LocalSdk::Current().OverrideGameConfig(Json::Parse(json, "the test's remote values"));
}

} // namespace Testing
