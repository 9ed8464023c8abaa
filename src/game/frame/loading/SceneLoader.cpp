/*
 * Fades the screen to near black, loads a scene and fades back, driven by a phase that `Update`
 * reads on each frame. The static `Load` makes a loader from its prefab, and that object survives
 * the scene change, so one instance carries the fade, the callback and its place in the roster
 * from start to end. It destroys itself when the second fade is over.
 */
#include "game/frame/loading/SceneLoader.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace Quillmere {
namespace {

// A slow frame, such as the one that loads the scene, must not swallow the fade.
constexpr float LongestStep = 0.035f;
constexpr Color Dark{0.05f, 0.05f, 0.05f};

} // namespace

void SceneLoader::Load(std::string sceneName, float fadeTime, Delegate<> onLoadedCallback) {
    auto& loader = Template::Require("Prefabs/Loading/SceneLoader").Instantiate().RequireComponent<SceneLoader>();
    loader.FadeToScene(std::move(sceneName), fadeTime, std::move(onLoadedCallback));
}

bool SceneLoader::IsActive() {
    return Context::Get<Roster<SceneLoader>>().Count() > 0;
}

void SceneLoader::Load(Fields& fields) {
    if (!_fadeImage.Init(fields.Resolve(fields.Require("_fadeImage"))))
        fields.Fail("_fadeImage must name an image");
}

void SceneLoader::FadeToScene(std::string sceneName, float fadeTime, Delegate<> onLoadedCallback) {
    _sceneName = std::move(sceneName);
    _fadeTime = fadeTime;
    _onLoadedCallback = std::move(onLoadedCallback);
    _phase = Phase::Leaving;
    SetDarkness(0);
    // Without this the loader would go down with the old scene, and the new one would not be faded
    // in.
    Scene::Current().KeepAcrossLoads(Object());
    Context::Get<Roster<SceneLoader>>().Join(*this, _seat);
}

void SceneLoader::Update() {
    if (_phase == Phase::SkippingFrame)
        _phase = Phase::Entering;
    else if (_phase == Phase::Leaving || _phase == Phase::Entering)
        Fade();
}

void SceneLoader::Fade() {
    // With the step capped at 0.035, a fade of 0.5 seconds takes at least 15 updates, however slow
    // they are.
    _transitionTime += std::min(Time::UnscaledDelta(), LongestStep);
    const bool isOver = _transitionTime >= _fadeTime;
    const float progress = isOver ? 1 : Share(_transitionTime, _fadeTime);
    SetDarkness(_phase == Phase::Leaving ? progress : 1 - progress);
    if (!isOver)
        return;
    if (_phase == Phase::Entering)
        return Object().Destroy();

    // Phase and handler are in place before the load is asked for, so that even a load that ends
    // inside the call is noticed.
    _phase = Phase::LoadingScene;
    Scene::Current().Loaded += {this, &SceneLoader::OnLevelFinishedLoading};
    Scene::Current().Load(_sceneName);
}

void SceneLoader::SetDarkness(float alpha) {
    _fadeImage.SetColor(Dark.WithAlpha(alpha));
}

void SceneLoader::OnLevelFinishedLoading() {
    Scene::Current().Loaded -= {this, &SceneLoader::OnLevelFinishedLoading};
    _phase = Phase::SkippingFrame;
    // The same timer serves the second fade, so it starts again from 0.
    _transitionTime = 0;
    std::exchange(_onLoadedCallback, {})();
}

} // namespace Quillmere
