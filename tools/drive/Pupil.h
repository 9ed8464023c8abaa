#pragma once

#include "drive/Session.h"

namespace Drive {

// Does what a tutorial shows, and knows nothing about any particular one: it taps where a finger taps, drags the way a
// finger swipes, and in a popup presses the button that the tutorial leaves it. Free play in between is the caller's:
//
//     while (!isOver())
//         if (!pupil.Obey())
//             MakeOwnMove();
class Pupil {
public:
    explicit Pupil(Session& session) : _session(session) {}

    // Makes one move, or waits a moment while the game is locked without a hint. False, with no frame stepped, when
    // the player is free.
    bool Obey();

private:
    bool AnswerPopup();
    void FollowSwipe();

    Session& _session;
};

} // namespace Drive
