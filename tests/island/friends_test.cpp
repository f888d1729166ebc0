/*
 * Drives the friends feature of a running game through taps and waits, and checks the outcome on
 * screen, in the player's archive and on disk. The helpers at the top build PNG files, whole
 * islands and records that no game would write; DataServer and StandIn then serve these as a
 * friend's cloud record or as the answers of the social network. A test usually hooks up its
 * server, arrives on the island, signs in and opens the list, and lets the network fall quiet
 * before it looks at a row. Visits are judged by comparing the shown island with the player's own,
 * which must stay as it was. The last test builds a game of its own for each language and measures
 * the drawn pixels of the list's rows.
 */
#include <SDL.h>
#include <sys/resource.h>
#include <zlib.h>

#include <nlohmann/json.hpp>

#include "core/text/language_util.h"
#include "engine/io/resources.h"
#include "engine/render/image_files.h"
#include "engine/scene/app.h"
#include "heap_peak.h"
#include "island/characters/friend_pictures.h"
#include "island/characters/role.h"
#include "island/characters/roles_manager.h"
#include "island/drawing/sea_mesh.h"
#include "island/friends_list.h"
#include "island/panels/friends_panel.h"
#include "island/panels/message_tips.h"
#include "island_fixture.h"
#include "platform/codecs/compression.h"
#include "platform/codecs/text_codecs.h"
#include "platform/data_server.h"
#include "platform/native/facade.h"
#include "platform/native/sdk_agent.h"
#include "platform/native/stand_in.h"
#include "platform/server/cloud_record.h"
#include "platform/server/cloud_save.h"
#include "platform/server/island_envelope.h"
#include "support/captured_log.h"
#include "support/shot.h"
#include "support/temporary_folder.h"

namespace quintaro {
namespace {

/// A small picture as a PNG file's bytes.
std::string PortraitBytes() {
    // The 6 by 4 size is what the tests later read back as a guest's mPicWidth, and what
    // LargestIsland writes for its guests.
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 6, 4, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 200, 80, 40, 255));
    // The picture takes a detour over a file in the data folder, so App must know that folder
    // before this is called. Each call writes the same file anew.
    const std::filesystem::path file = App::DataFolder() / "portrait-test.png";
    ImageFiles::WritePng(*surface, file);
    return ReadFile(file).value();
}

/// A black-and-white PNG file of that size, one bit a pixel. With `whole` false only its header is sound.
std::string LargePng(int side, bool whole) {
    // PNG stores its numbers with the highest byte first: 16384, which is 0x4000, becomes the
    // bytes 00 00 40 00.
    const auto number = [](uint32_t value) {
        // The braces pick the constructor that takes a list of characters, so zero bytes stay in
        // the string.
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    // A chunk is its length, its kind, its data and a checksum. The length counts the data alone,
    // while the checksum runs over kind and data together, so the two are joined before the CRC is
    // taken.
    const auto chunk = [&](std::string_view kind, const std::string& data) {
        std::string body = std::string(kind) + data;
        const auto crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
        return number(data.size()) + body + number(crc);
    };
    // Each row is a filter byte and the bits of its pixels.
    const std::string rows(whole ? static_cast<size_t>(side) * (1 + (side + 7) / 8) : 64, '\0');
    // compressBound gives the worst case, so the buffer cannot be too short for compress2.
    // `length` goes in as the room there is and comes out as the bytes written, to which the
    // buffer is then cut. For a whole side of 16384 the input is 16384 rows of 2049 bytes, all
    // zero, which shrink to a tiny part of that.
    std::string packed(compressBound(rows.size()), '\0');
    uLongf length = packed.size();
    compress2(reinterpret_cast<Bytef*>(packed.data()), &length, reinterpret_cast<const Bytef*>(rows.data()),
              rows.size(), Z_BEST_COMPRESSION);
    packed.resize(length);
    // After width and height come a bit depth of 1, colour type 0 for grey, and zeros for
    // compression, filter and interlace. Thirteen bytes in all, as an IHDR chunk must have.
    const std::string header = number(side) + number(side) + std::string{1, 0, 0, 0, 0};
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", header) + chunk("IDAT", packed) + chunk("IEND", "");
}

/// The most memory that the process has held, in bytes.
size_t PeakResident() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts ru_maxrss in kibibytes, hence the factor. The figure is a high-water mark that
    // does not fall when memory is freed, so the difference of two readings shows just the growth
    // beyond the earlier peak.
    return static_cast<size_t>(usage.ru_maxrss) * 1024;
}

/// An envelope as the game packs one.
std::string Packed(const std::string& archive) {
    // The archive goes to UTF-16, then through gzip, then to Base64, and mCompress 3 tells the
    // reader to undo it in that way. HostileRecords writes the other kinds by hand: 0 for plain
    // data, 1 for LZF and 2 for runs. Doubled braces are how fmt prints a single one.
    return fmt::format(R"({{"mCompress":3,"mCompressData":"{}"}})", ToBase64(CompressGZip::Compress(ToUtf16(archive))));
}

/// A whole 60 by 60 island of the game's own making: ground on every cell and each character on it once.
BHArchiveEntity FullIsland() {
    const MapConfig& config = MapConfig::instance();
    BHArchiveEntity island;
    for (int x = 0; x < MapGrid::kIslandSide; ++x) {
        // The last argument differs between cells that touch, such as 7 at (1, 0) and 8 at (1, 1),
        // so the ground is not one value repeated.
        for (int y = 0; y < MapGrid::kIslandSide; ++y) island.map.ground.SetNode({x, y}, "meadow", 7 * x + y);
    }
    for (const MapItemInfo& role : config.roles) island.roleBag.AddRole({role.name, false, true});
    // 60 times 60 gives 3600 of them, the count that the restored island must still report after
    // HostileIsland has added a second entry for the same item.
    island.tileBag.AddTile("meadow", MapTileType::Ground, MapGrid::kIslandSide * MapGrid::kIslandSide);
    return island;
}

/// The same island as no game writes it: ground far off the map on every side and at a coordinate beyond an int, a
/// building whose main cell lies far away, every character twenty thousand times over, and counts beyond any play.
std::string HostileIsland() {
    // The island is changed as JSON and not as a BHArchiveEntity, because the text can hold what
    // the entity's fields cannot, such as a coordinate of three thousand million.
    nlohmann::json island = nlohmann::json::parse(FullIsland().ToJson());
    // The parameters are `auto` so that one helper writes whole numbers as well as the
    // floating-point 3e9.
    const auto node = [](auto x, auto y) { return nlohmann::json{{"pos", {{"x", x}, {"y", y}}}, {"value", "meadow"}}; };
    nlohmann::json& ground = island["map"]["ground"]["_nodeList"];
    // Cells run from 0 to 59, so (60, 59), (-1, 5) and (5, -1) each lie one step off an edge,
    // while the first pair takes the two ends of the range of an int.
    for (const auto& [x, y] : {std::pair{2147483647, -2147483648}, {30000, 30000}, {-1, 5}, {60, 59}, {5, -1}})
        ground.push_back(node(x, y));
    // 3e9 is above 2147483647, the largest int. It stands apart from the loop because its type is
    // a double.
    ground.push_back(node(3e9, 5));
    // The house stands on the map at (10, 10) and only its leftBottom is far off, so a reader that
    // checks `pos` alone would let it in.
    nlohmann::json house = node(10, 10);
    house["value"] = MapConfig::instance().buildings.front().name;
    house["leftBottom"] = {{"x", -5000}, {"y", 10}};
    island["map"]["building"]["_nodeList"].push_back(house);
    nlohmann::json& roles = island["roleBag"]["list"];
    const std::vector<MapItemInfo>& kinds = MapConfig::instance().roles;
    // The index wraps around the list of kinds, so each configured character comes many times
    // over, on top of the one entry that FullIsland already gave it.
    for (int i = 0; i < 20000; ++i) roles.push_back({{"name", kinds[i % kinds.size()].name}, {"hasPut", true}});
    roles.push_back({{"name", "nobody"}, {"hasPut", true}});
    nlohmann::json& tiles = island["tileBag"]["list"];
    // The bag already holds 3600 of this item from FullIsland. The restored island must count 3600
    // and not 3605: the first entry wins. For the next two, a count below zero must come out as 0
    // and the one at the top of an int as 100'000.
    tiles.push_back({{"name", "meadow"}, {"type", 0}, {"count", 5}});
    tiles.push_back({{"name", "sand"}, {"type", 0}, {"count", -2147483648}});
    tiles.push_back({{"name", "well"}, {"type", 3}, {"count", 2147483647}});
    return island.dump();
}

