#include "drive/autoplay/Hand.h"

#include "drive/BattleView.h"
#include "drive/UiQueries.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Ui.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/components/InputComponents.h"
#include "game/config/GameConfig.h"
#include "game/data/Data.h"
#include "game/field/drag/Places.h"
#include "game/level/BattleWorld.h"
#include "game/level/FieldCells.h"

#include <array>

namespace Drive {
namespace {

using namespace Quillmere;

// In screen heights, from the top.
constexpr float FreeTop = 0.2f;
constexpr float FreeBottom = 0.78f;
constexpr float LongestSwipe = 0.45f;
// In screen heights a second.
constexpr float SwipeSpeed = 0.55f;
constexpr int MostSwipes = 8;

// The cell that a finger at this screen position would mean. A carried unit is held a little behind what it touches.
std::optional<Vector2Int> CellUnder(Vector2 position, bool isCarrying) {
    std::array<RaycastHit, 10> buffer;
    const auto hits = RaycastAll(Data::Battle().Empty.MainCamera->ScreenPointToRay(position), buffer, 100);
    if (hits.empty())
        return std::nullopt;
    const Vector3 point = Lerp(hits.front().Point, hits.back().Point, isCarrying ? 0.5f : 0);
    return Vector2Int(std::floor(point.z), std::floor(point.x));
}

// Buildings and panels hide parts of a cell, so its middle does not always do.
std::optional<Point> PointOn(Vector2Int cell, bool isCarrying) {
    const Camera& camera = *Data::Battle().Empty.MainCamera;
    const float towerHeight = Data::Configs().GameConfig->TowerHeight;
    for (const float height : {0.0f, towerHeight / 2, towerHeight}) {
        for (const float along : {0.0f, 0.35f, -0.35f}) {
            for (const float across : {0.0f, 0.4f, -0.4f}) {
                const Vector2 position =
                    camera.WorldToScreenPoint(FieldCells::CentreOf(cell) + Vector3(across, height, along));
                if (Rect{{0, 0}, Screen::Size()}.Contains(position) && (isCarrying || !Ui::IsOverUi(position)) &&
                    CellUnder(position, isCarrying) == cell)
                    return Session::Flip(position);
            }
        }
    }
    return std::nullopt;
}

bool ScrollsTheField(Point point) {
    World& world = BattleWorld();
    const std::optional<Vector2Int> cell = CellUnder(Session::Flip(point), false);
    if (!cell || Ui::IsOverUi(Session::Flip(point)))
        return false;
    const EmptyBattle& battle = Data::Battle().Empty;
    const Vector2Int nearest = glm::clamp(*cell, Vector2Int(0), Vector2Int(battle.MapRows, battle.MapColumns) - 1);
    return Places::OccupantsOf(world, nearest).empty();
}

bool LiesIn(const GameObject& object, const GameObject* ancestor) {
    return &object == ancestor || (object.Parent() && LiesIn(*object.Parent(), ancestor));
}

// In screen heights, from the top.
float HeightOfRow(int row) {
    return LocateCell(row, 0).Centre.y / Screen::Size().y;
}

} // namespace

bool Hand::Press(std::string_view buttonId, const ButtonTest& isWanted) {
    for (int swipes = 0; swipes < MostSwipes; ++swipes) {
        const GameObject* hidden = nullptr;
        const std::vector<ShownButton> buttons = ShownButtons(buttonId);
        for (auto button = buttons.rbegin(); button != buttons.rend(); ++button) {
            if (button->Locked || (isWanted && !isWanted(*button->Object)))
                continue;
            if (button->Reachable) {
                Tap(button->Position);
                return true;
            }
            hidden = button->Object;
        }
        if (!hidden || !ScrollListTo(*hidden))
            break;
    }
    return false;
}

bool Hand::PressOver(Vector2Int cell, const GameObject& object, std::string_view buttonId) {
    const auto isOver = [owner = &object](const GameObject& button) { return LiesIn(button, owner); };
    if (Press(buttonId, isOver))
        return true;
    Reveal(cell.x - 2, cell.x + 3);
    return Press(buttonId, isOver);
}

bool Hand::PressSoon(std::string_view buttonId, const ButtonTest& isWanted) {
    for (int tries = 0; tries < 4; ++tries, Rest())
        if (Press(buttonId, isWanted))
            return true;
    return false;
}

void Hand::Tap(Point point) {
    _session.Tap(point);
    _session.Wait(SecondsPerGesture - 4.0 / Session::FramesPerSecond);
}

bool Hand::TapCell(Vector2Int cell) {
    Reveal(cell.x, cell.x);
    const std::optional<Point> point = PointOn(cell, false);
    if (point)
        Tap(*point);
    return point.has_value();
}

bool Hand::Carry(Vector2Int from, Vector2Int to) {
    Reveal(std::min(from.x, to.x), std::max(from.x, to.x));
    const std::optional<Point> grip = PointOn(from, false);
    const std::optional<Point> drop = PointOn(to, true);
    if (!grip || !drop)
        return false;
    _session.Drag(*grip, *drop);
    _session.Wait(SecondsPerGesture / 2);
    return true;
}

void Hand::Reveal(int firstRow, int lastRow) {
    for (int swipes = 0; swipes < MostSwipes; ++swipes) {
        const float top = HeightOfRow(lastRow);
        const float bottom = HeightOfRow(firstRow);
        if (top >= FreeTop && bottom <= FreeBottom)
            return;
        const float shift = std::clamp((FreeTop + FreeBottom - top - bottom) / 2, -LongestSwipe, LongestSwipe);
        constexpr float NotWorthIt = 0.03f;
        if (std::abs(shift) < NotWorthIt || !ScrollField(shift * Screen::Size().y) ||
            std::abs(HeightOfRow(lastRow) - top) < NotWorthIt / 2)
            return;
    }
}

void Hand::Swipe(Point from, Point to) {
    _session.Down(from);
    _session.Glide(to, std::max<double>(std::abs(to.y - from.y) / Screen::Size().y / SwipeSpeed, SecondsPerGesture));
    _session.Wait(0.1);
    _session.Up();
}

bool Hand::ScrollField(float pixels) {
    for (const float y : {0.5f, 0.45f, 0.55f, 0.4f, 0.6f}) {
        for (const float x : {0.5f, 0.38f, 0.62f, 0.26f, 0.74f, 0.14f, 0.86f}) {
            const Point from = Screen::Size() * Vector2(x, y) - Vector2(0, pixels / 2);
            if (ScrollsTheField(from)) {
                Swipe(from, from + Vector2(0, pixels));
                return true;
            }
        }
    }
    return false;
}

bool Hand::ScrollListTo(const GameObject& item) {
    const ScrollView* list = item.GetComponentInParent<ScrollView>();
    const std::optional<Rect> place = Ui::ScreenRect(item);
    if (!list || !place)
        return false;
    const Point middle = Screen::Size() / 2.0f;
    const float longest = LongestSwipe * Screen::Size().y;
    const float pixels = std::clamp(middle.y - Session::Flip(place->Center()).y, -longest, longest);
    if (std::abs(pixels) < longest / 4)
        return false;
    Swipe(middle - Vector2(0, pixels / 2), middle + Vector2(0, pixels / 2));
    return true;
}

} // namespace Drive
