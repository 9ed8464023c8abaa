#pragma once

#include "game/ui/framework/Binds.h"

#include <string>

namespace Quillmere {

// Changes the scene behind a fade: it darkens the screen, has the scene loaded, and clears the screen again.
class SceneLoader final : public Component {
public:
    // The callback runs when the new scene's objects are awake. Each call starts a change of its own.
    static void Load(std::string sceneName, float fadeTime, Delegate<> onLoadedCallback = {});
    // From `Load` until the screen is clear again.
    static bool IsActive();

    void Load(Fields& fields) override;
    void Update() override;
    void OnDestroy() override { _seat.Leave(); }

private:
    enum class Phase { Idle, Leaving, LoadingScene, SkippingFrame, Entering };

    void FadeToScene(std::string sceneName, float fadeTime, Delegate<> onLoadedCallback);
    void Fade();
    void SetDarkness(float alpha);
    void OnLevelFinishedLoading();

    ImageBind _fadeImage;
    Phase _phase = Phase::Idle;
    std::string _sceneName;
    float _fadeTime = 0;
    float _transitionTime = 0;
    Delegate<> _onLoadedCallback;
    Roster<SceneLoader>::Seat _seat;
};

} // namespace Quillmere
