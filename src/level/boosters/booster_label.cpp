#include "engine/engine.h"

namespace quintaro {
namespace {

/// On a label of the booster bar that the level does not show.
class ToolText final : public Component {
public:
    void Start() override { object()->SetActive(false); }
};

}  // namespace

REGISTER_COMPONENT(ToolText);

}  // namespace quintaro
