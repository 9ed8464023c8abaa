#pragma once

#include "game/tutorial/BaseTutorial.h"

// The rest of the first level. Each of the three gives back one thing that the very first tutorial has stopped.
namespace Quillmere {

// Starts the tent's income.
class UpgradeTentTutorial final : public BaseTutorial {
public:
    UpgradeTentTutorial();

private:
    bool CanStart(World& world) override;
    bool CanFinish(World& world) override;
    bool IsOvertaken(World& world) override { return CanFinish(world); }
};

// Opens the first broken gates. From then on the field can be scrolled.
class NextChunkTutorial final : public BaseTutorial {
public:
    NextChunkTutorial();

private:
    bool CanStart(World& world) override;
    bool CanFinish(World& world) override;
    bool IsOvertaken(World& world) override;
};

// Wakes the portal in the last stage, and has its first box opened.
class PortalTutorial final : public BaseTutorial {
public:
    PortalTutorial();

private:
    bool CanStart(World& world) override;
    bool CanFinish(World& world) override;

    bool _portalBoxCreatedOnce = false;
};

} // namespace Quillmere
