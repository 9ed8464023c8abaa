/*
 * Checks that preferences and the save reach the disk together, survive failures and never hold up
 * the caller. Most tests run a Storage on a disk in memory whose content, failures and delays are
 * set through the shared Medium; the last one uses a real folder. The usual path is to change
 * values, commit, wait for the disk and then open a second Storage on a copy of the files, as a
 * restart would. Writes may still be running after Commit returns, so the files are read after
 * WaitForDisk or Flush.
 */
#include "engine/storage/Storage.h"

#include "engine/core/TemporaryFolder.h"
#include "engine/storage/FolderDisk.h"
#include "support/ContextTest.h"

#include <atomic>
#include <climits>
#include <future>
#include <map>
#include <thread>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;
using testing::Pair;
using testing::SizeIs;

using Files = std::map<std::string, std::string>;

// What a disk in memory holds and how it behaves. It outlives the storages that are opened on it.
struct Medium {
    Files Content;
    // Counts down with every operation; from zero on they all fail, and a write leaves half of its bytes.
    std::atomic<int> OperationsLeft = INT_MAX;
    // Counts finished writes to names that begin with the save's name, which takes in temporary
    // names made by adding to it. It is atomic because the test polls it while the storage works.
    std::atomic<int> SaveWrites = 0;
    // Not valid by default, and then writes go ahead without waiting.
    std::shared_future<void> WritesWaitFor;
};

class MemoryDisk : public Disk {
public:
    explicit MemoryDisk(Medium& medium) : _medium(medium) {}

    const std::string& Folder() const override { return _folder; }
    bool Exists(const std::string& name) override { return Operate().contains(name); }
    std::optional<std::string> Read(const std::string& name) override {
        // Exists counts as the one operation of a read; the content is then taken directly, so
        // that a read is not charged twice.
        return Exists(name) ? std::optional(_medium.Content[name]) : std::nullopt;
    }
    // Takes two operations. If the second fails, the first half stays in the file: of four bytes,
    // two. That is how a torn write is imitated.
    void Write(const std::string& name, std::string_view bytes) override {
        if (_medium.WritesWaitFor.valid())
            _medium.WritesWaitFor.wait();
        Operate()[name] = bytes.substr(0, bytes.size() / 2);
        Operate()[name] = bytes;
        _medium.SaveWrites += name.starts_with(SaveFileName);
    }
    // One operation, charged before anything changes, so a rename happens completely or not at
    // all. A missing source makes at() throw.
    void Rename(const std::string& from, const std::string& to) override {
        Files& files = Operate();
        files[to] = files.at(from);
        files.erase(from);
    }
    void Remove(const std::string& name) override { Operate().erase(name); }
    void SyncFolder() override { Operate(); }

private:
    Files& Operate() {
        // With 0 left the call fails and the counter goes to -1, so a negative counter tells the
        // tests that at least one operation has failed.
        if (_medium.OperationsLeft-- <= 0)
            throw std::runtime_error("No space left");
        return _medium.Content;
    }

    Medium& _medium;
    std::string _folder;
};

// The preference "Prize" and the save, as a new start would find them.
using State = std::pair<int, std::optional<Bytes>>;

class StorageTest : public Testing::ContextTest {
protected:
    std::unique_ptr<Storage> Open() { return std::make_unique<Storage>(std::make_unique<MemoryDisk>(Device)); }

    // An empty second value stands for no save and deletes the one that exists.
    static void Change(Storage& storage, const State& state) {
        storage.Prefs().SetInt("Prize", state.first);
        state.second ? storage.WriteSave(*state.second) : storage.DeleteSave();
    }

    // The storage stays open, so a test can look at the files as a crash would leave them and then
    // go on with the same storage.
    State StateAfterCrashOf(Storage& storage) {
        storage.WaitForDisk();
        return Restarted(Device.Content);
    }

    // Works on a copy, so whatever the new storage repairs or removes while opening does not touch
    // the files of the one under test. Once it is open, no temporary file may be left beside the
    // two known ones.
    static State Restarted(const Files& files) {
        Medium copy;
        copy.Content = files;
        Storage storage(std::make_unique<MemoryDisk>(copy));
        for (const auto& [name, content] : copy.Content)
            EXPECT_THAT(name, testing::AnyOf(PreferencesFileName, SaveFileName));
        return {storage.Prefs().GetInt("Prize"), storage.Save()};
    }

