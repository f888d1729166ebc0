#pragma once

#include <optional>
#include <string>

#include "core/island/archive.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace quintaro {

/// The host of a visit: a friend or one of the built-in neighbours.
struct FBFriendData {
    /// 1 to 3 for a neighbour, 0 for a friend.
    int mNPCIndex = 0;
    std::string mFBID;
    std::string mFBname;
    /// The size of the friend's picture as the social network tells it.
    int PicHeight = 0, PicWidth = 0;
    bool mIsNeedPic = false;
    /// The friend's picture once fetched.
    Picture mTexData;
    /// The last level unlocked; 0 or less until it is known.
    int mLevel = 0;
    std::string mTexUrl;
    /// The friend's island, once their saved record has been fetched; never for a neighbour.
    std::optional<BHArchiveEntity> mData;
};

/// Whether another island is shown in place of the player's own. Every part of the island reads the layers and bags
/// through `VIdideData::Shown`, which answers with the visited island while a visit runs.
class PreviewModeLogic {
public:
    static PreviewModeLogic& instance();

    void Init(FBFriendData host, BHArchiveEntity archive);
    void UnLoad();
    bool isPreviewMode() const;
    const FBFriendData& host() const { return mOrgData; }

private:
    FBFriendData mOrgData;
};

/// The ways into another island, and out of it, through the curtain.
namespace PreviewSwtichInterface {

/// Switches to the host's island and closes the curtain over the map for the visit's scene.
void StartVisit(FBFriendData host, BHArchiveEntity archive);
/// A visit to built-in neighbour 1 to 3 (a number outside is taken as the nearest), whose island is read anew from
/// its resource each time.
void VisiteNPCisLand(FBFriendData host);
/// For developers: visits the island kept by `SaveIslandToFile` among the resources.
void PreViewisland();
/// For developers: writes the player's island, in its envelope, to the data folder, where the resource is made from.
void SaveIslandToFile();

}  // namespace PreviewSwtichInterface

/// For developers: replaces the ground and buildings of the player's island by a random square of 25 by 25 cells
/// from (17, 17), each cell ground with chance 0.7 and then a building with chance 0.7 (they may overlap), and
/// reloads the map. It saves nothing itself.
void RandomIsland();

/// The panel of the visit's scene: the host's name and picture, and the way home.
class PreviewUI final : public Component {
public:
    void Bind(Binder& bind) override;
    void Start() override;

    /// Ends the visit: the player's own island is shown from now on, and the curtain closes for the map.
    void ExitClick();
    /// The picture of a built-in neighbour by its place in the list; the first for a place outside it.
    Picture GetNPCINdex(int index) const;

    Ref<Text> mPlayerName;
    Ref<Image> m_headPic;
    std::vector<Picture> HeadStoreList;
};

}  // namespace quintaro
