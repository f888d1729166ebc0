#pragma once

#include <string>
#include <string_view>

#include "core/island/archive.h"

/// The form in which an island leaves the device and arrives from other players: a small JSON record around the
/// archive's JSON, which is encoded as UTF-16, compressed and written in Base64.
namespace quintaro::PreviewSwtichInterface {

/// The envelope of the player's own island, stamped with the present time.
std::string GetIslandCompeleteData();

/// The island in an envelope. Throws when any layer of it is damaged.
BHArchiveEntity DecompressData(std::string_view envelope);

}  // namespace quintaro::PreviewSwtichInterface