/// An upper bound of what the game can write as one island: ground, a road, a plant and a building on every cell,
/// each with the longest name of its kind and the longest variant; every item in the bag, every character, as many
/// guests as an island takes with the longest ids, the newest items named, and the last level of the map reached with
/// all the money that its levels pay.
BHArchiveEntity LargestIsland() {
    const MapConfig& config = MapConfig::instance();
    // Length is measured in bytes of the name, which is what counts towards the size of the text.
    // The list must not be empty, as there is no largest of nothing.
    const auto longest = [](const std::vector<MapItemInfo>& items) {
        return std::ranges::max(items, {}, [](const MapItemInfo& item) { return item.name.size(); }).name;
    };
    // With its sign it takes eleven characters, as many as an int can need when written out.
    constexpr int kLongestVariant = -2'147'483'647;
    BHArchiveEntity island;
    island.saveTime = "2026-12-30 23:59:59";
    island.lv = island.themeFlagCheckLv = M_GameData::kLastWorldLevel;
    island.money = VIdideDao::MostMoneyBelow(M_GameData::kLastWorldLevel);
    island.NewGetName.fill(longest(config.buildings));
    // The layers are held by pointer, so the loop below fills the island itself and not copies of
    // its grids.
    const std::pair<GridData*, const std::vector<MapItemInfo>*> layers[] = {{&island.map.ground, &config.groundTiles},
                                                                            {&island.map.road, &config.roadTiles},
                                                                            {&island.map.grass, &config.grasses},
                                                                            {&island.map.building, &config.buildings}};
    for (const auto& [layer, items] : layers) {
        // Plants and buildings name their own cell as leftBottom, which makes for longer text at
        // high coordinates. Ground and roads carry (0, 0) there.
        const bool item = layer == &island.map.grass || layer == &island.map.building;
        for (int x = 0; x < MapGrid::kIslandSide; ++x) {
            for (int y = 0; y < MapGrid::kIslandSide; ++y)
                layer->Set({x, y}, {{x, y}, longest(*items), kLongestVariant, item ? Cell{x, y} : Cell{0, 0}});
        }
        const auto type = static_cast<MapTileType>(layer - &island.map.ground);
        // Each item is in the bag at 100'000, the highest count that Beyond accepts.
        for (const MapItemInfo& each : *items) {
            island.tileBag.list.push_back({each.name, type, 100'000, true, NewMarker::Cleared});
        }
    }
    for (const MapItemInfo& role : config.roles) island.roleBag.AddRole({role.name, false, true});
    for (int guest = 0; guest < kMostGuests; ++guest) {
        // The number is padded with zeros on the left to 61 characters, so that "pic" and the id
        // make a picture name of 64. The padding also keeps the ids of different guests different.
        const std::string id = fmt::format("{:0>61}", guest);
        island.fbPlayers.list.push_back({0, std::string(kFriendLooks[guest % 3]), id, "pic" + id, 6, 4});
    }
    return island;
}

/// `piece` again and again, parted by commas, between `head` and `tail`, to a text of about `size` bytes.
std::string Repeated(std::string_view head, std::string_view piece, std::string_view tail,
                     size_t size = BHArchiveEntity::kMostBytes - 16) {
    std::string text(head);
    text.reserve(size);
    // The test leaves room for a comma, one more piece and the tail, so the result stays shorter
    // than `size`. With "[", "a", "]" and a size of 10 it adds pieces at lengths 1, 2, 4 and 6,
    // stops at 8, and returns "[a,a,a,a]", nine bytes. Where not even one piece fits, head and
    // tail come back alone.
    for (size_t pieces = 0; text.size() + piece.size() + tail.size() + 1 < size; ++pieces) {
        if (pieces > 0) text += ',';
        text += piece;
    }
    return text += tail;
}

/// `make(i)` for i from 0, parted by commas, as far as the text reaches about the archive's longest.
template <class Make>
std::string Numbered(std::string_view head, Make make, std::string_view tail) {
    std::string text(head);
    // The 64 spare bytes must hold the comma and whatever `make` returns; a longer piece could
    // carry the text past the cap. Since `i` grows, each piece can be made different from the
    // others, which Repeated cannot do.
    for (int i = 0; text.size() + tail.size() + 64 < BHArchiveEntity::kMostBytes; ++i)
        text += (i > 0 ? "," : "") + make(i);
    return text += tail;
}

/// The longest record that a reply of the data server can carry, as Base64 within 1 MiB.
constexpr size_t kLongestRecord = 780'000;

/// A friend's record in every shape within the caps that the game cannot have written, each beside what it is.
std::vector<std::pair<std::string, std::string>> HostileRecords() {
    // The level of 40 is the same in each record; what varies is the island inside it.
    const auto packed = [](const std::string& archive) {
        return WriteCloudRecord({.LastLevel = 40, .IslandData = Packed(archive)});
    };
    const std::string role = MapConfig::instance().roles.front().name;
    // Twice this is at least 32 bytes short of the archive's cap, which leaves room for the
    // braces, the key and the quotes around the filling.
    const size_t half = BHArchiveEntity::kMostBytes / 2 - 16;
    // A name of a character whose UTF-16 is two equal bytes, to the most that unpacking may give.
    std::string runs = R"({"saveTime":")";
    // In UTF-16 the character is the byte 0x20 twice, so the whole name is one long run. Each
    // character takes two bytes, hence half the cap; the 20 left out make room for the 15
    // characters of JSON around the name, which also take two bytes each.
    for (size_t i = 0; i < kMaxDecodedBytes / 2 - 20; ++i) runs += "\u2020";
    runs += R"("})";
    // The same text is used twice below, once under gzip and once under LZF, so that both ways of
    // unpacking meet it.
    const std::string offMap = Repeated(R"({"map":{"ground":{"_nodeList":[)", R"({"pos":{"x":-1,"y":7}})", "]}}}");
    // The first text of a pair names the shape in a failure and is also the id under which the
    // record is stored and asked for, so no two may be alike. Nearly all archives are sized by
    // kMostBytes and tried at its very edge. The last two are sized by kLongestRecord instead: its
    // 780'000 bytes grow to 1'040'000 as Base64, just below the 1'048'576 of one MiB.
    return {
        {"far cells, twenty thousand characters", packed(HostileIsland())},
        {"cells off the map", packed(offMap)},
        {"one cell again and again",
         packed(Repeated(R"({"map":{"building":{"_nodeList":[)",
                         R"({"pos":{"x":1,"y":7},"value":"meadow","leftBottom":{"x":1,"y":7}})", "]}}}"))},
        {"a long name", packed(R"({"saveTime":")" + std::string(2 * half, 'a') + R"("})")},
        {"deep nesting", packed(R"({"later":)" + std::string(half, '[') + std::string(half, ']') + "}")},
        {"many keys", packed(Numbered(
                          "{", [](int i) { return fmt::format(R"("k{}":0)", i); }, "}"))},
        {"a huge number", packed(R"({"lv":1)" + std::string(2 * half, '0') + "}")},
        {"huge numbers for cells",
         packed(Repeated(R"({"map":{"ground":{"_nodeList":[)", R"({"pos":{"x":1e300,"y":-1e300}})", "]}}}"))},
        {"one character again and again",
         packed(Repeated(R"({"roleBag":{"list":[)", fmt::format(R"({{"name":"{}","hasPut":true}})", role), "]}}"))},
        {"many items",
         packed(Numbered(R"({"tileBag":{"list":[)",
                         [](int i) { return fmt::format(R"({{"name":"n{}","type":3,"count":5}})", i); }, "]}}"))},
        {"many guests",
         packed(Repeated(R"({"fbPlayers":{"list":[)", R"({"mResname":"FBPlayer1","mPicName":"p"})", "]}}"))},
        {"a long name of runs, packed by runs",
         WriteCloudRecord({.LastLevel = 40,
                           .IslandData = fmt::format(R"({{"mCompress":2,"mCompressData":"{}"}})",
                                                     ToBase64(CompressRLE::Compress(ToUtf16(runs))))})},
        {"cells off the map, packed by LZF",
         WriteCloudRecord({.LastLevel = 40,
                           .IslandData = fmt::format(R"({{"mCompress":1,"mCompressData":"{}"}})",
                                                     ToBase64(CompressLZF::Compress(ToUtf16(offMap))))})},
        {"more than the unpacking takes", packed(std::string(2'000'000, ' '))},
        {"cells off the map, unpacked",
         WriteCloudRecord({.LastLevel = 40,
                           .IslandData = Repeated(R"({"mCompress":0,"mData":{"map":{"ground":{"_nodeList":[)",
                                                  R"({"pos":{"x":-1,"y":7}})", "]}}}}", kLongestRecord * 7 / 10)})},
        {"a reply at its cap", WriteCloudRecord({.LastLevel = 40,
                                                 .IslandData = R"({"mCompress":3,"mCompressData":")" +
                                                               std::string(kLongestRecord - 300, 'A') + R"("})"})},
    };
}

