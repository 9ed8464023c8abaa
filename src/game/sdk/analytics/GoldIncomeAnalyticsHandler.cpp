/*
 * Gathers gold income by reason and sends the totals as one event, one field per reason. Each
 * income updates the map and the saved text, and each Send empties both. The saved text has the
 * form "reason:total,", which Load reads back at the start.
 */
#include "game/sdk/analytics/GoldIncomeAnalyticsHandler.h"

#include "engine/core/JsonWriter.h"
#include "engine/core/Text.h"
#include "game/data/Data.h"
#include "game/sdk/analytics/AnalyticsService.h"
#include "game/sdk/analytics/ExtraData.h"
#include "game/services/Timer.h"

namespace Quillmere {
namespace {

constexpr float SendPeriodSeconds = 60;

} // namespace

void GoldIncomeAnalyticsHandler::Init(World&) {
    // Loading comes before listening, since the first income stores the map and would overwrite
    // totals not yet read.
    Load();
    Service::GlobalEvent().AddListener<GoldIncomeEvent>({this, &GoldIncomeAnalyticsHandler::OnGoldIncome});
    Service::Timer().AddUpdateListener({this, &GoldIncomeAnalyticsHandler::OnFrame});
}

void GoldIncomeAnalyticsHandler::Load() {
    // The text ends with a comma, which can leave an empty last entry; that one is passed over
    // without a warning.
    for (const std::string& entry : Split(Data::Battle().GoldIncomeAnalyticsData.Value(), ',')) {
        const std::vector<std::string> parts = Split(entry, ':');
        const auto total = parts.size() > 1 ? LargeNumber::ParsePlayerPrefsString(parts[1]) : std::nullopt;
        if (total)
            _goldIncomeBySources[parts[0]] += *total;
        else if (!entry.empty())
            Log::Warning("Skipping the damaged gold income \"{}\"", entry);
    }
}

void GoldIncomeAnalyticsHandler::Store() const {
    std::string text;
    // A reason must contain neither a colon nor a comma, or Load would split it in the wrong
    // place.
    for (const auto& [reason, total] : _goldIncomeBySources)
        fmt::format_to(std::back_inserter(text), "{}:{},", reason, total.GetPlayerPrefsString());
    Data::Battle().GoldIncomeAnalyticsData.Set(std::move(text));
}

void GoldIncomeAnalyticsHandler::OnGoldIncome(const GoldIncomeEvent& event) {
    _goldIncomeBySources[event.Reason] += event.IncomeAmount;
    Store();
}

void GoldIncomeAnalyticsHandler::OnFrame() {
    _sendTimer += Time::Delta();
    if (_sendTimer >= SendPeriodSeconds) {
        _sendTimer = 0;
        Send();
    }
}

void GoldIncomeAnalyticsHandler::Send() {
    if (!_goldIncomeBySources.empty()) {
        JsonWriter extra;
        extra.BeginObject();
        for (const auto& [reason, total] : _goldIncomeBySources)
            WriteAmountAsText(extra, reason, total);
        AnalyticsService& analytics = Service::AnalyticsService();
        analytics.SendTagEvent(EventNames::GoldIncome, {Data::Meta().GateNumber.Value(), 0}, analytics.GetContextJson(),
                               extra.EndObject().Text());
    }
    _goldIncomeBySources.Clear();
    // Storing the emptied map keeps the next run from reporting the same gold again.
    Store();
}

} // namespace Quillmere