    Medium Device;
};

TEST_F(StorageTest, FailureAtAnyOperationLeavesBothFilesOldOrBothNewAndIsMadeGoodLater) {
    const State before{1, Bytes{1, 1, 1, 1}};
    for (const State& after : {State{2, Bytes{2, 2}}, State{2, {}}, State{1, Bytes{2, 2}}, State{1, {}}}) {
        bool failed = true;
        int operations = 0;
        // Lets the commit fail at operation 0, then 1, then 2 and so on, until one round gets
        // through without a failure. New steps in the commit are thereby covered without changing
        // the test.
        for (; failed; ++operations) {
            const auto storage = Open();
            // The previous round left the new state on the device, so the old one is written back
            // before failures are switched on.
            Change(*storage, before);
            storage->Flush();

            Device.OperationsLeft = operations;
            Change(*storage, after);
            storage->Commit();
            // A mix, such as the new preference beside the old save, matches neither state and
            // fails here.
            EXPECT_THAT(StateAfterCrashOf(*storage), testing::AnyOf(before, after)) << operations;
            failed = Device.OperationsLeft < 0;
            EXPECT_THAT(Errors.Take(), SizeIs(failed ? 1 : 0));

            Device.OperationsLeft = INT_MAX;
            // No further Commit is made: what failed is still pending and must be written once the
            // disk works again.
            EXPECT_EQ(StateAfterCrashOf(*storage), after) << operations;
        }
        // Guards against a loop that proves nothing. If a commit takes n operations, the loop ends
        // with n + 1, so at least five are asked for.
        EXPECT_GT(operations, 5);
    }
}

TEST_F(StorageTest, FailedCommitIsRetriedUnasked) {
    const auto storage = Open();
    Device.OperationsLeft = 0;
    storage->WriteSave({7});
    storage->Flush();
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("No space left")));

    Device.OperationsLeft = INT_MAX;
    // Nothing is called on the storage here, so the retry has to come from itself. The wait ends
    // with the first write, or after 2000 times 10 ms, which is 20 seconds.
    for (int waited = 0; waited < 2000 && Device.SaveWrites == 0; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(Device.SaveWrites, 1);
}

TEST_F(StorageTest, FramesDoNotWaitForTheDiskAndTheirCommitsMerge) {
    std::promise<void> diskAnswers;
    // Set before the storage opens, so that its very first write is held until the promise is
    // kept. A Commit that waited for the disk would hang the loop below.
    Device.WritesWaitFor = diskAnswers.get_future();
    const auto storage = Open();
    for (std::uint8_t frame = 1; frame <= 100; ++frame) {
        // Every third frame deletes the save. Since 100 % 3 is 1, the last frame writes one, and
        // that is what must be found at the end.
        Change(*storage, {frame, frame % 3 ? std::optional(Bytes{frame}) : std::nullopt});
        storage->Commit();
    }
    diskAnswers.set_value();

    EXPECT_EQ(StateAfterCrashOf(*storage), State(100, Bytes{100}));
    // One write may already be under way when the later commits arrive; those have to merge into a
    // single second one.
    EXPECT_LE(Device.SaveWrites, 2);
}

TEST_F(StorageTest, PreferencesWaitForTheSaveThatIsDue) {
    const auto storage = Open();
    Scope battle;
    storage->HoldPreferencesWhile(battle, [] { return true; });

    storage->Prefs().SetInt("Prize", 1);
    storage->Flush();
    // Even Flush leaves a held preference unwritten, so a restart finds the default 0.
    EXPECT_EQ(StateAfterCrashOf(*storage), State(0, {}));

    storage->WriteSave({1});
    storage->Prefs().SetInt("Prize", 2);
    storage->Commit();
    // WriteSave takes along the preferences as they are at that moment, which is 1. The 2 set
    // afterwards is held again until the next save or the end of the scope.
    EXPECT_EQ(StateAfterCrashOf(*storage), State(1, Bytes{1}));

    battle.Reset();
    storage->Commit();
    EXPECT_EQ(StateAfterCrashOf(*storage), State(2, Bytes{1}));
}

