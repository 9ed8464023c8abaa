#pragma once

#include "engine/ecs/World.h"
#include "game/services/Prelude.h"
#include "publisher/SourceType.h"

#include <memory>
#include <string>
#include <string_view>

namespace Quillmere {

struct PortalRewardData;

// Turns one reward of a portal box into its effect on the game. It keeps the amount that it rolled last, so the popup
// that offers a reward shows exactly what is then given or lost.
class BasePortalRewardWrapper : public Tracked {
public:
    using SourceType = Publisher::SourceType;

    // Null for a type that is no PortalRewardType.
    static std::unique_ptr<BasePortalRewardWrapper> Create(std::string_view type);

    virtual void PrepareReward(const PortalRewardData&) {}
    virtual void GiveReward(World& world, Entity box, SourceType sourceType, std::string_view source) const = 0;
    // Only reports the loss.
    virtual void LoseReward(World& world, Entity box, SourceType sourceType, std::string_view source) const = 0;

    // A text's key.
    virtual std::string_view AdPopupHeader() const { return {}; }
    virtual std::string AdPopupText() const { return {}; }
    // A sprite's path; empty for a reward whose picture is part of the popup.
    virtual std::string_view AdPopupSprite() const { return {}; }

    static bool IsAdsReward(const World& world, Entity box);
};

// Reports a warrior that a box has held, and asks for him on the box's cell.
void GiveWarriorFromBox(World& world, Entity box, int level, Publisher::SourceType sourceType, std::string_view source);

} // namespace Quillmere
