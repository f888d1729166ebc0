#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/island/archive.h"
#include "engine/base/signal.h"

namespace quintaro {

namespace VIdideDao {
void MarkChanged();
std::string Save();
}  // namespace VIdideDao

/// Holds the player's island from its first use to the end of the run. Every scene load grants the themes that have
/// opened meanwhile. The island is written out at the end of each frame in which it changed, whether through the
/// data access (whose events mark it) or through `VIdideDao::MarkChanged`, and when the game is closed.
class VIdideData {
public:
    static VIdideData& instance();
    /// The player's own archive. Its address never changes.
    static BHArchiveEntity& Data() { return instance()._data; }
    VIdideData();

    /// Loads the saved island, or makes a new one when there is none that can be read.
    void ReLoad();
    /// Takes an island from the cloud record. The caller saves it.
    void ReLoadFromNet(BHArchiveEntity entity);

    /// A won level has granted items since the build button last looked.
    bool NewItem = false;
    /// Another player's island while it is being visited.
    std::optional<BHArchiveEntity> visited;
    /// The island on the screen: the visited one, else the player's own.
    static BHArchiveEntity& Shown();
    /// Raised after the player's archive has been replaced by a reload or a cloud restore, so that whatever keeps a
    /// view of it can take it afresh.
    Signal<> onReplaced;

private:
    friend void VIdideDao::MarkChanged();
    friend std::string VIdideDao::Save();
    void WriteIfChanged();

    BHArchiveEntity _data;
    bool changed_ = false;
};

/// Loads and saves the island.
namespace VIdideDao {

inline constexpr char DATA_KEY[] = "_vidide_data";

/// Nothing when no island is saved or it cannot be read.
std::optional<BHArchiveEntity> LoadData();
/// The player's island has changed in a way that must survive: it is written at the end of the frame, once however
/// many changes the frame made, in the same transaction as the frame's other saved keys.
void MarkChanged();
/// Stamps and saves the island now, and gives its JSON. Edits call `MarkChanged` instead.
std::string Save();
std::string GetData();
/// Replaces the saved text (an empty one deletes it) and loads it.
void SetData(std::string_view text);

/// Puts the items of the themes that have opened since the last check into the bag.
void CheckNewThemeUnLock();
void SetThemeFlagCheckLv(int level);
/// The island money that winning that level is worth: 0 unless it was the newest. It is logged, never credited.
int OnWin(int level, int stars);
/// The most island money that winning every level below `reached` can pay, each with three stars.
int MostMoneyBelow(int reached);
/// Keeps what an island from the store or the cloud says of the levels won to what winning up to `reached` makes:
/// its level and the level of its theme flags no higher, its money no more than those levels pay.
void KeepToLevelsWon(BHArchiveEntity& archive, int reached);

}  // namespace VIdideDao
}  // namespace quintaro
