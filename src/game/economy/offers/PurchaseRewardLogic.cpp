#include "game/economy/offers/PurchaseRewardLogic.h"

#include "game/config/BankConfig.h"
#include "game/config/OfferConfig.h"
#include "game/data/Commands.h"
#include "game/data/Data.h"
#include "game/services/GlobalEvents.h"

namespace Quillmere {

void PurchaseRewardLogic::SetupPurchaseRewards() {
    auto& table = Context::Get<PurchaseRewardLogic>()._purchasesRewards;
    table.Clear();
    for (const BankCrystalsInappData& pack : Data::Configs().BankConfig->Crystals())
        table[pack.ProductId] = [&pack] {
            HardChangeCommand(pack.CrystalsCount, pack.AnalyticsPlace, CurrencyActionType::Increase).Execute();
        };
    for (const OfferItemData& offer : Data::Configs().OfferConfig->AllOffers())
        table[offer.ProductId] = [&offer] { offer.ApplyRewards(); };
    table.Remove("");
}

bool PurchaseRewardLogic::ProcessPurchase(std::string_view productId) {
    const auto* applyReward = Context::Get<PurchaseRewardLogic>()._purchasesRewards.Find(productId);
    if (!applyReward) {
        Log::Error("No offer found for product id: {}", productId);
        return false;
    }
    Data::Settings().IsPremium.Set(true);
    (*applyReward)();
    // A chest is granted in the battle's next frame, and the preferences wait for that.
    Data::Battle().Empty.NeedSave = true;
    return true;
}

} // namespace Quillmere
