/*
 * Holds the goods and prices of the bank as plain records, read once from a JSON document when
 * BankConfig is constructed. Each record names its fields a second time in RECORD_FIELDS, and
 * BankConfigData gathers the records into one list for each kind of goods. Callers read those
 * lists through BankConfig, which keeps the pictures apart in IconsConfig.
 */
#pragma once

#include "game/config/IconConfigs.h"

namespace Quillmere {

enum class BankChestType { Free, Premium, Unavailable };
// The argument only selects the overload; its value is not used.
EnumNames NamesOf(BankChestType);

struct BankTimeSkipper {
    std::string Icon;
    int TimeSkipperActivationTime = 0; // Minutes.
    int TimeSkipperPrice = 0;
    RECORD_FIELDS(Icon, TimeSkipperActivationTime, TimeSkipperPrice)
};

struct BankCrystalsInappData {
    std::string ProductId;
    int CrystalsCount = 0;
    std::string Title;
    std::string Icon;
    std::string AnalyticsPlace;
    RECORD_FIELDS(ProductId, CrystalsCount, Title, Icon, AnalyticsPlace)
};

struct BankChestsData {
    std::string ChestId;
    // A default-constructed record is Free and costs 0 crystals.
    BankChestType ChestType = BankChestType::Free;
    int CrystalsCost = 0;
    std::string AnalyticsPlace;
    RECORD_FIELDS(ChestId, ChestType, CrystalsCost, AnalyticsPlace)
};

struct BankHammersData {
    std::string HammersLocaleKey;
    int HammersAmount = 0;
    int CrystalsCost = 0;
    std::string Icon;
    std::string AnalyticsPlace;
    RECORD_FIELDS(HammersLocaleKey, HammersAmount, CrystalsCost, Icon, AnalyticsPlace)
};

struct BankConfigData {
    std::vector<BankTimeSkipper> TimeSkippers;
    std::vector<BankCrystalsInappData> Crystals;
    std::vector<BankChestsData> Chests;
    std::vector<BankHammersData> Hammers;
    // Crystals for each missing card copy or hammer.
    float CardCrystalPriceCommon = 0;
    float CardCrystalPriceRare = 0;
    float CardCrystalPriceEpic = 0;
    float CardCrystalPriceMythic = 0;
    // A price may be a fraction: at 0.25, ten missing hammers come to 2.5 crystals before any
    // rounding.
    float HammerCrystalPrice = 0;
    RECORD_FIELDS(TimeSkippers, Crystals, Chests, Hammers, CardCrystalPriceCommon, CardCrystalPriceRare,
                  CardCrystalPriceEpic, CardCrystalPriceMythic, HammerCrystalPrice)
};

// What stands on the bank's shelves, with the prices and the pictures.
class BankConfig {
public:
    // Loads the icon asset as well.
    explicit BankConfig(const Json& document);

    // These four return references into Data, so they are valid only as long as this object lives
    // and show any later change to Data.
    const std::vector<BankTimeSkipper>& TimeSkippers() const { return Data.TimeSkippers; }
    const std::vector<BankCrystalsInappData>& Crystals() const { return Data.Crystals; }
    const std::vector<BankChestsData>& Chests() const { return Data.Chests; }
    const std::vector<BankHammersData>& Hammers() const { return Data.Hammers; }

    BankConfigData Data;
    BankIconsConfig IconsConfig;
};

} // namespace Quillmere
