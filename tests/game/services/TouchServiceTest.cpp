/*
 * Feeds pointer events to a touch service one frame at a time and checks what it raises, and in
 * what order, as one string. Start must come first: it sets the platform, builds the service and
 * subscribes to its events. Frame then pushes the events, begins the input frame, updates the
 * service and hands back what was heard.
 */
#include "game/services/TouchService.h"

#include "engine/input/Input.h"
#include "engine/input/Platform.h"
#include "support/ContextTest.h"

namespace Quillmere {
namespace {

using enum PointerEvent::Kind;

// On the default screen, 540 pixels wide, a click may stray 5.4 pixels.
class Touches : public Testing::ContextTest, public Tracked {
protected:
    void Start(Platform::Kind system) {
        Context::Get<Platform>().System = system;
        Touch.emplace();
        Touch->OnTouchBegin += {this, [this] { _heard += "begin "; }};
        Touch->OnSwiped += {this, [this](float pixels) { _heard += fmt::format("swipe{} ", pixels); }};
        Touch->OnTouch += {this, [this](Vector2 point) { _heard += fmt::format("at{} ", point.x); }};
        Touch->OnTouchEnd += {this, [this] { _heard += "click "; }};
        Touch->OnTouchHoldEnd += {this, [this] { _heard += "end "; }};
    }

    // What one frame with these events raises.
    std::string Frame(std::initializer_list<PointerEvent> events) {
        for (const PointerEvent& event : events)
            Input::Push(event);
        Input::BeginFrame();
        Touch->OnUpdate();
        // Emptying the string here keeps one frame's events out of the next.
        return std::exchange(_heard, {});
    }

    std::optional<TouchService> Touch;

private:
    std::string _heard;
};

TEST_F(Touches, TheMouseClicksUnlessItHasStrayed) {
    Start(Platform::Kind::Desktop);
    EXPECT_EQ(Frame({{Down, {10, 0}}}), "begin at10 ");
    EXPECT_EQ(Frame({{Move, {15, 0}}}), "swipe5 at15 ");
    // The last move was 5 pixels off, within 5.4; the release at 90 does not count as straying.
    EXPECT_EQ(Frame({{Up, {90, 0}}}), "click end ");

    // Straying 6 pixels costs the click for good, even back at 10.
    Frame({{Down, {10, 0}}});
    Frame({{Move, {16, 0}}});
    EXPECT_EQ(Frame({{Move, {10, 0}}}), "swipe-6 at10 ");
    EXPECT_EQ(Frame({{Up, {10, 0}}}), "end ");

    Touch->Enable(false);
    EXPECT_EQ(Frame({{Down, {10, 0}}}) + Frame({}), "");
    EXPECT_EQ(Frame({{Up, {10, 0}}}), "");
}

TEST_F(Touches, OneFingerIsFollowedAndOneThatIsDownAlreadyIsNeverPickedUp) {
    Start(Platform::Kind::Android);
    EXPECT_EQ(Frame({{Down, {10, 0}, 1}, {Down, {200, 0}, 2}}), "begin at10 ");
    EXPECT_EQ(Frame({{Move, {300, 0}, 2}}), "at10 ");
    EXPECT_EQ(Frame({{Move, {40, 0}, 1}}), "swipe30 at40 ");
    EXPECT_EQ(Frame({{Up, {40, 0}, 1}}), "end ");
    // Finger 1 has lifted, yet finger 2 is not taken up in its place.
    EXPECT_EQ(Frame({{Move, {310, 0}, 2}}), "");
    EXPECT_EQ(Frame({{Down, {70, 0}, 3}}), "begin at70 ");
    EXPECT_EQ(Frame({{Cancel, {70, 0}, 3}}), "click end ");
}

} // namespace
} // namespace Quillmere