/// What an island shown holds beyond what the game itself could have made; empty when nothing.
std::string Beyond(const BHArchiveEntity& island) {
    // The lower edge belongs to the map and the upper one does not: 0 and 59 pass, -1 and 60 fail.
    const auto inMap = [](Cell cell) {
        return cell.x >= 0 && cell.y >= 0 && cell.x < MapGrid::kIslandSide && cell.y < MapGrid::kIslandSide;
    };
    std::string found;
    for (const GridData* layer : {&island.map.ground, &island.map.road, &island.map.grass, &island.map.building}) {
        for (const GridNode& node : layer->Nodes()) {
            // A node is reported by its own cell even where its leftBottom is at fault: the house
            // of HostileIsland would show as "cell (10, 10)".
            if (!inMap(node.pos) || !inMap(node.leftBottom))
                found += fmt::format("cell ({}, {}) ", node.pos.x, node.pos.y);
        }
    }
    // Both limits are allowed values: a count of 0 or of exactly 100'000 is not reported.
    for (const TileEntity& tile : island.tileBag.list) {
        if (tile.count < 0 || tile.count > 100'000) found += fmt::format("{} of {} ", tile.count, tile.name);
    }
    std::set<std::string> roles;
    for (const RoleEntity& role : island.roleBag.list) {
        // Two faults share this line: a name that the configuration lacks, and a name seen before,
        // for which insert gives false. The lookup comes first, so an unknown name is not put into
        // the set.
        if (!MapConfig::instance().GetRoleByName(role.name) || !roles.insert(role.name).second)
            found += "character " + role.name + " ";
    }
    return found;
}

// Counts the characters that the running scene holds, not those listed in the archive. The manager
// must exist, so an island has to be open.
int Characters() {
    return static_cast<int>(MapRolesManager::instance()->roles().size());
}

// Steps and lookups that the tests share. Row reads FBFriendManager::instance without a check, so
// the friends list must be open before it is called, and Avatars needs the island's roles manager
// in the same way.
class IslandFriends : public IslandTest {
protected:
    /// Signed in, with the given friends at the social network, and the friends list open.
    void OpenListSignedIn(std::vector<StandIn::Friend> friends) {
        // Expects the game to be where the "Look" button shows. The friends are put into the
        // script before the login, so that its answer already carries them. The assertion at the
        // end leaves just this helper, not the test that called it, and needs the return type to
        // be void.
        StandIn::Instance().InitSocial();
        StandIn::Instance().script.friends = std::move(friends);
        FBFriendLogic::instance().Login();
        game.Press("Look");
        game.Wait(1);
        ASSERT_TRUE(FBFriendManager::instance);
    }
    /// The row of the list that shows a host, by name.
    static Ref<FBFriendTray> Row(const std::string& name) {
        for (const Ref<FBFriendTray>& row : FBFriendManager::instance->object()->GetAllInChildren<FBFriendTray>()) {
            if (row->mData.mFBname == name) return row;
        }
        // An empty reference tells the caller that no row has this name. Where two rows share one,
        // the first is taken.
        return {};
    }
    /// The archive without the time of its last save.
    static BHArchiveEntity Unstamped(BHArchiveEntity archive) {
        // The parameter is a copy, so clearing the time leaves the caller's archive alone. Saving
        // stamps a new time, and without this two archives that are otherwise equal would compare
        // as different.
        archive.saveTime = {};
        return archive;
    }
    /// An envelope of an island that has only a house at `kHouse`.
    static std::string HouseIslandEnvelope() {
        // The packing works on the player's own archive, so that archive is borrowed: kept aside,
        // emptied of ground and buildings, packed, and put back. The envelope is finished text by
        // then and does not change with it. A return before the restore would leave the player
        // with the house island.
        const BHArchiveEntity own = Own();
        Map().ground.Clear();
        Map().building.Clear();
        const MapItemInfo& house = MapConfig::instance().buildings.front();
        Map().building.SetNode(kHouse, house.name, house.size, false);
        std::string envelope = PreviewSwtichInterface::GetIslandCompeleteData();
        Own() = own;
        return envelope;
    }

    // Counts the guests that walk in the scene, whereas Invited lists their records in the
    // archive. The tests compare both, since a record can exist without its figure.
    static int Avatars() {
        return static_cast<int>(MapRolesManager::instance()->object()->GetAllInChildren<FBPlayerRole>().size());
    }
    static const std::vector<FBPlayerEntity>& Invited() { return Own().fbPlayers.list; }
};

TEST_F(IslandFriends, AnInvitedNeighbourWalksOnTheIslandAfterARestartAndGoesWithItsPicture) {
    Arrive();
    // With a neighbour's number and no id, the number names both the look and the picture: 3 gives
    // FBPlayer3 and pic3.
    ASSERT_TRUE(FBFriendHelper::GenInvitePlayer({.mNPCIndex = 3}, PortraitBytes()));
    ASSERT_EQ(Invited().size(), 1u);
    EXPECT_EQ(Invited()[0].mResname, "FBPlayer3");
    EXPECT_EQ(Invited()[0].mPicName, "pic3");
    EXPECT_EQ(Invited()[0].mPicWidth, 6);
    const std::filesystem::path file = App::DataFolder() / "FBPlayerHead" / "pic3.png";
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(Avatars(), 1);

    // The archive and the picture are read from disk again, so the guest can return only if both
    // had been written.
    game.Restart();
    Arrive();
    EXPECT_EQ(Invited().size(), 1u);
    EXPECT_EQ(Avatars(), 1);

    // A friend with a plain id gets one of the three looks and a file named after the id.
    ASSERT_TRUE(FBFriendHelper::GenInvitePlayer({.mFBID = "f-12_3"}, PortraitBytes()));
    // The id goes into the name unchanged after "pic", hyphen and underscore included, so these
    // two count as plain.
    EXPECT_EQ(Invited().back().mPicName, "picf-12_3");
    EXPECT_TRUE(Invited().back().IsSafe());

    // The picture of the neighbour is lost: its record is dropped and saved so, and nothing else is touched.
    std::filesystem::remove(file);
    game.Restart();
    Arrive();
    ASSERT_EQ(Invited().size(), 1u);
    EXPECT_EQ(Invited()[0].mFBID, "f-12_3");
    // LoadData reads the stored save and not the one in memory. One record there shows that the
    // drop was written back and not just made for this run.
    EXPECT_EQ(VIdideDao::LoadData()->fbPlayers.list.size(), 1u);

    // Deleting takes the record out of the archive and the picture out of the folder; the two
    // checks below look at one each.
    FBFriendHelper::DeletePlayer(Invited()[0]);
    EXPECT_TRUE(Invited().empty());
    EXPECT_FALSE(std::filesystem::exists(App::DataFolder() / "FBPlayerHead" / "picf-12_3.png"));
}

TEST_F(IslandFriends, AnInvitedFriendsPictureTooLargeIsMeasuredAndRefusedBeforeItIsDecoded) {
    const std::pair<std::string, const char*> pictures[] = {
        // A megabyte as a file, a gigabyte decoded.
        {LargePng(16384, true), "it is 16384x16384, and no side may be longer than 2048"},
        // Seventeen gigabytes, as its header claims.
        {LargePng(65535, false), "it is 65535x65535, and no side may be longer than 2048"},
        {"GIF89a" + std::string(64, '\0'), "it is no PNG or JPEG file"},
    };
    Arrive();
    // This neighbour's picture is sound. It stays through all rounds and shows that a bad picture
    // beside it costs no one else their place.
    ASSERT_TRUE(FBFriendHelper::GenInvitePlayer({.mNPCIndex = 3}, PortraitBytes()));
    for (const auto& [bytes, why] : pictures) {
        SCOPED_TRACE(why);
        // An oversized picture would be refused at the invitation, so the guest comes in with a
        // small one. The file is then replaced behind the game's back, and the next start finds a
        // saved record that leads to the bad file.
        ASSERT_TRUE(FBFriendHelper::GenInvitePlayer({.mFBID = "big"}, PortraitBytes()));
        // The record must be on disk before the restart, or the new run would have no reason to
        // open picbig.png.
        VIdideDao::Save();
        ASSERT_TRUE(WriteFile(App::DataFolder() / "FBPlayerHead" / "picbig.png", bytes));

        game.Restart();
        const CapturedLog log;
        // Taken just before the pictures are loaded. A side of 16384 at four bytes a pixel would
        // need 1 GiB, far above the 100 MiB of growth allowed below, so decoding first and
        // measuring afterwards would show.
        const size_t before = PeakResident();
        Arrive();
        // As a picture that is lost: that friend is left out, and the neighbour walks on.
        EXPECT_LT(PeakResident() - before, size_t{100} << 20);
        EXPECT_THAT(log.Text(), testing::HasSubstr(std::string("A picture is not decoded: ") + why));
        ASSERT_EQ(Invited().size(), 1u);
        EXPECT_EQ(Invited()[0].mPicName, "pic3");
        EXPECT_EQ(Avatars(), 1);
        // The same bytes are refused at the front door too. As no record is made, the next round
        // again starts with the neighbour alone.
        EXPECT_FALSE(FBFriendHelper::GenInvitePlayer({.mFBID = "again"}, bytes));
    }
}

TEST_F(IslandFriends, NamesThatAreNotPlainNeverReachAPath) {
    Arrive();
    // The file that "../x" would reach from the picture folder, and that the absolute name in the
    // list reaches once ".png" is added. It is written anew for each name, so a deletion would be
    // noticed at once.
    const std::filesystem::path outside = App::DataFolder() / "x.png";
    // A step to the parent folder, an absolute path, an empty name, a blank and an inner slash.
    for (const std::string& name :
         std::vector<std::string>{"../x", (App::DataFolder() / "x").string(), "", "a b", "x/y"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(FBFriendHelper::PicturePath({.mPicName = name}));
        EXPECT_FALSE(FBFriendHelper::GenInvitePlayer({.mFBID = name}, PortraitBytes()));
        EXPECT_FALSE(FBFriendHelper::GenInvitePlayerHeadPic({.mResname = "FBPlayer1", .mPicName = name}));
        // A restored record with such a name is dropped without touching a file.
        ASSERT_TRUE(WriteFile(outside, PortraitBytes()));
        // The call must return quietly although there is neither a record nor a usable path for
        // this guest.
        FBFriendHelper::DeletePlayer({.mResname = "FBPlayer1", .mPicName = name});
        EXPECT_TRUE(std::filesystem::exists(outside));

        // Such records never come back from a restored save, nor with a visited friend's island.
        const BHArchiveEntity own = Own();
        Own().fbPlayers.list = {{.mResname = "FBPlayer1", .mFBID = "a", .mPicName = name},
                                {.mResname = name, .mFBID = "b", .mPicName = "picb"}};
        // The first of the two records has a bad picture name and the second a bad look, with
        // everything else in order, so an empty list proves that either fault alone is enough.
        EXPECT_TRUE(BHArchiveEntity::FromJson(Own().ToJson()).value().fbPlayers.list.empty());
        FBFriendData host{.mFBID = "visited"};
        // The envelope is packed while the player's archive still holds the two bad records, so
        // they travel in it as they would from a friend.
        FBFriendLogic::TakeRecord(host,
                                  {.LastLevel = 3, .IslandData = PreviewSwtichInterface::GetIslandCompeleteData()});
        ASSERT_TRUE(host.mData);
        // The ground must arrive: the island as a whole is accepted and only its guests are left
        // out.
        EXPECT_FALSE(host.mData->map.ground.Nodes().empty());
        EXPECT_TRUE(host.mData->fbPlayers.list.empty());
        // Puts back the archive for the next name, and for the checks after the loop that no guest
        // was added.
        Own() = own;
    }
    // Here the picture name is plain and the look alone is wrong.
    EXPECT_FALSE(FBFriendHelper::IsSafeRecord({.mResname = "../FBPlayer1", .mPicName = "pic1"}));
    EXPECT_TRUE(Invited().empty());
    EXPECT_EQ(Avatars(), 0);
}

TEST_F(IslandFriends, PicturesAreNeitherWrittenNorDeletedThroughALink) {
    Arrive();
    // Creates the picture folder and a record for amy, which the deletion below needs.
    ASSERT_TRUE(FBFriendHelper::GenInvitePlayer({.mFBID = "amy"}, PortraitBytes()));
    // The files bear the names that the game itself would use: picamy.png for a deletion and
    // picbob.png for an overwriting. For cy there is none, which covers the making of a new file.
    const TemporaryFolder elsewhere;
    elsewhere.Write("picamy.png", "mine");
    elsewhere.Write("picbob.png", "mine too");
    const std::filesystem::path folder = App::DataFolder() / "FBPlayerHead";
    std::filesystem::remove_all(folder);
    std::filesystem::create_symlink(elsewhere.path(), folder);

    EXPECT_FALSE(FBFriendHelper::GenInvitePlayer({.mFBID = "cy"}, PortraitBytes()));
    EXPECT_FALSE(FBFriendHelper::GenInvitePlayer({.mFBID = "bob"}, PortraitBytes()));
    // The record goes although its picture may not be touched, so a guest can still be sent away.
    FBFriendHelper::DeletePlayer(Invited().at(0));
    EXPECT_TRUE(Invited().empty());
    EXPECT_EQ(ReadFile(elsewhere.path() / "picamy.png"), "mine");
    EXPECT_EQ(ReadFile(elsewhere.path() / "picbob.png"), "mine too");
    EXPECT_FALSE(std::filesystem::exists(elsewhere.path() / "piccy.png"));
}

TEST_F(IslandFriends, TheListHasNoHostsLoggedOutAndTheNeighboursThenTheFriendsLoggedIn) {
    Arrive();
    FBFriendLogic& logic = FBFriendLogic::instance();
    EXPECT_TRUE(logic.friendDatas().empty());

    StandIn::Instance().InitSocial();
    StandIn::Instance().script.friends = {};
    logic.Login();
    // A few frames are enough for the answer to the login, which StandIn gives without a server.
    game.Step(5);
    std::vector<FBFriendData> hosts = logic.friendDatas();
    ASSERT_EQ(hosts.size(), 3u);
    // The neighbours come first and in a fixed order, numbered from 1, with their levels taken
    // from the matching place of kNeighbourLevels.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(hosts[i].mNPCIndex, i + 1);
        EXPECT_EQ(hosts[i].mLevel, FBFriendLogic::kNeighbourLevels[i]);
        EXPECT_FALSE(hosts[i].mFBname.empty());
    }

    // Two entries with one id give one friend; an id that could steer a path is no friend.
    logic.GetFriendsCallback(nlohmann::json::parse(
        R"({"data": [{"id": "a1", "name": "Ann"}, {"id": "a1", "name": "Ann"}, {"id": "../x", "name": "X"},
                     {"id": "/etc", "name": "Y"}, {"id": "", "name": "Z"}, {"id": 77, "name": "Bo"}]})"));
    // friendDatas is taken again, since `hosts` is a copy from before the reply. Of the six
    // entries Ann counts once, the three odd ids fall away, and the numeric 77 turns into the text
    // "77": three neighbours and two friends make five.
    hosts = logic.friendDatas();
    ASSERT_EQ(hosts.size(), 5u);
    EXPECT_EQ(hosts[3].mFBname, "Ann");
    EXPECT_EQ(hosts[4].mFBID, "77");

    EXPECT_FALSE(FBFriendLogic::IsInvited(hosts[3]));
    ASSERT_TRUE(FBFriendHelper::GenInvitePlayer({.mFBID = "a1"}, PortraitBytes()));
    // The copy in `hosts` has not been refreshed, yet the answer changes: the question is settled
    // by the guests in the archive and not by a flag in the friend's data.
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

    // A refused login gives the button back.
    StandIn::Instance().InitSocial();
    StandIn::Instance().script.login = StandIn::Answer::Refuse;
    game.Press("Button");
    // Checked before any wait: the button is gone from the tap on, so a second login cannot be
    // started while the first is pending.
    EXPECT_FALSE(game.FindButton("Button"));
    game.Wait(1);
    EXPECT_TRUE(game.FindButton("Button"));
    EXPECT_EQ(FBFriendManager::instance->rows(), 0);

    StandIn::Instance().script.login = StandIn::Answer::Accept;
    game.Press("Button");
    game.Wait(1);
    EXPECT_EQ(FBFriendManager::instance->rows(), 3);
    EXPECT_THAT(game.Texts(), testing::IsSupersetOf({"Lv.166", "Lv.534", "Lv.1021"}));
    // Each row is linked to the one below it.
    for (const char* name : {"Maren Holt", "Tobin Reyes", "Ilse Varga"}) {
        // The last row has nothing below it, so its link is hidden. The cast to string_view makes
        // the comparison one of text and not of addresses.
        EXPECT_EQ(Row(name)->mConnectIcon->activeSelf(), std::string_view(name) != "Ilse Varga") << name;
    }

    const BHArchiveEntity before = Own();
    game.Press("Visit");
    game.Wait(3);
    EXPECT_TRUE(PreviewModeLogic::instance().isPreviewMode());
    // Shown is the island on the screen and Own the player's archive. During a visit the two must
    // differ, and the second must be as it was.
    EXPECT_NE(VIdideData::Shown().map, before.map);
    EXPECT_EQ(Own().map, before.map);
}

