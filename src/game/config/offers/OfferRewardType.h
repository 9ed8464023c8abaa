/*
 * Numbers the kinds of reward, by which ReadReward chooses the class.
 */
#pragma once

#include "game/config/reading/Record.h"

namespace Quillmere {

enum class OfferRewardType { Crystals = 1, Hammers, Chest, NoAds, Cards };
EnumNames NamesOf(OfferRewardType);

} // namespace Quillmere
