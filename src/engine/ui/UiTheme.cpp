/*
 * Loads the shared look from one asset and resolves style descriptions against it. Both Apply
 * overloads end in ApplyStyles, which follows names, lists and objects down to single fields and
 * writes those over the caller's style, so whatever comes later wins. The constructor resolves the
 * default styles last, since that needs the document.
 */
#include "engine/ui/UiTheme.h"

#include "engine/core/Resources.h"
#include "engine/ui/text/Font.h"

#include <array>

namespace Engine {
namespace {

constexpr std::string_view ThemePath = "UiTheme";

void ReadFields(const Json& json, PlateStyle& style) {
    // A single colour serves for both ends of the face; in a list the top comes first, then the
    // bottom.
    if (const Json face = json["face"]) {
        style.Top = (face.IsArray() ? face.At(0) : face).As<Color>();
        style.Bottom = (face.IsArray() ? face.At(1) : face).As<Color>();
    }
    json.Read("radius", style.Radius);
    json.Read("outline", style.Outline);
    json.Read("outlineColour", style.OutlineColor);
    json.Read("lip", style.Lip);
    json.Read("lipColour", style.LipColor);
    json.Read("shadow", style.Shadow);
    json.Read("shadowColour", style.ShadowColor);
    json.Read("gloss", style.Gloss);
    json.Read("glossLimit", style.GlossLimit);
    json.Read("glossInset", style.GlossInset);
    json.Read("glossTop", style.GlossTop);
    json.Read("glossBottom", style.GlossBottom);
    json.Read("soft", style.Soft);
}

void ReadFields(const Json& json, LabelStyle& style) {
    // Written as a negation so that NaN is refused too.
    if (json.Read("size", style.Format.Size) && !(style.Format.Size > 0))
        json["size"].Fail("a text's size must be above 0");
    json.Read("minSize", style.Format.MinSize);
    json.Read("wrap", style.Format.Wrap);
    json.Read("lineHeight", style.Format.LineHeight);
    if (const Json align = json["align"])
        style.Format.Align = ReadAlignment(align);
    json.Read("colour", style.Face);
    json.Read("outline", style.Outline);
    json.Read("outlineColour", style.OutlineColor);
    json.Read("drop", style.Drop);
}

// An object applies the names under its "style" before its own fields, so the fields win. In
// "button green", what green sets replaces the same fields of button. A missing value changes
// nothing, which ends the recursion for an object without "style".
template <class Style>
void ApplyStyles(const Json& named, const Json& json, Style& style) {
    if (json.IsObject()) {
        ApplyStyles(named, json["style"], style);
        ReadFields(json, style);
    } else if (json.IsArray()) {
        for (const Json& item : json.Items())
            ApplyStyles(named, item, style);
    } else if (json) {
        for (const std::string& name : Split(json.AsText(), ' ')) {
            if (!name.empty() && !named[name])
                json.Fail(fmt::format("there is no style \"{}\"", name));
            ApplyStyles(named, named[name], style);
        }
    }
}

} // namespace

Vector2 ReadAlignment(const Json& json) {
    if (!json.IsString())
        return json.As<Vector2>();
    constexpr std::array<std::string_view, 9> Names{"bottomLeft", "bottom",  "bottomRight", "left",    "center",
                                                    "right",      "topLeft", "top",         "topRight"};
    const std::size_t index = json.AsChoice(Names);
    // The names run in rows of three from the bottom up. "right" has index 5, so column 2 and row
    // 1, which gives (1, 0.5).
    return Vector2(index % 3, index / 3) * 0.5f;
}

UiTheme::UiTheme() : _document(Resources::LoadJson(ThemePath)) {
    if (!_document)
        throw ContentError(fmt::format("The asset \"{}\" is missing", ThemePath));
    std::optional<std::string> font = Resources::ReadFile(_document.Require("font").AsText());
    if (!font)
        _document["font"].Fail("there is no such file");
    _font = std::make_unique<Font>(std::move(*font));
    _document.Read("sprites", _sprites);
    Apply(_document["plates"]["default"], _defaultPlate);
    Apply(_document["labels"]["default"], _defaultLabel);
}

// Defined here, where Font is a complete type, as the unique_ptr needs for deleting it.
UiTheme::~UiTheme() = default;

const UiTheme& UiTheme::Current() {
    return Context::Get<UiTheme>();
}

// The keys are the numbers written out as text. The view points into _sprites, so it must not
// outlive the theme.
std::string_view UiTheme::InlineSprite(int number) const {
    const std::string* path = _sprites.Find(std::to_string(number));
    return path ? std::string_view(*path) : std::string_view();
}

// Plates and labels look names up in separate tables, so one name can mean a different style in
// each.
void UiTheme::Apply(const Json& json, PlateStyle& style) const {
    ApplyStyles(_document["plates"], json, style);
}

void UiTheme::Apply(const Json& json, LabelStyle& style) const {
    ApplyStyles(_document["labels"], json, style);
}

} // namespace Engine
