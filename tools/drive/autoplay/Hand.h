#pragma once

#include "drive/Session.h"
#include "game/services/Prelude.h"

#include <functional>
#include <optional>
#include <string_view>

namespace Drive {

// The automatic player's only way into the game: one finger that does at most two things a second. It scrolls the
// field or a list to what it is told to touch, and says false when that cannot be touched.
class Hand {
public:
    using ButtonTest = std::function<bool(const Engine::GameObject&)>;

    static constexpr double SecondsPerGesture = 0.5;

    explicit Hand(Session& session) : _session(session) {}

    // The topmost button with that id, of those that pass the test.
    bool Press(std::string_view buttonId, const ButtonTest& isWanted = {});
    // A button on a panel that floats over this cell's object.
    bool PressOver(Engine::Vector2Int cell, const Engine::GameObject& object, std::string_view buttonId);
    // Also waits for a button that is still flying in.
    bool PressSoon(std::string_view buttonId, const ButtonTest& isWanted = {});

    void Tap(Point point);
    bool TapCell(Engine::Vector2Int cell);
    bool Carry(Engine::Vector2Int from, Engine::Vector2Int to);
    // Brings the rows into the part of the screen that the bars leave free.
    void Reveal(int firstRow, int lastRow);
    void Rest() { _session.Wait(SecondsPerGesture); }

    // UTC seconds.
    double Clock() const { return static_cast<double>(_session.NowMilliseconds()) / 1000; }

private:
    // Slowly enough that nothing glides on.
    void Swipe(Point from, Point to);
    bool ScrollField(float pixels);
    bool ScrollListTo(const Engine::GameObject& item);

    Session& _session;
};

} // namespace Drive
