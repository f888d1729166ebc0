#pragma once

#include <string>

#include "engine/scene/component.h"

namespace quintaro {

/// One item machine: it counts the pieces it drops, and shows its item and how many pieces are left until then.
class ItemMachineManager : public Component {
public:
    void Bind(Binder& bind) override;

    void InitMachine(int itemIndex, int steps);
    /// Counts one dropped piece; true when it is to be the machine's item.
    bool PassStep();
    void StopCreate();

private:
    void SetItemMachineItemSprite(int itemIndex);

    Ref<Skeleton> m_ItemMachineSa;
    Ref<Animation> m_ItemAnimation;
    Ref<Sprite> Image_Item;
    Ref<Text> Text_Step;
    Ref<Text> Text_ItemFlag;
    /// By product id.
    OrderedMap<std::string, Picture> pictures_;

    int step = 8;
    int maxStep = 8;
    bool isStop = false;
};

}  // namespace quintaro
