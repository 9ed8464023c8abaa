/*
 * Gives UI tests a canvas to show JSON objects on, ways to find them and measure their boxes, and
 * a pointer to press and drag with. Show and Point each run a step, so layout and input have been
 * handled by the time they return. A test that changes an object directly has to step by itself
 * before it measures.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "support/RuntimeTest.h"

namespace Testing {

// A canvas on a screen of 1080 x 1920, so that a unit is a pixel.
class UiTest : public RuntimeTest {
protected:
    UiTest() {
        Engine::Screen::SetMetrics({.Pixels = {1080, 1920}});
        Root = Make(R"({"layer": 5, "Canvas": {}})");
    }

    Engine::GameObject& Show(std::string json) {
        Engine::GameObject& object = Make(std::move(json), Root.Get());
        Step();
        return object;
    }
    Engine::GameObject& Named(std::string_view name) const {
        return *Engine::Handle<Engine::GameObject>(Root->FindDescendant(name));
    }
    template <class T>
    T& Get(std::string_view name) const {
        return Named(name).RequireComponent<T>();
    }

    // Left, bottom, width and height in whole pixels.
    using Box = std::array<int, 4>;
    static Box BoxOf(const Engine::GameObject& object) {
        const Engine::Rect rect = Engine::Ui::ScreenRect(object).value();
        return {Engine::RoundToInt(rect.Min.x), Engine::RoundToInt(rect.Min.y), Engine::RoundToInt(rect.Width()),
                Engine::RoundToInt(rect.Height())};
    }
    Box BoxOf(std::string_view name) const { return BoxOf(Named(name)); }
    Engine::Vector2 Middle(std::string_view name) const { return Engine::Ui::ScreenRect(Named(name)).value().Center(); }

    using Kind = Engine::PointerEvent::Kind;
    // One event per step, so that a press and its release are seen in different frames.
    void Point(Kind kind, Engine::Vector2 point) {
        Engine::Input::Push({kind, point});
        Step();
    }
    void Tap(Engine::Vector2 point) {
        Point(Kind::Down, point);
        Point(Kind::Up, point);
    }
    // Leaves the pointer down.
    void Pull(Engine::Vector2 from, Engine::Vector2 by) {
        Point(Kind::Down, from);
        // Ten equal moves, the last of which ends exactly at from + by.
        for (int frame = 1; frame <= 10; ++frame)
            Point(Kind::Move, from + by * (static_cast<float>(frame) / 10));
    }

    Engine::Handle<Engine::GameObject> Root;
    // Tests subscribe their handlers under this scope, which ends with the fixture.
    Engine::Scope Listening;
};

} // namespace Testing
