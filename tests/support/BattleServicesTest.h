#pragma once

#include "drive/Recorder.h"
#include "engine/ecs/SystemList.h"
#include "game/services/Service.h"
#include "support/RuntimeTest.h"

namespace Testing {

// For rules that read what many others write: an empty battle with the shipped balance and the services that analytics,
// ads and sounds rely on, but with only those systems that the test adds. The camera looks straight down on ten by ten
// cells, so the middle of the cell (row 2, column 7) is at (0.75, 0.25) in its viewport.
class BattleServicesTest : public RuntimeTest {
protected:
    BattleServicesTest();
    ~BattleServicesTest() override;

    // Runs the services and the systems, and moves the clock on by as much.
    void Frame(float seconds = 1.0f / 60);
    // Frames of a quarter of a second.
    void Play(float seconds);
    static void SetRemote(std::string_view json);

    std::int64_t NowMilliseconds = 1'800'000'000'000;
    Engine::World Field;
    Engine::SystemList Systems{Field};
    Drive::Recorder Recorded;

private:
    Quillmere::Service* _services = nullptr;
};

} // namespace Testing
