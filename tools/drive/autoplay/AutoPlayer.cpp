#include "drive/autoplay/AutoPlayer.h"

#include "drive/Photographer.h"
#include "drive/Pupil.h"
#include "drive/UiQueries.h"
#include "drive/autoplay/Errands.h"
#include "engine/storage/Storage.h"
#include "game/config/CardsConfig.h"
#include "game/config/RemoteConfigWrapper.h"
#include "game/data/Data.h"
#include "game/field/units/UnitService.h"
#include "game/ui/framework/Panels.h"
#include "publisher/local/LocalSdk.h"

namespace Drive {
namespace {

using namespace Quillmere;

constexpr double Minute = 60;
constexpr double Hour = 60 * Minute;

// It leaves when neither a purchase nor a victory is due within this time.
constexpr double Patience = 30;
constexpr double ShortestAbsence = 5 * Minute;
constexpr double LongestAbsence = 2 * Hour;
// It comes back when its target has fallen, or with the gold for this many purchases.
constexpr double PurchasesAfterAbsence = 20;
constexpr double SecondsBetweenErrands = 20;

constexpr double LongestCover = 2 * Minute;
constexpr double LongestStage = 45 * Minute;
constexpr double LongestAbsenceInLevel = 72 * Hour;

int CurrentLevel() {
    return Data::Meta().CurrentLevel.Value();
}

bool IsFieldCovered() {
    return std::ranges::any_of(ShownScreens(), [](const std::string& id) {
        return id != Panels::MainScreen && id != Panels::TutorialMessage;
    });
}

int SumOfCardLevels() {
    int sum = 0;
    for (const CardInfo& card : Data::Configs().CardsConfig->AllCards())
        sum += Data::Meta().Cards.GetCardLevel(card.Id).Value();
    return sum;
}

// Gives the fall since the last look.
double Spent(double& last, double now) {
    return std::max(std::exchange(last, now) - now, 0.0);
}

void Write(JsonWriter& answer, const LevelRecord& record) {
    answer.BeginObject().Field("level", record.Level).Field("seconds", RoundToInt(record.Seconds));
    answer.Field("awaySeconds", RoundToInt(record.AwaySeconds)).Field("taps", record.Taps);
    if (record.FirstMergeSeconds)
        answer.Field("firstMergeSeconds", RoundToInt(*record.FirstMergeSeconds));
    answer.Field("longestWait", RoundToInt(record.LongestWait)).Field("bestWarrior", record.BestWarrior);
    answer.Field("cardUpgrades", record.CardUpgrades).Field("hammersSpent", RoundToInt(record.HammersSpent));
    answer.Field("crystalsSpent", RoundToInt(record.CrystalsSpent)).Key("stageSeconds").BeginArray();
    for (const double seconds : record.StageSeconds)
        answer.Value(RoundToInt(seconds));
    answer.EndArray().EndObject();
}

} // namespace

void AutoPlayer::PlayUntil(int level) {
    for (WaitUntilReady(_session); CurrentLevel() < level; WaitUntilReady(_session))
        PlayLevel();
}

void AutoPlayer::PlayLevel() {
    LevelRecord& record = _records.emplace_back(LevelRecord{.Level = CurrentLevel()});
    const double start = _fieldSeenAt = Now();
    const double awayBefore = _awaySeconds;
    const int touchesBefore = _session.Touches();
    const int cardLevelsBefore = SumOfCardLevels();
    double stageStart = start;
    double lastDeed = start;
    for (int stage = Data::Meta().GateNumber.Value(); CurrentLevel() == record.Level;) {
        if (Step())
            lastDeed = Now();
        record.Seconds = Now() - start;
        record.AwaySeconds = _awaySeconds - awayBefore;
        record.LongestWait = std::max(record.LongestWait, Now() - lastDeed);
        Observe(record);
        if (std::exchange(stage, Data::Meta().GateNumber.Value()) != Data::Meta().GateNumber.Value())
            record.StageSeconds.push_back(Now() - std::exchange(stageStart, Now()));
        if (Now() - stageStart > LongestStage || record.AwaySeconds > LongestAbsenceInLevel)
            GiveUp(fmt::format("stage {} does not end", record.StageSeconds.size() + 1));
        if (Now() - _fieldSeenAt > LongestCover)
            GiveUp(fmt::format("it cannot get back to the field from [{}]", fmt::join(ShownScreens(), ", ")));
    }
    record.Taps = _session.Touches() - touchesBefore;
    record.CardUpgrades = SumOfCardLevels() - cardLevelsBefore;
}

bool AutoPlayer::Step() {
    const bool hasMoved = Act();
    if (!hasMoved)
        PassTime();
    return hasMoved;
}

bool AutoPlayer::Act() {
    if (!Data::Battle().Empty.World || Publisher::LocalSdk::Current().IsScreenShown())
        return false;
    if (Pupil(_session).Obey()) {
        _hand.Rest();
        return true;
    }
    if (IsFieldCovered())
        return Errands::AnswerScreen(_hand);
    _fieldSeenAt = Now();
    return PlayField();
}

bool AutoPlayer::PlayField() {
    // A move that fails may still have scrolled or opened something, so the next one starts from a fresh look.
    const int before = _session.Touches();
    const auto moved = [&](bool done) { return done || _session.Touches() != before; };
    return moved(_steward.ClaimCapture()) || moved(_steward.Automate()) || moved(_army.CollectLoot()) ||
           moved(_steward.ClaimGates()) || moved(_army.Merge()) || moved(_army.Deploy()) || moved(RunErrand()) ||
           moved(_army.ThrowBomb()) || moved(_army.LeadPrincess()) || moved(_steward.Spend()) ||
           moved(_steward.CollectIncome());
}

bool AutoPlayer::RunErrand() {
    if (Now() < _nextErrandAt ||
        !(Errands::UpgradeCards(_hand) || Errands::OpenBankChest(_hand) || Errands::SpinWheel(_hand)))
        return false;
    _nextErrandAt = Now() + SecondsBetweenErrands;
    return true;
}

void AutoPlayer::PassTime() {
    if (_fieldSeenAt == Now()) {
        const double untilFall = Army::SecondsToNextFall();
        const double price = Steward::NextPrice();
        if (std::isfinite(untilFall) && untilFall > 2 * Patience && Steward::SecondsToEarn(price) > Patience) {
            const double untilRich =
                Steward::SecondsToEarn(price * PurchasesAfterAbsence) / RemoteConfigWrapper::OfflineIncomeMultiplier();
            const double absence = std::clamp(std::min(untilFall, untilRich), ShortestAbsence, LongestAbsence);
            _awaySeconds += std::round(absence);
            _session.Away(std::round(absence));
        }
    }
    _hand.Rest();
}

void AutoPlayer::Observe(LevelRecord& record) {
    record.HammersSpent += Spent(_hammers, Data::Meta().HammersCount.Value().Value());
    record.CrystalsSpent += Spent(_crystals, Data::Meta().Crystals.CrystalsCount.Value());
    if (!Data::Battle().Empty.World || CurrentLevel() != record.Level)
        return;
    record.BestWarrior = std::max(record.BestWarrior, Service::UnitService().GetMaxWarriorLevel());
    if (!record.FirstMergeSeconds && Data::Battle().Empty.MergedWarriors.Value() > 0)
        record.FirstMergeSeconds = record.Seconds;
}

// The seconds played, from an arbitrary start.
double AutoPlayer::Now() const {
    return _hand.Clock() - _awaySeconds;
}

void AutoPlayer::GiveUp(std::string_view reason) {
    std::string picture = Storage::Current().Folder() + "/stuck.png";
    try {
        _session.Drawing().Screenshot().SavePng(picture);
    } catch (const std::exception& failure) {
        picture = fmt::format("no screenshot: {}", failure.what());
    }
    throw std::runtime_error(fmt::format("stuck in level {}: {} ({})", CurrentLevel(), reason, picture));
}

void AutoplayCommand(Command& command) {
    AutoPlayer player(command.Game);
    player.PlayUntil(command.Count(0));
    LevelRecord total;
    for (const LevelRecord& record : player.Records()) {
        total.Seconds += record.Seconds;
        total.AwaySeconds += record.AwaySeconds;
        total.Taps += record.Taps;
    }
    JsonWriter& answer = command.Answer;
    answer.Field("seconds", RoundToInt(total.Seconds)).Field("awaySeconds", RoundToInt(total.AwaySeconds));
    answer.Field("taps", total.Taps).Key("levels").BeginArray();
    for (const LevelRecord& record : player.Records())
        Write(answer, record);
    answer.EndArray();
}

} // namespace Drive
