#pragma once

#include "engine/scene/Component.h"
#include "game/frame/sequences/GameSequence.h"

#include <memory>
#include <span>

namespace Quillmere {

class Service;

// The root of a scene that is played. It builds the scene's services, runs the sequence that sets a battle up, starts
// that battle, and runs another sequence when it is won or lost. In every frame it updates the services. It must be the
// first object of its scene, so that it starts before all others and ends before them.
class LevelController : public Component {
public:
    void Start() final;
    void Update() final;
    void OnDestroy() final;
    void OnApplicationPause(bool paused) final;

protected:
    virtual GameSequence::Elements GetInitGameSequence() const = 0;
    virtual GameSequence::Elements GetWinSequence() const = 0;
    virtual GameSequence::Elements GetLoseSequence() const = 0;

    // The base registers the core services.
    virtual void InitServices();
    virtual void InitData() {}
    virtual void DeInitData() {}
    virtual void InitUiMapping() {}
    // Only while the services exist. The base tells everybody who listens.
    virtual void OnPauseChanged(bool paused);

private:
    // Replaces the sequence that is running, if any.
    void RunSequence(GameSequence::Elements elements, Delegate<SequenceContext&> finished = {});
    void OnBattleReady(SequenceContext& context);

    Service* _service = nullptr;
    std::unique_ptr<GameSequence> _sequence;
    std::unique_ptr<IBattleController> _battleController;
};

} // namespace Quillmere