TEST_F(IslandFriends, AFriendsPictureAndLevelArriveAndInvitingWritesThatPictureWhichComesBackAfterARestart) {
    DataServer server;
    server.Serve(game);
    // The record carries a level and no island, which is enough for the row's "Lv.77".
    server.SetRecord("amy", WriteCloudRecord({.LastLevel = 77}));
    Arrive();
    OpenListSignedIn({{"amy", "Amy"}});
    // The picture and the record arrive by separate requests. Once both have ended, the wait that
    // follows gives the row time to show them.
    AwaitQuietNetwork(game);
    game.Wait(1);
    const Ref<FBFriendTray> amy = Row("Amy");
    ASSERT_TRUE(amy);
    // A reference into the friends held by the logic, so the picture read through it is the one
    // that the invitation uses.
    const FBFriendData& host = *FBFriendLogic::instance().GetSingleData("amy");
    ASSERT_TRUE(host.mTexData);
    EXPECT_EQ(amy->m_headPic->picture, host.mTexData);
    EXPECT_EQ(amy->mPlayerLevel->text(), "Lv.77");

    // The tap goes to the place on the screen where the button is drawn, so it also fails if
    // something covers the button.
    game.Tap(Game::PixelOf(amy->mInviteBtn));
    game.Wait(1);
    ASSERT_EQ(Invited().size(), 1u);
    EXPECT_EQ(Invited()[0].mFBID, "amy");
    EXPECT_FALSE(amy->mInviteBtn->activeSelf());
    EXPECT_TRUE(amy->mInvitedObj->activeSelf());
    // The file holds the friend's picture itself, pixel for pixel as the row showed it.
    const std::filesystem::path file = App::DataFolder() / "FBPlayerHead" / "picamy.png";
    const std::optional<std::string> bytes = ReadFile(file);
    ASSERT_TRUE(bytes);
    const Picture saved = Picture::FromImageBytes(*bytes);
    ASSERT_TRUE(saved);
    // Reading the file and packing it again gives the same bytes, so nothing is lost between the
    // file and the picture in memory.
    EXPECT_EQ(saved.ToPng(), *bytes);
    // A limit that the decoder demands; it lies far above the size of either picture, so neither
    // is refused.
    constexpr int kAnySide = 4096;
    const SurfacePtr original = ImageFiles::Decode(host.mTexData.ToPng(), kAnySide);
    const SurfacePtr written = ImageFiles::Decode(*bytes, kAnySide);
    ASSERT_TRUE(original && written);
    // Width and height are compared first, because the pixels below are taken as one block of
    // pitch times height.
    ASSERT_EQ(written->w, original->w);
    ASSERT_EQ(written->h, original->h);
    EXPECT_GT(written->w, 64);
    EXPECT_EQ(std::string_view(static_cast<const char*>(written->pixels), written->pitch * written->h),
              std::string_view(static_cast<const char*>(original->pixels), original->pitch * original->h));

    game.Restart();
    Arrive();
    EXPECT_EQ(Avatars(), 1);
    ASSERT_EQ(Invited().size(), 1u);
    EXPECT_EQ(FBFriendHelper::GenInvitePlayerHeadPic(Invited()[0]).size(), saved.size());
}

