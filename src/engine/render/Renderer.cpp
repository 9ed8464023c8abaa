/*
 * Puts a frame together in one picture, from back to front. The UI is painted into a list first;
 * then come the lowest camera's models, the overlays of the higher cameras, the panels in the
 * world, the models above those panels, and the screen's panels. Models are drawn with
 * multisampling and resolved, either straight into the result or into an overlay that is blended
 * over it. The list of models is shared and refilled by each of these steps, so it holds only
 * until the next. Showing or capturing then reads the finished result.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Resources.h"
#include "engine/input/Screen.h"
#include "engine/render/Lighting.h"
#include "engine/render/Model.h"
#include "engine/render/passes/MeshBatcher.h"
#include "engine/render/passes/ModelPass.h"
#include "engine/render/passes/ShadowMap.h"
#include "engine/render/passes/UiPass.h"
#include "engine/render/passes/View.h"
#include "engine/render/sprites/Portrait.h"
#include "engine/render/sprites/SpriteAtlas.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiPainter.h"

namespace Engine {
namespace {

// Models on this layer are left out of the world's steps and drawn after the world's panels.
constexpr LayerMask AboveThePanels = MaskOf(Layer::Ui3D);

// Reads the texel at the pixel's own position, which works because the overlay and the result have
// the same size.
constexpr std::string_view OverlayShader = R"(
uniform sampler2D overlay;
out vec4 pixel;
void main() {
    pixel = texelFetch(overlay, ivec2(gl_FragCoord.xy), 0);
})";

// The pictures that a frame is put together in; all have the frame's size.
struct Targets {
    explicit Targets(Vector2Int size) : Models(size), Overlay(size), Result(size) {}

    Gl::SmoothTarget Models;
    Gl::Target Overlay;
    Gl::Target Result;
};

} // namespace

class Renderer::Frame {
public:
    DrawStats Draw(Vector2Int size) {
        // The pictures are made anew only when the size changes.
        if (!_targets || _targets->Result.Size() != size)
            _targets.emplace(size);
        _painter.Paint(_sprites, _uiList);
        // Reset after the painting, so whatever sprites made on demand have counted is left out of
        // the frame's figures.
        _stats = {};
        _uiPass.Upload(_uiList, Screen::Size());

        FindCameras();
        DrawWorld();
        DrawBatches(_uiList.WorldBatches);
        for (const Camera* camera : _cameras)
            DrawOverlay(Scene::Current().Root(), *camera, camera->CullingMask & AboveThePanels, Whole());
        DrawBatches(_uiList.ScreenBatches);
        return _stats;
    }

    // Throws if no frame has been drawn yet, as the targets do not exist before the first.
    const Gl::Target& Result() const { return _targets.value().Result; }

    // An SVG file takes precedence over a template with the same path, which is drawn as a
    // portrait.
    Bitmap PaintSprite(std::string_view path, int pixels) {
        if (const auto svg = Resources::ReadFile(fmt::format("{}.svg", path)))
            return RasteriseSvg(*svg, pixels);
        if (const Template* subject = Template::Load(path))
            return PaintPortrait(subject->Prototype(), pixels, _modelPass);
        throw ContentError(fmt::format("There is no sprite \"{}\"", path));
    }

private:
    PixelRect Whole() const { return {.Size = Result().Size()}; }
    View ViewOf(const Camera& camera, float tolerance) const {
        return {camera.ProjectionMatrix() * camera.ViewMatrix(), Whole().Size, tolerance};
    }

    // Inserts each camera before the first one of greater depth, so depths ascend and equals keep
    // their order: 0 arriving at 0, 5 goes between them.
    void FindCameras() {
        _cameras.clear();
        Camera::All().ForEach([&](const Camera& camera) {
            const auto isHigher = [&](const Camera* other) { return other->Depth > camera.Depth; };
            _cameras.insert(std::find_if(_cameras.begin(), _cameras.end(), isHigher), &camera);
        });
    }

    void DrawWorld() {
        // Without a camera nothing else would cover the last frame, so the result is cleared.
        if (_cameras.empty())
            return Result().Clear({0, 0, 0, 1});
        DrawField(*_cameras.front());
        for (const Camera* camera : std::span(_cameras).subspan(1))
            DrawOverlay(Scene::Current().Root(), *camera, camera->CullingMask & ~AboveThePanels, Whole());
    }

    void DrawField(const Camera& camera) {
        const Color colour = camera.Background.value_or(Color{0, 0, 0});
        const Vector4 background(colour.R, colour.G, colour.B, 1);
        _models.Clear();
        CollectModels(Scene::Current().Root(), camera.CullingMask & ~AboveThePanels, _models);
        // With nothing to draw, a plain clear saves the shadows, the multisampled pass and the
        // resolve.
        if (_models.Instances().empty())
            return Result().Clear(background);

        const View view = ViewOf(camera, _inSoftware ? View::Coarse : View::Fine);
        const Light light = Lighting::Current();
        if (light.CastsShadows)
            _shadows.Update(_models.Instances(), view, light.ToSun);
        // Begin binds the target that the models are drawn into, so the shadows are updated before
        // it. The area is the whole frame, so resolving overwrites all of the old result.
        _targets->Models.Begin(Whole(), background);
        _modelPass.Draw(_models.Instances(), view, light, light.CastsShadows ? &_shadows : nullptr);
        _targets->Models.Resolve(Result());
    }

    // Draws models over what is there already, and pays only for the pixels that they may touch.
    void DrawOverlay(const GameObject& root, const Camera& camera, LayerMask layers, PixelRect clip) {
        _models.Clear();
        // An empty mask leaves the list empty, and with it the area, so the method returns below.
        if (layers != 0)
            CollectModels(root, layers, _models);
        const View view = ViewOf(camera, View::Fine);
        PixelRect area;
        for (const ModelInstance& instance : _models.Instances()) {
            if (view.Sees(instance.Box))
                area = area.Union(view.Cover(instance.Box));
        }
        area = area.Intersection(clip);
        if (area.IsEmpty())
            return;

        // Starts from fully clear, so that pixels without a model leave the result unchanged when
        // blended.
        _targets->Models.Begin(area, Vector4(0));
        _modelPass.Draw(_models.Instances(), view, Light{}, nullptr);
        // Copies only the area; the rest of the overlay may hold older models, which is why the
        // fill below keeps to the same area.
        _targets->Models.Resolve(_targets->Overlay);
        // Resolving leaves the overlay bound for drawing, so the result must be bound before the
        // overlay is read as a texture.
        Result().Bind();
        _targets->Overlay.Colours().Bind(0);
        Gl::SetBlend(Gl::Blend::Premultiplied);
        _overlay.Shader().Use();
        _overlay.Draw(area);
        _stats.Count(1);
    }

    void DrawBatches(const std::vector<UiBatch>& batches) {
        // From the screen's units to the frame's pixels: a screen 1280 wide in a frame of 1920
        // gives 1.5, so a clip from 100 to 300 becomes 150 to 450.
        const Vector2 scale = Vector2(Whole().Size) / Screen::Size();
        for (const UiBatch& batch : batches) {
            // The batch goes first, so that its models appear on top of it and below the next
            // batch.
            _uiPass.Draw(batch);
            if (!batch.Models || !batch.ModelCamera)
                continue;
            // Clamped before the conversion, since a float outside int's range cannot be converted
            // reliably.
            const Vector2Int low(glm::clamp(Vector2(batch.ModelClip), Vector2(0), Screen::Size()) * scale);
            const Vector2Int high(
                glm::clamp(Vector2(batch.ModelClip.z, batch.ModelClip.w), Vector2(0), Screen::Size()) * scale);
            DrawOverlay(*batch.Models, *batch.ModelCamera, LayerMasks::All, {low, high - low});
        }
    }

    // Members are built in the order of declaration, so these two stand before the passes that are
    // constructed from them.
    bool _inSoftware = Gl::IsSoftware();
    DrawStats _stats;
    MeshBatcher _batcher{_stats};
    ShadowMap _shadows{_inSoftware, _batcher, _stats};
    ModelPass _modelPass{_batcher};
    // The atlas gets its pictures by calling back into this frame, so `this` must stay put;
    // Renderer holds it by pointer.
    SpriteAtlas _sprites{[this](std::string_view path, int pixels) { return PaintSprite(path, pixels); }};
    UiPass _uiPass{_sprites, _stats};
    Gl::Fill _overlay{OverlayShader};
    std::optional<Targets> _targets;

    UiPainter _painter;
    UiDrawList _uiList;
    ModelList _models;
    std::vector<const Camera*> _cameras;
};

Renderer::Renderer() : _frame(std::make_unique<Frame>()) {}

Renderer::~Renderer() = default;

DrawStats Renderer::DrawToWindow(PixelRect viewport) {
    // Targets without pixels could not form a complete framebuffer.
    if (viewport.IsEmpty())
        return {};
    const DrawStats stats = _frame->Draw(viewport.Size);
    _frame->Result().CopyToWindow(viewport.Corner);
    return stats;
}

DrawStats Renderer::DrawOffscreen(glm::ivec2 size) {
    const DrawStats stats = _frame->Draw(size);
    Gl::Finish();
    return stats;
}

Bitmap Renderer::Capture() const {
    return _frame->Result().Read();
}

Bitmap Renderer::PaintSprite(std::string_view path, int pixels) {
    return _frame->PaintSprite(path, pixels);
}

} // namespace Engine
