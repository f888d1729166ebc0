#pragma once

#include <gmock/gmock.h>

#include "core/save/game_data.h"
#include "map/level_button.h"
#include "map/map_panels.h"
#include "map/maps_manager.h"
#include "support/game.h"

namespace quintaro {

/// The map of a player who has come as far as some level.
class MapTest : public testing::Test {
protected:
    enum class News { None, LevelOpened };

    void Arrive(int lastLevel, News news = News::None) {
        game.StartServices();
        M_GameData::keys::LastLevel.Set(lastLevel);
        M_GameData::SetGameMapID(M_GameData::GetMapIdFromMapLevel(news == News::None ? lastLevel : lastLevel - 1));
        M_GameData::keys::IsOpenNewLevel.Set(news == News::LevelOpened);
        game.Open("MapSence");
    }

    static MapPanels& Panels() { return MapsManager::_inst->panels; }
    static Ref<Object> ButtonOf(int level) { return Panels().ButtonOf(level)->object(); }
    static std::string FrameOf(int level) {
        const Ref<Object> frame = ButtonOf(level)->Child("Frame");
        return frame->activeSelf() ? frame->Get<Image>()->picture.name() : "locked";
    }

    Game game;
};

}  // namespace quintaro
