#pragma once

#include "island/input/mouse_dispatch.h"

namespace quintaro {

class MapBuildingManager;
class MapGrassManager;

/// The root of the island's item layers: it holds the two item managers and the one selected object, and drops the
/// selection whenever another tool is chosen.
class MapBuildRoot final : public Component {
public:
    static inline Ref<MapBuildRoot> Instance;

    void Bind(Binder& bind) override;
    void Awake() override;
    void Start() override;

    void SelectObj(IMapObj* obj);
    void DragSelectObj(IMapObj* obj);
    void CancelNowSelect();
    IMapObj* nowSelectObj() const;
    /// Whether `obj` is the selected one.
    bool IsSelected(const IMapObj* obj) const { return nowSelectObj() == obj; }
    bool hiddenMode() const { return mIsBuildHiddenMode; }
    void SetHideMode(bool isHide) { mIsBuildHiddenMode = isHide; }

    Ref<MapBuildingManager> building;
    Ref<MapGrassManager> grass;
    bool mIsBuildHiddenMode = false;

private:
    void OnRegisterHandler(IMouseHandler* handler);

    IMapObj* _nowSelectObj = nullptr;
    Ref<Component> selectedOwner_;
};

}  // namespace quintaro
