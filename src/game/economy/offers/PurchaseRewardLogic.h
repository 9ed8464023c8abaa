#pragma once

#include "game/services/Prelude.h"

#include <functional>
#include <string>

namespace Quillmere {

// What each pack of the store grants: the bank's crystal packs and the offers, by their product ids.
class PurchaseRewardLogic {
public:
    // Builds the table anew from the configuration.
    static void SetupPurchaseRewards();
    // Grants a pack, and says so. An unknown one is logged and changes nothing.
    static bool ProcessPurchase(std::string_view productId);
    // Asks the publisher's store for a pack. Once it is bought it is granted, and counts as taken if it is an offer.
    static void RequestPurchase(const std::string& productId);

private:
    OrderedMap<std::string, std::function<void()>> _purchasesRewards;
};

} // namespace Quillmere
