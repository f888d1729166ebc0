#pragma once

#include <string>

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace quintaro {

/// The red character with one thing to say, over any screen. The next tap closes it: `closed` runs as it is tapped,
/// before it fades out.
class GuideManager_Map : public Component {
public:
    /// Where the bubble stands beside the character.
    enum class Bubble { Above, Right };

    /// `heroPos` 0 is the bottom centre, 1 bottom right, 2 top left, 3 and above top right.
    static Ref<GuideManager_Map> Show(int heroPos, const std::string& text, Callback closed);
    /// The same with the character at a place of the caller's, in units from the middle of the screen. A bubble above
    /// it is kept within the screen; one at its right, at the height of its head, grows downwards.
    static Ref<GuideManager_Map> ShowAt(Vec2 heroPlace, const std::string& text, Callback closed,
                                        Bubble side = Bubble::Above);
    /// Leaves the screen under it undimmed and within reach: the tap that closes the bubble also goes on to what it
    /// lands on.
    void LetTapsThrough();
    /// Closes it as a tap would, for a bubble that speaks of what is leaving the screen.
    void Close();

    void Bind(Binder& bind) override;
    void Update() override;

private:
    void InitGuideCanvas(Vec2 place, const std::string& text, Bubble side);

    Ref<Object> m_Hero;
    Ref<Object> shade_;
    Ref<Skeleton> _HeroAnim;
    Ref<Text> m_TextGuide;
    Callback _onCloseCall;
    /// A release counts only when its press came while the bubble was there.
    bool wasPressed_ = false;
    bool isClosing_ = false;
};

}  // namespace quintaro
