/*
 * Runs the download of new content against a server in this process, whose replies each test lays
 * down by path. A test publishes the list fileInfo.txt and the files it names, runs an update to
 * its end, and then checks the track's state and error, the files below HUpdate in the data
 * folder, the requests the server counted and the log. Update() drives HUpdater directly; where
 * the log's verdict on an update matters, the test goes through HotUpdateInfo, which holds the
 * track. When the version changes between updates, Restart comes before UseVersion. Two tests
 * drive the game as a process of its own, because they need a limit or a user that must not apply
 * to the test itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cstring>
#include <numeric>

#include "core/levels/level_text.h"
#include "core/save/progress.h"
#include "core/tuning/vals.h"
#include "engine/io/descriptor.h"
#include "engine/scene/scenes.h"
#include "level/rules/level_manager.h"
#include "platform/codecs/text_codecs.h"
#include "platform/content/content_files.h"
#include "platform/content/file_reader.h"
#include "platform/content/hot_update_info.h"
#include "platform/content/updater.h"
#include "platform/loopback_server.h"
#include "support/captured_log.h"
#include "support/expected_errors.h"
#include "support/full_disk.h"
#include "support/game.h"
#include "support/level_builder.h"
#include "support/mount_point.h"
#include "support/soak_process.h"
#include "support/temporary_folder.h"

namespace quintaro {
namespace {

namespace fs = std::filesystem;
using Reply = LoopbackServer::Reply;
using testing::HasSubstr;
using testing::Not;
using enum HUpdateState;

// Gives each test its own server and a game whose settings name that server and content version 1.
// What was not published is answered with 404, so a file fetched by mistake ends the update in an
// error.
class ContentUpdate : public testing::Test {
protected:
    // The body runs after the members below are built, so the server has its url and the game can
    // take an asset.
    ContentUpdate() { UseVersion("1"); }

    void UseVersion(std::string_view version) {
        game.AddAsset(
            "HUpdateSetting.json",
            fmt::format(R"({{"version": "{}", "serverUrl": "{}", "fileKey": "kalunerD"}})", version, server.url()));
    }

    /// Only while no request is under way.
    void Publish(const std::string& name, Reply reply) {
        // The server's handler takes the same lock before it looks a reply up.
        const std::lock_guard lock(mutex);
        published["/1/" + name] = std::move(reply);
    }

    // Runs one update to its end and returns a copy of its track. The callback is set after
    // BeginUpdate has returned, so even an update that fails without a request has to report its
    // end on a later frame; otherwise the wait would not see it.
    HUpdateTrackData Update() {
        const auto track = HUpdater::instance().BeginUpdate();
        int finishes = 0;
        track->onFinish = [&](const HUpdateTrackData&) { ++finishes; };
        AwaitNetwork(game, [&] { return finishes > 0; });
        // Three more frames give a second call of onFinish time to happen, which the count would
        // then show.
        game.Step(3);
        EXPECT_EQ(finishes, 1);
        return *track;
    }

    // The bytes as they are stored. For a text these are the enciphered ones, while
    // HotUpdateInfo::SynRead gives the plain text.
    static std::optional<std::string> OnDisk(const std::string& name) {
        return ReadFile(App::DataFolder() / "HUpdate/1" / name);
    }

    // The order of the members matters: the server's handler uses the mutex and the map, so both
    // are built before the server and destroyed after it. The game comes last and is destroyed
    // first, while the server can still answer it.
    std::mutex mutex;
    std::map<std::string, Reply> published;
    LoopbackServer server{[this](const LoopbackServer::Request& request) {
        const std::lock_guard lock(mutex);
        // The reply is copied while the lock is held, so the server sends a value of its own and
        // not a reference into the map.
        return published.contains(request.path) ? published[request.path] : Reply{.status = 404};
    }};
    Game game;
};

// The enciphered bytes were made with openssl; see the cipher's test.
TEST_F(ContentUpdate, StoresTextEncipheredAndFetchesOnlyWhatChanged) {
    const std::string list = "a.txt,v1,12\r\nmaps/b c.bin,v1,3\r\nshipped.txt,v1,9\r\n";
    // The list built into the game has shipped.txt at the same v1, so the update has to pass over
    // it. The file is not published, and a request for it would get a 404 and spoil the Complete
    // below.
    game.AddAsset("HUpdate/fileInfo.txt", "shipped.txt,v1,9");
    Publish("fileInfo.txt", {list});
    Publish("a.txt", {"hello, level"});
    Publish("maps/b c.bin", {"raw"});

    const HUpdateTrackData first = Update();
    EXPECT_EQ(first.state, Complete);
    // 12 bytes of a.txt and 3 of maps/b c.bin; the 9 of shipped.txt do not count, as it is not
    // fetched.
    EXPECT_EQ(first.nowSize, 15);
    // The 12 bytes of text are stored as 16 enciphered ones, while the .bin below is stored as it
    // came.
    EXPECT_EQ(OnDisk("a.txt"), ParseBase64("bU7hfG9Z1ytEVmBt29gzqw=="));
    EXPECT_EQ(OnDisk("maps/b c.bin"), "raw");
    EXPECT_EQ(OnDisk("fileInfo.txt"), list);
    EXPECT_TRUE(Update().updateFiles.empty());

    Publish("fileInfo.txt", {"a.txt,v2,9\nmaps/b c.bin,v1,3"});
    // The three bytes before the word are the UTF-8 byte order mark, which SynRead leaves out: 9
    // bytes come and 6 are read.
    Publish("a.txt", {"\xEF\xBB\xBFmarked"});
    // One file, because a.txt went from v1 to v2 while the other kept its v1.
    EXPECT_EQ(Update().updateFiles.size(), 1u);
    EXPECT_EQ(HotUpdateInfo::SynRead("a.txt"), "marked");
    // SynRead answers "0" both for a file that was not stored as enciphered text and for one that
    // is absent, so callers cannot tell the two apart.
    EXPECT_EQ(HotUpdateInfo::SynRead("maps/b c.bin"), "0");
    EXPECT_EQ(HotUpdateInfo::SynRead("absent.txt"), "0");
}

TEST_F(ContentUpdate, LevelsReplaceBuiltInOnesAndExtendTheMapFromTheNextStart) {
    game.StartServices();
    const int builtIn = Vals::Inst()._totalLevelCount;
    // The line break at the end makes the downloaded level differ from the built-in text, so the
    // comparisons below show which of the two was read.
    const std::string level = BuiltInLevelText(1).value() + "\n";
    std::string list;
    // The number builtIn + 3 is left out on purpose. The map grows by consecutive levels, so it
    // has to end at builtIn + 2 although builtIn + 4 is on the disk as well.
    for (const int number : {1, builtIn + 1, builtIn + 2, builtIn + 4}) {
        // The length 100 is not the level's real one; the update completes all the same, so a
        // wrong length in the list is no error in itself.
        list += fmt::format("{}.txt,v1,100\n", number);
        Publish(fmt::format("{}.txt", number), {level});
    }
    Publish("fileInfo.txt", {list});

    const auto levelsOnMap = [] {
        return std::reduce(Vals::Inst()._LevelCountPerMap.begin(), Vals::Inst()._LevelCountPerMap.end());
    };
    HotUpdateInfo::Instance().HotUpdateLevelsCount();
    AwaitNetwork(game, [] { return HotUpdateInfo::Instance().track->state == Complete; });
    EXPECT_EQ(LevelText(1), level);
    // The new text of level 1 is used at once, but the map keeps its length until the next start.
    EXPECT_EQ(levelsOnMap(), builtIn);

    game.Restart();
    game.StartServices();
    HotUpdateInfo::Instance().HotUpdateLevelsCount();
    EXPECT_EQ(Vals::Inst()._totalLevelCount, builtIn + 2);
    // The levels per map have to add up to the total count; if only one of the two grew, the map
    // and the count would disagree.
    EXPECT_EQ(levelsOnMap(), builtIn + 2);
    EXPECT_EQ(LevelText(builtIn + 2), level);
}

/// Cells and holes in turn, so that no three cells are in line.
std::vector<std::string> Checkered() {
    std::vector<std::string> rows;
    // Even rows begin with a hole and odd ones with a cell, so a cell's neighbours across and down
    // are holes.
    for (int row = 0; row < kBoardSize; ++row) rows.push_back(row % 2 ? "# . # . # . # . #" : ". # . # . # . # .");
    return rows;
}

TEST_F(ContentUpdate, OnlyALevelThatCanBePlayedReplacesABuiltInOneOrExtendsTheMap) {
    game.StartServices();
    const int builtIn = Vals::Inst()._totalLevelCount;
    const std::string playable = BuiltInLevelText(1).value();
    // Four texts, each refused for a reason of its own: no level at all, a board of 2 by 2, a
    // board without three cells in line, and a goal of one Key_B.
    const std::string notLevels[] = {
        "<html>Please sign in to this network</html>",
        Level().Size(2, 2).Text(),
        Level().Pieces(Checkered()).Text(),
        Level().Goal(Collections::Key_B, 1).Text(),
    };
    std::string list;
    const auto publish = [&](const std::string& name, const std::string& text) {
        list += name + ",v1,100\n";
        Publish(name, {text});
    };
    for (int i = 0; i < std::ssize(notLevels); ++i) publish(fmt::format("{}.txt", 12 + i), notLevels[i]);
    // With four bad texts, these take builtIn + 2 to builtIn + 5. The playable level at builtIn +
    // 1 comes before them and the one at builtIn + 6 after them, so the map may grow by one level
    // and no more.
    for (int i = 0; i < std::ssize(notLevels); ++i) publish(fmt::format("{}.txt", builtIn + 2 + i), notLevels[i]);
    publish(fmt::format("{}.txt", builtIn + 1), playable);
    publish(fmt::format("{}.txt", builtIn + 2 + std::ssize(notLevels)), playable);
    Publish("fileInfo.txt", {list});
    // The update itself completes: whether a text is a playable level is judged when it is used,
    // not when it is downloaded.
    EXPECT_EQ(Update().state, Complete);

    game.Restart();
    game.StartServices();
    HotUpdateInfo::Instance().HotUpdateLevelsCount();
    EXPECT_EQ(Vals::Inst()._totalLevelCount, builtIn + 1) << "the map ends before the first that cannot be played";
    EXPECT_EQ(LevelText(builtIn + 1), playable);
    for (int level = 12; level < 12 + std::ssize(notLevels); ++level) {
        EXPECT_EQ(LevelText(level), BuiltInLevelText(level).value()) << level;
    }

    // The level whose download was refused is played as it was built.
    M_GameData::setMapLevel(13);
    game.Open("LevelScene");
    game.Wait(3);
    EXPECT_EQ(Scenes::Current(), "LevelScene");
    EXPECT_TRUE(LevelManager::Instance->isPlayable());
}

TEST_F(ContentUpdate, ControlBytesOfADownloadReachTheLogEscaped) {
    // One sets the terminal's title, one clears its screen, one is a C1 control written in UTF-8.
    const std::string hostile =
        "\x1b]0;owned\x07\x1b[2J\xc2\x9b"
        "31m";
    Publish("fileInfo.txt", {"13.txt,v1,9"});
    Publish("13.txt", {hostile + "\n" + hostile});
    EXPECT_EQ(Update().state, Complete);
    game.StartServices();

    // The log is captured after the update, so what it holds comes from reading the level: the
    // downloaded text is refused, the built-in one is used, and the refusal quotes the download.
    const CapturedLog log;
    EXPECT_EQ(LevelText(13), BuiltInLevelText(13).value());
    EXPECT_THAT(log.Text(), HasSubstr(R"(\x1b]0;owned\x07\x1b[2J\u009b31m)"));
    EXPECT_EQ(log.Text().find_first_of("\x1b\x07"), std::string::npos);
    EXPECT_EQ(log.Text().find("\xc2\x9b"), std::string::npos);
}

TEST_F(ContentUpdate, AListThatAsksForMoreThanTheGameCanUseIsRefusedWhole) {
    // For 300 files of 1 MiB the sum is 300 * 1048576 = 314572800 bytes; for 20,000 files of no
    // bytes it is the number of files that is too large.
    const auto listOf = [](int files, int length) {
        std::string list;
        for (int i = 0; i < files; ++i) list += fmt::format("{}.txt,v1,{}\n", i + 1, length);
        return list;
    };
    // Folders count as files, and as a block of the disk each: 6,000 files in folders of their own are too many, and 60
    // MiB of files in 1,750 folders too much.
    const auto inFolders = [](int files, int megabytes, std::string_view folders) {
        std::string list;
        for (int i = 0; i < files; ++i)
            list += fmt::format("{}{}/a.txt,v1,{}\n", i, folders, i < megabytes ? 1 << 20 : 0);
        return list;
    };
    const std::pair<std::string, std::string> lists[] = {
        {listOf(300, 1 << 20),
         "the list asks for 314572800 bytes, more than the 67108864 that the game's content can reach"},
        {listOf(20'000, 0), "the list names 20000 files and folders, more than the 10100 that the game can use"},
        {inFolders(6'000, 0, ""), "the list names 12000 files and folders, more than the 10100 that the game can use"},
        {inFolders(250, 60, "/b/c/d/e/f/g"),
         "the list asks for 70082560 bytes, more than the 67108864 that the game's content can reach"},
    };
    for (const auto& [list, why] : lists) {
        Publish("fileInfo.txt", {list});
        const CapturedLog log;
        // As the game starts it.
        HotUpdateInfo& holder = HotUpdateInfo::Instance();
        // The verdict below is looked for in the log, so the update is started through the holder
        // and not with Update().
        holder.BeginUpdate();
        AwaitNetwork(game, [&] { return holder.track->state == Error || holder.track->state == Complete; });
        game.Step(3);
        EXPECT_EQ(holder.track->error, "拉取服务器配置文件信息出错：" + why);
        EXPECT_TRUE(holder.track->updateFiles.empty());
        // Outside data that is refused is no fault of the game.
        EXPECT_THAT(log.Text(), HasSubstr("warning The content update failed: " + holder.track->error));
        EXPECT_EQ(Errors::Count(), 0);
    }
    // One request for each list and none for a file: a list is refused before anything it names is
    // fetched.
    EXPECT_EQ(server.Requests().size(), std::size(lists));
    EXPECT_FALSE(fs::exists(App::DataFolder() / "HUpdate/1"));
}

TEST_F(ContentUpdate, AServerThatSendsMoreThanItsListSaysFillsNoMoreThanTheBound) {
    constexpr std::int64_t kBound = std::int64_t{64} << 20;
    // Each file is said to be a byte long, and is a megabyte but for 64 bytes, so that 64 of them and the version's
    // folder fill the bound; the second list names other files.
    const std::string megabyte((1 << 20) - 64, 'x');
    for (const char* prefix : {"a", "b"}) {
        std::string list;
        for (int i = 0; i < 70; ++i) {
            const std::string name = fmt::format("{}{}.bin", prefix, i);
            list += name + ",v1,1\n";
            Publish(name, {megabyte});
        }
        Publish("fileInfo.txt", {list});
        const HUpdateTrackData update = Update();
        EXPECT_EQ(update.state, Error) << prefix;
        EXPECT_THAT(update.error, HasSubstr("the content has reached the 67108864 bytes")) << prefix;
        // The megabyte on top leaves room for what else lies in the data folder, such as the save.
        EXPECT_LE(FolderBytes(App::DataFolder()).value(), kBound + (1 << 20)) << "beside the save";
        EXPECT_LE(FolderBytes(App::DataFolder() / "HUpdate/1").value(), kBound) << prefix;
        RecordProperty(prefix, std::to_string(FolderBytes(App::DataFolder() / "HUpdate/1").value()));
    }
    // The files of the first list still fill the bound, so the second update has to stop before it
    // asks for its first file.
    EXPECT_EQ(server.Requests("b0.bin").size(), 0u);
}

TEST_F(ContentUpdate, AListThatStopsAtTheBoundIsNotFetchedAgainAtTheNextStart) {
    // Files said to be a byte long: the bound stops the update before a file, or cuts one off as it comes. The
    // version's folder takes a block of 4 KiB of it, so that 64 files of 1 MiB less 64 bytes fill the rest.
    const std::pair<std::size_t, const char*> cases[] = {
        {(1 << 20) - 64, "1048512-64.bin"},
        {1'000'000, "1000000-67.bin"},
    };
    for (const auto& [size, last] : cases) {
        SCOPED_TRACE(last);
        const std::string prefix = std::to_string(size);
        std::string list;
        for (int i = 0; i < 70; ++i) {
            const std::string name = fmt::format("{}-{}.bin", prefix, i);
            list += name + ",v1,1\n";
            Publish(name, {std::string(size, 'x')});
        }
        Publish("fileInfo.txt", {list});
        const HUpdateTrackData first = Update();
        EXPECT_EQ(first.state, Error);
        EXPECT_EQ(first.error, fmt::format("加载服务器文件{}出错:the content has reached the 67108864 bytes that the "
                                           "game's content can reach",
                                           last));
        // Counted before the restart, so the difference below is what the second update alone
        // asked for.
        const std::size_t fetched = server.Requests().size();

        // The server offers the same list as before. The second update must know from what
        // outlives a restart that this list did not fit, since the lengths in it still claim 70
        // bytes.
        game.Restart();
        const HUpdateTrackData next = Update();
        EXPECT_EQ(next.state, Error);
        EXPECT_EQ(
            next.error,
            "拉取服务器配置文件信息出错：the list asks for more than the 67108864 bytes that the game's content can "
            "reach, as an update before found");
        EXPECT_EQ(server.Requests().size(), fetched + 1) << "the list alone";
        EXPECT_LE(FolderBytes(App::DataFolder() / "HUpdate/1").value(), std::int64_t{64} << 20);
        // The next case has to start with an empty content folder, or the files of this one would
        // count towards its bound.
        fs::remove_all(App::DataFolder() / "HUpdate");
    }
}

TEST_F(ContentUpdate, ABadListEndsInAnErrorAndWritesNothing) {
    // The file that ../../escaped.txt would reach from HUpdate/1. The full path is also listed as
    // a name below, since joining a folder with an absolute path gives the absolute path alone.
    const std::string outside = (App::DataFolder() / "escaped.txt").string();
    const Reply lists[] = {
        {.status = 404},
        {"a.txt,v1,twelve"},
        {"a.txt,v1,1\n../../escaped.txt,v1,1"},
        {"maps/../../../save.db,v1,1"},
        {outside + ",v1,1"},
        {",v1,1"},
        {"fileInfo.txt,v1,1"},
        {"a.txt,v1,1\n", 200, Reply::Fault::CutOff},
        {std::string(3 << 20, '#')},
        // Deeper, or longer, than the game's own content goes: nine parts, a part of 256 bytes, 513 bytes in all.
        {"a/b/c/d/e/f/g/h/i.txt,v1,1"},
        {std::string(252, 'n') + ".txt,v1,1"},
        {fmt::format("{0}/{0}/{1}.txt,v1,1", std::string(200, 'n'), std::string(107, 'n'))},
        // The name of a file's draft.
        {"12.txt,v1,1\n12.txt.part,v1,1"},
        {"maps.part/12.txt,v1,1"},
    };
    // The file that some of the lists name can be had, so a list accepted by mistake would leave a
    // file behind and not merely fail with a 404.
    Publish("a.txt", {"text"});
    for (const Reply& list : lists) {
        Publish("fileInfo.txt", list);
        const HUpdateTrackData update = Update();
        // The message shows 40 bytes of the list at most, as one of them is 3 MiB long.
        EXPECT_EQ(update.state, Error) << list.body.substr(0, 40);
        EXPECT_TRUE(update.error.starts_with("拉取服务器配置文件信息出错："));
    }
    // One request a list: even where a good line comes before the bad one, as with a.txt, nothing
    // is fetched.
    EXPECT_EQ(server.Requests().size(), std::size(lists));
    EXPECT_FALSE(fs::exists(App::DataFolder() / "HUpdate"));
    EXPECT_FALSE(fs::exists(outside));
}

TEST_F(ContentUpdate, AFileThatBreaksOffIsFetchedAgainNextTime) {
    Publish("fileInfo.txt", {"a.txt,v1,1\nb.txt,v1,9223372036854775807"});
    Publish("a.txt", {"first"});
    Publish("b.txt", {"sec", 200, Reply::Fault::CutOff});
    EXPECT_EQ(Update().state, Error);
    // A file that came whole is kept though the update ended in an error, while the one that broke
    // off leaves nothing under its name.
    EXPECT_EQ(HotUpdateInfo::SynRead("a.txt"), "first");
    EXPECT_FALSE(OnDisk("b.txt"));

    Publish("b.txt", {"second"});
    EXPECT_EQ(Update().state, Complete);
    EXPECT_EQ(HotUpdateInfo::SynRead("b.txt"), "second");
}

TEST_F(ContentUpdate, GivesUpOnASilentServer) {
    Publish("fileInfo.txt", {.fault = Reply::Fault::NeverAnswers});
    const auto track = HUpdater::instance().BeginUpdate();
    // The server accepts the request and never answers, so the update has to end by its own time
    // limit, within 31 seconds.
    EXPECT_TRUE(game.WaitUntil([&] { return track->state == Error; }, 31));
}

TEST_F(ContentUpdate, ANewVersionDeletesTheOldOnesFiles) {
    ASSERT_TRUE(WriteFile(App::DataFolder() / "HUpdate/1/a.txt", "old"));
    UseVersion("2");
    // Nothing is published, so this update gets no list. The old version's folder has to go all
    // the same: its deletion does not wait for the new content.
    Update();
    EXPECT_FALSE(OnDisk("a.txt"));
}

TEST_F(ContentUpdate, AVersionThatNamesNoFolderOfItsOwnTouchesNothing) {
    ASSERT_TRUE(WriteFile(App::DataFolder() / "HUpdate/1/a.txt", "kept"));
    // The version "../x" would lead from HUpdate to this folder. Its list matches the published
    // one, so an update or a reading that followed the version would find content there.
    ASSERT_TRUE(WriteFile(App::DataFolder() / "x/fileInfo.txt", "a.txt,v1,4"));
    Publish("fileInfo.txt", {"a.txt,v1,4"});
    for (const std::string version : {"../x", "..", ".", "", "1/..", "/tmp", "a/b"}) {
        // The game is started anew before each version, so that no version is judged by settings
        // read for the one before.
        game.Restart();
        UseVersion(version);
        const HUpdateTrackData update = Update();
        EXPECT_EQ(update.state, Error) << version;
        EXPECT_EQ(HotUpdateInfo::SynRead("a.txt"), "0") << version;
        EXPECT_EQ(OnDisk("a.txt"), "kept") << version;
        EXPECT_EQ(ReadFile(App::DataFolder() / "x/fileInfo.txt"), "a.txt,v1,4") << version;
    }
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(ContentUpdate, ThePartOfADownloadIsMadeAnewAndNeverWrittenThroughALink) {
    const fs::path elsewhere = App::DataFolder() / "elsewhere.txt";
    ASSERT_TRUE(WriteFile(elsewhere, "mine"));
    fs::create_directories(App::DataFolder() / "HUpdate/1");
    // The link waits under the name that the draft of 12.txt gets. Opened for writing as it is,
    // the draft would go through the link and replace "mine".
    fs::create_symlink(elsewhere, App::DataFolder() / "HUpdate/1/12.txt.part");
    Publish("fileInfo.txt", {"12.txt,v1,5"});
    Publish("12.txt", {"level"});
    EXPECT_EQ(Update().state, Complete);
    EXPECT_EQ(ReadFile(elsewhere), "mine");
    EXPECT_EQ(HotUpdateInfo::SynRead("12.txt"), "level");
    // symlink_status looks at the link itself; plain exists would follow it and could not tell a
    // link without a target from no link.
    EXPECT_FALSE(fs::exists(fs::symlink_status(App::DataFolder() / "HUpdate/1/12.txt.part")));
}

/// What lies in a folder and below it, links as links: each path with the bytes of a file, "->" and the target of a
/// link, or nothing for a folder.
std::map<std::string, std::string> Contents(const fs::path& folder) {
    std::map<std::string, std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder).string();
        // Links are asked about first, because is_regular_file follows them and would report the
        // target's bytes. The iterator does not enter linked folders, so what lies behind a link
        // is not listed.
        if (entry.is_symlink()) {
            found[name] = "->" + fs::read_symlink(entry.path()).string();
        } else {
            found[name] = entry.is_regular_file() ? ReadFile(entry.path()).value_or("?") : "";
        }
    }
    return found;
}

/// A place of the player's own, outside the data folder, with a folder named like a content version.
struct PlayersOwn {
    PlayersOwn() {
        folder.Write("photos/beach.jpg", "sand");
        folder.Write("projects/src/main.cpp", "int main() {}");
        // Seen through a link at HUpdate, this folder would pass for the content of an old version
        // 2.
        folder.Write("2/notes.txt", "mine");
        // Taken last, so that it holds all three files; the tests compare it with the contents
        // after an update.
        before = Contents(folder.path());
    }

    TemporaryFolder folder;
    std::map<std::string, std::string> before;
};

TEST_F(ContentUpdate, NothingIsDeletedOrWrittenThroughALinkBelowTheDataFolder) {
    const fs::path content = App::DataFolder() / "HUpdate";
    // One arrangement of links: `lay` builds it around the player's folder, `list` is what the
    // server then offers, and `ends` is the state expected, an error unless the case says
    // otherwise.
    struct Case {
        const char* what;
        std::function<void(const fs::path& own)> lay;
        std::string list;
        HUpdateState ends = Error;
    };
    const Case cases[] = {
        {"the content folder is a link", [&](const fs::path& own) { fs::create_symlink(own, content); }, "a.txt,v1,4"},
        {"the version folder is a link",
         [&](const fs::path& own) {
             fs::create_directories(content);
             fs::create_symlink(own, content / "1");
         },
         "a.txt,v1,4"},
        {"a folder of the version is a link",
         [&](const fs::path& own) {
             fs::create_directories(content / "1");
             fs::create_symlink(own, content / "1/lnk");
         },
         "lnk/evil.sh,v1,4"},
        {"a folder deeper down is a link",
         [&](const fs::path& own) {
             fs::create_directories(content / "1/maps");
             // The listed maps/src/main.cpp would land in the player's projects folder as a new
             // main.cpp beside src. Comparing the whole contents finds such an extra file too, not
             // just a changed one.
             fs::create_symlink(own / "projects", content / "1/maps/src");
         },
         "maps/src/main.cpp,v1,4"},
        {"an old version's folder is a link, and one of it holds a link",
         [&](const fs::path& own) {
             // Both links belong to old versions, so they stand in the way of the deletion and not
             // of the download, which therefore completes.
             fs::create_directories(content / "3");
             fs::create_symlink(own / "photos", content / "3/photos");
             fs::create_symlink(own, content / "4");
         },
         "a.txt,v1,4", Complete},
    };
    Publish("a.txt", {"evil"});
    Publish("lnk/evil.sh", {"evil"});
    Publish("maps/src/main.cpp", {"evil"});
    for (const Case& laid : cases) {
        SCOPED_TRACE(laid.what);
        const PlayersOwn own;
        laid.lay(own.folder.path());
        Publish("fileInfo.txt", {laid.list});
        const CapturedLog log;
        const HUpdateTrackData update = Update();
        EXPECT_EQ(update.state, laid.ends);
        if (laid.ends == Error) {
            EXPECT_THAT(update.error, HasSubstr("the game follows no link there"));
        }
        EXPECT_EQ(Contents(own.folder.path()), own.before);
        // Also without a server, as the game is shipped.
        game.Restart();
        game.AddAsset("HUpdateSetting.json", R"({"version": "1", "serverUrl": "", "fileKey": "kalunerD"})");
        Update();
        EXPECT_EQ(Contents(own.folder.path()), own.before);
        EXPECT_EQ(Errors::Count(), 0) << log.Text();
        // remove_all removes a link and not what it points to, so this clears the case's links,
        // even one at HUpdate itself, and leaves the player's folder alone.
        fs::remove_all(content);
        game.Restart();
        UseVersion("1");
    }
}

TEST_F(ContentUpdate, OnlyTheFoldersOfOtherVersionsAreDeleted) {
    const fs::path content = App::DataFolder() / "HUpdate";
    // Of these, 2 and 2.5 are folders named like versions and have to go. 1 is the version in use,
    // photos and v3 are no version numbers, and notes.txt is a file.
    for (const char* file : {"1/a.txt", "2/a.txt", "2.5/maps/b.txt", "photos/beach.jpg", "v3/a.txt", "notes.txt"}) {
        ASSERT_TRUE(WriteFile(content / file, "x"));
    }
    Publish("fileInfo.txt", {"a.txt,v1,4"});
    Publish("a.txt", {"text"});
    EXPECT_EQ(Update().state, Complete);
    std::vector<std::string> kept;
    for (const auto& [name, bytes] : Contents(content)) kept.push_back(name);
    // The names come out of a map and so in the order of their bytes, which lets the list be
    // compared in one go.
    EXPECT_THAT(kept, testing::ElementsAre("1", "1/a.txt", "1/fileInfo.txt", "notes.txt", "photos", "photos/beach.jpg",
                                           "v3", "v3/a.txt"));
}

dev_t DeviceOf(const fs::path& path) {
    struct stat found {};
    // lstat does not follow a link, so the device is that of the path itself. A path that cannot
    // be looked up gives 0.
    return lstat(path.c_str(), &found) == 0 ? found.st_dev : 0;
}

TEST_F(ContentUpdate, AFileSystemMountedInAnOldVersionsFolderIsLeftWhole) {
    const fs::path content = App::DataFolder() / "HUpdate";
    ASSERT_TRUE(WriteFile(content / "3/maps/old.txt", "old"));
    // Another file system at an old version's folder, and the player's own folder again deeper in another one.
    const MountPoint memory(content / "2", MountPoint::Kind::Memory);
    if (!memory.problem().empty()) GTEST_SKIP() << memory.problem();
    const PlayersOwn own;
    // Declared after `own`, so it is destroyed before the folder that it shows. A failure here is
    // no reason to skip, as the mount above has shown that mounting works.
    const MountPoint bound(content / "3/maps/photos", MountPoint::Kind::Bind, own.folder.path());
    ASSERT_EQ(bound.problem(), "");
    ASSERT_TRUE(WriteFile(content / "2/photos/beach.jpg", "sand"));
    EXPECT_NE(DeviceOf(content / "2"), DeviceOf(content));
    // This is why comparing devices is not enough to find a mount: the bound folder has the same
    // device as its parent and would be emptied.
    EXPECT_EQ(DeviceOf(content / "3/maps/photos"), DeviceOf(content / "3/maps")) << "a bind mount keeps the device";

    Publish("fileInfo.txt", {"a.txt,v1,4"});
    Publish("a.txt", {"text"});
    const CapturedLog log;
    EXPECT_EQ(Update().state, Complete);
    EXPECT_EQ(ReadFile(content / "2/photos/beach.jpg"), "sand");
    EXPECT_EQ(Contents(own.folder.path()), own.before);
    EXPECT_FALSE(fs::exists(content / "3/maps/old.txt")) << "what the game made beside a mount goes";
    for (const char* version : {"2", "3"}) {
        EXPECT_THAT(log.Text(), HasSubstr(fmt::format("warning Old content was not deleted: {}: another file system is "
                                                      "mounted in it, and the game deletes nothing on it",
                                                      version)));
    }
    EXPECT_EQ(Errors::Count(), 0) << log.Text();
}

TEST_F(ContentUpdate, AFolderThatMayNotBeWrittenIsNamedAsTheReasonOnce) {
    const MountPoint readOnly(App::DataFolder() / "HUpdate", MountPoint::Kind::MemoryReadOnly);
    if (!readOnly.problem().empty()) GTEST_SKIP() << readOnly.problem();
    Publish("fileInfo.txt", {"a.txt,v1,4\nb.txt,v1,4"});
    Publish("a.txt", {"text"});
    Publish("b.txt", {"text"});
    const CapturedLog log;
    HotUpdateInfo& holder = HotUpdateInfo::Instance();
    holder.BeginUpdate();
    AwaitNetwork(game, [&] { return holder.track->state == Error || holder.track->state == Complete; });
    game.Step(3);
    EXPECT_EQ(holder.track->error, "将服务器文件a.txt写到本地出错:Read-only file system");
    const std::string text = log.Text();
    constexpr std::string_view kReason = "Read-only file system";
    EXPECT_NE(text.find(kReason), std::string::npos);
    // The first and the last place of the reason are the same, so it is logged a single time.
    EXPECT_EQ(text.find(kReason), text.rfind(kReason)) << "once: " << text;
    // Without the version's folder, opening a file in it would fail with this second error; the
    // one to report is that of making the folder, which came first.
    EXPECT_THAT(log.Text(), Not(HasSubstr("No such file or directory")));
}

TEST_F(ContentUpdate, ANameAsLongAsAFolderTakesIsStoredAndNoDraftMeetsAListedName) {
    // 255 bytes, the most that one name of a folder may have.
    const std::string longest = std::string(251, 'n') + ".txt";
    Publish("fileInfo.txt", {fmt::format("12.txt,v1,5\n{0},v1,4\nmaps/{0},v1,4", longest)});
    Publish("12.txt", {"level"});
    Publish(longest, {"long"});
    Publish("maps/" + longest, {"deep"});
    EXPECT_EQ(Update().state, Complete);
    EXPECT_EQ(HotUpdateInfo::SynRead(longest), "long");
    EXPECT_EQ(HotUpdateInfo::SynRead("maps/" + longest), "deep");
    EXPECT_TRUE(Update().updateFiles.empty());

    // A list that names a file's draft beside it is refused, and what is stored stays.
    Publish("fileInfo.txt", {"12.txt,v2,5\n12.txt.part,v1,4"});
    Publish("12.txt.part", {"part"});
    EXPECT_EQ(Update().error,
              "拉取服务器配置文件信息出错：the list names a file outside the content folder, deeper or longer than the "
              "game's content goes, or a draft's");
    EXPECT_EQ(HotUpdateInfo::SynRead("12.txt"), "level");
    EXPECT_EQ(server.Requests("12.txt.part").size(), 0u);
}

/// Until the driven game's content update has ended, as it tells in its log, for a minute of its time at the most.
void AwaitTheUpdate(DriveProcess& driven) {
    constexpr int kMostSeconds = 60;
    // The text looked for begins the message of success as well as that of failure, so either ends
    // the wait. Running out of time is not reported here; the caller's look at the log shows it.
    for (int second = 0; second < kMostSeconds && driven.log().find("The content update") == std::string::npos;
         ++second) {
        driven.Ask("wait 1");
    }
}

/// `depth` folders, each in the one before and named "d", below `top`, with a file at the bottom: as a list's one long
/// name could make them before names were bounded. Made a level at a time, as no path reaches so deep.
void MakeDeepFolders(const fs::path& top, int depth) {
    constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    fs::create_directories(top);
    Descriptor folder(open(top.c_str(), kFolderFlags));
    for (int level = 0; level < depth && folder; ++level) {
        mkdirat(folder.get(), "d", 0755);
        // openat runs with the parent's descriptor before the assignment replaces it, so the loop
        // needs no path. A mkdirat that failed shows here: the folder cannot be opened and the
        // loop ends.
        folder = Descriptor(openat(folder.get(), "d", kFolderFlags));
    }
    ASSERT_TRUE(folder) << std::strerror(errno);
    const Descriptor file(openat(folder.get(), "1.txt", O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    ASSERT_TRUE(file) << std::strerror(errno);
}

// The first Play deletes such a tree as an old version's, in a game that may hold no more files open than a desktop
// lets it.
TEST_F(ContentUpdate, AnOldVersionTenThousandFoldersDeepIsDeletedWithTheFilesADesktopLetsOpen) {
    // With one descriptor held open for each level, a deletion would need about ten times the
    // 1,024 files allowed below.
    constexpr int kDepth = 10'000;
    constexpr rlim_t kDesktopsOpenFiles = 1024;
    const TemporaryFolder data, assets;
    MakeDeepFolders(data.path() / "HUpdate/2", kDepth);
    assets.Write("HUpdateSetting.json",
                 fmt::format(R"({{"version": "1", "serverUrl": "{}", "fileKey": "kalunerD"}})", server.url()));
    Publish("fileInfo.txt", {"a.txt,v1,4"});
    Publish("a.txt", {"text"});

    rlimit usual{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &usual), 0);
    // Just the soft limit goes down, and not above what it was; the hard one stays, so the usual
    // limit can be set again.
    const rlimit desktop{std::min(kDesktopsOpenFiles, usual.rlim_cur), usual.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &desktop), 0);
    // A process takes over the limits of the one that starts it, so the low limit has to be in
    // force here and is lifted again from the test right after.
    DriveProcess driven(data.path(), {"--assets", assets.path().string()});
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &usual), 0);
    driven.Ask("start");
    for (const char* button : {"Accept", "Guest"}) {
        driven.Ask("wait 3");
        driven.Ask(fmt::format("press {}", button));
    }
    AwaitTheUpdate(driven);
    EXPECT_THAT(driven.log(), HasSubstr("The content update brought 1 files"));
    EXPECT_THAT(driven.log(), Not(HasSubstr("not deleted")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(data.path() / "HUpdate/2")));
    EXPECT_EQ(driven.Finish(), 0) << driven.log();
    // The temporary folder's own removal goes by paths, which do not reach so deep.
    RemoveBelow(data.path(), "HUpdate");
}

// Root may open any folder, so the game runs as another user, who owns the data folder but not what is laid in it.
TEST_F(ContentUpdate, AContentFolderThatMayNotBeReadOrWrittenStopsTheUpdateWithTheSystemsReason) {
    const passwd* nobody = getpwnam("nobody");
    if (geteuid() != 0 || !nobody) GTEST_SKIP() << "only root may run the game as another user";
    struct Case {
        const char* what;
        const char* laid;
        fs::perms mode;
        std::string error;
    };
    const Case cases[] = {
        // Measured short, the content would seem to leave more room than it does.
        {"a folder of the content may not be read", "HUpdate/1/maps", fs::perms::owner_all,
         "拉取服务器配置文件信息出错：the content on the device cannot be measured: Permission denied"},
        {"the content's folder may not be written", "HUpdate",
         fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec,
         "将服务器文件a.txt写到本地出错:Permission denied"},
    };
    const TemporaryFolder assets;
    assets.Write("HUpdateSetting.json",
                 fmt::format(R"({{"version": "1", "serverUrl": "{}", "fileKey": "kalunerD"}})", server.url()));
    // The folder belongs to root, and the game runs as another user who has to enter it and read
    // the settings.
    fs::permissions(assets.path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    Publish("fileInfo.txt", {"a.txt,v1,4"});
    Publish("a.txt", {"text"});
    for (const Case& trouble : cases) {
        SCOPED_TRACE(trouble.what);
        const TemporaryFolder folder;
        const fs::path data = folder.path() / "data";
        folder.Write(fmt::format("data/{}/12.txt", trouble.laid), "level");
        // The right to pass through is enough: the game is told the path of the data folder and
        // need not list this one.
        fs::permissions(folder.path(), fs::perms::others_exec, fs::perm_options::add);
        for (const auto& entry : fs::recursive_directory_iterator(data)) {
            ASSERT_EQ(chown(entry.path().c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        }
        // The iterator above gives what lies in the folder but not the folder itself, so it
        // changes hands here. The case's own folder goes back to root afterwards; in the other
        // order the loop would give it away again.
        ASSERT_EQ(chown(data.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        ASSERT_EQ(chown((data / trouble.laid).c_str(), 0, 0), 0);
        fs::permissions(data / trouble.laid, trouble.mode);

        DriveProcess driven(data, {"--assets", assets.path().string()}, nobody->pw_uid);
        driven.Ask("start");
        for (const char* button : {"Accept", "Guest"}) {
            driven.Ask("wait 3");
            driven.Ask(fmt::format("press {}", button));
        }
        AwaitTheUpdate(driven);
        EXPECT_THAT(driven.log(), HasSubstr("The content update failed: " + trouble.error));
        // In both cases the update stops before the file is stored, as the system's reason is an
        // error and not something to pass over.
        EXPECT_FALSE(fs::exists(data / "HUpdate/1/a.txt"));
        EXPECT_EQ(driven.Finish(), 0) << driven.log();
    }
}

TEST_F(ContentUpdate, AFullDiskTakesBackOnlyTheContentThatTheGameMade) {
    game.StartServices();
    const fs::path content = App::DataFolder() / "HUpdate";
    Publish("fileInfo.txt", {"a.txt,v1,4"});
    Publish("a.txt", {"text"});
    EXPECT_EQ(Update().state, Complete);
    ASSERT_TRUE(WriteFile(content / "photos/beach.jpg", "sand"));
    {
        // The disk is full within this block alone. The save fails in it, and the content of
        // version 1 is given up to make room.
        const FullDisk full;
        Prefs().SetInt("coins", 100);
        game.Step(2);
    }
    ExpectLoggedErrors("cannot write the save");
    // The save is written in the end without another change to it, once the disk takes data again.
    game.Wait(2);
    EXPECT_FALSE(Prefs().failing());
    EXPECT_FALSE(fs::exists(content / "1"));
    EXPECT_EQ(ReadFile(content / "photos/beach.jpg"), "sand");
}

TEST_F(ContentUpdate, TheReadersCacheAlsoRemembersAbsence) {
    const auto read = [this] {
        // A value that is no possible reply, so a callback that did not run is not mistaken for an
        // absent file.
        HUpdateFileReader::FileText text = "no answer";
        HUpdateFileReader::AsynReadFile("a.txt", [&](const auto& answer) { text = answer; });
        game.Step(2);
        return text;
    };
    EXPECT_EQ(read(), std::nullopt);
    Publish("fileInfo.txt", {"a.txt,v1,1"});
    Publish("a.txt", {"text"});
    Update();
    // The file is on the disk by now, but the reader still holds the absence it found at first.
    EXPECT_EQ(read(), std::nullopt);

    HotUpdateInfo::Instance().AsyReadAll();
    AwaitQuietNetwork(game);
    // With the file gone, the text below can come from nowhere but the cache that AsyReadAll
    // filled.
    fs::remove(InfoFileUtil::GetPersistentDataPath("a.txt"));
    EXPECT_EQ(read(), "text");
    // After the entry is dropped the reader looks at the disk again, where the file no longer is.
    HUpdateFileReader::UnLoadFile("a.txt");
    EXPECT_EQ(read(), std::nullopt);
}

}  // namespace
}  // namespace quintaro
