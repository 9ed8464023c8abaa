/*
 * Shows one part of a chest's contents, a card or a resource, and animates it in two legs. Fly
 * takes it from the chest to the middle of the screen and returns that tween; at its end Settle
 * starts a second one that brings the card to its slot. The part should be set up before it flies,
 * as the flight moves the whole object.
 */
#include "game/ui/meta/chests/RewardChestCard.h"

#include "game/config/GameConfig.h"
#include "game/data/Data.h"

namespace Quillmere {

void ResourceCardAppearance::Setup(ChestResource resource, LargeNumber count) const {
    const bool isGold = resource == ChestResource::Gold;
    Localise("Header", isGold ? "UI.Popup.Description.Gold" : "UI.Popup.Description.Hammers");
    Bind<GameObjectBind>("GoldIcon").SetActive(isGold);
    Bind<GameObjectBind>("HammersIcon").SetActive(!isGold);
    Bind<LabelBind>("TextDescription").SetText("x" + count.ToString());
}

void RewardChestCard::SetupCard(std::string_view cardId, int count) {
    const LabelBind countText = Bind("CountText");
    countText.SetText(fmt::format("x{}", count));
    countText.SetActive(true);
    if (const auto face = ShowFace<RewardCardAppearance>(cardId))
        face->SetupCard(Config());
}

void RewardChestCard::SetupResource(ChestResource resource, LargeNumber value) {
    const auto face = AddSubpanel<ResourceCardAppearance>("ResourceState");
    face->Object().SetActive(true);
    face->Setup(resource, value);
}

Tween RewardChestCard::Fly(Vector3 from, Vector3 middle) {
    const GameConfig& config = *Data::Configs().GameConfig;
    GameObject& card = Object();
    // Read before the scale is set to zero, since both legs work from it.
    const Vector3 restScale = card.LocalScale();
    card.SetPosition(from);
    card.SetLocalScale(Vector3(0));

    // On x the path is a straight line plus a sideways bow: with 200 to go, v = 0.5 gives 100 plus
    // MoveXShift times the curve's value there. The card ends exactly on the middle point only if
    // MoveXCurve ends at 0 and MoveYCurve at 1.
    const auto move = [&card, &config, from, way = middle - from](float v) {
        card.SetPosition(from + Vector3(way.x * v + config.MoveXShift * config.MoveXCurve.Evaluate(v),
                                        way.y * config.MoveYCurve.Evaluate(v), way.z * Clamp01(v)));
    };
    const auto turn = [&card, &config](float v) {
        card.SetLocalRotation(Euler({0, 0, config.RotationShift * config.RotationCurve.Evaluate(v)}));
    };
    // Scale, move and turn run side by side, each with its own duration. Settle isn't part of the
    // returned tween, so a caller that waits for it can send the next card while this one still
    // rests.
    return Tween::Start(this)
        .Scale(card, restScale * config.RewardScreenUpscaleValue, config.RewardScreenScaleDuration)
        .Eased(config.ScaleCurve)
        .Join()
        .Value(0, 1, config.RewardScreenFlyDuration, move)
        .Join()
        .Value(0, 1, config.RewardScreenRotationDuration, turn)
        .Call([this, restScale] { Settle(restScale); })
        .Unscaled();
}

// The card shrinks back from its enlarged size while it moves to local zero, the origin of the
// slot it was created in. A speed set on the first leg's tween doesn't carry over to this one.
void RewardChestCard::Settle(Vector3 restScale) {
    const GameConfig& config = *Data::Configs().GameConfig;
    Tween::Start(this)
        .Wait(config.RewardScreenFlyDelay)
        .Scale(Object(), restScale, config.RewardScreenScaleDuration)
        .Eased(config.ScaleCurve)
        .Join()
        .MoveLocal(Object(), Vector3(0), config.RewardScreenFlyDuration)
        .Eased(Ease::Linear)
        .Unscaled();
}

} // namespace Quillmere
