#pragma once

#include "game/tutorial/BaseTutorial.h"

namespace Quillmere {

// Keeps the library shut until a captured building produces, then leads the player there and through the first upgrade
// of the tent's card. What that upgrade costs is a gift.
class LibraryUpgradeTutorial final : public BaseTutorial {
public:
    LibraryUpgradeTutorial();

private:
    bool CanFinish(World& world) override;
};

} // namespace Quillmere
