/*
 * Plays small scenes frame by frame and checks component steps, object lifetimes, loading, poses,
 * rays and routines. Components and routines append to one shared text as they run. A test moves
 * time on with Step or Wait and then takes the text, which empties it, so each expectation covers
 * only what happened since the one before. Handles show which objects have ended, and errors
 * raised inside a frame are collected instead of reaching the test.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Routine.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/Camera.h"
#include "support/RuntimeTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Writes down the steps that it is given.
struct Diary : Component {
    explicit Diary(std::string& pages) : Pages(pages) {}
    void Awake() override { Pages += "awake "; }
    void OnEnable() override { Pages += "enable "; }
    void Start() override { Pages += "start "; }
    void Update() override { Pages += "update "; }
    void OnDisable() override { Pages += "disable "; }
    void OnDestroy() override { Pages += "destroy "; }
    void OnApplicationPause(bool paused) override { Pages += paused ? "pause " : "resume "; }
    std::string& Pages;
};

// The action receives the component itself, so it can reach the object that it sits on.
struct EachFrame : Component {
    explicit EachFrame(std::function<void(EachFrame&)> action) : Action(std::move(action)) {}
    void Update() override { Action(*this); }
    std::function<void(EachFrame&)> Action;
};

struct Pages {
    std::string Take() { return std::exchange(Text, ""); }
    std::string Text;
};

// Pages comes first among the bases, so the text is built before the runtime and destroyed after
// it. Components that end only with the runtime can still write to it.
class SceneTest : protected Pages, public Testing::RuntimeTest {};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 0.01f) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(SceneTest, ComponentsGetTheirStepsInOrder) {
    GameObject& parent = GameObject::Create("Parent");
    // Made inactive before the child gets its component, so that even the first step, awake, is
    // held back.
    parent.SetActive(false);
    GameObject::Create("Child", &parent).AddComponent<Diary>(Text);
    Step();
    EXPECT_EQ(Take(), "");

    parent.SetActive(true);
    // Awake and enable happen inside the call. Start waits for the next frame and comes right
    // before the first update.
    EXPECT_EQ(Take(), "awake enable ");
    Step(2);
    EXPECT_EQ(Take(), "start update update ");

    // Only a change is passed on: the first false and both repeats are ignored.
    for (const bool paused : {false, true, true, false, false})
        Running.SetPaused(paused);
    EXPECT_EQ(Take(), "pause resume ");

    parent.SetActive(false);
    Step();
    parent.SetActive(true);
    Step();
    parent.Destroy();
    Step();
    // The frame spent inactive adds nothing. Coming back gives enable and update, but neither
    // awake nor start again.
    EXPECT_EQ(Take(), "disable enable update disable destroy ");
}

TEST_F(SceneTest, AComponentCanDestroyItsOwnParentAndFinishItsStep) {
    const Handle<GameObject> parent = GameObject::Create("Parent");
    const Handle<GameObject> child = GameObject::Create("Child", parent.Get());
    const Handle<EachFrame> component = child->AddComponent<EachFrame>([&](EachFrame& self) {
        // This destroys the object whose update is still running. Searches miss the component from
        // here on, but the action can still use it and its object until it returns.
        parent->Destroy();
        EXPECT_EQ(Scene::Current().Find<EachFrame>(), nullptr);
        Text += self.Object().Name();
        // A child made under an object that has ended counts as ended itself, so its handle is
        // empty at once.
        EXPECT_FALSE(Handle<GameObject>(GameObject::Create("Late", &self.Object())));
    });

    Step(2);

    // One entry after two frames shows that the update was not called again.
    EXPECT_EQ(Take(), "Child");
    EXPECT_FALSE(parent || child || component);
}

TEST_F(SceneTest, AnObjectMadeAgainInTheFrameOfItsEndIsANewOne) {
    GameObject& first = GameObject::Create("Popup");
    const Handle<GameObject> old = first;
    const Handle<Diary> oldDiary = first.AddComponent<Diary>(Text);
    Step();
    first.Destroy();
    GameObject& second = GameObject::Create("Popup");
    second.AddComponent<Diary>(Text);

    // Handles are empty as soon as Destroy is called, although the object can still be read
    // through a plain reference, as its name shows below.
    EXPECT_FALSE(old || oldDiary);
    EXPECT_FALSE(old == &second);
    // The search by name has to pass over the ended object, which had the same name and came
    // first.
    EXPECT_EQ(Scene::Current().Root().FindChild("Popup"), &second);
    EXPECT_EQ(first.Name(), "Popup");
    Step();
    // The old diary closes before the new one opens.
    EXPECT_EQ(Take(), "awake enable start update disable destroy awake enable start update ");
    EXPECT_EQ(Scene::Current().Find<Diary>(), second.GetComponent<Diary>());
}

TEST_F(SceneTest, AFailingComponentIsLoggedAndTheFrameGoesOn) {
    GameObject& object = GameObject::Create("Tent");
    auto& failing = object.AddComponent<EachFrame>([](EachFrame& self) { self.Object().RequireComponent<Camera>(); });
    object.AddComponent<Diary>(Text);

    Step();
    // Only this component goes; the diary on the same object keeps its updates. The second frame
    // must bring no second error.
    failing.Destroy();
    EXPECT_EQ(object.GetComponent<EachFrame>(), nullptr);
    Step();

    EXPECT_EQ(Take(), "awake enable start update update ");
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("\"Tent\" has no Engine::Camera")));
}

TEST_F(SceneTest, LoadingReplacesAllButTheSurvivors) {
    AddAsset("Scenes/Next", R"({"children": [{"name": "First"}, {"name": "Second"}]})");
    const Handle<GameObject> old = GameObject::Create("Old");
    const Handle<GameObject> survivor = GameObject::Create("Survivor");
    Scene& scene = Scene::Current();
    scene.KeepAcrossLoads(*survivor);
    // The handler is tied to the survivor, so it is still there when the new scene reports its
    // name.
    scene.Loaded += {*survivor, [&](const std::string& name) { Text += name; }};

    scene.Load("Next");
    // Load only places the request, and the old objects live until the next frame.
    EXPECT_TRUE(old);
    Step();

    EXPECT_FALSE(old);
    EXPECT_EQ(Take(), "Next");
    // The survivor keeps its place ahead of the two new objects, which puts the second of them at
    // index 2.
    ASSERT_EQ(scene.Root().ChildCount(), 3);
    EXPECT_EQ(scene.Root().Child(2).Name(), "Second");
}

TEST_F(SceneTest, PosesFollowTheirParents) {
    GameObject& parent = Make(R"({"at": [10, 0, 0], "turn": [0, 90, 0], "scale": 2, "children": [{"at": [0, 0, 1]}]})");
    GameObject& child = parent.Child(0);
    // One unit along the child's z is doubled by the scale and turned onto x: 10 + 2 = 12.
    ExpectNear(child.Position(), {12, 0, 0});

    parent.SetLocalPosition({0, 5, 0});
    ExpectNear(child.Position(), {2, 5, 0});

    // What came from the parent becomes the child's own, so the local values now equal the world
    // values, including the scale of 2.
    child.SetParent(nullptr, Keep::WorldPose);
    ExpectNear(child.LocalPosition(), {2, 5, 0});
    ExpectNear(child.LocalScale(), {2, 2, 2});
    ExpectNear(child.Forward(), {1, 0, 0});
    // Angles come back between 0 and 360, so 200 does not return as -160.
    ExpectNear(EulerAngles(Euler({50, 200, 30})), {50, 200, 30});
}

TEST_F(SceneTest, ARayThroughAProjectedPointHitsTheBoxesOnItsWayNearestFirst) {
    const auto& camera = *Make(R"({"at": [0, 10, -10], "turn": [45, 0, 0], "Camera": {}})").GetComponent<Camera>();
    // The box reaches from height -2 to 0, so its top is the plane on which the ray is aimed.
    // Being a trigger does not hide it from rays.
    auto& ground = *Make(R"({"layer": 3, "BoxCollider": {"center": [0, -1, 0], "size": [20, 2, 20], "trigger": true}})")
                        .GetComponent<BoxCollider>();
    auto& crate = *Make(R"({"at": [2, 0, 1], "turn": [0, 30, 0], "BoxCollider": {}})").GetComponent<BoxCollider>();
    const Vector3 screen = camera.WorldToScreenPoint({2, 0, 1});
    // The point lies to the right of the view axis and beyond the spot where that axis meets the
    // ground, hence right of and above the middle.
    EXPECT_GT(screen.x, Screen::Width() / 2);
    EXPECT_GT(screen.y, Screen::Height() / 2);
    const Ray ray = camera.ScreenPointToRay(screen);

    std::array<RaycastHit, 4> buffer;
    // The hits are written into the caller's buffer, and the result covers only the two places
    // that were filled.
    const auto hits = RaycastAll(ray, buffer, 100);
    ASSERT_EQ(hits.size(), 2u);
    // The crate is centred on the target, so the ray enters it before it gets to the ground at the
    // target itself.
    EXPECT_EQ(hits[0].Collider, &crate);
    ExpectNear(hits[1].Point, {2, 0, 1});

    EXPECT_EQ(Raycast(ray, 100)->Collider, &crate);
    EXPECT_EQ(Raycast(ray, 100, LayerMasks::Level)->Collider, &ground);
    // The target is 15 units from the camera, far beyond this reach.
    EXPECT_FALSE(Raycast(ray, 5));
    crate.SetEnabled(false);
    EXPECT_EQ(Raycast(ray, 100)->Collider, &ground);
}

Routine Count(std::string& text, GameObject* endsAtTwo) {
    text += "1";
    co_await NextFrame();
    text += "2";
    // When this ends the routine's own owner, the code still runs on to the next wait but is never
    // resumed from there.
    if (endsAtTwo)
        endsAtTwo->Destroy();
    co_await WaitSeconds(0.5f);
    text += "3";
}

Routine CountThenFail(std::string& text, GameObject* endsAtTwo) {
    // The inner routine runs to its end, waits included, before this one goes on.
    co_await Count(text, endsAtTwo);
    co_await EndOfFrame();
    text += "4";
    throw std::runtime_error("broken");
}

TEST_F(SceneTest, ARoutineWaitsAndItsFailureIsLogged) {
    StartRoutine(GameObject::Create("Owner"), CountThenFail(Text, nullptr));
    // The part before the first wait runs inside StartRoutine, without any frame.
    EXPECT_EQ(Take(), "1");
    Wait(0.4f);
    // The half second begins only in the frame that writes 2, so it is not over after 0.4 seconds.
    EXPECT_EQ(Take(), "2");
    Wait(0.2f);
    EXPECT_EQ(Take(), "34");
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("broken")));
}

TEST_F(SceneTest, ARoutineEndsSilentlyWithItsOwner) {
    GameObject& owner = GameObject::Create("Owner");
    StartRoutine(owner, CountThenFail(Text, &owner));
    Wait(1);
    // The routine stops at its wait, so it never gets to the exception that would be logged.
    EXPECT_EQ(Take(), "12");
}

// Starts a routine of its heir as it ends.
struct Bequest {
    std::string& Text;
    GameObject& Heir;
    // Runs while the routine that holds it is being taken down.
    ~Bequest() { StartRoutine(Heir, Count(Text, nullptr)); }
};

Routine WaitForEver(std::string& text, GameObject& heir) {
    // A local of a routine lives as long as the routine does. The loop below has no end, so the
    // destructor runs only when the routine is ended from outside.
    const Bequest bequest{text, heir};
    while (true)
        co_await NextFrame();
}

TEST_F(SceneTest, ARoutineThatEndsWithItsOwnerMayStartOthersAsItGoes) {
    GameObject& owner = GameObject::Create("Owner");
    GameObject& heir = GameObject::Create("Heir");
    // With several routines, new ones are started while others of the same owner still have to be
    // ended.
    for (int i = 0; i < 3; ++i)
        StartRoutine(owner, WaitForEver(Text, heir));
    Step();
    owner.Destroy();
    Step();
    // Each of the three heirs has run up to its first wait.
    EXPECT_EQ(Take(), "111");
    Wait(1);
    EXPECT_EQ(Take(), "222333");
}

} // namespace
} // namespace Engine
