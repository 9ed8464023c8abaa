/*
 * Reads from the live scene what a player could see, as plain lists of screens, buttons, labels
 * and fingers, and presses buttons by id. FromBottomToTop gives buttons and labels their order, on
 * which Press relies to find the topmost one. Positions for tapping are flipped into the session's
 * points, while a label's ink stays in the engine's coordinates. WaitUntilReady and Press step the
 * game, so object pointers from an earlier list are no longer good after them.
 */
#include "drive/UiQueries.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/widgets/Button.h"
#include "game/data/Data.h"
#include "game/frame/Scenes.h"
#include "game/frame/loading/ErrorScreen.h"
#include "game/frame/loading/SceneLoader.h"
#include "game/tutorial/guides/TutorialFinger.h"
#include "game/ui/framework/UiComponents.h"
#include "game/ui/framework/UiManager.h"

namespace Drive {
namespace {

using namespace Quillmere;

// Goes through the canvases in the order in which CollectViews lists them, and within each through
// its children, so that later entries lie above earlier ones.
template <class T>
std::vector<T*> FromBottomToTop() {
    std::vector<CanvasView> views;
    Ui::CollectViews(views);
    std::vector<T*> found;
    for (const CanvasView& view : views)
        for (T* component : view.Root->GetComponentsInChildren<T>())
            if (&component->Object().template GetComponentInParent<Canvas>()->Object() == view.Root)
                found.push_back(component);
    return found;
}

// What is on no panel of the game, such as the loading screen, goes by the name of its canvas.
std::string PanelOf(const GameObject& object) {
    const Panel* panel = object.GetComponentInParent<Panel>();
    // A panel that is shown under no id is treated like no panel at all.
    const std::string_view id = panel ? panel->ShownAs() : "";
    return id.empty() ? object.GetComponentInParent<Canvas>()->Object().Name() : std::string(id);
}

// The middle, or else another point of the button that nothing covers.
std::optional<Vector2> FindOpenPoint(const GameObject& button) {
    const std::optional<Rect> visible = Ui::VisibleRect(button);
    if (!visible)
        return std::nullopt;
    // The grid of 25 points starts in the middle. The shares near the edges find a button of which
    // only a rim is left uncovered.
    constexpr float Shares[] = {0.5f, 0.25f, 0.75f, 0.04f, 0.96f};
    for (const float y : Shares)
        for (const float x : Shares)
            if (const Button* hit = Ui::ButtonAt(visible->At({x, y})); hit && &hit->Object() == &button)
                return visible->At({x, y});
    return std::nullopt;
}

bool IsReady() {
    // The scene alone is not enough: the loader may still be active over it, and the battle may
    // not have started.
    return Scene::Current().Name() == Scenes::Game && !SceneLoader::IsActive() &&
           Data::Battle().Empty.GameStarted.Value();
}

} // namespace

std::vector<std::string> ShownScreens() {
    std::vector<std::string> ids;
    if (const auto* ui = Service::Find<UiManager>())
        for (const auto& [id, controller] : ui->ShownScreens())
            if (controller)
                ids.push_back(id);
    return ids;
}

std::vector<ShownButton> ShownButtons(std::string_view onlyId) {
    std::vector<ShownButton> buttons;
    for (const Button* button : FromBottomToTop<Button>()) {
        const GameObject& object = button->Object();
        const auto* action = object.GetComponent<ButtonAction>();
        // A button that no controller has bound, such as one of the publisher's, goes by its object's name.
        const std::string& id = action ? action->ButtonId : object.Name();
        // Skipped before the search for an open point, which may take 25 hit tests for each
        // button.
        if (!onlyId.empty() && id != onlyId)
            continue;
        const std::optional<Vector2> open = FindOpenPoint(object);
        // With no open point, the position falls back to the middle of the button's whole
        // rectangle, and to the corner of the screen if it has none. Such a position only tells
        // where the button is; a tap there would not reach it.
        buttons.push_back({.Id = id,
                           .Panel = PanelOf(object),
                           .Position = Session::Flip(open.value_or(Ui::ScreenRect(object).value_or(Rect()).Center())),
                           .Reachable = open.has_value(),
                           .Locked = action && !action->AcceptsClicks(),
                           .Object = &object});
    }
    return buttons;
}

std::vector<ShownLabel> ShownLabels() {
    std::vector<ShownLabel> labels;
    for (const Label* label : FromBottomToTop<Label>())
        if (label->IsVisible())
            labels.push_back({.Panel = PanelOf(label->Object()),
                              .Name = label->Object().Name(),
                              .Text = label->Text(),
                              .Overflows = label->Overflows(),
                              .Ink = Ui::UnmaskedRect(label->Object(), label->TextRect()).value_or(Rect()),
                              .Object = &label->Object()});
    return labels;
}

std::vector<ShownFinger> ShownFingers() {
    std::vector<ShownFinger> fingers;
    if (const auto* ui = Service::Find<UiManager>())
        for (const auto& child : ui->RootTransform().Children())
            if (const auto* finger = child->GetComponent<TutorialFinger>())
                fingers.push_back({Session::Flip(Ui::ScreenRect(*child).value_or(Rect()).Center()), finger->IsSwipe()});
    return fingers;
}

void WaitUntilReady(Session& session) {
    // Throws at once if no game is running, before the scene is looked at.
    session.Game();
    if (session.WaitUntil(IsReady, 30))
        return;
    // A failed load leaves its reason on the error screen, which tells more than the timeout does.
    const ErrorScreen* error = ErrorScreen::Shown();
    throw std::runtime_error(error ? error->Reason() : "the game is not ready after 30 s");
}

void Press(Session& session, std::string_view buttonId) {
    session.Game();
    const std::vector<ShownButton> buttons = ShownButtons();
    // Searched from the end, because the last button lies on top. A locked button counts too and
    // is tapped all the same, as a player could do.
    const auto topmost = std::find_if(buttons.rbegin(), buttons.rend(), [&](const ShownButton& button) {
        return button.Reachable && button.Id == buttonId;
    });
    if (topmost == buttons.rend())
        throw std::runtime_error(fmt::format("no button \"{}\" can be reached", buttonId));
    session.Tap(topmost->Position);
}

void DescribeUi(Command& command) {
    // Throws when no game is running, before anything is written to the answer.
    command.Game.Game();
    JsonWriter& answer = command.Answer;
    answer.Field("scene", Scene::Current().Name()).Key("screens").Array(ShownScreens());

    answer.Key("buttons").BeginArray();
    for (const ShownButton& button : ShownButtons()) {
        answer.BeginObject().Field("id", button.Id).Field("panel", button.Panel);
        answer.Field("x", RoundToInt(button.Position.x)).Field("y", RoundToInt(button.Position.y));
        answer.Field("reachable", button.Reachable).Field("locked", button.Locked).EndObject();
    }
    answer.EndArray();

    answer.Key("labels").BeginArray();
    for (const ShownLabel& label : ShownLabels()) {
        answer.BeginObject().Field("panel", label.Panel).Field("name", label.Name);
        answer.Field("text", label.Text).Field("overflows", label.Overflows).EndObject();
    }
    answer.EndArray();

    answer.Key("fingers").BeginArray();
    for (const ShownFinger& finger : ShownFingers()) {
        answer.BeginObject().Field("x", RoundToInt(finger.Tip.x)).Field("y", RoundToInt(finger.Tip.y));
        answer.Field("swipes", finger.Swipes).EndObject();
    }
    answer.EndArray();
}

} // namespace Drive
