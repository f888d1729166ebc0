#include "core/island/archive.h"

#include <algorithm>
#include <bitset>
#include <cctype>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "core/island/map_config.h"
#include "core/island/wish_list.h"
#include "engine/io/json_text.h"

namespace quintaro {
namespace {

/// The longest text that the game writes in an archive: an item's name, a stamp, a friend's id and picture.
constexpr std::size_t kMostName = 64;

/// The most of one item that play can give: ten times every level of the game at the largest reward of an egg.
constexpr int kMostOwned = 100'000;
/// No picture of a guest is decoded with a longer side.
constexpr int kMostPictureSide = 2048;

/// An element of a list as its record; nothing when it is not one.
template <Record T>
std::optional<T> ReadElement(const Json& element) {
    T record;
    try {
        ReadField(FieldSource(element, "element", nullptr, Reading::Tolerant), record);
    } catch (const GameError&) {
        return std::nullopt;
    }
    return record;
}

/// The judge of a list whose elements are records of `T`: `keep` tells whether an element that reads as one is kept,
/// and one that does not refuses the whole text, as reading it would.
template <Record T, class Keep>
std::function<JsonShape::Judge()> Judging(Keep keep) {
    return [keep] {
        return [keep, state = typename Keep::State{}](const Json& element) mutable {
            const std::optional<T> record = ReadElement<T>(element);
            if (!record) return JsonShape::Verdict::Refuse;
            return keep(*record, state) ? JsonShape::Verdict::Keep : JsonShape::Verdict::Drop;
        };
    };
}

/// A layer keeps each cell of the map once, the first node named for it. The node's place is read on its own, as its
/// `Bind` reads it, since a layer has thousands: the shape has made sure of the kinds of its values.
JsonShape::Judge KeepCellsOnce() {
    return [seen = std::bitset<GridData::kSide * GridData::kSide>()](const Json& node) mutable {
        if (!node.is_object()) return JsonShape::Verdict::Refuse;
        const auto coordinate = [place = node.find("pos"), end = node.end()](const char* axis) {
            if (place == end || place->is_null()) return 0;
            const auto found = place->find(axis);
            if (found == place->end() || found->is_null()) return 0;
            return FieldSource(*found, {}, nullptr, Reading::Tolerant).AsInt();
        };
        const Cell pos{coordinate("x"), coordinate("y")};
        if (!GridData::InMap(pos)) return JsonShape::Verdict::Drop;
        const auto cell = static_cast<size_t>(pos.x * GridData::kSide + pos.y);
        if (seen[cell]) return JsonShape::Verdict::Drop;
        seen[cell] = true;
        return JsonShape::Verdict::Keep;
    };
}

/// The bag keeps each item once, the first entry for it. An item that the configuration does not know stays, as a
/// reward of such a name is kept, but the bag holds no more than twice as many entries as the configuration has items.
struct KeepItemsOnce {
    using State = std::set<std::pair<std::string, MapTileType>>;
    bool operator()(const TileEntity& tile, State& seen) const {
        const MapConfig& config = MapConfig::instance();
        const size_t items =
            config.groundTiles.size() + config.roadTiles.size() + config.grasses.size() + config.buildings.size();
        const bool placeable = tile.type >= MapTileType::Ground && tile.type <= MapTileType::Building;
        return placeable && seen.size() < 2 * items && seen.emplace(tile.name, tile.type).second;
    }
};

/// The characters that the configuration knows, each once.
struct KeepRolesOnce {
    using State = std::set<std::string>;
    bool operator()(const RoleEntity& role, State& seen) const {
        return MapConfig::instance().GetRoleByName(role.name) && seen.insert(role.name).second;
    }
};

/// The visitors whose records are safe, as many as an island takes.
struct KeepSafeGuests {
    using State = int;
    bool operator()(const FBPlayerEntity& guest, State& kept) const {
        if (!guest.IsSafe() || guest.mNPCIndex < 0 || guest.mNPCIndex > kNeighbours || kept == kMostGuests)
            return false;
        ++kept;
        return true;
    }
};

/// Keeps each count of the bag between none and what play can give, each marker among those the game sets, a wish's
/// progress between none and its row's target, and the size of a guest's picture within what a picture may have.
/// What comes more than once, or that the game does not know, was left out as the archive was read (see `Shape`).
void KeepToWhatPlayMakes(BHArchiveEntity& archive) {
    for (TileEntity& tile : archive.tileBag.list) {
        tile.count = std::clamp(tile.count, 0, kMostOwned);
        tile.IsShowNew = std::clamp(tile.IsShowNew, NewMarker::Never, NewMarker::Cleared);
    }
    // Only the first slot carries a wish; the others are saved empty.
    WishListEntity& wishes = archive.wishList;
    const WishListObjects* row = WishListUtil::instance().GetData(wishes.mItem1.mID);
    wishes.mItem1.mProcess = row ? row->KeptProgress(wishes.mItem1.mProcess) : 0;
    wishes.mItem1.mShowHead = std::clamp(wishes.mItem1.mShowHead, 0, 1);
    wishes.mItem2 = wishes.mItem3 = {};
    for (FBPlayerEntity& guest : archive.fbPlayers.list) {
        guest.mPicWidth = std::clamp(guest.mPicWidth, 0, kMostPictureSide);
        guest.mPicHeight = std::clamp(guest.mPicHeight, 0, kMostPictureSide);
    }
}

}  // namespace

void BHMapEntity::Bind(Binder& bind) {
    bind.Field("ground", ground);
    bind.Field("road", road);
    bind.Field("grass", grass);
    bind.Field("building", building);
}

void WishListItemEntity::Bind(Binder& bind) {
    bind.Field("mID", mID);
    bind.Field("mProcess", mProcess);
    bind.Field("mShowHead", mShowHead);
}

void WishListEntity::Bind(Binder& bind) {
    bind.Field("mNewestID", mNewestID);
    bind.Field("mItem1", mItem1);
    bind.Field("mItem2", mItem2);
    bind.Field("mItem3", mItem3);
}

void FBPlayerEntity::Bind(Binder& bind) {
    bind.Field("mNPCIndex", mNPCIndex);
    bind.Field("mResname", mResname);
    bind.Field("mFBID", mFBID);
    bind.Field("mPicName", mPicName);
    bind.Field("mPicWidth", mPicWidth);
    bind.Field("mPicHeight", mPicHeight);
}

bool IsPlainName(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

bool FBPlayerEntity::IsSafe() const {
    return std::ranges::find(kFriendLooks, mResname) != kFriendLooks.end() && IsPlainName(mPicName);
}

void FBPlayerBagEntity::Bind(Binder& bind) {
    bind.Field("list", list);
}

void BHArchiveEntity::Bind(Binder& bind) {
    bind.Field("saveTime", saveTime);
    bind.Field("money", money);
    bind.Field("lv", lv);
    bind.Field("themeFlagCheckLv", themeFlagCheckLv);
    bind.Field("NewGetName", NewGetName);
    bind.Field("map", map);
    bind.Field("tileBag", tileBag);
    bind.Field("roleBag", roleBag);
    bind.Field("wishList", wishList);
    bind.Field("fbPlayers", fbPlayers);
}

BHArchiveEntity BHArchiveEntity::Copy() const {
    BHArchiveEntity copy;
    CopyFields(copy, *this);
    copy.NewGetName = {};
    return copy;
}

std::string BHArchiveEntity::ToJson() const {
    return ToJsonText(*this);
}

const JsonShape& BHArchiveEntity::Shape() {
    static const JsonShape shape = [] {
        BHArchiveEntity sample;
        Binder layers;
        sample.map.Bind(layers);
        for (const Binder::BoundField& layer : layers.fields)
            static_cast<GridData*>(layer.address)->SetNode({0, 0}, "sample", 0);
        sample.tileBag.list.emplace_back();
        sample.roleBag.list.emplace_back();
        sample.fbPlayers.list.emplace_back();
        JsonShape made(ParseJson(sample.ToJson()), kMostName);
        for (const Binder::BoundField& layer : layers.fields)
            made.Member("map").Member(layer.name).Member("_nodeList").JudgeElements(KeepCellsOnce);
        made.Member("tileBag").Member("list").JudgeElements(Judging<TileEntity>(KeepItemsOnce{}));
        made.Member("roleBag").Member("list").JudgeElements(Judging<RoleEntity>(KeepRolesOnce{}));
        made.Member("fbPlayers").Member("list").JudgeElements(Judging<FBPlayerEntity>(KeepSafeGuests{}));
        return made;
    }();
    return shape;
}

std::optional<BHArchiveEntity> BHArchiveEntity::FromJson(std::string_view text, std::string* refusal) {
    if (text.size() > kMostBytes) {
        if (refusal) *refusal = fmt::format("{} bytes, where the game writes at most {}", text.size(), kMostBytes);
        return std::nullopt;
    }
    std::string misfit;
    const Json tree = ParseJsonWithin(text, Shape(), &misfit);
    if (tree.is_discarded()) {
        if (refusal) *refusal = std::move(misfit);
        return std::nullopt;
    }
    return FromTree(tree, refusal);
}

std::optional<BHArchiveEntity> BHArchiveEntity::FromTree(const Json& tree, std::string* refusal) {
    BHArchiveEntity archive;
    Binder binder;
    archive.Bind(binder);
    if (!ReadRecordTree(tree, binder, refusal)) return std::nullopt;
    KeepToWhatPlayMakes(archive);
    return archive;
}

}  // namespace quintaro
