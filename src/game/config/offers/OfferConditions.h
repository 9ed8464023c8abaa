#pragma once

#include "game/config/reading/Record.h"

#include <memory>

#include <variant>

namespace Quillmere {

struct OfferItemData;

enum class ConditionType {
    LevelCondition,
    PortalNumberCondition,
    DelayOfferCondition,
    ChunkCondition,
    TutorialCondition,
    NoAdsCondition,
    InterstitialNumber,
};

// Something that must hold for an offer to start. It keeps no state, and looks at the game anew whenever it is asked.
class ICondition {
public:
    using CheckedValue = std::variant<int, bool, std::string>;

    virtual ~ICondition() = default;
    virtual bool Check(const OfferItemData& offer) const = 0;
    // What is reported for the condition, under its analytics name.
    virtual CheckedValue GetCheckedValue() const = 0;
    std::string_view AnalyticsName() const;

    const Quillmere::ConditionType ConditionType;

protected:
    explicit ICondition(Quillmere::ConditionType type) : ConditionType(type) {}
};

// Makes the condition that the member "ConditionType" asks for; any unknown number is a LevelCondition.
void FromJson(const Json& json, std::unique_ptr<ICondition>& condition);

// The player is in exactly this level.
struct LevelCondition : ICondition {
    LevelCondition() : ICondition(ConditionType::LevelCondition) {}
    bool Check(const OfferItemData& offer) const override;
    CheckedValue GetCheckedValue() const override { return Level; }

    int Level = 0;
    RECORD_FIELDS(Level)
};

// Exactly this many portal boxes have been opened in the current stage.
struct PortalNumberCondition : ICondition {
    PortalNumberCondition() : ICondition(ConditionType::PortalNumberCondition) {}
    bool Check(const OfferItemData& offer) const override;
    CheckedValue GetCheckedValue() const override { return BoxNumber; }

    int BoxNumber = 0;
    RECORD_FIELDS(BoxNumber)
};

// The offer last ended at least this many seconds ago.
struct DelayOfferCondition : ICondition {
    DelayOfferCondition() : ICondition(ConditionType::DelayOfferCondition) {}
    bool Check(const OfferItemData& offer) const override;
    CheckedValue GetCheckedValue() const override { return RepeatTime; }

    int RepeatTime = 0;
    RECORD_FIELDS(RepeatTime)
};

// The player is in this stage of the level, counted from 1.
struct ChunkCondition : ICondition {
    ChunkCondition() : ICondition(ConditionType::ChunkCondition) {}
    bool Check(const OfferItemData& offer) const override;
    CheckedValue GetCheckedValue() const override { return ChunkNumber; }

    int ChunkNumber = 0;
    RECORD_FIELDS(ChunkNumber)
};

// This tutorial is completed.
struct TutorialCondition : ICondition {
    TutorialCondition() : ICondition(ConditionType::TutorialCondition) {}
    bool Check(const OfferItemData& offer) const override;
    CheckedValue GetCheckedValue() const override { return TutorialId; }

    std::string TutorialId;
    RECORD_FIELDS(TutorialId)
};

// The player has not had the ads removed.
struct NoAdsCondition : ICondition {
    NoAdsCondition() : ICondition(ConditionType::NoAdsCondition) {}
    bool Check(const OfferItemData& offer) const override;
    CheckedValue GetCheckedValue() const override;
};

// Exactly this many interstitials have been shown.
struct InterstitialNumberCondition : ICondition {
    InterstitialNumberCondition() : ICondition(ConditionType::InterstitialNumber) {}
    bool Check(const OfferItemData& offer) const override;
    CheckedValue GetCheckedValue() const override { return InterstitialNumber; }

    int InterstitialNumber = 0;
    RECORD_FIELDS(InterstitialNumber)
};

} // namespace Quillmere
