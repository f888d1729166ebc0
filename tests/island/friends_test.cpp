#include <SDL.h>

#include <nlohmann/json.hpp>

#include "engine/io/resources.h"
#include "engine/render/image_files.h"
#include "engine/scene/app.h"
#include "island/characters/friend_pictures.h"
#include "island/characters/role.h"
#include "island/characters/roles_manager.h"
#include "island/friends_list.h"
#include "island/panels/friends_panel.h"
#include "island_fixture.h"
#include "platform/native/stand_in.h"

namespace quintaro {
namespace {

/// A small picture as a PNG file's bytes.
std::string PortraitBytes() {
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 6, 4, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 200, 80, 40, 255));
    const std::filesystem::path file = App::DataFolder() / "portrait-test.png";
    ImageFiles::WritePng(*surface, file);
    return ReadFile(file).value();
}

class IslandFriends : public IslandTest {
protected:
    static int Avatars() {
        return static_cast<int>(MapRolesManager::instance()->object()->GetAllInChildren<FBPlayerRole>().size());
    }
    static const std::vector<FBPlayerEntity>& Invited() { return Own().fbPlayers.list; }
};

TEST_F(IslandFriends, AnInvitedNeighbourWalksOnTheIslandAfterARestartAndGoesWithItsPicture) {
    Arrive();
    ASSERT_TRUE(FBFriendHelper::GenInvitePlayer({.mNPCIndex = 3}, PortraitBytes()));
    ASSERT_EQ(Invited().size(), 1u);
    EXPECT_EQ(Invited()[0].mResname, "FBPlayer3");
    EXPECT_EQ(Invited()[0].mPicName, "pic3");
    EXPECT_EQ(Invited()[0].mPicWidth, 6);
    const std::filesystem::path file = App::DataFolder() / "FBPlayerHead" / "pic3.png";
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(Avatars(), 1);

    game.Restart();
    Arrive();
    EXPECT_EQ(Invited().size(), 1u);
    EXPECT_EQ(Avatars(), 1);

    // A friend with a plain id gets one of the three looks and a file named after the id.
    ASSERT_TRUE(FBFriendHelper::GenInvitePlayer({.mFBID = "f-12_3"}, PortraitBytes()));
    EXPECT_EQ(Invited().back().mPicName, "picf-12_3");
    EXPECT_TRUE(Invited().back().IsSafe());

    // The picture of the neighbour is lost: its record is dropped and saved so, and nothing else is touched.
    std::filesystem::remove(file);
    game.Restart();
    Arrive();
    ASSERT_EQ(Invited().size(), 1u);
    EXPECT_EQ(Invited()[0].mFBID, "f-12_3");
    EXPECT_EQ(VIdideDao::LoadData()->fbPlayers.list.size(), 1u);

    FBFriendHelper::DeletePlayer(Invited()[0]);
    EXPECT_TRUE(Invited().empty());
    EXPECT_FALSE(std::filesystem::exists(App::DataFolder() / "FBPlayerHead" / "picf-12_3.png"));
}

TEST_F(IslandFriends, NamesThatAreNotPlainNeverReachAPath) {
    Arrive();
    const std::filesystem::path outside = App::DataFolder() / "x.png";
    for (const std::string& name :
         std::vector<std::string>{"../x", (App::DataFolder() / "x").string(), "", "a b", "x/y"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(FBFriendHelper::PicturePath({.mPicName = name}));
        EXPECT_FALSE(FBFriendHelper::GenInvitePlayer({.mFBID = name}, PortraitBytes()));
        EXPECT_FALSE(FBFriendHelper::GenInvitePlayerHeadPic({.mResname = "FBPlayer1", .mPicName = name}));
        // A restored record with such a name is dropped without touching a file.
        ASSERT_TRUE(WriteFile(outside, PortraitBytes()));
        FBFriendHelper::DeletePlayer({.mResname = "FBPlayer1", .mPicName = name});
        EXPECT_TRUE(std::filesystem::exists(outside));
    }
    EXPECT_FALSE(FBFriendHelper::IsSafeRecord({.mResname = "../FBPlayer1", .mPicName = "pic1"}));
    EXPECT_TRUE(Invited().empty());
    EXPECT_EQ(Avatars(), 0);
}

TEST_F(IslandFriends, TheListHasNoHostsLoggedOutAndTheNeighboursThenTheFriendsLoggedIn) {
    Arrive();
    FBFriendLogic& logic = FBFriendLogic::instance();
    EXPECT_TRUE(logic.friendDatas().empty());

    StandIn::Instance().InitSocial();
    StandIn::Instance().script.friends = {};
    logic.Login();
    game.Step(5);
    std::vector<FBFriendData> hosts = logic.friendDatas();
    ASSERT_EQ(hosts.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(hosts[i].mNPCIndex, i + 1);
        EXPECT_EQ(hosts[i].mLevel, FBFriendLogic::kNeighbourLevels[i]);
        EXPECT_FALSE(hosts[i].mFBname.empty());
    }

    // Two entries with one id give one friend; an id that could steer a path is no friend.
    logic.GetFriendsCallback(nlohmann::json::parse(
        R"({"data": [{"id": "a1", "name": "Ann"}, {"id": "a1", "name": "Ann"}, {"id": "../x", "name": "X"},
                     {"id": "/etc", "name": "Y"}, {"id": "", "name": "Z"}, {"id": 77, "name": "Bo"}]})"));
    hosts = logic.friendDatas();
    ASSERT_EQ(hosts.size(), 5u);
    EXPECT_EQ(hosts[3].mFBname, "Ann");
    EXPECT_EQ(hosts[4].mFBID, "77");

    EXPECT_FALSE(FBFriendLogic::IsInvited(hosts[3]));
    ASSERT_TRUE(FBFriendHelper::GenInvitePlayer({.mFBID = "a1"}, PortraitBytes()));
    EXPECT_TRUE(FBFriendLogic::IsInvited(hosts[3]));
    EXPECT_FALSE(FBFriendLogic::IsInvited(hosts[0]));
}

TEST_F(IslandFriends, ThePanelListsNoOneLoggedOutAndVisitsANeighbourWithoutTouchingOurIsland) {
    Arrive();
    game.Press("Look");
    game.Wait(1);
    ASSERT_TRUE(FBFriendManager::instance);
    EXPECT_EQ(FBFriendManager::instance->rows(), 0);
    EXPECT_TRUE(game.FindButton("Button"));

    StandIn::Instance().InitSocial();
    game.Press("Button");
    game.Wait(1);
    EXPECT_EQ(FBFriendManager::instance->rows(), 3);
    EXPECT_THAT(game.Texts(), testing::IsSupersetOf({"Lv.166", "Lv.534", "Lv.1021"}));

    const BHArchiveEntity before = Own();
    game.Press("Visit");
    game.Wait(3);
    EXPECT_TRUE(PreviewModeLogic::instance().isPreviewMode());
    EXPECT_NE(VIdideData::Shown().map, before.map);
    EXPECT_EQ(Own().map, before.map);
}

}  // namespace
}  // namespace quintaro
