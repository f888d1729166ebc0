// What a tap on a building does outside build mode. Each sits on the templates of the buildings that open a screen.
#include "engine/engine.h"
#include "island/items/map_item.h"
#include "map/top_bar.h"

namespace quintaro {
namespace {

/// The wardrobe's cottage opens the wardrobe.
class PingFangNormalClick final : public Component, public IBuildingNormalClickHandler {
public:
    void OnClick(const PointerEvent&) override {
        if (HeadInMap::Instance) HeadInMap::Instance->ClickSkinSystemEntranceButton();
    }
};

}  // namespace

REGISTER_COMPONENT(PingFangNormalClick);

}  // namespace quintaro