TEST_F(IslandFriends, VisitingAFriendFetchesTheirIslandOnceAndLeavesOursAlone) {
    DataServer server;
    server.Serve(game);
    // Packed before the arrival, so the short borrowing of the player's archive is over before
    // `before` is taken.
    const std::string envelope = HouseIslandEnvelope();
    server.SetRecord("amy", WriteCloudRecord({.LastLevel = 40, .IslandData = envelope}));
    // Bo's record has an island that cannot be read: the visit shows the start island.
    server.SetRecord("bo", WriteCloudRecord({.LastLevel = 9, .IslandData = "not an envelope"}));
    Arrive();
    const BHArchiveEntity before = Own();
    OpenListSignedIn({{"amy", "Amy"}, {"bo", "Bo"}, {"cy", "Cy"}});
    AwaitQuietNetwork(game);

    // The second visit must find the island already held from the first, which the count of
    // requests checks after the loop.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        game.Tap(Game::PixelOf(Row("Amy")->object()->Child("Visit")));
        game.Wait(3);
        ASSERT_TRUE(PreviewModeLogic::instance().isPreviewMode());
        // The expected map is unpacked from the very envelope that the server was given, so the
        // test needs no picture of what a house island looks like.
        EXPECT_EQ(VIdideData::Shown().map, PreviewSwtichInterface::DecompressData(envelope).map);
        EXPECT_EQ(Unstamped(Own()), Unstamped(before));
        EXPECT_TRUE(game.Shows("Amy"));
        game.Press("Exit");
        game.Wait(3);
        EXPECT_FALSE(PreviewModeLogic::instance().isPreviewMode());
        // Leads from the player's island back to the map, where "Look" opens the list again for
        // the next round.
        HomeViews::Instance->ShowIsland(false);
        game.Press("Look");
        game.Wait(1);
    }
    EXPECT_EQ(Unstamped(Own()), Unstamped(before));
    // The stored save is checked as well as the archive in memory, since a visit could spoil
    // either one.
    EXPECT_EQ(Unstamped(*VIdideDao::LoadData()), Unstamped(before));
    const auto asked = [&](const std::string& id) {
        // A request counts if its form contains the id right after "userId=". That would also
        // match longer ids with the same beginning, so the ids of this test must not start alike.
        return std::ranges::count_if(server.Requests("/getData"), [&](const LoopbackServer::Request& request) {
            return DataServer::PlainForm(request).find("userId=" + id) != std::string::npos;
        });
    };
    EXPECT_EQ(asked("amy"), 1);

    game.Tap(Game::PixelOf(Row("Bo")->object()->Child("Visit")));
    game.Wait(3);
    ASSERT_TRUE(PreviewModeLogic::instance().isPreviewMode());
    // The start island is built from the configuration here, so its number of meadow cells need
    // not be written into the test. It must be above zero, or the comparison after it would hold
    // for two empty maps.
    BHArchiveEntity start;
    MapConfig::instance().initData.Init(start);
    const std::string& meadow = MapConfig::instance().initData.defaultGround;
    EXPECT_GT(start.map.ground.CountCells(meadow), 0);
    EXPECT_EQ(VIdideData::Shown().map.ground.CountCells(meadow), start.map.ground.CountCells(meadow));
    game.Press("Exit");
    game.Wait(3);
    HomeViews::Instance->ShowIsland(false);
    game.Press("Look");
    game.Wait(1);

    // Cy has no record on the server: the wait ends and no visit starts.
    game.Tap(Game::PixelOf(Row("Cy")->object()->Child("Visit")));
    AwaitQuietNetwork(game);
    game.Wait(1);
    EXPECT_FALSE(PreviewModeLogic::instance().isPreviewMode());
    // Both ways of not being shown are allowed: the curtain was not made at all, or it was made
    // and is hidden.
    EXPECT_FALSE(NetWorkWaitCanvas::instance && NetWorkWaitCanvas::instance->object()->activeSelf());
    EXPECT_EQ(Row("Cy")->mPlayerLevel->text(), "Lv.???");
}

TEST_F(IslandFriends, AVisitThatWaitsOnTheServerCoversTheScreenAndSpinsUntilTheAnswerComes) {
    DataServer server;
    server.Serve(game);
    Arrive();
    // Cy's record is not on the server while the list comes, so a visit must ask for it.
    OpenListSignedIn({{"cy", "Cy"}});
    AwaitQuietNetwork(game);
    // The button is held for both taps, as the same row stays in the list through the failed
    // visit.
    const Ref<Object> visit = Row("Cy")->object()->Child("Visit");
    ASSERT_TRUE(game.FindButton("Visit"));
    EXPECT_FALSE(NetWorkWaitCanvas::instance && NetWorkWaitCanvas::instance->object()->activeSelf());

    // The server is away: the curtain spins over the list until the request gives up, after ten seconds.
    server.AlwaysReply(LoopbackServer::Reply{.fault = LoopbackServer::Reply::Fault::NeverAnswers});
    game.Tap(Game::PixelOf(visit));
    // One frame after the tap the curtain must already be up, so there is no stretch in which a
    // second tap could reach the list.
    game.Step();
    const Ref<NetWorkWaitCanvas> wait = NetWorkWaitCanvas::instance;
    ASSERT_TRUE(wait && wait->object()->activeSelf());
    const Ref<Object> spinner = wait->object()->Find("Spinner");
    const float angle = spinner->angle();
    game.Wait(0.5f);
    EXPECT_NE(spinner->angle(), angle);
    EXPECT_EQ(game.Unseen(spinner), std::nullopt);
    EXPECT_FALSE(game.FindButton("Visit")) << "the curtain takes the taps";
    // Together with the half second before, this passes the ten seconds after which the request
    // gives up.
    game.Wait(10);
    EXPECT_FALSE(wait->object()->activeSelf());
    EXPECT_FALSE(PreviewModeLogic::instance().isPreviewMode());

    // Back, and with the record: the same curtain covers the wait, and the visit follows it.
    server.AlwaysReply(std::nullopt);
    // The envelope is made in the middle of the game, which works because HouseIslandEnvelope puts
    // the player's archive back before it returns.
    server.SetRecord("cy", WriteCloudRecord({.LastLevel = 9, .IslandData = HouseIslandEnvelope()}));
    game.Tap(Game::PixelOf(visit));
    game.Step();
    // The curtain is made once and shown again, so the reference from the first wait still holds.
    EXPECT_EQ(NetWorkWaitCanvas::instance, wait);
    EXPECT_TRUE(wait->object()->activeSelf());
    AwaitQuietNetwork(game);
    EXPECT_FALSE(wait->object()->activeSelf());
    game.Wait(3);
    EXPECT_TRUE(PreviewModeLogic::instance().isPreviewMode());
}

TEST_F(IslandFriends, AFriendWhosePictureOrRecordFailsIsNotAskedAgainAndTheNextOnesStillCome) {
    DataServer server;
    server.Serve(game);
    server.SetRecord("amy", WriteCloudRecord({.LastLevel = 12}));
    Arrive();
    StandIn::Instance().script.graphReplies["/nopic/picture?type=square&height=120&width=120"] = {};
    // The calls made on arrival are dropped, so the count of 2 below stands for one picture
    // request for each of the two friends.
    StandIn::Instance().calls.clear();
    OpenListSignedIn({{"nopic", "Noa"}, {"amy", "Amy"}});
    AwaitQuietNetwork(game);
    game.Wait(3);
    FBFriendLogic& logic = FBFriendLogic::instance();
    EXPECT_FALSE(logic.GetSingleData("nopic")->mTexData);
    EXPECT_TRUE(logic.GetSingleData("amy")->mTexData);
    EXPECT_FALSE(logic.GetSingleData("nopic")->mData) << "Noa has no record on the server";
    EXPECT_EQ(logic.GetSingleData("amy")->mLevel, 12);
    EXPECT_EQ(std::ranges::count(StandIn::Instance().calls, "social graph(picture)"), 2);
    // The number itself does not matter; it must stay the same over the next five seconds, which
    // shows that a failed record is not asked for in a loop.
    const auto recordRequests = server.Requests("/getData").size();
    game.Wait(5);
    EXPECT_EQ(std::ranges::count(StandIn::Instance().calls, "social graph(picture)"), 2);
    EXPECT_EQ(server.Requests("/getData").size(), recordRequests);

    // The next list of friends asks for them once more.
    logic.GetFriends();
    AwaitQuietNetwork(game);
    game.Wait(1);
    // Three and not four: Noa's missing picture is asked for again, while Amy's is already there.
    EXPECT_EQ(std::ranges::count(StandIn::Instance().calls, "social graph(picture)"), 3);
}

