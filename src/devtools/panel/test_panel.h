#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace quintaro {

struct ActivityInfo;
struct GameData;

/// The developers' panel of cheat buttons on the home scene. It is there only in test mode, which is how the game is
/// never shipped: without it the panel's object stays hidden, and with it nothing of the panel takes a tap. The hidden
/// switch of the lives offer can turn test mode on at run time; the panel follows it.
///
/// The buttons of the built list are made in code, once per panel; the buttons of the scene call the operations below
/// by name, and lead to the test screens.
class TestUI : public Component {
public:
    static inline Ref<TestUI> instance;

    void Bind(Binder& bind) override;
    void Awake() override;

    /// Builds the list of buttons the first time; later calls do nothing.
    void RefreshIfNeed();

    // The controls, made from the patterns and placed at the end of `Content`.
    Ref<Button> AddButton(const std::string& text, std::function<void()> action);
    Ref<Button> AddButton(const std::string& text, std::function<void(Ref<Button>)> action);
    void AddInputButton(const std::string& text, std::function<void(const std::string&)> action);

    // The operations that the scene's buttons call.
    void StartLevel();
    void HideRoot();
    void SetNetWorkData();
    void GetNetWorkData();
    void RandomIsland();
    /// Visits the island kept among the resources by `SaveBuildDataToLocal`.
    void PreViewisland();
    /// Writes the island's envelope where a copy of the assets can take it up as the resource "IslandData/Self/Save".
    void SaveBuildDataToLocal();

    /// Ends the running events and loads the home scene anew.
    static void ChangeActivity();
    /// Ends the running events, starts the chosen one and loads the home scene anew.
    static void OpenActivity(const ActivityInfo& info);
    /// Replaces the save by a record fetched from the data server; nothing without one.
    static void GetDataCallback(const std::optional<GameData>& record);

private:
    static void ResetRunningEvents();
    static void StartActivity(const ActivityInfo& info);
    void BuildButtons();
    Ref<Object> CreateCopy(Ref<Object> pattern);
    void ToggleSheet();
    void ToggleActivityButtons(Ref<Button> toggle);

    bool _refresh_if_need = true;
    Ref<Object> InputPattern;
    Ref<Object> ButtonPattern;
    Ref<Object> Content;
    Ref<Object> sheet_;
    std::vector<Ref<Object>> activityButtons_;
};

}  // namespace quintaro
