#pragma once

#include "game/components/SceneHandles.h"
#include "game/services/LargeNumber.h"

#include <string>

// Rewards, and the boxes that the tent and the portal deliver.
namespace Quillmere {

struct PortalRewardsGroup;

// A reward that waits to be claimed. One of the four components below says what it holds.
struct FieldRewardComponent {
    bool Claimed = false;
    bool DestroyEntityOnClaim = false;
};

struct GoldRewardComponent {
    LargeNumber Amount;
};

struct HammersRewardComponent {
    LargeNumber Amount;
};

struct CrystalsRewardComponent {
    int Amount = 0;
};

struct ChestRewardComponent {
    std::string ChestId;
};

// Claim this reward without a tap.
struct ClaimImmediateComponent {};

// A chest of the bank or of an offer. Its entity is made for the preview, so that the grant rolls the same contents.
struct BankChestComponent {};

// A developer's mark on a chest reward: grant it without the chest screen.
struct CheatChestMarker {};

// The chest that an enemy, a building or gates carry: a fixed one, or else one rolled from a type.
struct ChestComponent {
    std::string FixedChestId;
    std::string ChestType;

    const std::string& Chest() const { return FixedChestId.empty() ? ChestType : FixedChestId; }
};

// On the tent: the seconds between two boxes, and those that have passed.
struct StagecoachComponent {
    float NextRewardTimeout = 0;
    float RewardTimer = 0;
    int BoxesToGenerate = 0;
};

// A box from the tent, with a warrior of that level inside.
struct StagecoachRewardComponent {
    int Level = 0;
    bool Opened = false;
};

// On the portal: the boxes that are due, the seconds between two boxes, and those that have passed.
struct PortalComponent {
    int BoxToGenerate = 0;
    double NextRewardTimeout = 0;
    double RewardTimer = 0;
};

// While any entity has this, the portal's timer stands still.
struct PortalDisabledComponent {};

// A box from the portal. Its group of rewards, which the configuration owns, is chosen when it is tapped.
struct PortalRewardBoxComponent {
    const PortalRewardsGroup* RewardGroupData = nullptr;
    bool Opened = false;
    int RewardIndex = 0;
};

// A developer's mark on a portal box: open it without a tap or an ad.
struct AutoOpenEntity {};

// The box with a princess that a level starts with.
struct BafferBoxComponent {
    bool IsClicked = false;
};

// On an entity of its own: a time skip to carry out.
struct TimeSkipperComponent {
    int Minutes = 0;
};

} // namespace Quillmere
