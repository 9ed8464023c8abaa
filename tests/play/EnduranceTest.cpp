#include "drive/RandomPlayer.h"
#include "drive/autoplay/AutoPlayer.h"
#include "engine/core/Files.h"
#include "engine/storage/Storage.h"
#include "game/config/RemoteConfigWrapper.h"
#include "game/config/WarriorShopConfig.h"
#include "support/BattleTest.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <iostream>
#include <random>
#include <thread>

namespace Quillmere {
namespace {

// These are short in an ordinary run, and of their full length under scripts/endure.
int Length(int ordinary, int full) {
    return std::getenv("QUILLMERE_FULL_LENGTH") ? full : ordinary;
}

int CurrentLevel() {
    return Data::Meta().CurrentLevel.Value();
}

bool IsBattleRunning() {
    return Data::Exists() && Data::Battle().Empty.World && Data::Battle().Empty.GameStarted.Value();
}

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
    std::string Stored(const char* file) const { return ReadFile(DataFolder.Path() / file).value_or(""); }
    int Roll(int sides) { return static_cast<int>(_dice() % static_cast<unsigned>(sides)); }

private:
    std::mt19937 _dice{7};
};

// What a game had reached when the disk had last caught up with it.
struct Reached {
    std::int64_t NowMilliseconds;
    int Level;
    int Gate;
};

[[noreturn]] void PlayUntilKilled(const Drive::Options& options, std::atomic<Reached*>& latest, Reached (&slots)[2]) {
    Drive::Session session(options);
    session.WaitUntil(IsBattleRunning, 30);
    Drive::AutoPlayer player(session);
    for (int move = 0;; ++move) {
        player.Step();
        Storage::Current().WaitForDisk();
        slots[move % 2] = {session.NowMilliseconds(), CurrentLevel(), Data::Meta().GateNumber.Value()};
        latest = &slots[move % 2];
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
    struct Shared {
        std::atomic<Reached*> Latest;
        Reached Slots[2];
    };
    void* memory = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Shared& shared = *new (memory) Shared{};

    for (int round = 0; round < Length(6, 500); ++round) {
        SCOPED_TRACE(fmt::format("kill {}", round));
        shared.Latest = nullptr;
        const pid_t player = fork();
        if (player == 0) {
            try {
                PlayUntilKilled(Options, shared.Latest, shared.Slots);
            } catch (const std::exception& failure) {
                std::cerr << failure.what() << '\n';
                _exit(EXIT_FAILURE);
            }
        }
        int status = 0;
        while (!shared.Latest) {
            ASSERT_EQ(waitpid(player, &status, WNOHANG), 0) << "the game did not start";
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(Roll(200)));
        kill(player, SIGKILL);
        waitpid(player, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game had failed already";

        const Reached reached = *shared.Latest;
        Options.NowSeconds = reached.NowMilliseconds / 1000 + 60;
        Launch();
        AwaitBattle();
        Game().Frames(2);
        EXPECT_GE(std::pair(CurrentLevel(), Data::Meta().GateNumber.Value()), std::pair(reached.Level, reached.Gate));
        EXPECT_GE(StrengthOnTheField(), StrengthPaidFor());
        Game().Quit();
    }
    munmap(memory, sizeof(Shared));

    Launch();
    AwaitBattle();
    std::cout << "Killed up to level " << CurrentLevel() << '\n';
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
