/*
 * Turns the usable part of the screen into vertical anchors, expressed as shares of the screen's
 * height. Load sets the alignment and the banner flag that Start then applies.
 */
#include "game/ui/framework/AdjustToSafeArea.h"

#include "engine/input/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"

namespace Quillmere {
namespace {

constexpr float BaseDensity = 160;

} // namespace

// Tall phones have a cut-out even when they report none.
Rect AdjustToSafeArea::SafeArea() {
    constexpr float TallRatio = 2.1f;
    constexpr float BottomShare = 0.04187192f;
    constexpr float CutOutPixels = 204;

    const Vector2 screen = Screen::Size();
    const Rect reported = Screen::SafeArea();
    if (reported.Size() != screen || screen.y / screen.x <= TallRatio)
        return reported;
    const float bottom = BottomShare * screen.y;
    // At 1080 x 2400 this runs from about 100.5 to 2296.5: the 204 pixels are shared between both
    // ends.
    return {{0, bottom}, {screen.x, bottom + screen.y - CutOutPixels}};
}

void AdjustToSafeArea::Load(Fields& fields) {
    fields.Shorthand("align");
    if (const Json align = fields["align"])
        _align = align.AsEnum<SafeAreaAlign>({"Top", "Bottom", "Stretch"});
    fields.Read("canHaveLumoraBanner", _canHaveLumoraBanner);
}

void AdjustToSafeArea::Start() {
    const Rect safe = SafeArea();
    // At 320 dpi the banner takes 200 pixels.
    const float banner = _canHaveLumoraBanner ? Screen::Dpi() / BaseDensity * LumoraBannerSize : 0;
    const float bottom = (safe.Min.y + banner) / Screen::Size().y;
    const float top = safe.Max.y / Screen::Size().y;

    RectTransform& rect = RectTransform::Of(Object());
    // Top and Bottom put both vertical anchors on one edge; Stretch spans the two.
    rect.SetAnchors({rect.AnchorMin().x, _align == SafeAreaAlign::Top ? top : bottom},
                    {rect.AnchorMax().x, _align == SafeAreaAlign::Bottom ? bottom : top});
}

} // namespace Quillmere
