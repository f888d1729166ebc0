#pragma once

#include <array>
#include <string>

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace quintaro {

/// One row of the coin shop. It reads what it shows from the store's table of goods, so the two cannot differ.
class ShopPack : public Component {
public:
    void Bind(Binder& bind) override;

    /// Shows the goods, doubled while the shop doubles, and the price.
    void Refresh();

private:
    void Buy();

    std::string product_;
    Ref<Text> coins_;
    Ref<Text> price_;
    /// The counts of hammers, brooms and caps, each a child of its icon.
    std::array<Ref<Text>, 3> boosters_;
    Ref<Object> noAdverts_;
    Ref<Object> doubled_;
};

}  // namespace quintaro
