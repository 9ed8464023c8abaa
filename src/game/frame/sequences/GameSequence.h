#pragma once

#include "engine/scene/GameObject.h"
#include "game/frame/IBattleController.h"

#include <memory>
#include <span>

namespace Quillmere {

// What the elements of a sequence leave for the later ones.
struct SequenceContext {
    // The root of the loaded level.
    Handle<GameObject> LevelGameObject;
    std::unique_ptr<IBattleController> BattleController;
};

// Steps that run one after another: those that set a battle up, or that follow its end. An element is a function. It
// has finished when it returns, unless it has suspended the sequence. One that throws stops the sequence, and the
// player is shown why: a battle must not run on a level that is only half there.
class GameSequence final : public Tracked {
public:
    using Element = void (*)(GameSequence&);
    using Elements = std::span<const Element>;

    // The elements must outlive it.
    GameSequence(Elements elements, Delegate<SequenceContext&> finished)
        : _elements(elements), _finished(std::move(finished)) {}

    SequenceContext Context;

    void Start();
    // For an element that is not done when it returns. The next one starts inside its call of `Resume`.
    void Suspend() { _suspended = true; }
    void Resume();

private:
    void Advance();

    Elements _elements;
    Delegate<SequenceContext&> _finished;
    std::size_t _nextElement = 0;
    bool _suspended = false;
};

} // namespace Quillmere
