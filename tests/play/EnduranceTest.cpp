#include "drive/RandomPlayer.h"
#include "drive/autoplay/AutoPlayer.h"
#include "engine/core/Files.h"
#include "engine/storage/Storage.h"
#include "game/components/RewardComponents.h"
#include "game/config/RemoteConfigWrapper.h"
#include "game/config/WarriorShopConfig.h"
#include "play/PlayTest.h"
#include "support/BattleTest.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <iostream>
#include <random>
#include <sstream>
#include <thread>

namespace Quillmere {
namespace {

using Testing::CurrentLevel;
using Testing::IsBattleRunning;
using Testing::Length;

class Endurance : public Testing::BattleTest {
protected:
    Endurance() { Options.Ads = Drive::AdMode::On; }

    void StartIn(int level) {
        SetPreferences(
            fmt::format(R"({{"Meta.CurrentLevel": {}, "Meta.CurrentLevelIndx": {}, "DebugData.DisableTutorial": 1}})",
                        level, level - 1));
        Launch();
        Do("ready");
    }
    void AwaitBattle() { ASSERT_TRUE(Game().WaitUntil(IsBattleRunning, 30)); }
    void Autoplay(int moves) {
        Drive::AutoPlayer player(Game());
        for (int move = 0; move < moves; ++move)
            player.Step();
        AwaitBattle();
    }
    int Roll(int sides) { return static_cast<int>(_dice() % static_cast<unsigned>(sides)); }

private:
    std::mt19937 _dice{7};
};

// The time of the save, in UTC milliseconds: the first field of its first section, which the game always writes first.
std::optional<std::int64_t> SavedAt(const std::optional<Bytes>& save) {
    if (!save)
        return std::nullopt;
    BinaryReader reader(*save);
    for (int sections = reader.Read<std::int32_t>(); sections > 0; --sections)
        reader.Read<std::int32_t>();
    reader.ReadText();
    return reader.Read<std::int64_t>();
}

// The save, and those preferences that prices and rewards move between the save and the rest of the game. Read from the
// storage itself, so that a game that has run no frame yet gives the pair that it found on the disk.
struct FilePair {
    std::optional<std::int64_t> SaveTime;
    std::size_t SaveHash = 0;
    std::array<char, 160> Figures{};

    static FilePair OnDisk() {
        const Storage& storage = Storage::Current();
        const Engine::Preferences& prefs = Storage::Current().Prefs();
        FilePair pair{SavedAt(storage.Save()),
                      storage.Save() ? std::hash<std::string_view>()(AsText(*storage.Save())) : 0};
        fmt::format_to_n(pair.Figures.data(), pair.Figures.size() - 1,
                         "level {} gate {} crystals {} hammers {} bank {} offline {}",
                         prefs.GetInt("Meta.CurrentLevel"), prefs.GetInt("Meta.GateNumber"),
                         prefs.GetInt("Meta.CrystalsCount"), prefs.GetString("Meta.HammersCount"),
                         prefs.GetInt("Meta.ReadyChestInBank"), prefs.GetString("Battle.AwaitingOfflineIncome"));
        return pair;
    }
    bool operator==(const FilePair&) const = default;
};

std::ostream& operator<<(std::ostream& out, const FilePair& pair) {
    return out << "save of " << pair.SaveTime.value_or(0) << " (" << pair.SaveHash << "), " << pair.Figures.data();
}

// While the battle has asked for a save that is not written yet, changed preferences are not committed.
bool ArePreferencesHeld() {
    return Data::Exists() && Data::Battle().Empty.World && Data::Battle().Empty.NeedSave;
}

// What a game had reached when the disk had last caught up with it.
struct Reached {
    std::int64_t NowMilliseconds;
    int Level;
    int Gate;
    // The save on the disk then; none between a win and the next battle.
    std::optional<std::int64_t> SavedAt;
    // The most play that a kill would have lost at any such moment of this run: that since the save on the disk then.
    double MostSecondsUnsaved;
};

// Shared between the game that is killed and the test, which outlives it.
struct KillRecord {
    static constexpr std::size_t PairsKept = 1 << 16;

    std::atomic<Reached*> Latest;
    Reached Slots[2];
    // Each pair of files that a frame handed to the disk, and so all that a start may find after the kill.
    std::atomic<std::size_t> PairsCommitted;
    FilePair Pairs[PairsKept];
    // Rewards that a commit would have paid twice.
    std::atomic<int> Faults;
    std::array<char, 200> FirstFault;
    // The files as the last frame left them in memory, committed or not.
    std::atomic<FilePair*> LatestLive;
    FilePair Live[2];

