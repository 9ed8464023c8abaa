#pragma once

#include "engine/core/Context.h"
#include "engine/core/Math.h"

#include <deque>
#include <span>
#include <string>
#include <vector>

namespace Engine {

enum class Key { Space, Left, Right, Up, Down, Backspace, Enter, Escape, Other };
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Positions are pixels from the screen's bottom left corner, and may lie outside it.
struct Touch {
    int FingerId = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vector2 Position{0};
    Vector2 DeltaPosition{0};
};

// The mouse with its left button, or on a touch screen the finger that came down first.
struct PointerState {
    Vector2 Position{0};
    bool WentDown = false;
    // True from the frame in which it went down until before the one in which it came up.
    bool IsHeld = false;
    bool WentUp = false;
    // It went up because the press was taken away, not because the player let go.
    bool WasCanceled = false;
};

struct PointerEvent {
    enum class Kind { Down, Move, Up, Cancel };
    static constexpr int Mouse = -1;

    Kind What = Kind::Move;
    Vector2 Position{0};
    // A finger's id, or Mouse.
    int Source = Mouse;
};

// What the player does in this frame. The host pushes events as they come; each frame takes as many as it can show,
// so a press and a release that arrive together are spread over two frames, and no press goes without its end.
class Input {
public:
    static const PointerState& Pointer() { return Self()._pointer; }
    static std::span<const Touch> Touches() { return Self()._touches; }
    static bool KeyWentDown(Key key) { return std::ranges::count(Self()._frame.Keys, key) > 0; }
    static bool AnyKeyWentDown() { return !Self()._frame.Keys.empty(); }
    // In UTF-8.
    static const std::string& TypedText() { return Self()._frame.Text; }
    // Notches of the mouse wheel, positive away from the player.
    static float Wheel() { return Self()._frame.Wheel; }

    static void Push(const PointerEvent& event) { Self()._queue.push_back(event); }
    static void PushKey(Key key) { Self()._next.Keys.push_back(key); }
    static void PushText(std::string_view text) { Self()._next.Text += text; }
    static void PushWheel(float notches) { Self()._next.Wheel += notches; }
    // Ends every press where it is; for when the window loses the focus and will not hear of their ends.
    static void CancelPresses();

    static void BeginFrame();

private:
    struct Typing {
        std::vector<Key> Keys;
        std::string Text;
        float Wheel = 0;
    };

    static Input& Self() { return Context::Get<Input>(); }
    bool MustWait(const PointerEvent& event) const;
    void ApplyToPointer(const PointerEvent& event);
    void ApplyToTouches(const PointerEvent& event);

    std::deque<PointerEvent> _queue;
    PointerState _pointer;
    int _pointerSource = PointerEvent::Mouse;
    std::vector<Touch> _touches;
    Typing _frame;
    Typing _next;
};

} // namespace Engine
