#include "drive/autoplay/AutoPlayer.h"
#include "engine/storage/Storage.h"
#include "game/config/RemoteConfigWrapper.h"
#include "play/PlayTest.h"
#include "support/BattleTest.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>

namespace Quillmere {
namespace {

using Testing::IsBattleRunning;

// Root may write where the folder's mode says no. Without that power, this thread and those that it starts from now
// on, the disk's among them, are held to the mode like anybody else.
void HeedFolderModes() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> powers{};
    if (syscall(SYS_capget, &header, powers.data()) != 0)
        throw std::system_error(errno, std::generic_category(), "capget");
    powers[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    if (syscall(SYS_capset, &header, powers.data()) != 0)
        throw std::system_error(errno, std::generic_category(), "capset");
}

void MakeReadOnly(const std::filesystem::path& folder, bool readOnly) {
    using enum std::filesystem::perms;
    std::filesystem::permissions(folder, readOnly ? owner_read | owner_exec : owner_all);
}

class ReadOnlyFolder : public Testing::BattleTest {
protected:
    ReadOnlyFolder() {
        Options.Ads = Drive::AdMode::On;
        SetPreferences(R"({"Meta.CurrentLevel": 2, "Meta.CurrentLevelIndx": 1, "DebugData.DisableTutorial": 1})");
    }

    // Plays in a process of its own, in which the data folder turns read-only for a while. Says what went
    // wrong, or nothing; `bought` is the number of warriors bought when it left.
    std::string PlayWithAReadOnlySpell(int& bought) {
        Launch();
        Do("ready");
        Drive::AutoPlayer player(Game());
        const auto play = [&](int moves) {
            for (int move = 0; move < moves; ++move)
                player.Step();
            Engine::Storage::Current().WaitForDisk();
        };
        play(20);
        const std::pair before(Stored("save.bin"), Stored("preferences.json"));
        const int boughtBefore = Data::Battle().Empty.WarriorsBought.Value();

        MakeReadOnly(DataFolder.Path(), true);
        play(60);
        Game().Frames(1);
        if (std::pair(Stored("save.bin"), Stored("preferences.json")) != before)
            return "the files changed while the folder was read-only";
        if (Errors.Take().empty())
            return "the failure to save was not logged";
        if (!IsBattleRunning() || Data::Battle().Empty.WarriorsBought.Value() <= boughtBefore)
            return "play did not go on";

        MakeReadOnly(DataFolder.Path(), false);
        Game().Wait(RemoteConfigWrapper::AutosavePeriod() + 1);
        Engine::Storage::Current().WaitForDisk();
        if (Stored("save.bin") == before.first)
            return "saving did not resume";
        if (!Errors.Take().empty())
            return "saving logged errors after the folder could be written again";
        bought = Data::Battle().Empty.WarriorsBought.Value();
        Game().Crash();
        return "";
    }
};

// The old files stay whole, the failure is logged, play goes on, and saving resumes once the folder can be written.
TEST_F(ReadOnlyFolder, InMidPlayPlayGoesOnAndSavingResumes) {
    struct Outcome {
        int Bought = -1;
        char Failure[200] = "it ended without a word";
    };
    const Testing::SharedWithChild<Outcome> shared;
    Outcome& outcome = *shared;

    const pid_t player = fork();
    if (player == 0) {
        std::string failure;
        try {
            HeedFolderModes();
            failure = PlayWithAReadOnlySpell(outcome.Bought);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        fmt::format_to_n(outcome.Failure, sizeof(outcome.Failure) - 1, "{}", failure).out[0] = '\0';
        _exit(failure.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    waitpid(player, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << outcome.Failure;

    // What it saved when it could is what the next start finds.
    Launch();
    Do("ready");
    EXPECT_EQ(Data::Battle().Empty.WarriorsBought.Value(), outcome.Bought);
}

} // namespace
} // namespace Quillmere
