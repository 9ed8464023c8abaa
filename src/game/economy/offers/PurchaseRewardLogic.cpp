#include "game/economy/offers/PurchaseRewardLogic.h"

#include "game/config/BankConfig.h"
#include "game/config/OfferConfig.h"
#include "game/data/Commands.h"
#include "game/data/Data.h"
#include "game/economy/offers/OffersService.h"
#include "game/services/GlobalEvents.h"
#include "publisher/Sdk.h"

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

void PurchaseRewardLogic::RequestPurchase(const std::string& productId) {
    const auto onFinished = [productId](bool bought) {
        if (!bought || !ProcessPurchase(productId))
            return;
        const OfferItemData* offer = Data::Configs().OfferConfig->GetDataByProductId(productId);
        if (offer && Data::Meta().Offers.IsOfferActive(offer->Id))
            Data::Meta().Offers.TryDeactivateOffer(offer->Id);
    };
    // No panel owns the answer: an offer may run out, and its popup close, while the store is still asking.
    Publisher::Sdk::Current().purchase(productId, {&Service::OffersService(), onFinished});
}

} // namespace Quillmere
