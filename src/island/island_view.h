#pragma once

#include <functional>

#include "engine/ui/image.h"

namespace quintaro {

/// The two views of the home scene: the level map and the island. One button of the bottom bar switches between
/// them and shows where it leads. The arrival chain and the reveal of a level play on the map.
class HomeViews final : public Component {
public:
    static inline Ref<HomeViews> Instance;

    void Bind(Binder& bind) override;
    void Awake() override;
    void Start() override;

    void Switch();
    void ShowIsland(bool withSound = true);
    void ShowMap(bool withSound = true);
    bool islandShown() const { return islandShown_; }
    /// The switch goes away in build mode.
    void ShowSwitch(bool value) { switchIcon->object()->parent()->SetActive(value); }

    Ref<Object> mapView, mapUi;
    Ref<Object> islandView, islandUi;
    /// A sheet of the sea's colour over the island, which fades as the island comes in. The island itself cannot fade:
    /// its ground is drawn in overlapping pieces, which would show darker where they overlap while they are
    /// see-through.
    Ref<Object> islandCover;
    Ref<Image> switchIcon;
    Picture toIsland, toMap;

    static constexpr float kFadeSeconds = 0.25f;

    /// What the island shows on a player's first arrival: its guide and its first tips. The panels, which hang above
    /// the view, hang them here at the start of the run.
    struct Intro {
        std::function<void()> guide, firstTips;
    };
    static Intro& FirstArrival();

private:
    void Show(bool island);

    bool islandShown_ = false;
};

}  // namespace quintaro
