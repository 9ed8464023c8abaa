/*
 * Checks how rich text is read into letters and how a label lays them out, shrinks them and
 * reports what can be seen. The parser is called directly with a string and a base size; the rest
 * goes through labels shown on the canvas. A label's layout is asked for again after each change
 * of text or size, since an earlier result describes the earlier state.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/graphics/Label.h"

using namespace Engine;

namespace {

using TextTest = Testing::UiTest;

// Sprites as '@', and whatever is not ASCII as '?'.
std::string Spell(const std::vector<RichLetter>& letters) {
    std::string text;
    for (const RichLetter& letter : letters)
        text += letter.Sprite >= 0 ? '@' : letter.Letter < 128 ? static_cast<char>(letter.Letter) : '?';
    return text;
}

TEST_F(TextTest, TagsAreReadAndWhatIsNoTagStaysText) {
    // A tag with an unknown name or a bad value stays in the text letter by letter, and a closing
    // tag without an opening one vanishes. The last row ends in a character that is cut off, which
    // counts as one letter.
    const std::pair<std::string, std::string> cases[] = {
        {"<sprite=2><color=red> 30", "@ 30"},
        {R"(1 <color=#A5E046><font="MainSDF" material="MainSDF 22">2 </font>)", "1 2 "},
        {"</color></size>a", "a"},
        {"a < b <sprite=x> <color=nosuch> <size=0> <", "a < b <sprite=x> <color=nosuch> <size=0> <"},
        {"\xC3\x97 \xE2\x80\x94 \xE2\x80", "? ? ?"}};
    std::vector<RichLetter> letters;
    for (const auto& [text, spelt] : cases) {
        // The same vector is used for each case, so the parser has to replace what it holds.
        ParseRichText(text, 40, letters);
        EXPECT_EQ(Spell(letters), spelt);
    }

    ParseRichText("a<color=red><size=20>b<color=#00FF00><size=200%>c</color><size=+20>d", 40, letters);
    ASSERT_EQ(Spell(letters), "abcd");
    // Scales are relative to the base of 40: 20 gives 0.5, 200% gives 2 and +20 gives 60 / 40 =
    // 1.5. The closing color tag goes back to red, the color before, and not to none.
    const std::pair<std::optional<Color>, float> expected[] = {
        {std::nullopt, 1}, {Color::Parse("red"), 0.5f}, {Color{0, 1, 0}, 2}, {Color::Parse("red"), 1.5f}};
    for (std::size_t i = 0; i < letters.size(); ++i)
        EXPECT_EQ(std::pair(letters[i].Tint, letters[i].Scale), expected[i]) << i;
}

TEST_F(TextTest, ATextWrapsThenShrinksThenOverflows) {
    Label& label = Show(R"({"Rect": [300, 110], "Label": {"wrap": true}})").RequireComponent<Label>();
    const auto set = [&](std::string_view text) -> const TextLayout& {
        label.SetText(text);
        return label.Layout();
    };
    EXPECT_EQ(set("Short").LineCount(), 1);
    EXPECT_EQ(set("a\n\nb").LineCount(), 3);
    EXPECT_EQ(set("Merge your warriors").LineCount(), 2);
    EXPECT_EQ(label.Layout().Size(), 46);

    // At the full size of 46 this text does not fit into 300 x 110, so it is made smaller until it
    // does.
    EXPECT_LT(set("Merge your warriors to win it").Size(), 46);
    EXPECT_LE(label.Layout().Extent().x, 300.5f);
    EXPECT_FALSE(label.Overflows());

    // One word cannot be wrapped, so it shrinks to the smallest size, 28, and still sticks out.
    // Widening the rect alone must bring a new layout, without a new text.
    EXPECT_EQ(set("Unbreakablyverylongindeedword").Size(), 28);
    EXPECT_TRUE(label.Overflows());
    label.Transform().SetSize({900, 110});
    EXPECT_FALSE(label.Overflows());
}

TEST_F(TextTest, ALabelIsVisibleOnlyOnScreenInsideItsMasksAndNotFadedOut) {
    // The mask reaches 200 from the middle and Outside begins at 300 - 30 = 270, so nothing of it
    // is left.
    Show(R"({"name": "Window", "Rect": [400, 400], "Mask": {}, "CanvasGroup": {}, "children": [
        {"name": "Inside", "Rect": [200, 60], "Label": "a"}, {"name": "Blank", "Label": ""},
        {"name": "Outside", "Rect": [0, 300, 200, 60], "Label": "b"}]})");
    EXPECT_TRUE(Get<Label>("Inside").IsVisible());
    EXPECT_FALSE(Get<Label>("Outside").IsVisible());
    EXPECT_FALSE(Get<Label>("Blank").IsVisible());

    Get<CanvasGroup>("Window").Alpha = 0;
    EXPECT_FALSE(Get<Label>("Inside").IsVisible());
    Get<CanvasGroup>("Window").Alpha = 1;
    // The window's left edge is now at 540 + 900 - 200 = 1240, beyond the screen's 1080.
    Named("Window").SetLocalPosition({900, 0, 0});
    EXPECT_FALSE(Get<Label>("Inside").IsVisible());
}

TEST_F(TextTest, ATextLiesWhereItsAlignmentAndPaddingPutItAndOnlyMasksCutIt) {
    Show(R"({"name": "Window", "Rect": [400, 400], "Mask": {}, "children": [
        {"name": "Left", "Rect": [300, 100], "Label": {"text": "Gold", "align": "left", "padding": 20}},
        {"name": "Right", "Rect": [300, 100], "Label": {"text": "Gold", "align": "right"}},
        {"name": "Cut", "Rect": [0, 200, 300, 100], "Label": "Gold"}]})");
    const auto text = [&](std::string_view name) {
        const Label& label = Get<Label>(name);
        return Ui::UnmaskedRect(label.Object(), label.TextRect()).value();
    };
    const Rect left = text("Left");
    const Rect right = text("Right");
    EXPECT_NEAR(left.Min.x, 540 - 150 + 20, 1);
    EXPECT_NEAR(right.Max.x, 540 + 150, 1);
    // Same text and size, so alignment and padding may move it but not change its width.
    EXPECT_NEAR(left.Width(), right.Width(), 0.01f);
    EXPECT_GT(left.Width(), 46);
    EXPECT_LT(left.Height(), 46);
    EXPECT_NEAR(left.Center().y, 960, 10);
    // The middle of Cut lies on the upper edge of the mask, which cuts the text at exactly that
    // height.
    EXPECT_NEAR(text("Cut").Max.y, 960 + 200, 0.01f);

    Named("Window").SetLocalPosition({500, 0, 0});
    // The text ends at 1190, past the screen's edge at 1080. UnmaskedRect is cut by masks alone,
    // VisibleRect by the screen as well.
    EXPECT_NEAR(text("Right").Max.x, 540 + 500 + 150, 1);
    EXPECT_EQ(Ui::VisibleRect(Named("Right"))->Max.x, 1080);
}

} // namespace
