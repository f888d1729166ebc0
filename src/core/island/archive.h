#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/island/bags.h"
#include "core/island/grid_data.h"

namespace quintaro {

class JsonShape;

struct BHMapEntity {
    GridData ground, road, grass, building;

    bool operator==(const BHMapEntity&) const = default;
    void Bind(Binder& bind);
};

struct WishListItemEntity {
    int mID = 0;
    int mProcess = 0;
    int mShowHead = 0;

    bool operator==(const WishListItemEntity&) const = default;
    void Bind(Binder& bind);
};

struct WishListEntity {
    int mNewestID = 0;
    WishListItemEntity mItem1, mItem2, mItem3;

    bool operator==(const WishListEntity&) const = default;
    void Bind(Binder& bind);
};

/// Letters, digits, "_" and "-" only, and not empty: a name that may become part of a path.
bool IsPlainName(std::string_view name);
/// How many invited friends walk on an island at most.
inline constexpr int kMostGuests = 5;
/// The built-in neighbours, numbered from 1; a friend has 0.
inline constexpr int kNeighbours = 3;
/// The looks that an invited friend's character may have.
inline constexpr std::array<std::string_view, 3> kFriendLooks{"FBPlayer1", "FBPlayer2", "FBPlayer3"};

/// A friend or neighbour who walks on the island.
struct FBPlayerEntity {
    int mNPCIndex = 0;
    std::string mResname;
    std::string mFBID;
    std::string mPicName;
    int mPicWidth = 0;
    int mPicHeight = 0;

    bool operator==(const FBPlayerEntity&) const = default;
    void Bind(Binder& bind);
    /// Whether the record names one of the known looks and a picture name of letters, digits, "_" and "-" only: the
    /// two become paths of files, so an archive from elsewhere must not steer them.
    bool IsSafe() const;
};

struct FBPlayerBagEntity {
    std::vector<FBPlayerEntity> list;

    bool operator==(const FBPlayerBagEntity&) const = default;
    void Bind(Binder& bind);
};

/// The whole state of an island. A layer has one form only, so nothing has to be rebuilt around saving or loading.
struct BHArchiveEntity {
    /// The largest island that the game writes, ground, a road, a plant and a building on every cell of the map and
    /// every item in the bag, each with the longest name and variant that it can have, writes some 1.5 MB: a longer
    /// text is no island that the game wrote.
    static constexpr std::size_t kMostBytes = 1'500'000;

    /// A copy for sending away: it does not carry `NewGetName`.
    BHArchiveEntity Copy() const;

    /// Compact JSON.
    std::string ToJson() const;
    /// Nothing for a text that is not an archive, or is longer than any that the game writes. Missing members keep
    /// their defaults. What the game cannot have written is dropped as it is read, never built: members that it does
    /// not write, cells outside the map or named twice in a layer, items that come twice or more than the
    /// configuration has, characters that it does not know or that come twice, and visitors whose record is not
    /// safe or who are more than an island takes; a count is kept between none and what play can give. A value of
    /// another kind than the game writes, a text longer than any name, or a list of fixed length that is longer,
    /// makes it no archive.
    /// Then `refusal`, if given, names the value that made it none, and why.
    static std::optional<BHArchiveEntity> FromJson(std::string_view text, std::string* refusal = nullptr);
    /// The same for an archive already read within `Shape`, as one inside another record is.
    static std::optional<BHArchiveEntity> FromTree(const Json& tree, std::string* refusal = nullptr);
    /// The form in which an archive is read: what the game writes, each list bounded as above.
    static const JsonShape& Shape();

    bool operator==(const BHArchiveEntity&) const = default;
    /// The saved members, in their saved order.
    void Bind(Binder& bind);

    std::string saveTime;
    int money = 0;
    /// The level up to which the themes' items have been put into the bag.
    int lv = 0;
    /// The level up to which the tool bar has flagged new themes.
    int themeFlagCheckLv = 0;
    /// Items granted since build mode was last left; an empty name is a free slot.
    std::array<std::string, 3> NewGetName;
    BHMapEntity map;
    TileBagEntity tileBag;
    RoleBagEntity roleBag;
    WishListEntity wishList;
    FBPlayerBagEntity fbPlayers;
};

}  // namespace quintaro
