#pragma once

#include "engine/ecs/Entity.h"
#include "game/data/BankOpenReason.h"
#include "game/sdk/AnalyticsNames.h"
#include "game/services/LargeNumber.h"
#include "game/services/Service.h"
#include "publisher/SourceType.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {
class JsonWriter;
}

namespace Quillmere {

struct AnalyticsInventoryData;
struct FortuneWheelSlot;

// Turns moments of the game into the publisher's analytics calls; each is sent at once. To the publisher, a "level" is
// the stretch up to one gate and an "area" is a whole level of the game. Times are in milliseconds.
class AnalyticsService final : public IService {
public:
    using Text = std::string_view;
    using SourceType = Publisher::SourceType;

    void SendLevelStartedEvent();
    void SendLevelCompleted();
    // Both take the UTC time at which the area started.
    void SendAreaStartedEvent(std::int64_t time);
    void SendAreaCompletedEvent(std::int64_t time);
    // Takes the length of the absence.
    void SendLevelReturnEvent(std::int64_t time);

    // Call these while the entity still has its DamageAnalyticsComponent.
    void SendEnemyDieEvent(Entity entity);
    void SendBuildingDieEvent(Entity entity);
    void SendFrontierDieEvent(Entity entity);

    void SendClick(Text screen, Text element);
    void SendScreenEvent(Text screenName);
    void SendRewardedOffer(Text place);
    void SendInterstitialOffer(Text place);
    // A step without a name is not reported.
    void SendTutorialStepEvent(Text id, Text stepData);
    void SendTutorialComplete();

    void SendOutcomeGold(double remain, double difference, Text itemType, Text itemId, Text actionCoord);
    void SendItemAnalytics(Text id, int amount, int owned, int level, Text source, Text itemType, SourceType sourceType,
                           Text cardRarity);
    void SendItemLossAnalytics(Text id, int amount, int ownedCount, int level, Text source, Text itemType,
                               SourceType sourceType, Text rarity);
    void SendItemLossAnalytics(Text id, LargeNumber amount, Text source, Text itemType, SourceType sourceType);
    void SendOfferEvent(Text eventName, Text id);
    // For the priced reward of a portal box.
    void SendOfferEvent(Text eventName, Text id, Text source, Text currency, Text price);
    void SendOfferBuyEvent(Text id, Text source, Text currency, Text price);
    void SendTimeSkipperUsed(int minutes, int boxesSpawned, LargeNumber totalIncome, int enemiesKilled);
    void SendFortuneWheelSpin(bool isFreeSpin, const FortuneWheelSlot& reward, int spinsInRow);
    void SendBankOpenEvent(BankOpenReason reason);

    // Sends an event tagged with the current level.
    void SendTagEvent(Text name, std::initializer_list<std::int64_t> numbers, Text data, Text extra);

    // The state of the game at this moment, as a JSON object that is still open for more fields.
    JsonWriter GetContextData() const;
    std::string GetContextJson() const;
    AnalyticsInventoryData GetInventarioData() const;
    // Both of the above at once, the inventory first.
    std::pair<AnalyticsInventoryData, JsonWriter> GetCommonDataForEvents() const;

    // Where the middle of a cell, or a point of the world, is in the camera's viewport: "x,y".
    std::string GetFieldPointViewportPos(Vector2Int tile) const;
    std::string GetWorldPointViewportPos(Vector3 point) const;

private:
    void SendAreaEvent(Text name, std::int64_t startTime);
    void SendKillEvent(Entity entity, Text type);
};

} // namespace Quillmere