TEST_F(IslandFriends, InvitationsAreRefusedWithTheirMessages) {
    Arrive();
    StandIn::Instance().script.graphReplies["/nopic/picture?type=square&height=120&width=120"] = {};
    OpenListSignedIn({{"nopic", "Noa"}});
    game.Wait(1);
    // Taps the button of the named row and waits briefly; the checks that follow add time of their
    // own where a message must first appear.
    const auto invite = [&](const std::string& name) {
        game.Tap(Game::PixelOf(Row(name)->mInviteBtn));
        game.Wait(0.2);
    };
    invite("Maren Holt");
    ASSERT_EQ(Invited().size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(App::DataFolder() / "FBPlayerHead" / "pic1.png"));
    // A neighbour's picture is written from the picture the row shows.
    const Picture shown = Picture::FromImageBytes(Row("Maren Holt")->m_headPic->picture.ToPng());
    // The picture shown is taken through PNG and back before the comparison, so both sides have
    // gone through the same steps as the file on disk.
    EXPECT_EQ(FBFriendHelper::GenInvitePlayerHeadPic(Invited()[0]).ToPng(), shown.ToPng());

    // A friend whose picture never came cannot be invited yet.
    invite("Noa");
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("The picture is still on its way. Try again soon."));
    // The message must be gone before the next one is looked for, or the old text would still be
    // on the screen.
    game.Wait(4);
    // The neighbour already invited is shown so, and a tap on its hidden button is no way in.
    EXPECT_FALSE(Row("Maren Holt")->mInviteBtn->activeSelf());
    // The click is called directly, since a hidden button cannot be tapped. The refusal must
    // therefore come from the handler and not from the hiding.
    Row("Maren Holt")->InviteBtnClick();
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("This neighbour cannot come over."));
    game.Wait(4);
    // With the neighbour already there, four more make five guests. The next invitation would be
    // the sixth and meets the limit.
    for (int more = 0; more < 4; ++more) {
        ASSERT_TRUE(FBFriendHelper::GenInvitePlayer({.mFBID = "f" + std::to_string(more)}, PortraitBytes()));
    }
    invite("Tobin Reyes");
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("Five guests are the most your island can hold."));
    EXPECT_EQ(Invited().size(), 5u);
}

TEST_F(IslandFriends, TheListTheRefusalsAndTheVisitReadInEveryLanguage) {
    Arrive();
    OpenListSignedIn({{"amy", "Amy"}});
    for (int language = 0; language < kLanguageCount; ++language) {
        SCOPED_TRACE(EnumName(static_cast<LanguageType>(language)));
        // The language changes while the list is open, so the texts already on the screen are
        // tested along with those made later.
        LanguageUtil::instance().SetLanguageType(static_cast<LanguageType>(language));
        const auto allReadable = [&] {
            for (const Ref<Text> text : game.ShownTexts()) EXPECT_TRUE(IsReadable(*text)) << text->text();
        };
        allReadable();
        // The messages are shown by their keys and not by provoking each refusal, so one visit per
        // language is enough to see them all.
        for (const char* refusal :
             {"fb_friend_limitplayer", "fb_friend_waitnet", "fb_friend_fail", "fb_friend_nodata"}) {
            CommonMsgTipExtend::ShowTip(LanguageUtil::instance().DirectGetByKey(refusal));
            game.Wait(0.5);
            allReadable();
            game.Wait(4);
        }
        game.Tap(Game::PixelOf(Row("Maren Holt")->object()->Child("Visit")));
        game.Wait(3);
        ASSERT_TRUE(PreviewModeLogic::instance().isPreviewMode());
        allReadable();
        game.Press("Exit");
        game.Wait(3);
        HomeViews::Instance->ShowIsland(false);
        game.Press("Look");
        game.Wait(1);
    }
    // The language sits in a single shared object and would otherwise carry over into whatever
    // runs next.
    LanguageUtil::instance().SetLanguageType(LanguageType::English);
}

TEST_F(IslandFriends, TheBackKeyLeavesANeighboursIslandForWhereItsButtonLeadsTo) {
    ArriveByTheSwitch();
    const BHArchiveEntity before = Own();
    OpenListSignedIn({});
    struct Way {
        const char* name;
        std::function<void()> leave;
    };
    // Both ways run through the same checks, so the key and the button must lead to the same place
    // with the same state.
    for (const Way& way : {Way{"the button", [&] { game.Press("Exit"); }}, Way{"the back key", [&] { game.Back(); }}}) {
        SCOPED_TRACE(way.name);
        game.Tap(Game::PixelOf(Row("Maren Holt")->object()->Child("Visit")));
        game.Wait(3);
        ASSERT_EQ(Scenes::Current(), "PreViewSence");
        ASSERT_TRUE(PreviewModeLogic::instance().isPreviewMode());
        way.leave();
        game.Wait(3);
        EXPECT_EQ(Scenes::Current(), "MapSence");
        EXPECT_FALSE(PreviewModeLogic::instance().isPreviewMode());
        // On the map HomeViews may be missing altogether; if it is there, it must not show the
        // island.
        EXPECT_FALSE(HomeViews::Instance && HomeViews::Instance->islandShown()) << "on the map";
        EXPECT_EQ(Unstamped(Own()), Unstamped(before));
        // To the next visit as the player goes.
        if (Scenes::Current() == "PreViewSence") game.Press("Exit");
        game.Wait(3);
        // The list belongs to the scene that was left. It has to be opened again, or Row would
        // find no panel in the second round.
        game.Press("Switch");
        game.Wait(1);
        game.Press("Look");
        game.Wait(1);
    }
    EXPECT_EQ(Errors::Count(), 0);
}

TEST_F(IslandFriends, AFriendsIslandFarOffTheMapAndCrowdedWithCharactersShowsOnlyWhatTheGameCanMakeAndCostsNoMore) {
    DataServer server;
    server.Serve(game);
    server.SetRecord("amy", WriteCloudRecord({.LastLevel = 40, .IslandData = Packed(FullIsland().ToJson())}));
    server.SetRecord("bo", WriteCloudRecord({.LastLevel = 40, .IslandData = Packed(HostileIsland())}));
    Arrive();
    const BHArchiveEntity before = Own();
    OpenListSignedIn({{"amy", "Amy"}, {"bo", "Bo"}});
    AwaitQuietNetwork(game);

    // Visits one friend, checks the island shown, and goes back to an open list. The result is the
    // number of objects in the scene, counted before "Exit" while the island is still up.
    const auto visit = [&](const std::string& host) {
        game.Tap(Game::PixelOf(Row(host)->object()->Child("Visit")));
        game.Wait(3);
        EXPECT_TRUE(PreviewModeLogic::instance().isPreviewMode()) << host;
        EXPECT_EQ(Beyond(VIdideData::Shown()), "") << host;
        // 60 times 60 cells: the ground on the map is complete, and the nodes that HostileIsland
        // put outside it are gone.
        EXPECT_EQ(VIdideData::Shown().map.ground.Nodes().size(), 3600u) << host;
        EXPECT_TRUE(IslandMeshCreator::Instance && IslandMeshCreator::Instance->hasMesh()) << host << " has its sea";
        // One figure for each configured character, however often the record lists it and whatever
        // unknown name comes with them.
        EXPECT_EQ(Characters(), static_cast<int>(MapConfig::instance().roles.size())) << host;
        const int objects = game.ObjectCount();
        game.Press("Exit");
        game.Wait(3);
        HomeViews::Instance->ShowIsland(false);
        game.Press("Look");
        game.Wait(1);
        return objects;
    };
    // The honest island sets the measure and so is visited first; both islands name the same
    // ground and the same characters.
    const int full = visit("Amy");
    const int hostile = visit("Bo");
    EXPECT_LE(hostile, full) << "the friend's island costs no more than a full island of the game's own making";
    EXPECT_EQ(Unstamped(Own()), Unstamped(before));
}

// A friend's island that the game cannot have written is refused, and the log says which value broke it.
TEST_F(IslandFriends, AFriendsIslandRefusedIsLoggedWithTheValueThatBrokeIt) {
    DataServer server;
    server.Serve(game);
    nlohmann::json island = nlohmann::json::parse(FullIsland().ToJson());
    // The first entry is the meadow, the one tile that FullIsland puts into the bag. One text in
    // place of a number is enough for the whole island to be refused.
    island["tileBag"]["list"][0]["count"] = "many";
    server.SetRecord("amy", WriteCloudRecord({.LastLevel = 40, .IslandData = Packed(island.dump())}));
    Arrive();
    // Listening starts before the sign-in, because the record is fetched and read as soon as the
    // list of friends is there.
    const CapturedLog log;
    OpenListSignedIn({{"amy", "Amy"}});
    AwaitQuietNetwork(game);
    EXPECT_THAT(log.Text(), testing::HasSubstr("A friend's island cannot be read: \"mCompressData\": no island: "
                                               "tileBag.list[0].count: a text where the game writes a number"));
}

