#include "engine/engine.h"
#include "island/items/map_item.h"
#include "map/top_bar.h"

// What a tap on a special building does outside build mode. The island's configuration names the component that a
// building answers with.
namespace quintaro {
namespace {

/// The castle opens the monthly calendar of events, as the top bar would.
class ChengBaoNormalClick final : public Component, public IBuildingNormalClickHandler {
public:
    void Bind(Binder&) override {}
    void OnClick(const PointerEvent&) override {
        if (HeadInMap::Instance) HeadInMap::Instance->ClickMonthlyActivityCalendarBtn();
    }
};
REGISTER_COMPONENT(ChengBaoNormalClick);

/// The cottage opens the wardrobe, as the top bar's entrance would.
class PingFangNormalClick final : public Component, public IBuildingNormalClickHandler {
public:
    void Bind(Binder&) override {}
    void OnClick(const PointerEvent&) override {
        if (HeadInMap::Instance) HeadInMap::Instance->ClickSkinSystemEntranceButton();
    }
};
REGISTER_COMPONENT(PingFangNormalClick);

}  // namespace
}  // namespace quintaro