    // The last few, for a message.
    std::string Last(std::size_t count = 4) const {
        std::ostringstream out;
        for (std::size_t back = std::min(count, PairsCommitted.load()); back > 0; --back)
            out << "\n    " << Pairs[(PairsCommitted - back) % PairsKept];
        return out.str();
    }
    void Reset() {
        Faults = 0;
        FirstFault = {};
        Latest = nullptr;
        LatestLive = nullptr;
        PairsCommitted = 0;
    }
    // A pause commits at once, between two frames: a save of its own, with the preferences as the last frame left them.
    bool MayBeOnDisk(const FilePair& pair) const {
        const std::span kept(Pairs, std::min(PairsCommitted.load(), PairsKept));
        if (std::ranges::find(kept, pair) != kept.end())
            return true;
        const FilePair* live = LatestLive;
        const auto hasThatSave = [&](const FilePair& committed) { return committed.SaveHash == pair.SaveHash; };
        return live && pair.Figures == live->Figures && pair.SaveTime > live->SaveTime &&
               std::ranges::none_of(kept, hasThatSave);
    }
};

// Watches, frame by frame, the rewards on the field that pay into the preferences. A claim takes the reward out of the
// battle and pays the player, so the two must reach the disk together: a commit of preferences that have grown since
// the last save, while a reward claimed since is still in that save, would have the restarted game pay it again.
class RewardLedger {
public:
    // Tells what is wrong with this frame's commit.
    std::optional<std::string> AfterFrame(bool saved, bool committed) {
        World* world = Data::Exists() ? Data::Battle().Empty.World : nullptr;
        if (!world || world != _world) {
            _world = world;
            _unclaimed.clear();
            _claimedUnsaved = 0;
        }
        if (!Data::Exists())
            return std::nullopt;
        std::vector<Entity> unclaimed;
        if (world && IsBattleRunning()) {
            unclaimed = world->Filter<FieldRewardComponent, CrystalsRewardComponent>().ToVector();
            std::ranges::copy(world->Filter<FieldRewardComponent, HammersRewardComponent>().ToVector(),
                              std::back_inserter(unclaimed));
        }
        _claimedUnsaved += std::ranges::count_if(
            _unclaimed, [&](Entity reward) { return std::ranges::find(unclaimed, reward) == unclaimed.end(); });
        _unclaimed = std::move(unclaimed);

        const std::pair owned(Data::Meta().Crystals.CrystalsCount.Value(), Data::Meta().HammersCount.Value().Value());
        if (saved || !_ownedAtSave) {
            _claimedUnsaved = 0;
            _ownedAtSave = owned;
            return std::nullopt;
        }
        if (!committed || _claimedUnsaved == 0 ||
            (owned.first <= _ownedAtSave->first && owned.second <= _ownedAtSave->second))
            return std::nullopt;
        return fmt::format(
            "{} rewards claimed since the last save, but crystals {} -> {} and hammers {} -> {} committed",
            _claimedUnsaved, _ownedAtSave->first, owned.first, _ownedAtSave->second, owned.second);
    }

private:
    World* _world = nullptr;
    std::vector<Entity> _unclaimed;
    std::ptrdiff_t _claimedUnsaved = 0;
    std::optional<std::pair<int, double>> _ownedAtSave;
};

[[noreturn]] void PlayUntilKilled(Drive::Options options, KillRecord& record) {
    std::optional<FilePair> lastPair;
    std::optional<std::int64_t> lastSave;
    RewardLedger ledger;
    std::int64_t saveFrame = 0;
    Drive::Session* playing = nullptr;
    options.AfterFrame = [&] {
        const std::optional<std::int64_t> save = SavedAt(Storage::Current().Save());
        const bool saved = save != lastSave;
        if (saved) {
            lastSave = save;
            saveFrame = playing ? playing->FramesPlayed() : 0;
        }
        if (const std::optional<std::string> fault = ledger.AfterFrame(saved, !ArePreferencesHeld());
            fault && record.Faults++ == 0)
            fmt::format_to_n(record.FirstFault.data(), record.FirstFault.size() - 1, "{}", *fault);
        const FilePair pair = FilePair::OnDisk();
        FilePair& live = record.Live[playing ? playing->FramesPlayed() % 2 : 0];
        live = pair;
        record.LatestLive = &live;
        if (ArePreferencesHeld())
            return;
        if (pair != lastPair) {
            lastPair = pair;
            record.Pairs[record.PairsCommitted % KillRecord::PairsKept] = pair;
            ++record.PairsCommitted;
        }
    };
    Drive::Session session(options);
    playing = &session;
    session.WaitUntil(IsBattleRunning, 30);
    Drive::AutoPlayer player(session);
    double mostUnsaved = 0;
    for (int move = 0;; ++move) {
        player.Step();
        Storage::Current().WaitForDisk();
        const std::optional<std::int64_t> savedAt = SavedAt(Storage::Current().Save());
        if (savedAt)
            mostUnsaved = std::max(mostUnsaved, static_cast<double>(session.FramesPlayed() - saveFrame) / 60);
        record.Slots[move % 2] = {session.NowMilliseconds(), CurrentLevel(), Data::Meta().GateNumber.Value(), savedAt,
                                  mostUnsaved};
        record.Latest = &record.Slots[move % 2];
    }
}

// In warriors of level 1, which no merge changes.
double StrengthOnTheField() {
    double strength = 0;
    for (const Drive::FieldObject& warrior : Drive::FieldObjects("warrior_"))
        strength += std::exp2(*warrior.Level - 1);
    return strength;
}

double StrengthPaidFor() {
    double strength = 0;
    int bought = Data::Battle().Empty.WarriorsBought.Value();
    for (const WarriorShopLevelConfig& band : Data::Configs().WarriorShopConfig->ConfigData.Levels) {
        const int count = std::min(bought, band.BuyCountToNextLevel);
        strength += count * std::exp2(band.Level - 1);
        bought -= count;
    }
    return strength;
}

TEST_F(Endurance, LongKilledAtAnyMomentTheGameKeepsItsProgressAndCanBeWon) {
    const Testing::SharedWithChild<KillRecord> shared;
    KillRecord& record = *shared;

    // Short, so that the autosave rather than the player's own saves bounds what a kill loses.
    Options.Remote = Json::Parse(R"({"AutosavePeriod": 1})", "the test's remote values");
    const int kills = Length(6, 500);
    double mostUnsaved = 0;
    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE(fmt::format("kill {}", round));
        record.Reset();
        const pid_t player = fork();
        if (player == 0) {
            try {
                PlayUntilKilled(Options, record);
            } catch (const std::exception& failure) {
                std::cerr << failure.what() << '\n';
                _exit(EXIT_FAILURE);
            }
        }
        int status = 0;
        while (!record.Latest) {
            ASSERT_EQ(waitpid(player, &status, WNOHANG), 0) << "the game did not start";
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(Roll(200)));
        kill(player, SIGKILL);
        waitpid(player, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game had failed already";

        const Reached reached = *record.Latest;
        Options.NowSeconds = reached.NowMilliseconds / 1000 + 60;
        Launch();
        EXPECT_EQ(record.Faults, 0) << record.FirstFault.data();
        // Before its first frame, the game holds what it found on the disk.
        const FilePair onDisk = FilePair::OnDisk();
        EXPECT_TRUE(record.MayBeOnDisk(onDisk)) << "the save and the preferences are of different moments: " << onDisk
                                                << "\nlast committed:" << record.Last();
        const std::optional<std::int64_t> found = SavedAt(Storage::Current().Save());
        if (reached.SavedAt && found) {
            EXPECT_GE(*found, *reached.SavedAt) << "a save that had reached the disk is lost";
        }
        AwaitBattle();
        Game().Frames(2);
        const std::pair level(CurrentLevel(), Data::Meta().GateNumber.Value());
        EXPECT_GE(level, std::pair(reached.Level, reached.Gate));
        if (reached.SavedAt && !found) {
            EXPECT_GT(level, std::pair(reached.Level, reached.Gate)) << "the save is gone, but no gates were won";
        }
        // The autosave runs when more than the period has passed, and a unit that has been paid for waits a frame.
        EXPECT_LE(reached.MostSecondsUnsaved, RemoteConfigWrapper::AutosavePeriod() + 2.0 / 60);
        mostUnsaved = std::max(mostUnsaved, reached.MostSecondsUnsaved);
        EXPECT_GE(StrengthOnTheField(), StrengthPaidFor());
        Game().Quit();
    }

    Launch();
    AwaitBattle();
    std::cout << kills << " kills, up to level " << CurrentLevel() << "; at most " << mostUnsaved
              << " s of play unsaved, with an autosave period of " << RemoteConfigWrapper::AutosavePeriod() << " s\n";
    Drive::AutoPlayer(Game()).PlayUntil(CurrentLevel() + 1);
}

TEST_F(Endurance, OnAFullDiskPlayGoesOnAndSavingResumes) {
    StartIn(2);
    Autoplay(20);
    Storage::Current().WaitForDisk();
    const std::pair before(Stored("save.bin"), Stored("preferences.json"));

    std::signal(SIGXFSZ, SIG_IGN);
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    const rlimit full{100, roomy.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    Autoplay(40);
    Storage::Current().WaitForDisk();
    Game().Frames(1);
    setrlimit(RLIMIT_FSIZE, &roomy);
    EXPECT_EQ(std::pair(Stored("save.bin"), Stored("preferences.json")), before);

    const int bought = Data::Battle().Empty.WarriorsBought.Value();
    Game().Wait(RemoteConfigWrapper::AutosavePeriod() + 1);
    Game().Crash();
    EXPECT_THAT(Errors.Take(), testing::Not(testing::IsEmpty()));
    Restart();
    EXPECT_EQ(Data::Battle().Empty.WarriorsBought.Value(), bought);
}

bool HasAnyFallen(std::string_view idPrefix) {
    return std::ranges::any_of(Drive::FieldObjects(idPrefix),
                               [](const auto& object) { return object.Health.value_or(0) <= 0; });
}

// What a save has to keep.
std::multiset<std::string> Standing() {
    std::multiset<std::string> lines{fmt::format(
        "level {} gates {} gold {} perks {}", CurrentLevel(), Data::Battle().ClosedGatesRow,
        Data::Battle().Empty.MoneyCount.Value().Value(), Data::Battle().PerkContainer.ActivePerks().size())};
    for (const Drive::FieldObject& object : Drive::FieldObjects())
        lines.insert(fmt::format("{} at {},{} level {} health {}", object.Id.substr(0, object.Id.find('_')), object.Row,
                                 object.Column, object.Level.value_or(0), object.Health.value_or(0)));
    return lines;
}

TEST_F(Endurance, LongSavingAndLoadingAtAnyFrameChangesNothing) {
    StartIn(3);
    int reloads = 0;
    for (int round = 0; round < Length(15, 500); ++round) {
        Autoplay(1 + Roll(40));
        Game().Frames(Roll(60));
        // A start finishes what was under way: a fallen enemy comes back as loot, claimed gates as the next stage.
        if (!IsBattleRunning() || HasAnyFallen("enemy_") || HasAnyFallen("gates_"))
            continue;
        ++reloads;
        Game().Game().SetPaused(true);
        const std::multiset<std::string> before = Standing();
        // With the clock set back, the time that loading takes earns nothing.
        Game().Restart(-10);
        AwaitBattle();
        ASSERT_EQ(Standing(), before) << "round " << round;
    }
    EXPECT_GT(reloads, 0);
    std::cout << reloads << " reloads, up to level " << CurrentLevel() << '\n';
}

TEST_F(Endurance, LongTheSameSeedAndInputGiveTheSameSave) {
    const auto play = [&] {
        std::filesystem::remove(DataFolder.Path() / "save.bin");
        StartIn(4);
        Autoplay(Length(150, 3000));
        Game().Quit();
        return Stored("save.bin");
    };
    const std::string first = play();
    EXPECT_FALSE(first.empty());
    EXPECT_TRUE(play() == first);
}

class RandomEndurance : public Endurance, public testing::WithParamInterface<int> {};

TEST_P(RandomEndurance, LongRandomInputBreaksNothing) {
    StartIn(GetParam());
    Drive::RandomPlayer player(Game(), GetParam());
    while (Game().FramesPlayed() < Length(2'500, 2'000'000 / 12 + 1)) {
        if (IsBattleRunning() && Roll(20) == 0)
            Data::Battle().Empty.MoneyCount.Set(Gold() + Data::Battle().Empty.WarriorCost.Value() * 3);
        SCOPED_TRACE(player.Move());
        AwaitBattle();
        Game().Frames(2);
        if (IsBattleRunning()) {
            ASSERT_EQ(Drive::FieldFaults(), std::vector<std::string>());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, RandomEndurance, testing::Range(1, 13));

} // namespace
} // namespace Quillmere