TEST_F(IslandFriends, TheSameIslandRestoredFromTheCloudAsOurOwnOpensWithItsSeaInEveryLaterRun) {
    DataServer server;
    server.Serve(game);
    // It has seen the player's level: no theme is due to it.
    nlohmann::json island = nlohmann::json::parse(HostileIsland());
    island["lv"] = 40;
    // The record is stored under the id by which the game asks for the signed-in player's own
    // data.
    server.SetRecord("local-player", WriteCloudRecord({.LastLevel = 40, .IslandData = Packed(island.dump())}));
    // The order matters: the services run before the SDK is set up, the login gives the player an
    // id, the check fetches the record kept under it, and the sync then takes that record over.
    // Each request must have ended before the next step builds on it.
    game.StartServices();
    LF_SDKAgent::Instance().InitSDK();
    LF_SDKServerHelper::Instance().Init();
    Aux_CorvaneAndroid::Instance().FBLogin({});
    AwaitQuietNetwork(game);
    LF_SDKServerHelper::Instance().CheckPlayerDataFromServer({});
    AwaitQuietNetwork(game);
    bool restored = false;
    // The answer comes before the call returns, as `restored` is read on the next line without a
    // frame in between.
    LF_SDKServerHelper::Instance().SyncPlayerData([&](bool success) { restored = success; });
    ASSERT_TRUE(restored);
    game.Step();
    EXPECT_EQ(Beyond(*VIdideDao::LoadData()), "");

    // The first run reads what the restore wrote, and the second what the first run left behind,
    // so a fault that creeps in on saving shows up too.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        game.Restart();
        Arrive(40);
        EXPECT_EQ(Beyond(Own()), "");
        EXPECT_EQ(Map().ground.Nodes().size(), 3600u);
        EXPECT_TRUE(IslandMeshCreator::Instance->hasMesh());
        EXPECT_EQ(Characters(), static_cast<int>(MapConfig::instance().roles.size()));
        // The three odd entries of HostileIsland: a count below zero becomes none, a second entry
        // adds nothing to the first, and a count beyond any play is cut to 100'000.
        EXPECT_EQ(Own().tileBag.GetTotalCount("sand", MapTileType::Ground), 0);
        EXPECT_EQ(Own().tileBag.GetTotalCount("meadow", MapTileType::Ground), 3600) << "the first entry of an item";
        EXPECT_EQ(Own().tileBag.GetTotalCount("well", MapTileType::Building), 100'000);
    }
}

TEST_F(IslandFriends, TheLargestIslandOfTheGamesOwnMakingReadsBackTheSameFromTheSaveAndFromAFriend) {
    DataServer server;
    server.Serve(game);
    Arrive();
    BHArchiveEntity largest = LargestIsland();
    // With the wishes that the game has drawn, which it would draw anew for others.
    largest.wishList = Own().wishList;
    // The guests' pictures, without which they would be dropped.
    std::filesystem::create_directories(App::DataFolder() / "FBPlayerHead");
    for (const FBPlayerEntity& guest : largest.fbPlayers.list)
        ASSERT_TRUE(WriteFile(App::DataFolder() / "FBPlayerHead" / (guest.mPicName + ".png"), PortraitBytes()));
    Own() = largest;
    // The level is kept outside the archive, so it is set by itself to match the last level that
    // the island claims.
    M_GameData::setLastLevel(M_GameData::kLastWorldLevel);
    const std::string text = VIdideDao::Save();
    // The two bounds hold the cap in place: the largest island must fit, and must fill more than
    // nine tenths of it. Longer names or more items in the configuration can therefore fail this
    // test, and kMostBytes then has to grow with them.
    EXPECT_LT(text.size(), BHArchiveEntity::kMostBytes);
    EXPECT_GT(text.size(), BHArchiveEntity::kMostBytes * 9 / 10)
        << "the longest archive read is near the largest written";
    // Drops the archive in memory and reads the save again, so the comparison is with what went
    // through the file.
    VIdideData::instance().ReLoad();
    EXPECT_EQ(Unstamped(Own()), Unstamped(largest));
    // This file would mean that the save was taken for a damaged one and put aside.
    EXPECT_FALSE(std::filesystem::exists(App::DataFolder() / "island.damaged-1.json"));

    server.SetRecord(
        "amy", WriteCloudRecord({.LastLevel = 40, .IslandData = PreviewSwtichInterface::GetIslandCompeleteData()}));
    OpenListSignedIn({{"amy", "Amy"}});
    AwaitQuietNetwork(game);
    const FBFriendData& amy = *FBFriendLogic::instance().GetSingleData("amy");
    ASSERT_TRUE(amy.mData);
    EXPECT_EQ(Unstamped(*amy.mData), Unstamped(largest.Copy()));
}

TEST_F(IslandFriends, AFriendsIslandOfAnyShapeWithinTheCapsCostsNoMoreThanTheLargestOfTheGamesOwnMaking) {
    DataServer server;
    server.Serve(game);
    server.SetRecord("largest", WriteCloudRecord({.LastLevel = 40, .IslandData = Packed(LargestIsland().ToJson())}));
    server.SetRecord("full", WriteCloudRecord({.LastLevel = 40, .IslandData = Packed(FullIsland().ToJson())}));
    const auto records = HostileRecords();
    for (const auto& [shape, record] : records) server.SetRecord(shape, record);
    game.StartServices();
    LF_SDKAgent::Instance().InitSDK();
    LF_SDKServerHelper::Instance().Init();
    AwaitQuietNetwork(game);

    // As the friends list takes a friend's record: fetched by the game's own client, and its island read.
    const auto fetch = [&](const std::string& id) {
        FBFriendData host{.mFBID = id};
        // The watch starts before the request is sent, so it covers the reply, the unpacking and
        // the reading of the island.
        const HeapPeak watch;
        bool arrived = false;
        // The callback writes to locals of this function, so it must have run before the function
        // returns; the wait for a quiet network sees to that.
        LF_SDKServerHelper::Instance().CheckOtherPlayerDataFromServer(id, [&](const std::optional<GameData>& got) {
            arrived = got.has_value();
            if (got) FBFriendLogic::TakeRecord(host, *got);
        });
        AwaitQuietNetwork(game);
        EXPECT_TRUE(arrived) << id;
        RecordProperty(id, fmt::format("{:.1f} MB", watch.Above() / 1e6));
        return std::pair{watch.Above(), std::move(host.mData)};
    };
    // Fetched before all others, as its peak is the limit for each shape below. An island must
    // come out of it, or the limit would be that of a refusal.
    const auto [largest, island] = fetch("largest");
    ASSERT_TRUE(island);
    EXPECT_EQ(island->map.building.Nodes().size(), 3600u);
    // Nothing is checked here beyond its arrival; the call puts its peak into the test's report
    // beside the others.
    fetch("full");
    for (const auto& [shape, record] : records) {
        const auto [peak, island] = fetch(shape);
        EXPECT_LE(peak, largest) << shape;
        // Refusing a record is a fair outcome. The checks after this concern the shapes that are
        // read in part, with what does not belong left out.
        if (!island) continue;
        EXPECT_EQ(Beyond(*island), "") << shape;
        EXPECT_LE(island->fbPlayers.list.size(), static_cast<size_t>(kMostGuests)) << shape;
        EXPECT_LE(island->tileBag.list.size(), 2 * LargestIsland().tileBag.list.size()) << shape;
    }
}

