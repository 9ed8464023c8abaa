/*
 * Plays at random by turning dice rolls into pointer gestures, clock jumps and restarts of the
 * session, and checks the field for units in an impossible state. Move draws one of twenty
 * numbers, and the ranges it falls in give each kind of move its share. Carry leaves the pointer
 * down, so that a release, a pause or a restart can follow it. All the randomness comes from one
 * generator, so the number and order of rolls must stay fixed for a seed to repeat its game.
 */
#include "drive/RandomPlayer.h"

#include "drive/BattleView.h"
#include "drive/UiQueries.h"
#include "engine/input/Screen.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/InputComponents.h"
#include "game/components/UnitComponents.h"
#include "game/level/BattleWorld.h"

#include <fmt/format.h>

#include <set>

namespace Drive {

std::string RandomPlayer::Move() {
    const int roll = Roll(20);
    if (roll < 2) {
        _session.Tap(OnButton());
        return "press";
    }
    if (roll < 3) {
        _session.Tap(Anywhere());
        return "tap";
    }
    if (roll < 5) {
        // Drawn in its own statement, because C++ leaves the order of evaluating two arguments
        // open, and the seed would then not fix which point comes first.
        const Point from = Anywhere();
        _session.Drag(from, Anywhere());
        return "swipe";
    }
    if (roll < 17) {
        // Of these twelve rolls, 5 to 10 aim at a warrior, 11 to 14 anywhere, and 15 and 16 off
        // the screen.
        Carry(roll < 11 ? OnWarrior() : roll < 15 ? Anywhere() : OffScreen());
        _session.Up();
        return "drag";
    }
    if (roll < 19) {
        Carry(OnWarrior());
        // From 10 seconds back to 29 seconds ahead, while the pointer is still down.
        _session.Away(Roll(40) - 10);
        _session.Up();
        return "pause in a drag";
    }
    Carry(OnWarrior());
    const bool crashes = Roll(2) == 0;
    if (crashes)
        _session.Crash();
    StartAgain();
    return crashes ? "crash in a drag" : "restart in a drag";
}

int RandomPlayer::Roll(int sides) {
    return static_cast<int>(_dice() % static_cast<unsigned>(sides));
}

Point RandomPlayer::Anywhere() {
    const Point thousandths{Roll(1000), Roll(1000)};
    return Engine::Screen::Size() * thousandths / 1000.0f;
}

Point RandomPlayer::OffScreen() {
    Point point = Anywhere();
    const int axis = Roll(2);
    // A shift by a whole screen takes this axis out on either side: 0.3 of the width becomes -0.7
    // or 1.3.
    point[axis] += Engine::Screen::Size()[axis] * (Roll(2) == 0 ? -1.0f : 1.0f);
    return point;
}

Point RandomPlayer::OnWarrior() {
    std::vector<Point> points;
    for (const FieldObject& warrior : FieldObjects("warrior_"))
        if (const CellOnScreen cell = LocateCell(warrior.Row, warrior.Column); cell.Visible)
            points.push_back(cell.Centre);
    return OneOf(points);
}

Point RandomPlayer::OnButton() {
    std::vector<Point> points;
    for (const ShownButton& button : ShownButtons())
        if (button.Reachable)
            points.push_back(button.Position);
    return OneOf(points);
}

Point RandomPlayer::OneOf(const std::vector<Point>& points) {
    return points.empty() ? Anywhere() : points[_dice() % points.size()];
}

void RandomPlayer::Carry(Point to) {
    _session.Down(OnWarrior());
    _session.Glide(to, 0.05 * (1 + Roll(6)));
}

void RandomPlayer::StartAgain() {
    _session.Restart(Roll(30));
    WaitUntilReady(_session);
}

std::vector<std::string> FieldFaults() {
    using namespace Quillmere;
    World& world = BattleWorld();
    std::vector<std::string> faults;
    std::set<std::pair<int, int>> taken;
    for (auto [unit, place] : world.Filter<DraggableComponent, PositionComponent>()) {
        const Vector2Int cell = place.Position;
        const auto report = [&](std::string_view fault) {
            faults.push_back(fmt::format("The unit at {},{} {}", cell.x, cell.y, fault));
        };
        // The first unit in a cell takes it, so two units there give one fault.
        if (!taken.emplace(cell.x, cell.y).second)
            report("shares its cell");
        if (world.HasAny<DragStartComponent, DragEndComponent>(unit))
            report("hangs in the hand");
        if (world.Has<TemporaryMovedComponent>(unit))
            report("is still pushed aside");
    }
    return faults;
}

} // namespace Drive
