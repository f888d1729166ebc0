/*
 * Puts a key-value store, kept as save.db in a data folder, through kills, damage, locks, links,
 * long paths and full disks. A test writes through Prefs() in a running game or through its own
 * PrefStore, then opens the folder again to see what survived. A store holds its folder while it
 * lives, so inner scopes end one store before the next opens. Open throws when the folder cannot
 * be used, while a write that fails later shows in failing() and trouble().
 */
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <thread>

#include "probe.h"
#include "support/expected_errors.h"
#include "support/full_disk.h"

namespace quintaro {
namespace {

TEST(SaveFile, KeepsTypesAndDeletionsAcrossAKill) {
    Game game;
    Prefs().SetInt("gone", 1);
    // The step writes "gone" out first, so DeleteAll has to remove a saved value and not merely
    // one still waiting.
    game.Step();
    Prefs().DeleteAll();
    Prefs().SetInt("int", -5);
    Prefs().SetFloat("float", 5);
    // The length is given because a string built from the pointer alone would end at the zero
    // byte. The four bytes are "5", the zero and the two of "ü".
    Prefs().SetString("text", std::string("5\0ü", 4));
    game.Step();
    // No step follows, so this value belongs to a frame that was never written and must be missing
    // after the kill.
    Prefs().SetInt("unfinished frame", 1);
    game.Kill();

    EXPECT_EQ(Prefs().values(),
              (PrefStore::Values{{"int", int64_t{-5}}, {"float", 5.0}, {"text", std::string("5\0ü", 4)}}));
    // A value read as another type gives the default, with no conversion: the text begins with
    // "5", yet the answer is 7.
    EXPECT_EQ(Prefs().GetInt("text", 7), 7);
    EXPECT_EQ(Prefs().GetString("int", "default"), "default");
}

// In each round a child process writes frames without pause, every frame setting all forty keys to
// its own number, until it is killed at a random moment. If the keys then differ, part of a frame
// was saved without the rest.
TEST(SaveFile, AProcessKilledWhileWritingLeavesOnlyWholeFrames) {
    constexpr int kKeys = 40;
    const TemporaryFolder folder;
    // A fixed seed gives the same series of delays on every run.
    RandomSource chance(1);
    int lastFrame = 0;
    for (int round = 0; round < 25; ++round) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            PrefStore store;
            store.Open(folder.path());
            // The loop has no end, so the child never reaches the parent's code below; the kill is
            // its way out.
            for (int frame = lastFrame + 1;; ++frame) {
                for (int key = 0; key < kKeys; ++key) store.SetInt(std::to_string(key), frame);
                store.Commit();
                // Closing the pipe after the first commit tells the parent that at least one new
                // frame is saved.
                if (frame == lastFrame + 1) close(started[1]);
            }
        }
        // The parent gives up its own writing end too; otherwise the read below would never see
        // the end of the pipe and would wait forever.
        close(started[1]);
        char nothing;
        ASSERT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(chance.Range(0, 20'000)));
        kill(writer, SIGKILL);
        // Waiting until the child is gone matters, as a live one would still hold the folder that
        // is opened next.
        waitpid(writer, nullptr, 0);

        PrefStore store;
        store.Open(folder.path());
        // The child committed lastFrame + 1 before the parent went on, so a smaller number here
        // would mean that a finished commit was lost.
        ASSERT_GT(store.GetInt("0"), lastFrame);
        lastFrame = store.GetInt("0");
        for (int key = 0; key < kKeys; ++key) ASSERT_EQ(store.GetInt(std::to_string(key)), lastFrame);
    }
}

TEST(SaveFile, ADamagedOneIsKeptAside) {
    const TemporaryFolder folder;
    const std::string garbage(5000, 'x');
    // The second round spoils the healthy save that the first one left. Its copy has to take the
    // next number and not replace the earlier copy.
    for (const char* keptAs : {"save.damaged-1.db", "save.damaged-2.db"}) {
        folder.Write("save.db", garbage);
        PrefStore store;
        store.Open(folder.path());
        EXPECT_EQ(store.damagedCopy(), folder.path() / keptAs);
        EXPECT_EQ(ReadFile(store.damagedCopy()), garbage);
        store.SetInt("fresh", 1);
        store.Commit();
        EXPECT_FALSE(store.failing());
    }
}

TEST(SaveFile, RefusesAFolderThatIsInUseOrCannotBeWritten) {
    const TemporaryFolder folder;
    PrefStore first;
    first.Open(folder.path());
    EXPECT_THAT(ErrorOf([&] { PrefStore().Open(folder.path()); }), HasSubstr("another copy of the game"));
    // "save.db" is a file here, so no folder can be made below it.
    EXPECT_THAT(ErrorOf([&] { PrefStore().Open(folder.path() / "save.db" / "below"); }),
                HasSubstr("cannot write to the data folder"));
    EXPECT_THAT(ErrorOf([&] { PrefStore().Open(""); }), HasSubstr("the data folder has no name"));
    // A lock file that leads elsewhere makes no file there.
    const TemporaryFolder linked;
    // The link's target does not exist, so creating the lock file by simply following the link
    // would make a file in the other folder.
    std::filesystem::create_symlink(folder.path() / "made-through-a-link", linked.path() / "save.lock");
    EXPECT_THAT(ErrorOf([&] { PrefStore().Open(linked.path()); }),
                HasSubstr("save.lock there is a link to another place"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "made-through-a-link"));
    // The attempt with the empty name must not have fallen back on the working directory.
    EXPECT_FALSE(std::filesystem::exists("save.lock"));
}

TEST(SaveFile, ADataFolderOfAnyLengthKeepsItsSave) {
    const TemporaryFolder folder;
    std::filesystem::path deep = folder.path();
    // Eight names of 100 letters pass the 512 bytes that SQLite's usual Unix layer allows for a
    // path, though each name alone is of legal length. The folders are not made here, so Open has
    // to create them.
    for (int level = 0; level < 8; ++level) deep /= std::string(100, static_cast<char>('a' + level));
    ASSERT_GT(deep.native().size(), 800u);
    {
        PrefStore store;
        store.Open(deep);
        EXPECT_FALSE(store.failing()) << store.trouble();
        store.SetInt("coins", 100);
        store.Flush();
        EXPECT_FALSE(store.failing()) << store.trouble();
    }
    PrefStore again;
    again.Open(deep);
    EXPECT_EQ(again.GetInt("coins"), 100);
    EXPECT_FALSE(again.failing());
}

TEST(SaveFile, IsReadButNeverWrittenThroughALink) {
    const TemporaryFolder elsewhere, folder;
    {
        PrefStore store;
        store.Open(elsewhere.path());
        store.SetInt("coins", 100);
        store.Flush();
    }
    elsewhere.Write("mine.txt", "mine");
    const auto before = ReadFile(elsewhere.path() / "save.db");
    std::filesystem::create_symlink(elsewhere.path() / "save.db", folder.path() / "save.db");
    {
        PrefStore store;
        store.Open(folder.path());
        EXPECT_EQ(store.GetInt("coins"), 100);
        EXPECT_EQ(store.trouble(), "the save file is a link to another place");
        // It was read from a copy, which is gone, and nothing of which is held open.
        for (const auto& open : std::filesystem::directory_iterator("/proc/self/fd")) {
            // With an error code, a descriptor that cannot be read gives an empty target instead
            // of an exception.
            std::error_code error;
            const std::string target = std::filesystem::read_symlink(open.path(), error).string();
            EXPECT_EQ(target.find("quintaro-save-"), std::string::npos) << open.path().string() << " is " << target;
        }
        // The linked save can be read but not changed, so this write has to be reported as failing
        // and leave the bytes behind the link as they were.
        store.SetInt("coins", 5);
        store.Flush();
        EXPECT_TRUE(store.failing());
    }
    EXPECT_TRUE(ReadFile(elsewhere.path() / "save.db") == before) << "the save where the link leads has changed";
    EXPECT_FALSE(std::filesystem::exists(elsewhere.path() / "save.db-wal"));

    // A log beside the save that leads elsewhere is replaced, and what it leads to is left alone.
    const TemporaryFolder logged;
    std::filesystem::create_symlink(elsewhere.path() / "mine.txt", logged.path() / "save.db-wal");
    {
        PrefStore store;
        store.Open(logged.path());
        store.SetInt("coins", 5);
        store.Flush();
        EXPECT_FALSE(store.failing());
    }
    EXPECT_EQ(ReadFile(elsewhere.path() / "mine.txt"), "mine");
}

TEST(SaveFile, AWriteToAFullDiskIsTriedAgain) {
    Game game;
    auto full = std::make_optional<FullDisk>();
    Prefs().SetInt("coins", 100);
    game.Wait(3);
    // The state is noted while the disk is full and checked after reset() has given the space
    // back, so the expectations do not run on a full disk.
    const bool failed = Prefs().failing();
    full.reset();
    EXPECT_TRUE(failed);
    ExpectLoggedErrors("cannot write the save");

    // Nothing is set again here. The game has to retry the waiting value by itself, and the kill
    // below proves that it reached the disk.
    game.Wait(3);
    EXPECT_FALSE(Prefs().failing());
    game.Kill();
    EXPECT_EQ(Prefs().GetInt("coins"), 100);
}

TEST(SaveFile, OpensOnAFullDiskAndWritesWhenSpaceReturns) {
    const TemporaryFolder folder;
    {
        PrefStore kept;
        kept.Open(folder.path() / "kept");
        kept.SetInt("coins", 100);
        kept.Flush();
    }
    // As another program may leave it, with a journal that a full disk keeps from being changed.
    std::filesystem::create_directories(folder.path() / "journalled");
    sqlite3* journalled = nullptr;
    sqlite3_open((folder.path() / "journalled" / "save.db").c_str(), &journalled);
    // The value column has no declared type, so SQLite keeps 100 as an integer. Plain SQLite uses
    // a rollback journal unless told otherwise.
    sqlite3_exec(journalled, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('coins', 100)",
                 nullptr, nullptr, nullptr);
    sqlite3_close(journalled);
    // The three start from a save of the store's own, one made by plain SQLite, and no save at
    // all. Existing coins must be readable while nothing can be written.
    for (const char* save : {"kept", "journalled", "fresh"}) {
        SCOPED_TRACE(save);
        PrefStore store;
        auto full = std::make_optional<FullDisk>();
        store.Open(folder.path() / save);
        EXPECT_EQ(store.GetInt("coins"), save == std::string("fresh") ? 0 : 100);
        store.SetInt("lives", 3);
        store.Flush();
        const bool failed = store.failing();
        full.reset();
        EXPECT_TRUE(failed);
        ExpectLoggedErrors("cannot write the save");
        // A second Flush without a new SetInt is enough, so a failed write keeps its values
        // waiting.
        store.Flush();
        EXPECT_FALSE(store.failing());
    }
    const PrefStore::Values both{{"coins", int64_t{100}}, {"lives", int64_t{3}}};
    for (const auto& [save, values] : {std::pair("kept", both), std::pair("journalled", both),
                                       std::pair("fresh", PrefStore::Values{{"lives", int64_t{3}}})}) {
        PrefStore store;
        store.Open(folder.path() / save);
        EXPECT_EQ(store.values(), values) << save;
        // A save that could not be written for a while must not be taken for a damaged one and set
        // aside.
        EXPECT_TRUE(store.damagedCopy().empty()) << save;
    }
}

}  // namespace
}  // namespace quintaro
