#pragma once

#include "game/tutorial/BaseTutorial.h"

// The first five moves of the game. Each is started by what the one before leaves behind.
namespace Quillmere {

// Also stops the tent, the portal, the camera and the library's button, until later tutorials bring them in.
class BuyUnitTutorial final : public BaseTutorial {
public:
    BuyUnitTutorial();

private:
    void OnSetup() override;
    bool CanFinish(World& world) override;
};

// Afterwards no unit can be dragged until the merge is taught.
class MoveUnitTutorial final : public BaseTutorial {
public:
    static constexpr Vector2Int TargetPosition{5, 4};
    static constexpr Vector2Int EnemyPosition{6, 4};

    MoveUnitTutorial();

private:
    void OnSetup() override;
    bool CanStart(World& world) override;
    bool CanFinish(World& world) override;
    bool IsOvertaken(World& world) override;
};

// Makes the first gold worth exactly one more warrior.
class CollectGoldTutorial final : public BaseTutorial {
public:
    CollectGoldTutorial();

private:
    bool CanStart(World& world) override;
    bool CanFinish(World& world) override;
};

class BuySecondUnitTutorial final : public BaseTutorial {
public:
    BuySecondUnitTutorial();

private:
    bool CanStart(World& world) override;
    bool CanFinish(World& world) override;
};

class MergeTutorial final : public BaseTutorial {
public:
    MergeTutorial();

private:
    bool CanStart(World& world) override;
    bool CanFinish(World& world) override;
    bool IsOvertaken(World& world) override;
};

} // namespace Quillmere
