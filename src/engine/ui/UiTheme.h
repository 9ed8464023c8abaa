#pragma once

#include "engine/core/Color.h"
#include "engine/core/Json.h"
#include "engine/ui/text/TextLayout.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Font;

// The layers of a plate, in canvas units. The default is a plain white rectangle.
struct PlateStyle {
    Color Top;
    Color Bottom;
    float Radius = 0;
    float Outline = 0;
    Color OutlineColor;
    float Lip = 0; // the thickness that shows under the face
    Color LipColor;
    float Shadow = 0; // how far it falls
    Color ShadowColor;
    float Gloss = 0; // the share of the face's height that it covers
    float GlossLimit = 0;
    float GlossInset = 0;
    Color GlossTop;
    Color GlossBottom;
    float Soft = 0; // makes it a glow, which fades out over this distance and has no other layers
};

struct LabelStyle {
    TextFormat Format;
    Color Face;
    float Outline = 0; // in ems
    float Drop = 0;    // how much lower the outline is repeated, in ems
    Color OutlineColor;
};

// Reads "topLeft", "center", "right" and so on, or a pair of shares counted from the bottom left.
Vector2 ReadAlignment(const Json& json);

// The look that all screens share, from the asset "UiTheme": the font, the inline sprites, and the named styles of
// plates and labels. A style sets only some fields, so that styles combine: "button green" is a shape and a colour.
class UiTheme {
public:
    UiTheme();
    ~UiTheme();

    static const UiTheme& Current();

    const Font& GetFont() const { return *_font; }
    // Empty for a number that has no sprite.
    std::string_view InlineSprite(int number) const;

    const PlateStyle& DefaultPlate() const { return _defaultPlate; }
    const LabelStyle& DefaultLabel() const { return _defaultLabel; }

    // Takes style names (separated by blanks, or a list), or an object with names as its "style" and single fields.
    void Apply(const Json& json, PlateStyle& style) const;
    void Apply(const Json& json, LabelStyle& style) const;

private:
    Json _document;
    std::unique_ptr<Font> _font;
    OrderedMap<std::string, std::string> _sprites;
    PlateStyle _defaultPlate;
    LabelStyle _defaultLabel;
};

} // namespace Engine
