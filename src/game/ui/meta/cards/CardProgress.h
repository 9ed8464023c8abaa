#pragma once

#include "game/config/CardsConfig.h"

namespace Quillmere {

// Throws when no card has that id.
const CardInfo& RequireCard(std::string_view id);

// Where the player stands with a card at this moment, and what its next level costs.
struct CardProgress {
    explicit CardProgress(const CardInfo& card);

    bool HasCopies() const { return Copies >= CostCards; }
    bool HasHammers() const;
    bool IsAffordable() const { return HasCopies() && HasHammers(); }
    bool IsMaxLevel() const { return Level >= Card.MaxLevel(); }
    bool IsUpgradable() const { return IsAffordable() && !IsMaxLevel(); }

    enum class UpgradeResult {
        // Nothing has changed.
        NotAffordable,
        // The hammers were not taken, and the card stays as it was.
        NotPaid,
        Raised,
    };
    // Pays for the next level and raises the card.
    UpgradeResult TryUpgrade() const;

    const CardInfo& Card;
    int Level;
    int Copies;
    int CostCards;
    int CostHammers;
};

// The effect of a card at a level, as in "x3".
std::string EffectValueText(const CardInfo& card, int level);
// The effect at a level, an arrow, and the effect at the next level in green.
std::string EffectGrowthText(const CardInfo& card, int level);

} // namespace Quillmere
