/*
 * Builds scene objects from JSON templates and checks the resulting trees, their references and
 * the errors that broken templates give. The fixture registers one component and one template
 * asset in its constructor, because Make looks both up by name. The tests then add assets of their
 * own and compare what Make returns with what the JSON asked for.
 */
#include "engine/scene/Template.h"

#include "engine/scene/BoxCollider.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "support/RuntimeTest.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;

struct Aim : Component {
    void Load(Fields& fields) override {
        // Lets "Aim": "Top" stand for {"target": "Top"}.
        fields.Shorthand("target");
        fields.Read("target", Target);
    }
    Handle<BoxCollider> Target;
};

class TemplateTest : public Testing::RuntimeTest {
protected:
    TemplateTest() {
        ComponentTypes::Add<Aim>("Aim");
        AddAsset("Test/Post", R"({"params": {"size": 1}, "Aim": "Top", "children": [
            {"name": "Flag"}, {"name": "Top", "BoxCollider": {"size": "$size", "trigger": true}}]})");
    }
};

TEST_F(TemplateTest, ExtendingOverridesOnlyWhatItNames) {
    // Null removes Flag and index 0 puts Foot first, so two children less one plus one leave Foot
    // and Top. Size and trigger are not named here and come through from Test/Post.
    AddAsset("Test/TallPost", R"({"template": "Test/Post", "children": [{"name": "Foot", "index": 0}],
        "change": {"Flag": null, "Top": {"at": [0, 3, 0], "BoxCollider": {"center": 2}}}})");

    const GameObject& post = Make(R"({"children": [{"template": "Test/TallPost", "with": {"size": 5}}]})").Child(0);

    EXPECT_EQ(post.Name(), "TallPost");
    ASSERT_EQ(post.ChildCount(), 2);
    EXPECT_EQ(post.Child(0).Name(), "Foot");
    const auto& box = post.Child(1).RequireComponent<BoxCollider>();
    EXPECT_EQ(box.Object().LocalPosition(), Vector3(0, 3, 0));
    EXPECT_EQ(box.Center, Vector3(2));
    EXPECT_EQ(box.Size, Vector3(5));
    EXPECT_TRUE(box.IsTrigger);
    // Extending must not write into the base: its prototype keeps both children and a center of
    // zero.
    EXPECT_EQ(Template::Require("Test/Post").Prototype().ChildCount(), 2);
    EXPECT_EQ(Template::Require("Test/Post").Prototype().RequireComponent<Aim>().Target->Center, Vector3(0));
}

TEST_F(TemplateTest, ReferencesPointIntoTheirOwnCopy) {
    GameObject& fence = Make(R"({"children": [{"template": "Test/Post"}, {"template": "Test/Post"}]})");
    // A live object is copied here, not the asset. A reference copied as it stands would still
    // lead into the first post.
    Template::Duplicate(fence.Child(0), &fence);

    ASSERT_EQ(fence.ChildCount(), 3);
    for (const auto& post : fence.Children())
        EXPECT_EQ(post->RequireComponent<Aim>().Target->Object().Parent(), post.get());
}

TEST_F(TemplateTest, ABrokenOneIsReportedWithItsFileAndPlace) {
    AddAsset("Test/Hen", R"({"children": [{"template": "Test/Egg"}]})");
    AddAsset("Test/Egg", R"({"template": "Test/Hen"})");
    // MadeN counts the calls of Make, so a row added in the middle shifts the names after it. Rows
    // four and six name Egg and Post, where the wrong text stands. In row one the stray brace is
    // the 14th character of the second line.
    const struct {
        const char* Json;
        const char* Place;
        const char* Problem;
    } cases[] = {
        {"{\n\"children\": [}", "Test/Made1.json", "line 2, column 14"},
        {R"({"children": [{}, {"Wings": {}}]})", "Test/Made2.json at /children/1/Wings", "unknown component"},
        {R"({"children": [{"template": "Test/None"}]})", "Test/Made3.json at /children/0/template", "Test/None"},
        {R"({"template": "Test/Hen"})", "Test/Egg.json at /template", "Test/Hen > Test/Egg > Test/Hen"},
        {R"({"BoxCollider": {"sise": 1}})", "Test/Made5.json at /BoxCollider/sise", "no field"},
        {R"({"template": "Test/Post", "with": {"size": "big"}})", "Test/Post.json at /children/1/Box", "3 numbers"},
        {R"({"template": "Test/Post", "with": {"hue": 1}})", "Test/Made7.json at /template", "no parameter \"hue\""},
        {R"({"Aim": "Nobody"})", "Test/Made8.json at /Aim", "no object is named"},
        {R"({"template": "../assets/Palette"})", "Test/Made9.json at /template", "there is no template"},
    };
    for (const auto& broken : cases) {
        std::string message;
        try {
            Make(broken.Json);
        } catch (const ContentError& error) {
            message = error.what();
        }
        EXPECT_THAT(message, AllOf(HasSubstr(broken.Place), HasSubstr(broken.Problem)));
    }
    // A build that throws must leave no half-made object in the scene.
    EXPECT_EQ(Scene::Current().Root().ChildCount(), 0);
}

} // namespace
} // namespace Engine
