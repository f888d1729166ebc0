#include "level/tutorial/guide_bubble.h"

#include "engine/engine.h"
#include "level/skill/heroes.h"
#include "toolkit/fades.h"

namespace quintaro {
namespace {

const std::array<Vec2, 4> kHeroPoses{{{0, -900}, {600, -600}, {-500, 600}, {550, 650}}};
constexpr float kFadeSeconds = 0.5f;
constexpr float kBubblePadding = 200;
/// How far from the middle of the screen the bubble can stand and still be whole.
constexpr float kBubbleReach = 220;

}  // namespace

REGISTER_COMPONENT(GuideManager_Map);

Ref<GuideManager_Map> GuideManager_Map::Show(int heroPos, const std::string& text, Callback closed) {
    return ShowAt(kHeroPoses[std::clamp(heroPos, 0, SizeOf(kHeroPoses) - 1)], text, std::move(closed));
}

Ref<GuideManager_Map> GuideManager_Map::ShowAt(Vec2 heroPlace, const std::string& text, Callback closed, Bubble side) {
    const Template canvas(side == Bubble::Above ? "LevelRes/Tutorial/GuideBubble"
                                                : "LevelRes/Tutorial/GuideBubbleBeside");
    const auto bubble = Instantiate(canvas)->Get<GuideManager_Map>();
    bubble->_onCloseCall = std::move(closed);
    bubble->InitGuideCanvas(heroPlace, text, side);
    return bubble;
}

void GuideManager_Map::Bind(Binder& bind) {
    bind.Field("m_Hero", m_Hero);
    bind.Field("shade", shade_);
    bind.Field("_HeroAnim", _HeroAnim);
    bind.Field("m_TextGuide", m_TextGuide);
}

void GuideManager_Map::InitGuideCanvas(Vec2 place, const std::string& text, Bubble side) {
    m_Hero->SetAnchoredPosition(place);
    DressHero(*_HeroAnim, kDefaultHeroSkill);
    _HeroAnim->Play("SH_XH");
    _HeroAnim->Queue("SH_XH2", true);

    m_TextGuide->SetText(text);
    const Ref<Object> bubble = m_TextGuide->object()->parent();
    bubble->SetSize({bubble->size().x, m_TextGuide->PreferredSize().y + kBubblePadding});
    MyGlidexAdd::FadeFrom(object(), 0, kFadeSeconds);
    if (side != Bubble::Above) return;
    const float aside = std::clamp(place.x, -kBubbleReach, kBubbleReach) - place.x;
    bubble->SetAnchoredPosition({aside, bubble->anchoredPosition().y});
    const Ref<Object> tail = bubble->Child("Tail");
    tail->SetAnchoredPosition({-aside, tail->anchoredPosition().y});
}

void GuideManager_Map::LetTapsThrough() {
    if (shade_) shade_->SetActive(false);
}

void GuideManager_Map::Update() {
    if (Input::PointerPressed()) {
        wasPressed_ = true;
        return;
    }
    // A tap that opens a modal sheet (a video's) ends under it, where the release reads as idle: the sheet that came
    // after the press stands for the release.
    const bool released = Input::PointerReleased() || Input::Modal();
    if (wasPressed_ && released) Close();
}

void GuideManager_Map::Close() {
    if (std::exchange(isClosing_, true)) return;
    // The tap that closes the bubble follows it: what it leads to (a video, a level) may stop the fade or end the
    // screen before the fade is over, and a guide once followed is done.
    if (Callback closed = std::exchange(_onCloseCall, {})) closed();
    MyGlidexAdd::FadeTo(object(), 0, kFadeSeconds, Ease::Linear, [this] { Destroy(object()); });
}

}  // namespace quintaro
