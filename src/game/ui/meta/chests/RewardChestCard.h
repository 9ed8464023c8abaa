#pragma once

#include "engine/animation/Tween.h"
#include "game/ui/meta/cards/CardViews.h"

namespace Quillmere {

enum class ChestResource { Gold, Hammers };

// The face of a chest's gold or hammers.
class ResourceCardAppearance final : public ISubpanelController {
public:
    void Setup(ChestResource resource, LargeNumber count) const;
};

// One part of a chest's contents, which flies out to the middle of the screen and from there to its slot.
class RewardChestCard final : public CardView {
public:
    void SetupCard(std::string_view cardId, int count);
    void SetupResource(ChestResource resource, LargeNumber value);

    // Gives the first leg of the flight, between these two points of the world. The second follows by itself.
    Tween Fly(Vector3 from, Vector3 middle);

private:
    void Settle(Vector3 restScale);
};

} // namespace Quillmere
