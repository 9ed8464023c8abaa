/*
 * Pushes pointer events and checks how they are shared out over the following frames. Events wait
 * until a frame is stepped; the pointer and touches then describe that frame alone. Most
 * expectations read the words that Watch collects, one for each frame.
 */
#include "engine/input/Input.h"

#include "support/RuntimeTest.h"

namespace Engine {
namespace {

using Kind = PointerEvent::Kind;

class InputTest : public Testing::RuntimeTest {
protected:
    // One word a frame: what the pointer did, and at which x.
    std::string Watch(int frames) {
        std::string seen;
        for (int i = 0; i < frames; ++i) {
            Step();
            const PointerState& pointer = Input::Pointer();
            const char* what = pointer.WentDown ? "down" : pointer.WentUp ? "up" : pointer.IsHeld ? "held" : "idle";
            seen += fmt::format("{}{} ", what, pointer.Position.x);
        }
        return seen;
    }
};

TEST_F(InputTest, ClicksThatArriveTogetherAreSpreadOverFrames) {
    float x = 0;
    for (const Kind what : {Kind::Down, Kind::Move, Kind::Up, Kind::Down, Kind::Up})
        Input::Push({what, {++x, 0}});
    // The move to 2 is never seen, because it shares a frame with the release at 3. The second
    // press has to wait for a frame of its own.
    EXPECT_EQ(Watch(5), "down1 up3 down4 up5 idle5 ");
}

TEST_F(InputTest, APressEndsOnceWhenTheFocusIsLost) {
    Input::Push({Kind::Down, {7, 0}});
    Input::CancelPresses();
    Input::Push({Kind::Up, {9, 0}});
    // The cancelled press ends where it was, at 7. The real release then only moves the pointer.
    EXPECT_EQ(Watch(3), "down7 up7 idle9 ");
}

TEST_F(InputTest, TouchesGoThroughTheirPhasesAndTheFirstIsThePointer) {
    // The last number tells the fingers apart.
    Input::Push({Kind::Down, {1, 0}, 4});
    Input::Push({Kind::Down, {50, 0}, 5});
    Input::Push({Kind::Move, {3, 0}, 4});
    Input::Push({Kind::Up, {50, 0}, 5});

    EXPECT_EQ(Watch(2), "down1 held3 ");
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[0].DeltaPosition, Vector2(2, 0));
    // An ended touch is listed for one frame and is gone in the next.
    EXPECT_EQ(Input::Touches()[1].Phase, TouchPhase::Ended);

    Step();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Stationary);
}

} // namespace
} // namespace Engine
