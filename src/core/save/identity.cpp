/*
 * Stores the social id and the per-level friend records, one saved key per record field.
 */
#include "core/save/identity.h"

#include "core/save/signals.h"

namespace quintaro::M_GameData {

void SetFBID(const std::string& id) {
    // Signalled before the write, so a listener that runs at once still reads the old id through
    // GetFBID.
    Signals().socialIdChanged(id);
    keys::FBID.Set(id);
}

WinnerInfo getWinnerInfo(int level) {
    return {.Name = keys::WinnerName[level].Get(),
            .score = keys::WinnerScore[level].Get(),
            .WinnerFBID = keys::WinnerFBID[level].Get(),
            .Time = keys::WinnerTime[level].Get(),
            .College = keys::WinnerCollege[level].Get()};
}

// A field added to WinnerInfo needs a line here and in getWinnerInfo.
void setWinnerInfo(int level, const WinnerInfo& info) {
    keys::WinnerName[level].Set(info.Name);
    keys::WinnerScore[level].Set(info.score);
    keys::WinnerTime[level].Set(info.Time);
    keys::WinnerCollege[level].Set(info.College);
    keys::WinnerFBID[level].Set(info.WinnerFBID);
}

}  // namespace quintaro::M_GameData