/// A friend's Visit with a data server that cannot give the island: each way it fails, the tap is answered.
TEST_F(IslandFriends, AVisitThatCannotFetchTheIslandShowsTheWaitAndThenSaysSo) {
    using Fault = LoopbackServer::Reply::Fault;
    struct Case {
        const char* name;
        std::optional<LoopbackServer::Reply> reply;
        /// The server has gone before the game starts: each request is refused.
        bool gone = false;
    };
    const Case cases[] = {
        {"refused", std::nullopt, true},
        {"cut off", LoopbackServer::Reply{.fault = Fault::CutOff}},
        {"failing", LoopbackServer::Reply{.body = "busy", .status = 503}},
        {"silent", LoopbackServer::Reply{.fault = Fault::NeverAnswers}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case uses the game as the fixture made it; the address tells whether this is
        // the first. Later cases begin anew, so no curtain or message is left from the one before.
        if (&c != cases) game.Restart();
        auto server = std::make_unique<DataServer>();
        server->Serve(game);
        // The game has already been pointed at the server, so its requests go to a place where no
        // one listens any more.
        if (c.gone) server.reset();
        Arrive();
        OpenListSignedIn({{"cy", "Cy"}});
        AwaitQuietNetwork(game);
        // The fault begins only once the list is there. Until then the server answers, but it
        // holds no record for cy, so the visit has to ask again.
        if (server) server->AlwaysReply(c.reply);
        const std::string notice = LanguageUtil::instance().DirectGetByKey("fb_friend_nodata");
        ASSERT_FALSE(notice.empty());

        game.Tap(Game::PixelOf(Row("Cy")->object()->Child("Visit")));
        // From the tap on, the player sees the wait or the notice; at most a moment passes between them.
        constexpr int kMostBlankFrames = 15;
        int blank = 0, emptyBanners = 0;
        bool waited = false, told = false;
        // Twelve seconds at sixty frames a second, more than the ten after which a silent server
        // is given up. The loop ends early once the notice is seen.
        for (int frame = 0; frame < 12 * 60 && !told; ++frame) {
            const Ref<NetWorkWaitCanvas> wait = NetWorkWaitCanvas::instance;
            const bool waiting = wait && game.Seen(wait->object()->Find("Spinner"));
            const Ref<MsgTipCanvas> banner = MsgTipCanvas::instance;
            // The text alone is not enough: the banner must hold the right words and they must be
            // visible on the screen.
            told = banner && banner->msgTxt->text() == notice && game.Seen(banner->msgTxt->object());
            // Counts frames in which the banner is seen with other words than the notice, or with
            // none.
            emptyBanners += banner && banner->msgTxt->text() != notice && game.Seen(banner->banner);
            waited |= waiting;
            // A frame with neither the wait nor the notice. As the step comes at the end of the
            // loop, the first look is at the screen right after the tap, before a frame has run.
            blank += !waiting && !told;
            game.Step();
        }
        EXPECT_TRUE(waited) << "the wait shows while the game asks";
        EXPECT_TRUE(told) << "a notice says the island could not be fetched";
        EXPECT_LE(blank, kMostBlankFrames);
        EXPECT_EQ(emptyBanners, 0) << "the banner comes with its words";
        game.Wait(2);
        EXPECT_FALSE(NetWorkWaitCanvas::instance->object()->activeSelf());
        EXPECT_FALSE(PreviewModeLogic::instance().isPreviewMode());
        EXPECT_TRUE(game.FindButton("Visit")) << "the list takes taps again";
        EXPECT_EQ(Errors::Count(), 0);
    }
}

TEST_F(IslandFriends, ThePanelsTitleNamesWhatItLists) {
    Arrive();
    // The title is looked up on each call, because the panel is closed and opened again in between
    // and a kept reference would belong to the old one.
    const auto title = [] { return FBFriendManager::instance->mTitle->text(); };
    // Goes through three languages with the panel open, so the title must follow the change at
    // once and still be fully visible. English is set again at the end, as the fixed texts below
    // expect it.
    const auto expectTitle = [&](const char* key, std::string_view when) {
        for (const LanguageType language : {LanguageType::English, LanguageType::Russian, LanguageType::Japanese}) {
            LanguageUtil::instance().SetLanguageType(language);
            game.Step();
            EXPECT_EQ(title()->text(), LanguageUtil::instance().DirectGetByKey(key))
                << when << " " << EnumName(language);
            EXPECT_EQ(game.Unseen(title()->object()), std::nullopt) << when << " " << EnumName(language);
        }
        LanguageUtil::instance().SetLanguageType(LanguageType::English);
    };
    // Only the neighbours, once signed in without friends.
    StandIn::Instance().InitSocial();
    StandIn::Instance().script.friends = {};
    game.Press("Look");
    game.Wait(1);
    game.Press("Button");
    game.Wait(1);
    ASSERT_EQ(FBFriendManager::instance->rows(), 3);
    expectTitle("fb_friends_title", "with the neighbours");
    EXPECT_EQ(title()->text(), "Neighbours");
    game.Press("Button_Close");
    game.Wait(1);

    // Friends come with them.
    StandIn::Instance().script.friends = {{"amy", "Amy"}};
    // The friends are fetched while the panel is closed, and the panel opened next must show them:
    // three neighbours and Amy make four rows.
    FBFriendLogic::instance().GetFriends();
    game.Press("Look");
    game.Wait(1);
    ASSERT_EQ(FBFriendManager::instance->rows(), 4);
    expectTitle("fb_friends_neighbours_title", "with a friend");
    EXPECT_EQ(title()->text(), "Friends & Neighbours");
}

/// Rows of pixels, from the top: where a span of them begins and ends.
struct Rows {
    // In pixels of the shot. A centre of -1 with a length of 0 means that no row was found.
    float centre;
    float length;
};

/// In a shot, the rows over which a button's coloured face is drawn, down a column just left of its word, and those
/// that the white of its word covers.
std::pair<Rows, Rows> FaceAndWordRows(const Shot& shot, const Rect& button, const Rect& word) {
    // A pixel belongs to the face if its brightest channel reaches 140 and lies at least 70 above
    // its darkest; it belongs to the word if its darkest channel reaches 235. So (90, 200, 60) is
    // face, with a spread of 140, while pure white has no spread and counts as word.
    constexpr int kWhite = 235, kBright = 140, kColoured = 70;
    const auto channels = [](uint32_t pixel) {
        return std::array<int, 3>{int(pixel >> 16 & 0xff), int(pixel >> 8 & 0xff), int(pixel & 0xff)};
    };
    // In the view y grows upwards, in the shot downwards. The top left corner therefore pairs the
    // smallest x with the largest y.
    const Vec2 topLeft = Screen::ViewToPixel({button.min.x, button.max.y});
    const Vec2 bottomRight = Screen::ViewToPixel({button.max.x, button.min.y});
    const int wordLeft = static_cast<int>(Screen::ViewToPixel(word.min).x);
    const int wordRight = static_cast<int>(Screen::ViewToPixel(word.max).x);
    std::optional<int> faceTop, faceBottom, wordTop, wordBottom;
    for (int y = static_cast<int>(topLeft.y); y <= static_cast<int>(bottomRight.y); ++y) {
        // Two pixels to the left of the word the column meets no letter, so the face is not broken
        // up by white.
        const auto [r, g, b] = channels(shot.at(wordLeft - 2, y));
        if (std::max({r, g, b}) >= kBright && std::max({r, g, b}) - std::min({r, g, b}) >= kColoured) {
            if (!faceTop) faceTop = y;
            faceBottom = y;
        }
        // The whole width of the word is searched, since one letter may reach higher or lower than
        // another.
        for (int x = wordLeft; x <= wordRight; ++x) {
            const auto [wr, wg, wb] = channels(shot.at(x, y));
            if (std::min({wr, wg, wb}) < kWhite) continue;
            if (!wordTop) wordTop = y;
            wordBottom = y;
        }
    }
    const auto rows = [](std::optional<int> top, std::optional<int> bottom) {
        // A top of 10 and a bottom of 30 give a centre of 20 and a length of 20. `bottom` is set
        // whenever `top` is, so one test covers both.
        return top ? Rows{(*top + *bottom) / 2.0f, static_cast<float>(*bottom - *top)} : Rows{-1, 0};
    };
    return {rows(faceTop, faceBottom), rows(wordTop, wordBottom)};
}

// The rows of the list in every language on a small phone: a name, however long, never reaches the picture's ring or
// the buttons, and each button's word sits in the middle of its face.
TEST(FriendsListRows, NamesKeepClearOfTheRingAndTheButtonsAndTheButtonsWordsSitInTheirMiddle) {
    constexpr float kMostOffCentre = 0.1f;  // of the button's height
    for (const char* locale : {"en", "de", "fr", "es", "it", "ru", "ja", "zh_CN", "zh_TW"}) {
        SCOPED_TRACE(locale);
        // A game of its own for each language, started with that locale, so the texts are laid out
        // from the beginning in the language under test.
        Game game({.width = 540, .height = 960, .locale = locale});
        ComeHomeToTheMap(game, 5);
        game.Press("Switch");
        game.Wait(1);
        StandIn::Instance().InitSocial();
        // A name far wider than the room between the ring and the buttons, so the row has to
        // shrink it or cut it.
        StandIn::Instance().script.friends = {{"al", "Alexandrina Wolkonskaja-Montgomery"}};
        game.Press("Look");
        game.Wait(1);
        game.Press("Button");
        game.Wait(1);
        ASSERT_EQ(FBFriendManager::instance->rows(), 4);
        // One shot serves all rows. Nothing may move after it is taken, as the boxes of the
        // buttons are read from the live scene and then looked up in the picture.
        const Shot shot = TakeShot(game);

        for (const Ref<FBFriendTray>& row : FBFriendManager::instance->object()->GetAllInChildren<FBFriendTray>()) {
            SCOPED_TRACE(row->mData.mFBname);
            const auto drawn = [&](std::string_view part) {
                // A part that is not drawn has no box, and value() then throws, so a missing label
                // or button ends the test.
                return Game::DrawnBox(row->object()->Child(part)).value();
            };
            const Rect ring = drawn("Head");
            // The neighbours' names are the game's own, and fit without shrinking far; a friend's may shrink further.
            if (row->mData.mNPCIndex != 0) {
                EXPECT_TRUE(IsReadable(*row->mPlayerName));
            }
            for (const char* words : {"Name", "Level"}) {
                const Rect box = drawn(words);
                // The words must begin to the right of the ring's right edge, and below they must
                // end to the left of each button's left edge. Touching counts as a failure.
                EXPECT_GT(box.min.x, ring.max.x) << words << " on the ring";
                for (const char* button : {"Visit", "Invite"}) {
                    EXPECT_LT(box.max.x, drawn(button).min.x) << words << " on " << button;
                }
            }
            for (const char* button : {"Visit", "Invite"}) {
                const auto [face, word] = FaceAndWordRows(shot, drawn(button), drawn(fmt::format("{}/Label", button)));
                // For a face 40 rows high the middle of the word may lie up to 4 rows above or
                // below that of the face.
                EXPECT_NEAR(word.centre, face.centre, kMostOffCentre * face.length) << button;
            }
        }
        EXPECT_EQ(Errors::Count(), 0);
    }
}

}  // namespace
}  // namespace quintaro
