/*
 * Walks the shown canvases from back to front, and the objects of each depth first, to fill the
 * caller's list. The mesh, the glyph atlas and the brush live on from frame to frame. An object's
 * tint and clip pass down to its children and are put back before its next sibling is painted.
 */
#include "engine/ui/UiPainter.h"

#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "engine/ui/paint/Brush.h"
#include "engine/ui/paint/GlyphAtlas.h"

namespace Engine {

struct UiPainter::State {
    UiMesh Mesh;
    GlyphAtlas Glyphs;
    // Built from Mesh and Glyphs, so it must stay declared after them.
    Brush Tool{Mesh, Glyphs};
    std::vector<CanvasView> Views;

    void PaintObject(const CanvasView& view, const GameObject& object);
    void PaintChildren(const CanvasView& view, const GameObject& object);
    void Run(const RectTransform& rect, void (UiElement::*step)(Brush&) const);
};

UiPainter::UiPainter() : _state(std::make_unique<State>()) {}

UiPainter::~UiPainter() = default;

void UiPainter::Paint(SpriteSource& sprites, UiDrawList& list) {
    _state->Mesh.Begin(list, {{}, Screen::Size()});
    _state->Tool.Sprites = &sprites;
    Ui::CollectViews(_state->Views);
    for (const CanvasView& view : _state->Views) {
        _state->Mesh.WriteTo(view.InWorld ? list.WorldBatches : list.ScreenBatches);
        _state->Tool.Current = {};
        _state->PaintObject(view, *view.Root);
    }
    // Taken last, because painting a text can add letters to the atlas.
    list.Glyphs = _state->Glyphs.Image();
}

void UiPainter::State::PaintObject(const CanvasView& view, const GameObject& object) {
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (!rect) {
        // Without a rectangle the walk ends here: the object and all below it go to the renderer
        // as models.
        const bool mayHoldModels = !object.Components().empty() || object.ChildCount() > 0;
        if (mayHoldModels && !view.InWorld && view.SeenBy)
            Mesh.AddModels(object, *view.SeenBy);
        return;
    }
    const Placement placement = view.Place(object);
    // A Canvas below the root ends the walk for its whole branch. The root is exempt, or a Canvas
    // on it would stop everything.
    const auto isOtherCanvas = [&](const UiElement* element) {
        return &object != view.Root && typeid(*element) == typeid(Canvas);
    };
    if (placement.IsFlat() || std::ranges::any_of(rect->Elements(), isOtherCanvas))
        return;

    const Brush::Manner manner = Tool.Current;
    const UiMesh::ClipState clip = Mesh.SaveClip();
    Tool.AimAt(placement);
    Run(*rect, &UiElement::BeforePaint);
    // Tested after BeforePaint, which may change the tint. At zero the children are skipped as
    // well.
    if (Tool.Current.Tint.A > 0) {
        Run(*rect, &UiElement::Paint);
        Run(*rect, &UiElement::BeforeChildren);
        PaintChildren(view, object);
    }
    Mesh.RestoreClip(clip);
    Tool.Current = manner;
}

void UiPainter::State::PaintChildren(const CanvasView& view, const GameObject& object) {
    for (const auto& child : object.Children())
        if (child->IsActiveSelf())
            PaintObject(view, *child);
}

void UiPainter::State::Run(const RectTransform& rect, void (UiElement::*step)(Brush&) const) {
    for (const UiElement* element : rect.Elements())
        if (element->IsEnabled())
            (element->*step)(Tool);
}

} // namespace Engine
