#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace quintaro {

/// The developers' jumps between levels. Each stores the level as the one being played and as the furthest one (which
/// may go down only in test mode), with its map, and loads a scene.
namespace TestLevels {

/// The typed text as the level to play. A text that is no whole number is logged and changes nothing.
void ChangeTestLevel(std::string_view text);
/// One level on, and back to the home scene.
void NextLevelJump();
void LoadLevelScene();

}  // namespace TestLevels

/// The buttons of the level test screen: one level on or back, straight into the level.
class TestLvChange : public Component {
public:
    void Bind(Binder& bind) override;

    void GoToNextLv();
    void GoToLastLv();
    void StartLevel();

private:
    void GoTo(int level);
};

}  // namespace quintaro
