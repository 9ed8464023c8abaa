/*
 * Photographs templates by staging one at a time in a cleared scene, stepping the runtime and
 * reading back an offscreen draw. Shoot drives this: Stage picks one of three settings (own
 * camera, canvas or lawn), Play advances time, and a picture is captured at each requested moment,
 * while portraits bypass the scene. The screen metrics are shared state, so Stage resets them for
 * each subject before a model swaps them for a square. ContactSheet works separately, on finished
 * bitmaps.
 */
#include "preview/Studio.h"

#include "engine/animation/Animator.h"
#include "engine/core/Resources.h"
#include "engine/render/Model.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "game/config/ConfigPath.h"
#include "game/config/Configs.h"
#include "game/config/SceneConfig.h"
#include "game/data/Data.h"
#include "game/frame/tables/Tables.h"
#include "game/sdk/LumoraApp.h"

namespace Preview {
namespace {

using namespace Engine;

constexpr float FrameSeconds = 1.0f / 60;
// AimCamera derives the field of view from this, so a change alters perspective rather than
// framing. It must fit between the near and far planes: they cut 30.5 in front of the subject's
// centre and 64.5 behind it.
constexpr float CameraDistance = 35.5f;
constexpr std::string_view Lawn = "Preview/Lawn";
constexpr glm::ivec3 SheetColour(98, 170, 240);

// Around the template's models as they are written, whatever its animator does to them later.
Bounds Measure(const GameObject& prototype) {
    ModelList models;
    CollectModels(prototype, LayerMasks::All, models);
    // With no model there is no box to merge, and the corners below would stay inverted.
    if (models.Instances().empty())
        return {{0, 0.5f, 0}, Vector3(prototype.GetComponent<Canvas>() ? 2.5f : 1)};
    Vector3 low(std::numeric_limits<float>::max()), high = -low;
    for (const ModelInstance& instance : models.Instances()) {
        low = glm::min(low, instance.Box.Centre - instance.Box.Extent);
        high = glm::max(high, instance.Box.Centre + instance.Box.Extent);
    }
    return {(low + high) / 2.0f, (high - low) / 2.0f};
}

void AimCamera(const Bounds& subject, const Setup& setup) {
    GameObject& rig = GameObject::Create("Camera");
    rig.SetLocalRotation(Euler({setup.Pitch, setup.Yaw, 0}));
    // Backing away along its own view direction keeps the subject's centre mid-picture at any
    // pitch and yaw.
    rig.SetLocalPosition(subject.Centre - rig.Forward() * CameraDistance);
    // In the camera's axes, x and y are the half sizes as the picture shows them.
    const Vector3 seen = subject.Transformed(glm::mat4_cast(glm::inverse(rig.Rotation()))).Extent;
    const float halfWidth = setup.ViewWidth > 0 ? setup.ViewWidth / 2 : 1.05f * std::max(seen.x, seen.y);
    Camera& camera = rig.AddComponent<Camera>();
    // A ViewWidth of 10 gives a half width of 5, and 2 * atan(5 / 35.5) is about 16 degrees. The
    // picture is square, so one angle serves both directions.
    camera.FieldOfView = 2 * glm::degrees(std::atan(halfWidth / CameraDistance));
    camera.Near = 5;
    camera.Far = 100;
    camera.Background = Color::Parse(setup.Ground);
}

// As much of the game as the components of its templates ask for: the texts, and the camera's angle for world panels.
void PrepareGameComponents() {
    using namespace Quillmere;
    RegisterComponentTypes();
    LumoraApp::init();
    Data::Create();
    Data::Configs().SceneConfig.Set(Resources::LoadJson(ConfigPath::SceneConfig).As<SceneConfig>());
}

bool IsScreenUi(const GameObject& prototype) {
    // The canvas decides first, even an inactive one: a template whose canvas is in the world is
    // staged like a model.
    const Canvas* canvas = prototype.GetComponentInChildren<Canvas>(Search::IncludeInactive);
    return canvas ? !canvas->IsInWorld() : prototype.GetComponentInChildren<RectTransform>() != nullptr;
}

GameObject& StageOnCanvas(const Template& subject, const Setup& setup) {
    GameObject::Create("Backdrop").AddComponent<Camera>().Background = Color::Parse(setup.Ground);
    // A subject with a canvas at its root needs no parent; anything else goes under the stock
    // canvas, which needs a camera assigned.
    if (subject.Prototype().GetComponent<Canvas>())
        return subject.Instantiate();
    GameObject& canvas = Template::Require("Prefabs/Ui/Canvas").Instantiate();
    GameObject& camera = Template::Require("Prefabs/Ui/Camera").Instantiate();
    canvas.RequireComponent<Canvas>().SetWorldCamera(&camera.RequireComponent<Camera>());
    return subject.Instantiate(&canvas);
}

} // namespace

// Members are built in the order the class declares them, so the offscreen context exists before
// the runtime and the renderer.
Studio::Studio(const Environment& environment, Setup setup)
    : _setup(std::move(setup)), _screen(environment.Display), _runtime(environment) {
    PrepareGameComponents();
    // Stage later requires this path. The lawn takes the same colour as the camera's background,
    // so its edge does not show. Doubled braces are fmt's escape for single ones.
    Resources::Override(
        fmt::format("{}.json", Lawn),
        fmt::format(
            R"({{"Model": {{"shadow": false, "shapes": [{{"shape": "box", "size": [90, 0.002, 90], "colour": "{}"}}]}}}})",
            _setup.Ground));
}

std::vector<Bitmap> Studio::Shoot(const std::string& path) {
    if (_setup.Portraits)
        return {_renderer.PaintSprite(path, _setup.Side)};

    GameObject& subject = Stage(path);
    // Lets the animators settle first, so that triggers start from a settled pose.
    if (!_setup.Triggers.empty() || !_setup.Bools.empty())
        Play(_setup.SettleSeconds);
    for (Animator* animator : subject.GetComponentsInChildren<Animator>()) {
        for (const std::string& name : _setup.Triggers)
            animator->SetTrigger(name);
        for (const std::string& name : _setup.Bools)
            animator->SetBool(name, true);
    }

    std::vector<Bitmap> pictures;
    float played = 0;
    for (const float seconds : _setup.Seconds) {
        // Plays only the difference: for 0.5 and 1.25 it steps 0.5 and then 0.75 seconds. The
        // times should ascend, as the scene cannot run backwards.
        Play(seconds - std::exchange(played, seconds));
        _renderer.DrawOffscreen({Screen::Width(), Screen::Height()});
        pictures.push_back(_renderer.Capture());
    }
    return pictures;
}

GameObject& Studio::Stage(const std::string& path) {
    _runtime.ClearScene();
    Screen::SetMetrics(_screen);
    const Template& subject = Template::Require(path);
    if (subject.Prototype().GetComponentInChildren<Camera>())
        return subject.Instantiate();
    if (IsScreenUi(subject.Prototype()))
        return StageOnCanvas(subject, _setup);

    Screen::SetMetrics({.Pixels = Vector2Int(_setup.Side)});
    const Bounds box = Measure(subject.Prototype());
    AimCamera(box, _setup);
    // A model reaching down to -0.8 puts the lawn at -0.8; one reaching to -0.3 leaves it at
    // -0.002.
    const float lowest = box.Centre.y - box.Extent.y;
    Template::Require(Lawn).Instantiate(Vector3(0, lowest < -0.5f ? lowest : -0.002f, 0), NoRotation);
    return subject.Instantiate();
}

// Always at least one frame, which lays out the UI and poses the animators.
void Studio::Play(float seconds) {
    // The frames share the time evenly, so they add up to it: 0.75 seconds make 45 frames, and
    // 0.024 make one longer frame. A negative time becomes one frame of no length.
    const int frames = std::max(RoundToInt(seconds / FrameSeconds), 1);
    for (int frame = 0; frame < frames; ++frame)
        _runtime.Step(std::max(seconds, 0.0f) / static_cast<float>(frames));
}

Bitmap ContactSheet(const std::vector<Bitmap>& pictures, int columns) {
    Vector2Int cell(1);
    for (const Bitmap& picture : pictures)
        cell = glm::max(cell, picture.Size);
    const int count = static_cast<int>(pictures.size());
    // Rounds the rows up: 7 pictures in 3 columns need (7 + 2) / 3 = 3 rows. The column count must
    // be at least 1.
    const Vector2Int grid(std::min(columns, count), (count + columns - 1) / columns);
    Bitmap sheet(cell * grid);
    // Bitmap rows count upwards, so the first picture goes into the highest row.
    for (int i = 0; i < count; ++i)
        sheet.Paste(pictures[static_cast<std::size_t>(i)], cell * Vector2Int(i % columns, grid.y - 1 - i / columns));
    // Adds the sheet's colour in proportion to the missing alpha, which treats pixels as already
    // multiplied by theirs. A fully clear pixel becomes the sheet's colour, and the minimum stops
    // a sum from wrapping in its byte.
    for (glm::u8vec4& pixel : sheet.Pixels)
        pixel = glm::u8vec4(glm::min(glm::ivec3(pixel) + SheetColour * (255 - pixel.a) / 255, 255), 255);
    return sheet;
}

} // namespace Preview
