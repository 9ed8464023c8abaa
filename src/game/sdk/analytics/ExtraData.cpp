/*
 * Turns the analytics records into JSON texts. Each ToString chains Add calls on a Record, which
 * picks a Write overload by the type of the value, and ends with Text, which closes the object.
 * The order of the Add calls is the order of the members in the output. The key strings are what
 * the receiver sees, and some differ from the field names, as death_level does from AttackLevel.
 */
#include "game/sdk/analytics/ExtraData.h"

#include "engine/core/JsonWriter.h"

namespace Quillmere {
namespace {

// Writes one JSON object, whose members may also be lists, maps, optional values and the records inside the inventory.
class Record {
public:
    Record() { _json.BeginObject(); }

    Record& Add(std::string_view key, const auto& value) {
        _json.Key(key);
        Write(value);
        return *this;
    }
    // Closes the object, so it is called once, after the last Add.
    std::string Text() { return _json.EndObject().Text(); }

private:
    // Takes the values that no overload below fits better. A new kind of nested record needs its
    // own overload, or it would be handed to the JSON writer as a plain value.
    void Write(const auto& value) { _json.Value(value); }
    void Write(const std::vector<int>& values) { _json.Array(values); }

    template <class T>
    void Write(const std::optional<T>& value) {
        // The key is already written at this point, so an unset value still has to write
        // something. The inner call picks the overload for the held type, which is how an optional
        // map of conditions works.
        if (value)
            Write(*value);
        else
            _json.Null();
    }
    template <class... Types>
    void Write(const std::variant<Types...>& value) {
        std::visit([this](const auto& held) { _json.Value(held); }, value);
    }
    template <class T>
    void Write(const OrderedMap<std::string, T>& map) {
        _json.BeginObject();
        // Going through Add lets the map's values be anything that Write accepts, including the
        // nested records.
        for (const auto& [key, value] : map)
            Add(key, value);
        _json.EndObject();
    }

    void Write(const BuildingData& building) {
        // The nested object is built by a Record of its own and inserted as finished text, so the
        // outer writer sees a single value.
        _json.Raw(Record()
                      .Add("building_level", building.BuildingLocalLevel)
                      .Add("captured", building.IsBuildingCaptured)
                      .Add("upgraded", building.IsBuildingUpgraded)
                      .Text());
    }
    void Write(const CardsData& card) {
        _json.Raw(Record()
                      .Add("card_level", card.CardLevel)
                      .Add("cards", card.CardsAvailiable)
                      .Add("next_lvl", card.CardsToNextLevel)
                      .Add("rarity", card.Rarity)
                      .Text());
    }
    // Levels 1 and 3 with counts 4 and 2 stand for four warriors of level 1 and two of level 3, so
    // both lists must keep the same length and order.
    void Write(const WarriorData& warriors) {
        _json.Raw(Record().Add("levels", warriors.Levels).Add("count", warriors.Count).Text());
    }

    JsonWriter _json;
};

// Returns the record with its object still open, so that a purchase can append its source. The
// chain refers to a temporary, which is copied into the result before it ends.
Record OfferRecord(const OfferExtraData& offer) {
    return Record()
        .Add("offer_id", offer.Id)
        .Add("sale_count", offer.Sale)
        .Add("access_time", offer.AccessTime)
        .Add("available", offer.Available)
        .Add("popup_show", offer.PopupShow)
        .Add("icon_show", offer.IconShow)
        .Add("current_offers", offer.CurrentOffers)
        .Add("currency", offer.Currency)
        .Add("price", offer.Price)
        .Add("start_conditions", offer.StartConditions)
        .Add("repeatability_conditions", offer.RepeatCondition)
        .Add("content", offer.Content);
}

} // namespace

void WriteAmountAsText(JsonWriter& json, std::string_view key, LargeNumber amount) {
    // The check comes first because GetPlayerPrefsString would turn these values into words such
    // as "Infinity".
    if (std::isfinite(amount.Value()))
        json.Field(key, amount.GetPlayerPrefsString());
    else
        json.Key(key).Null();
}

std::string AnalyticsInventoryData::ToString() const {
    return Record().Add("buildings", Buildings).Add("cards", Cards).Add("units", Units).Text();
}

std::string EnemyExtraData::ToString() const {
    return Record()
        .Add("second_to_kill", SecondsToKill)
        .Add("enemy_type", EnemyType)
        .Add("archers", Archercs)
        .Add("death_reason", DeathSource)
        .Add("warrior_levels", WarriorsLevels)
        .Add("max_warrior_level", WarriorMaxLevel)
        .Add("action_coord", ActionCoords)
        .Add("spawn_level", SpawnLevel)
        .Add("death_level", AttackLevel)
        .Add("buff", BuffedPersons)
        .Text();
}

std::string OfferExtraData::ToString() const {
    return OfferRecord(*this).Text();
}

// This hides the base method and does not override it: called through an OfferExtraData reference,
// ToString leaves the source out.
std::string OfferBuyExtraData::ToString() const {
    return OfferRecord(*this).Add("source", Source).Text();
}

std::string PortalBoxExtraData::ToString() const {
    return Record()
        .Add("unit", UnitCount)
        .Add("unit_level", UnitLevel)
        .Add("gold", Golds)
        .Add("hammers", Hammers)
        .Add("item_type", ItemType)
        .Add("item_id", ItemId)
        .Add("open_time", OpenTime)
        .Text();
}

std::string UpgradeItemExtraData::ToString() const {
    return Record()
        .Add("upgrade_time", UpgradeTime)
        .Add("currency", Currency)
        .Add("upgrade_method", UpgradeMethod)
        .Add("price", Price)
        .Add("item_type", ItemType)
        .Add("item_id", ItemId)
        .Add("rarity", Rarity)
        .Add("action_coord", ActionCoord)
        .Text();
}

// Here warrior_levels is a single text, while EnemyExtraData writes a list of numbers under the
// same key.
std::string StartAttackEventExtraData::ToString() const {
    return Record()
        .Add("enemy_type", EnemyType)
        .Add("archers", Archers)
        .Add("warrior_levels", WarriorLevels)
        .Add("max_warrior_level", MaxWarriorLevel)
        .Add("level_targets", LevelTargets)
        .Add("level_attacked", LevelAttacked)
        .Add("area_targets", AreaTargets)
        .Add("area_attacked", AreaAttacked)
        .Add("units", Units)
        .Add("spawn_level", SpawnLevel)
        .Add("death_level", AttackLevel)
        .Add("buff", BuffedCount)
        .Add("is_prev_lvl", IsPrevLvl)
        .Add("action_coord", ActionCoord)
        .Text();
}

std::string UnitMoveExtraData::ToString() const {
    return Record().Add("item_id", UnitId).Add("action_coord", ActionCoord).Add("purporse", Purporse).Text();
}

} // namespace Quillmere
