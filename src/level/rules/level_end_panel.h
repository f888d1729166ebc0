#pragma once

#include <string>

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace quintaro {

/// A bare panel for the end of a level: a text, a replay and a way through the first ten levels. No screen opens it.
class LevelEnd : public Component {
public:
    void Bind(Binder& bind) override;

    void setText(std::string text);
    void restartLevel();
    void startNextLevel();

private:
    Ref<Text> m_endText;
};

}  // namespace quintaro
