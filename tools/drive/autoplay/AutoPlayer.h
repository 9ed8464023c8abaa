#pragma once

#include "drive/Command.h"
#include "drive/autoplay/Army.h"
#include "drive/autoplay/Steward.h"

#include <optional>
#include <vector>

namespace Drive {

// How one level went. Times are in seconds.
struct LevelRecord {
    int Level = 0;
    double Seconds = 0;
    double AwaySeconds = 0;
    int Taps = 0;
    std::optional<double> FirstMergeSeconds;
    // The longest stretch of play with nothing to do.
    double LongestWait = 0;
    int BestWarrior = 0;
    std::vector<double> StageSeconds;
    int CardUpgrades = 0;
    double HammersSpent = 0;
    double CrystalsSpent = 0;
};

// Plays the campaign as an attentive player would. It reads the game's state but acts only through the pointer, and
// goes away when there is nothing to do but wait. docs/balance.md describes its habits.
class AutoPlayer {
public:
    explicit AutoPlayer(Session& session) : _session(session), _hand(session) {}

    // Returns once that level has begun. Throws when it is stuck, with the reason and the path of a screenshot.
    void PlayUntil(int level);
    // Makes one move and says true, or lets some time pass.
    bool Step();
    const std::vector<LevelRecord>& Records() const { return _records; }

private:
    void PlayLevel();
    bool Act();
    bool PlayField();
    bool RunErrand();
    void PassTime();
    void Observe(LevelRecord& record);
    double Now() const;
    [[noreturn]] void GiveUp(std::string_view reason);

    Session& _session;
    Hand _hand;
    Army _army{_hand};
    Steward _steward{_hand};
    std::vector<LevelRecord> _records;
    double _awaySeconds = 0;
    double _nextErrandAt = 0;
    double _fieldSeenAt = 0;
    double _hammers = 0;
    double _crystals = 0;
};

void AutoplayCommand(Command& command);

} // namespace Drive
