/*
 * Sets up the engine's modules from an environment, advances them frame by frame and takes the
 * scene down again. Modules are reached through the context that the runtime owns, so scene
 * objects have to go before it does. The order of calls within Step is what lets each stage see
 * the results of the earlier ones in the same frame.
 */
#include "engine/runtime/Runtime.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Lean.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Tween.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/input/Input.h"
#include "engine/render/Lighting.h"
#include "engine/render/Model.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Ui.h"

namespace Engine {
namespace {

void RegisterComponents() {
    ComponentTypes::Add<Camera>("Camera");
    ComponentTypes::Add<BoxCollider>("BoxCollider");
    ComponentTypes::Add<Model>("Model");
    ComponentTypes::Add<Lighting>("Lighting");
    ComponentTypes::Add<Animator>("Animator");
    ComponentTypes::Add<Lean>("Lean");
    ComponentTypes::Add<ParticleSystem>("ParticleSystem");
    Ui::RegisterComponents();
}

} // namespace

Runtime::Runtime(const Environment& environment) {
    // The sink comes first, so that what the later steps log has somewhere to go.
    Log::AddSink(environment.LogSink);
    Time::SetClock(environment.Clock);
    Random::Seed(environment.Seed);
    Screen::SetMetrics(environment.Display);
    Context::Install<Platform>(environment.Machine);
    Storage::Open(environment.Machine.DataFolder);
    for (const auto& folder : environment.AssetFolders)
        Resources::Mount(folder);
    for (const auto& [file, content] : environment.AssetOverrides)
        Resources::Override(file, content);
    RegisterComponents();
}

// Members are destroyed after this body, so the context still exists while the scene is cleared.
Runtime::~Runtime() {
    ClearScene();
}

void Runtime::Step(float unscaledSeconds) {
    Scene& scene = Scene::Current();
    Routines& routines = Context::Get<Routines>();

    // The clock moves and finished loads are taken in before input and Update, which can then use
    // them in this frame.
    Time::BeginFrame(unscaledSeconds);
    Resources::CompleteAsyncLoads();
    scene.CompleteLoad();

    Input::BeginFrame();
    Ui::HandleInput();

    scene.Update();

    // Routines, tweens and animators run between the two updates, so LateUpdate sees what they
    // moved in this frame.
    routines.Update();
    Context::Get<Tweens>().Update();
    Animator::UpdateAll();

    scene.LateUpdate();

    routines.EndFrame();
    Ui::ForceLayout();
    // Retired objects are freed only after the updates and the layout, which may still refer to
    // them.
    FreeRetired();
    Storage::Current().Commit();
}

void Runtime::SetPaused(bool paused) {
    // The exchange gives the former state, so pausing twice reports once.
    if (std::exchange(_paused, paused) == paused)
        return;
    if (paused)
        Input::CancelPresses();
    Scene::Current().ReportPause(paused);
    // Flushing after the report includes what components store on hearing of the pause.
    if (paused)
        Storage::Current().Flush();
}

void Runtime::Quit() {
    // This comes before the clearing, so what objects store while being destroyed is not part of
    // it.
    Storage::Current().Flush();
    ClearScene();
}

void Runtime::ClearScene() {
    Scene::Current().Root().DestroyChildren();
    Context::Get<Routines>().Clear();
    FreeRetired();
}

} // namespace Engine
