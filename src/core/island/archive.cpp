#include "core/island/archive.h"

#include <nlohmann/json.hpp>
#include <ranges>

namespace quintaro {
namespace {

using Json = nlohmann::ordered_json;

/// A layer in its saved form.
struct LayerList {
    std::vector<GridNode> _nodeList;
};

// The saved members of each record, in their saved order.

void ListFields(Cell& record, auto field) {
    field("x", record.x);
    field("y", record.y);
}

void ListFields(GridNode& record, auto field) {
    field("pos", record.pos);
    field("value", record.value);
    field("rIndex", record.rIndex);
    field("leftBottom", record.leftBottom);
}

void ListFields(LayerList& record, auto field) {
    field("_nodeList", record._nodeList);
}

void ListFields(BHMapEntity& record, auto field) {
    field("ground", record.ground);
    field("road", record.road);
    field("grass", record.grass);
    field("building", record.building);
}

void ListFields(TileEntity& record, auto field) {
    field("name", record.name);
    field("type", record.type);
    field("count", record.count);
    field("IsUnLock", record.IsUnLock);
    field("IsShowNew", record.IsShowNew);
}

void ListFields(TileBagEntity& record, auto field) {
    field("list", record.list);
}

void ListFields(RoleEntity& record, auto field) {
    field("name", record.name);
    field("isNew", record.isNew);
    field("hasPut", record.hasPut);
}

void ListFields(RoleBagEntity& record, auto field) {
    field("list", record.list);
}

void ListFields(WishListItemEntity& record, auto field) {
    field("mID", record.mID);
    field("mProcess", record.mProcess);
    field("mShowHead", record.mShowHead);
}

void ListFields(WishListEntity& record, auto field) {
    field("mNewestID", record.mNewestID);
    field("mItem1", record.mItem1);
    field("mItem2", record.mItem2);
    field("mItem3", record.mItem3);
}

void ListFields(FBPlayerEntity& record, auto field) {
    field("mNPCIndex", record.mNPCIndex);
    field("mResname", record.mResname);
    field("mFBID", record.mFBID);
    field("mPicName", record.mPicName);
    field("mPicWidth", record.mPicWidth);
    field("mPicHeight", record.mPicHeight);
}

void ListFields(FBPlayerBagEntity& record, auto field) {
    field("list", record.list);
}

void ListFields(BHArchiveEntity& record, auto field) {
    field("saveTime", record.saveTime);
    field("money", record.money);
    field("lv", record.lv);
    field("themeFlagCheckLv", record.themeFlagCheckLv);
    field("NewGetName", record.NewGetName);
    field("map", record.map);
    field("tileBag", record.tileBag);
    field("roleBag", record.roleBag);
    field("wishList", record.wishList);
    field("fbPlayers", record.fbPlayers);
}

template <class T>
concept Plain = std::is_scalar_v<T> || std::same_as<T, std::string>;

template <class T>
Json Write(T& value) {
    if constexpr (Plain<T>) {
        return value;
    } else if constexpr (std::same_as<T, GridData>) {
        LayerList layer{value.Nodes()};
        return Write(layer);
    } else if constexpr (std::ranges::range<T>) {
        Json list = Json::array();
        for (auto& element : value) list.push_back(Write(element));
        return list;
    } else {
        Json members = Json::object();
        ListFields(value, [&](const char* name, auto& field) { members[name] = Write(field); });
        return members;
    }
}

/// Throws when the JSON has another shape.
template <class T>
void Read(const Json& json, T& value) {
    if constexpr (Plain<T>) {
        json.get_to(value);
    } else if constexpr (std::same_as<T, GridData>) {
        LayerList layer;
        Read(json, layer);
        for (const GridNode& node : layer._nodeList) value.Set(node.pos, node);
    } else if constexpr (std::ranges::range<T>) {
        const auto& list = json.get_ref<const Json::array_t&>();
        if constexpr (requires { value.resize(0); }) value.resize(list.size());
        for (size_t i = 0; i < std::min(list.size(), value.size()); ++i) Read(list[i], value[i]);
    } else {
        const auto& members = json.get_ref<const Json::object_t&>();
        ListFields(value, [&](const char* name, auto& field) {
            const auto member = members.find(name);
            if (member != members.end() && !member->second.is_null()) Read(member->second, field);
        });
    }
}

}  // namespace

BHArchiveEntity BHArchiveEntity::Copy() const {
    BHArchiveEntity copy = *this;
    copy.NewGetName = {};
    return copy;
}

std::string BHArchiveEntity::ToJson() const {
    BHArchiveEntity archive = *this;
    return Write(archive).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<BHArchiveEntity> BHArchiveEntity::FromJson(std::string_view text) {
    try {
        BHArchiveEntity archive;
        Read(Json::parse(text), archive);
        return archive;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

}  // namespace quintaro
