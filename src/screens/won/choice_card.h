#pragma once

#include "engine/scene/component.h"
#include "screens/won/choice_goods.h"

namespace quintaro {

/// The face of one card of the sale. It rides on a bone of the panel.
class Victory_ChoiceItem : public Component {
public:
    void Bind(Binder& bind) override;

    /// Shows the card. `stars` sets the discount that it boasts of.
    void InitData(const ChoiceGoods& goods, int stars, const std::string& bone);
    /// Of a `Double` card: the collection that it doubles.
    void ShowCollection(Picture icon, int count);
    /// Swaps the buy button for a tick.
    void Claim();

    const ChoiceGoods& goods() const { return *goods_; }
    Button& buyButton() const { return *buy_; }

private:
    Ref<Button> buy_;
    Ref<Object> _okGo, coin_;
    Ref<Image> typeIcon;
    Ref<Text> typeText, typeNum, price_, discountText;

    const ChoiceGoods* goods_ = nullptr;
    int _collectCount = 0;
};

}  // namespace quintaro
