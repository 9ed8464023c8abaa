#pragma once

#include "game/tutorial/BaseTutorial.h"

// The princess. Each step shows one cell, and ends at the next touch on the field or by itself after a while.
namespace Quillmere {

// Shows the cage in which she waits.
class BafferAppearTutorial final : public BaseTutorial {
public:
    BafferAppearTutorial();

private:
    bool CanStart(World& world) override;
};

// Shows her once she is free, and says what she does.
class BafferUseTutorial final : public BaseTutorial {
public:
    BafferUseTutorial();

private:
    bool CanStart(World& world) override;
};

} // namespace Quillmere