TEST_F(StorageTest, LazyAndUnchangedValuesCauseNoCommit) {
    Device.Content[PreferencesFileName] = R"({"Prize":1})";
    const auto storage = Open();
    const auto committed = [&] {
        storage->Commit();
        storage->WaitForDisk();
        return Device.Content[PreferencesFileName];
    };

    storage->Prefs().SetInt("Prize", 1);
    // A lazy value does not cause a commit by itself. It goes out with the next one that has
    // another reason, here the save, or with Flush.
    storage->Prefs().SetFloatLazily("Timer", 1.5f);
    EXPECT_EQ(committed(), R"({"Prize":1})");
    storage->WriteSave({1});
    EXPECT_THAT(committed(), HasSubstr("1.5"));
    storage->Prefs().SetFloatLazily("Timer", 2.5f);
    storage->Flush();
    EXPECT_THAT(Device.Content[PreferencesFileName], HasSubstr("2.5"));
}

TEST_F(StorageTest, UnreadableFilesAreSetAsideAndNeverOverwritten) {
    // An object that is cut off, bytes that are not UTF-8, and valid JSON that is not an object.
    for (const char* damaged : {R"({"Prize": 1)", "\xff\x01", "[]"}) {
        Device.Content[PreferencesFileName] = damaged;
        const auto storage = Open();
        EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("preferences.json.unreadable")));
        EXPECT_EQ(storage->Prefs().GetInt("Prize", 5), 5);
    }
    Device.Content[SaveFileName] = "old";
    const auto storage = Open();
    storage->SetSaveAside();
    storage->WriteSave({'n'});
    storage->Flush();

    // The map is sorted by name, which gives this order. The numbers keep earlier files from being
    // replaced, and no preferences.json exists because none was written.
    EXPECT_THAT(Device.Content, ElementsAre(Pair("preferences.json.unreadable", R"({"Prize": 1)"),
                                            Key("preferences.json.unreadable-2"), Key("preferences.json.unreadable-3"),
                                            Pair("save.bin", "n"), Pair("save.bin.unreadable", "old")));
}

TEST_F(StorageTest, EntriesOfTheWrongTypeAreLoggedAndTheRestIsKept) {
    Device.Content[PreferencesFileName] = R"({"A": "7", "B": [1], "C": 99999999999, "D": 3, "E": 4})";
    const auto storage = Open();
    const Preferences& preferences = storage->Prefs();

    for (const char* key : {"A", "B", "C"})
        EXPECT_EQ(preferences.GetInt(key, -1), -1);
    EXPECT_EQ(preferences.GetString("D", "none"), "none");
    // One error for each read of A, B, C and D: a text, a list, a number too large for an int, and
    // a number read as text. E is a whole number that may be read as a float.
    EXPECT_THAT(Errors.Take(), SizeIs(4));
    EXPECT_EQ(preferences.GetFloat("E"), 4);
}

TEST_F(StorageTest, RealFolderKeepsEverythingAndAdmitsOneInstance) {
    const Engine::TemporaryFolder temporary;
    const std::string folder = temporary.Path() / "new" / "quillmere";
    const std::string text = "a \"quoted\"\nline: \xc3\xa9";
    // Zeros would be lost if the save were handled as text that ends at the first one.
    const Bytes save(40000, 0);
    {
        Storage storage(std::make_unique<FolderDisk>(folder));
        storage.Prefs().SetInt("Int", INT_MIN);
        storage.Prefs().SetFloat("Small", 0.1f);
        storage.Prefs().SetFloat("Large", 1e20f);
        storage.Prefs().SetString("Text", text);
        storage.WriteSave(save);
        storage.Commit();
        // Set after the commit and never committed, so the storage opened below must not find it.
        storage.Prefs().SetInt("Uncommitted", 1);

        EXPECT_THAT([&] { FolderDisk second(folder); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    }
    // The block above has closed the first storage, which gives the folder free again; until then
    // a second opening is refused.
    Storage storage(std::make_unique<FolderDisk>(folder));
    EXPECT_EQ(storage.Prefs().GetInt("Int"), INT_MIN);
    EXPECT_EQ(storage.Prefs().GetFloat("Small"), 0.1f);
    EXPECT_EQ(storage.Prefs().GetFloat("Large"), 1e20f);
    EXPECT_EQ(storage.Prefs().GetString("Text"), text);
    EXPECT_EQ(storage.Prefs().GetInt("Uncommitted"), 0);
    EXPECT_EQ(storage.Save(), save);

    // save.bin is a file, so no folder can be made below it.
    EXPECT_THAT([&] { FolderDisk belowFile(folder + "/save.bin/data"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("cannot be written")));
}

} // namespace
} // namespace Engine
