/*
 * Opens the developers' test screens and checks the messages they show for good, bad and missing
 * answers. A shared fixture starts the services, switches test mode on and opens a scene; two
 * further fixtures put a local server behind the data and content screens. A typical server test
 * sets the reply, presses a button, waits for the network to fall quiet and looks for the text.
 * Time-outs, bodies that do not decode and refused connections must come out as messages on the
 * screen.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <nlohmann/json.hpp>

#include "core/island/island_store.h"
#include "core/text/language_util.h"
#include "core/tuning/vals.h"
#include "devtools/screens/test_screen.h"
#include "island/camera/move_controller.h"
#include "island/input/mouse_dispatch.h"
#include "platform/content/content_files.h"
#include "platform/data_server.h"
#include "platform/native/sdk_agent.h"
#include "platform/native/stand_in.h"
#include "platform/server/data_client.h"
#include "support/expected_errors.h"
#include "support/game.h"
#include "support/temporary_folder.h"

namespace quintaro {
namespace {

using Fault = LoopbackServer::Reply::Fault;
using Reply = LoopbackServer::Reply;

/// Taps on one button closer together than this count as one.
constexpr double kBetweenTaps = 0.1;

class TestScreens : public testing::Test {
protected:
    void Open(const std::string& scene) {
        game.StartServices();
        LF_SDKAgent::Instance().InitSDK();
        // Without test mode these screens leave for the map at once, so the flag is set before the
        // scene opens.
        Vals::Inst()._isTestMod = true;
        game.Open(scene);
        game.Wait(kBetweenTaps);
    }

    void Press(std::string_view button) {
        game.Press(button);
        game.Wait(kBetweenTaps);
    }

    /// Presses and waits until no request is under way.
    void Ask(std::string_view button) {
        Press(button);
        AwaitQuietNetwork(game);
    }

    Game game;
};

TEST_F(TestScreens, OutsideTestModeOneLeavesForTheMapAtOnce) {
    for (const char* scene :
         {"TestAds", "TestFB", "LanguageTest", "DataNetTest", "HUpdateTest", "TestLevels", "TestIslandPointer"}) {
        game.StartServices();
        Vals::Inst()._isTestMod = false;
        game.Open(scene);
        // A single step is allowed for leaving, so the screen has to go before it can be used.
        game.Step();
        EXPECT_EQ(Scenes::Current(), "MapSence") << scene;
    }
}

TEST_F(TestScreens, TheAdvertScreenShowsWhatIsReadyFromHalfASecondOn) {
    StandIn::Instance().script.videoState = StandIn::Video::Ready;
    Open("TestAds");
    // Looks the marks up anew on each call and returns Inter first, then Video.
    const auto marks = [] {
        const Ref<Object> ready = FindObject("TestAds")->FindDeep("Ready");
        return std::pair(ready->Find("Inter/Mark")->activeSelf(), ready->Find("Video/Mark")->activeSelf());
    };
    // Open has waited just 0.1 seconds, so the video is still unmarked although it is ready. Half
    // a second later the mark is there, and half a second after the video stops being ready it is
    // gone again.
    EXPECT_EQ(marks(), std::pair(false, false));
    game.Wait(0.5);
    EXPECT_EQ(marks(), std::pair(false, true));
    StandIn::Instance().script.videoState = StandIn::Video::NotReady;
    game.Wait(0.5);
    EXPECT_EQ(marks(), std::pair(false, false));
    Press("ShowBanner");
    EXPECT_TRUE(game.Shows("ShowBanner: true"));
}

TEST_F(TestScreens, TheLanguageScreenShowsAKeysTextInTheChosenLanguage) {
    Open("LanguageTest");
    Press("Deutsch");
    EXPECT_EQ(LanguageUtil::instance().languageType(), LanguageType::German);
    // The expected text is looked up after the press, so it comes from the language just chosen.
    EXPECT_TRUE(game.Shows("key:" + LanguageUtil::instance().GetGameText("btt_play")));
    game.Press("Back");
    game.Wait(3);
    EXPECT_EQ(Scenes::Current(), "MapSence");
}

TEST_F(TestScreens, ThePictureScreenShowsAFetchedPictureAndSaysWhyNot) {
    const TemporaryFolder folder;
    // The game's own screenshot serves as the picture, so the expected size is that of the screen,
    // 1080 by 1920.
    game.Shot(folder.path() / "shot.png");
    const std::string png = ReadFile(folder.path() / "shot.png").value();
    // The handler holds png by reference. It is declared before the server and so outlives it.
    // Other paths get a page of text, which cannot be read as a picture.
    LoopbackServer server([&png](const LoopbackServer::Request& request) {
        return request.path == "/me.png" ? Reply{png} : Reply{"<html>no</html>"};
    });
    const auto show = [&](const std::string& path) {
        // The restart comes first, so that each call reads its own address in a new run. The
        // doubled braces in the format string stand for single ones.
        game.Restart();
        game.AddAsset("DevToolsConfig.json", fmt::format(R"({{"pictureUrl": "{}{}"}})", server.url(), path));
        Open("TestFB");
        AwaitQuietNetwork(game);
        game.Wait(kBetweenTaps);
        return FindObject("Picture")->Get<Image>()->picture;
    };
    EXPECT_EQ(show("/me.png").size(), Vec2(game.options().width, game.options().height));
    EXPECT_TRUE(game.Shows("Shown: 1080 by 1920"));
    // The friends icon is on show in place of a fetched picture.
    EXPECT_EQ(show("/other.png").name(), "ui/icons/friends");
    EXPECT_TRUE(game.Shows("What came is no picture"));
}

// A damaged settings file of the developer tools is reported once, and the screen goes on as with none.
TEST_F(TestScreens, ADamagedSettingsFileIsReportedOnceAndThePictureScreenGoesOnWithoutIt) {
    game.AddAsset("DevToolsConfig.json", R"({"pictureUrl": )");
    for (int visit = 0; visit < 2; ++visit) {
        Open("TestFB");
        EXPECT_TRUE(game.Shows("No picture address is set")) << visit;
        game.Press("Back");
        game.Wait(3);
        EXPECT_EQ(Scenes::Current(), "MapSence") << visit;
    }
    EXPECT_EQ(Errors::Count(), 1);
    ExpectLoggedErrors("DevToolsConfig.json");
}

TEST_F(TestScreens, TheIslandPointerScreenTakesThePressesAndHoldsTheCameraStill) {
    Open("TestIslandPointer");
    // The camera and the stored island are noted before the tap and the drag, as the screen has to
    // take both without either of them changing.
    const Vec3 camera = MapMoveController::instance->object()->position();
    const std::optional<BHArchiveEntity> island = VIdideDao::LoadData();
    const Vec2 middle = Vec2(game.options().width, game.options().height) / 2.0f;
    game.Tap(middle);
    game.Drag(middle, middle + Vec2(300, 200), 12);
    game.Wait(1);
    EXPECT_TRUE(game.Shows("???"));
    EXPECT_EQ(MapMoveController::instance->object()->position(), camera);
    EXPECT_EQ(VIdideDao::LoadData(), island);

    // Without it the same drag pans.
    MapMouseContoller::instance->ClearHandler();
    game.Drag(middle, middle + Vec2(300, 200), 12);
    game.Wait(1);
    EXPECT_NE(MapMoveController::instance->object()->position(), camera);
}

class DataServerScreen : public TestScreens {
protected:
    // The base class has built the game by now and the server member exists, so the server is in
    // place before a test calls Open and starts the services.
    DataServerScreen() { server.Serve(game); }

    DataServer server;
};

TEST_F(DataServerScreen, ShowsEachAnswer) {
    // The order matters: SetData stores the text that GetData then shows, and the alias is
    // likewise set before it is asked for.
    const std::pair<const char*, const char*> answers[] = {
        {"SetData", "设置数据:0"},
        {"GetData", "获取数据:dddddd"},
        {"CheckVersion", "检测版本号结果,code:0,result:true"},
        {"SendView", "提交评论成功"},
        {"SetUserAlias", "设置昵称:0"},
        {"GetUserAlias", "获取昵称:0,"},
        {"GetDateTime", "获取服务器时间"},
    };
    Open("DataNetTest");
    for (const auto& [button, shown] : answers) {
        Ask(button);
        EXPECT_TRUE(game.Shows(shown)) << button;
    }
    EXPECT_EQ(server.Record("quintaro-test-user"), "dddddd");
    game.Press("Back");
    game.Wait(3);
    // Leaving the screen puts the default user back, so that later requests do not go under the
    // screen's test user.
    EXPECT_EQ(DataNetManager::userId(), DataNetManager::DEFAULT_USER_ID);
}

TEST_F(DataServerScreen, AsksTheEventServiceAndShowsItsRecords) {
    Open("DataNetTest");
    // The screen writes the record out again without the spaces, so the text expected below is the
    // decoded answer and not the raw body.
    server.AlwaysReply(DataServer::Success(
        R"({"beginTime": 1700000000000, "activeEndTime": 2, "giftEndTime": 3, "nowTime": 1700000000500})"));
    Ask("GetActivityInfo");
    EXPECT_TRUE(game.Shows(
        R"(获取活动信息:{"beginTime":1700000000000,"activeEndTime":2,"giftEndTime":3,"nowTime":1700000000500})"));
    server.AlwaysReply(DataServer::Success(R"({"list": [{"userId": "7", "alias": "Bo", "score": 12, "data": ""}]})"));
    Ask("GetActivityGroupData");
    EXPECT_TRUE(game.Shows("获取活动分组信息:\n{\"userId\":\"7\",\"alias\":\"Bo\",\"score\":12,\"data\":\"\"}"));
    const auto form = LoopbackServer::ParseForm(DataServer::PlainForm(server.Requests("/getGroupDataOnce").at(0)));
    // Compared as parsed JSON, so that spacing and the order of keys in the request do not matter.
    EXPECT_EQ(nlohmann::json::parse(form.at("conditions")),
              nlohmann::json::parse(R"({"list":[{"lv":1,"count":4},{"lv":2,"count":5}]})"));

    // Here lv is text where a number belongs, so the answer counts as failed, with code 1.
    server.AlwaysReply(DataServer::Success(R"({"userId": "7", "lv": "two"})"));
    Ask("GetActivityUserData");
    EXPECT_TRUE(game.Shows("获取活动当前用户信息失败:1"));
    // This drops the fixed reply, and the next request succeeds with code 0.
    server.AlwaysReply(std::nullopt);
    Ask("SetActivityUserAllData");
    EXPECT_TRUE(game.Shows("设置活动当前用户信息:0"));
    const auto record = LoopbackServer::ParseForm(DataServer::PlainForm(server.Requests("/setUserAllData").at(0)));
    // The whole form is compared, so an extra field fails the test as much as a missing one.
    EXPECT_EQ(record, (std::map<std::string, std::string>{
                          {"userId", "quintaro-test-user"}, {"lv", "1"}, {"score", "99"}, {"data", "xrfer"}}));
    Ask("GetActivityUsersInfo");
    const auto ids = LoopbackServer::ParseForm(DataServer::PlainForm(server.Requests("/getUsersInfo").at(0)));
    EXPECT_EQ(ids.at("userIds"), R"({"list":["100001","100002","100003","100004","100005","100006"]})");
}

TEST_F(DataServerScreen, ShowsATimeOutAndABodyThatDoesNotDecodeAsMessages) {
    Open("DataNetTest");
    server.AlwaysReply({{"<html>Please sign in to this network</html>"}});
    Ask("GetData");
    EXPECT_TRUE(game.Shows("\n1:"));
    Ask("CheckVersion");
    EXPECT_TRUE(game.Shows("检测版本号结果,code:1,result:false"));

    server.AlwaysReply({{.fault = Fault::NeverAnswers}});
    // With game time stopped the time-out still has to run, so it must not depend on scaled time.
    // Press is used because Ask would wait for the silent request. After 10.5 seconds the code is
    // 2, where a body that does not decode gave 1.
    Time::SetScale(0);
    Press("SetData");
    game.Wait(10.5);
    EXPECT_TRUE(game.Shows("设置数据:2"));
}

TEST(DataServerScreenAlone, ShowsARefusedConnection) {
    Game game;
    // The server is a temporary that is gone at the end of this statement, so nothing listens at
    // its address any more. The test stands outside the fixture, whose constructor would put a
    // working server in place.
    game.AddAsset("DataNetConfig.json", R"({"serverUrl": ")" +
                                            LoopbackServer([](const auto&) { return Reply{}; }).url() +
                                            R"(/DBServer", "defaultKey": "7095wqxe"})");
    game.StartServices();
    Vals::Inst()._isTestMod = true;
    game.Open("DataNetTest");
    game.Wait(kBetweenTaps);
    game.Press("GetDateTime");
    AwaitQuietNetwork(game);
    EXPECT_TRUE(game.Shows("获取服务器时间失败:1"));
}

class ContentScreen : public TestScreens {
protected:
    void Serve(const std::string& url) {
        // The version "1" is the /1/ that Publish puts before each name, so the two have to change
        // together.
        game.AddAsset("HUpdateSetting.json",
                      fmt::format(R"({{"version": "1", "serverUrl": "{}", "fileKey": "kalunerD"}})", url));
    }

    void Publish(const std::string& name, Reply reply) {
        // The server's handler reads the same map, so the lock lets a reply be replaced while the
        // server is running.
        const std::lock_guard lock(mutex);
        published["/1/" + name] = std::move(reply);
    }

    // The mutex and the replies are declared before the server because its handler uses both.
    // Members are destroyed in reverse order, so they outlast it. A name that was not published
    // gets a 404.
    std::mutex mutex;
    std::map<std::string, Reply> published;
    LoopbackServer server{[this](const LoopbackServer::Request& request) {
        const std::lock_guard lock(mutex);
        return published.contains(request.path) ? published[request.path] : Reply{.status = 404};
    }};
};

TEST_F(ContentScreen, RunsTheUpdateAndReadsTheFile) {
    Serve(server.url());
    // A line gives the name, the version and the length: "first items" has 11 characters. The copy
    // added as an asset below has 21, and Check shows both lengths at the end.
    Publish("fileInfo.txt", {"item.txt,v1,11"});
    Publish("item.txt", {"first items"});
    game.AddAsset("HUpdate/item.txt", "first items, and more");
    Open("HUpdateTest");
    // Before the update there is no fetched file, and the copy among the assets does not count as
    // one.
    Press("SynRead");
    EXPECT_TRUE(game.Shows("同步加载未找到更新的配置文件：item.txt"));
    Ask("BeginUpdate");
    game.Wait(kBetweenTaps);
    EXPECT_TRUE(game.Shows("完成更新:1/1"));
    EXPECT_TRUE(game.Shows("读取文件:first items"));
    Press("SynRead");
    EXPECT_TRUE(game.Shows("同步加载完成:item.txt"));
    Press("ASynRead");
    EXPECT_TRUE(game.Shows("异步加载完成:item.txt"));
    Press("ReadPersistentDataPathFile");
    EXPECT_TRUE(game.Shows("完成PersistentDataPathFile读取:item.txt,v1,11"));
    EXPECT_TRUE(game.Shows(R"({"info":"","value":0})"));
    Press("Check");
    EXPECT_TRUE(game.Shows("新长度:11\n旧长度:21\n新旧对比****************\nresult:true"));
}

TEST_F(ContentScreen, ShowsABadListASilentServerAndACutOffAsMessages) {
    struct Case {
        const char* what;
        Reply list;
        double wait;
    };
    // The list that breaks off is a complete line as far as it came, so its text alone does not
    // show that the transfer failed. The server that never answers needs 31 seconds for the
    // request to be given up.
    const Case cases[] = {
        {"a list that does not decode", {"item.txt,v1,eleven"}, 0},
        {"a server that never answers", {.fault = Fault::NeverAnswers}, 31},
        {"a list that breaks off", {"item.txt,v1,1\n", 200, Fault::CutOff}, 0},
    };
    Serve(server.url());
    Open("HUpdateTest");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Publish("fileInfo.txt", test.list);
        Press("BeginUpdate");
        if (test.wait > 0) game.Wait(test.wait);
        AwaitQuietNetwork(game);
        game.Wait(kBetweenTaps);
        EXPECT_TRUE(game.Shows("更新出错了:")) << fmt::format("{}", fmt::join(game.Texts(), "|"));
        Press("ClearAllAsynLoad");
    }
}

TEST_F(ContentScreen, ShowsARefusedConnection) {
    // This server too is gone when the statement ends. The fixture's own server keeps running, but
    // the settings do not point to it.
    Serve(LoopbackServer([](const auto&) { return Reply{}; }).url());
    Open("HUpdateTest");
    Ask("BeginUpdate");
    game.Wait(kBetweenTaps);
    EXPECT_TRUE(game.Shows("更新出错了:"));
}

}  // namespace
}  // namespace quintaro
