/*
 * Brings panels, popups, papers and sliding objects in and out with fades, clips and tweens. The
 * code relies on how the objects are nested: the root of a panel or paper is two levels above
 * `go`, with the dimmer "Curtain" beside `go`, while the root of a popup is its direct parent.
 * Closing one of these destroys its root after the closing time, and a shield guards against taps
 * in the meantime. Steps that must wait run as routines that do not belong to the object they
 * move.
 */
#include "toolkit/popup_animator.h"

#include "core/save/adverts.h"
#include "core/sound/audio_names.h"
#include "core/sound/level_sounds.h"
#include "engine/engine.h"
#include "toolkit/advert_requests.h"
#include "toolkit/fades.h"

namespace quintaro::UIMovement {
namespace {

using MyGlidexAdd::FadeFrom;
using MyGlidexAdd::FadeTo;

constexpr float kPanelFadeSeconds = 0.5f;
constexpr float kPopupOpenSeconds = 0.8f;
constexpr float kPaperOpenSeconds = 0.6f;
constexpr float kPaperFadeSeconds = 0.4f;
constexpr float kPaperCloseSeconds = 0.5f;
constexpr float kPaperShrink = 0.9f;
constexpr int kShopItems = 5;
constexpr float kShopItemsWait = 0.4f;
constexpr float kShopItemMostGap = 0.15f;
/// The share of a slide after which its dimmer goes.
constexpr float kSlideFadeShare = 0.6f;
/// Long enough to swallow the second half of a double tap.
constexpr float kShieldSeconds = 0.35f;
const Vec2 kShieldSize{12000, 12000};
// Multiplied by a direction, this gives the far end of a slide: (-1, 0) becomes (-1800, 0) and (0,
// 1) becomes (0, 3200).
const Vec2 kSlideReach{1800, 3200};

// The routines belong to a lasting owner because they switch off or destroy the very objects they
// work on. The object may therefore be gone after a wait, and is checked again each time.
void Run(Routine routine) {
    StartRoutineFor(LastingOwner(), std::move(routine));
}

void PlayClip(Ref<Object> go, const std::string& clip) {
    const Ref<Animation> player = go->GetOrAdd<Animation>();
    player->AddClip("LevelRes/Animations/" + clip);
    player->Play(clip);
}

/// The popup clips move the inner panel, so that the dimmer beside it stays put.
void PlayPopupClip(Ref<Object> go, const std::string& panelClip) {
    // With a "Scaler" child, "UI_MoveIn" becomes "UI_MoveIn_Popup"; without one the clip keeps its
    // plain name.
    PlayClip(go, go->Find("Scaler") ? panelClip + "_Popup" : panelClip);
}

Ref<Object> CurtainOf(Ref<Object> panel) {
    return panel->Find("../Curtain");
}

void ShowBanner() {
    if (M_GameData::GetIsPlayAds()) PerRun<AdvertRequests>().showBanner();
}

/// Keeps taps from a leaving popup, and for a moment also from what lies beneath it.
Routine Shield(Ref<Object> root) {
    CreateObject("Shield", root)->Add<Collider>()->size = kShieldSize;
    co_await Seconds(kShieldSeconds);
    // A close may take less time than the shield, in which case the root is gone by now. A paper
    // takes 0.5 s to close, so its last 0.15 s no longer hold taps back.
    if (root) root->catchesPointer = false;
}

Routine OpenPanel(Ref<Object> go) {
    // Held off for a frame, the panel's curtain and close button do not take the back key yet: the panel holds it
    // meanwhile, or the press would reach the screen beneath the panel that is coming.
    const Ref<Object> root = go->parent()->parent();
    Input::PushBackHolder(root, root);
    go->parent()->SetActive(false);
    co_await NextFrame();
    if (!go) co_return;
    LevelSounds::PlayAudio(M_AudioName::PopShow);
    // The fade starts while the panel is still inactive, so the curtain is already clear when it
    // first appears.
    FadeFrom(CurtainOf(go), 0, kPanelFadeSeconds);
    go->parent()->SetActive(true);
    // Given up only once the panel is active, so that there is no gap in which the back key
    // reaches the screen beneath.
    Input::RemoveBackTaker(root);
    const Ref<Animation> player = go->Get<Animation>();
    // A panel's own default clip takes precedence over the common one.
    if (player && !player->DefaultClip().empty()) {
        player->Play();
    } else {
        PlayClip(go, "UI_MoveIn");
    }
}

// The sound comes before the check, so it plays even when `go` is absent or already destroyed. The
// fades take as long as the wait for destruction. A panel without an `Animation` only fades,
// whatever `useClip` says.
Routine ClosePanel(Ref<Object> go, bool useClip, float seconds) {
    co_await NextFrame();
    LevelSounds::PlayAudio(M_AudioName::PopEnd);
    if (!go) co_return;
    FadeTo(CurtainOf(go), 0, seconds);
    FadeTo(go, 0, seconds);
    DestroyAfter(go->parent()->parent(), seconds);
    if (useClip && go->Get<Animation>()) PlayClip(go, "UI_MoveOut");
}

Routine ClosePopup(Ref<Object> go) {
    co_await NextFrame();
    LevelSounds::PlayAudio(M_AudioName::PopEnd);
    if (!go) co_return;
    FadeTo(go, 0, kPopupCloseSeconds);
    DestroyAfter(go->parent(), kPopupCloseSeconds);
    PlayPopupClip(go, "UI_MoveOut");
}

Routine OpenPaper(Ref<Object> go) {
    go->parent()->SetActive(false);
    co_await NextFrame();
    if (!go) co_return;
    FadeFrom(go, 0, kPaperOpenSeconds);
    FadeFrom(CurtainOf(go), 0, kPaperOpenSeconds);
    go->parent()->SetActive(true);
    PlayClip(go, "UI_MoveIn_Paper");
}

// Shows the holders one after another at random gaps. With five of them, the last appears between
// 0.4 s and about 1 s after the start.
Routine RevealHolders(std::vector<Ref<Object>> holders) {
    co_await Seconds(kShopItemsWait);
    for (const Ref<Object> holder : holders) {
        if (!holder) continue;
        holder->SetActive(true);
        FadeTo(holder, 1, kPanelFadeSeconds);
        PlayClip(holder, "UI_MoveIn_ShopItems");
        co_await Seconds(Random::Looks().Range(0.0f, kShopItemMostGap));
    }
}

// The object stays hidden until the end of the frame and is put at `from` as soon as it is active,
// so it is not seen at its old place. It then slides to the origin.
Routine SlideIn(Ref<Object> go, Vec2 from, float seconds) {
    go->SetActive(false);
    co_await EndOfFrame();
    if (!go) co_return;
    go->SetActive(true);
    go->SetPosition(Vec3(from, 0));
    co_await NextFrame();
    if (go) tween::Move(go, Vec3(), seconds).SetEase(Ease::OutBack);
}

}  // namespace

void UI_MoveIn(Ref<Object> go) {
    if (!go) return;
    Run(OpenPanel(go));
    ShowBanner();
}

// An absent `go` skips only the shield: the closing sound still plays and the banner is still
// hidden.
void UI_MoveOut(Ref<Object> go, bool bUseAnim, float time) {
    if (go) Run(Shield(go->parent()->parent()));
    Run(ClosePanel(go, bUseAnim, time));
    PerRun<AdvertRequests>().hideBanner();
}

void UI_MoveIn_Popup(Ref<Object> go, bool isShowBanner) {
    if (!go) return;
    LevelSounds::PlayAudio(M_AudioName::PopShow);
    FadeFrom(go, 0, kPopupOpenSeconds, Ease::OutSine);
    PlayPopupClip(go, "UI_MoveIn");
    if (isShowBanner) ShowBanner();
}

void UI_MoveOut_Popup(Ref<Object> go, bool isCloseBanner) {
    if (go) Run(Shield(go->parent()));
    Run(ClosePopup(go));
    if (isCloseBanner) PerRun<AdvertRequests>().hideBanner();
}

void UI_MoveIn_Paper(Ref<Object> go) {
    if (go) Run(OpenPaper(go));
}

void UI_MoveOut_Paper(Ref<Object> go) {
    if (!go) return;
    const Ref<Object> root = go->parent()->parent();
    Run(Shield(root));
    FadeTo(CurtainOf(go), 0, kPaperCloseSeconds);
    // The paper has faded out after 0.4 s, shortly before the shrinking ends and the root is
    // destroyed.
    FadeTo(go, 0, kPaperFadeSeconds);
    tween::Scale(go, go->scale() * kPaperShrink, kPaperCloseSeconds);
    DestroyAfter(root, kPaperCloseSeconds);
}

// Hides the parents of the first five items and lets `RevealHolders` bring them back. Items past
// the fifth are neither hidden nor animated.
void MoveItems(std::vector<Ref<Object>> items) {
    if (SizeOf(items) > kShopItems) items.resize(kShopItems);
    for (Ref<Object>& item : items) {
        item = item->parent();
        item->SetActive(false);
    }
    Run(RevealHolders(std::move(items)));
}

void UIMoveIn(Ref<Object> go, Vec2 FromDirection, float time) {
    if (go) Run(SlideIn(go, FromDirection * kSlideReach, time));
}

void UIMoveOut(Ref<Object> go, Vec2 ToDirection, float time, Ref<Object> Go_Destroy, Ref<Object> Go_Fade) {
    if (!go) return;
    const Vec2 target = ToDirection * kSlideReach + Vec2(go->localPosition());
    tween::Move(go, Vec3(target, 0), time).SetEase(Ease::InOutBack);
    // Without `Go_Destroy` the object only slides away, and `Go_Fade` is not used.
    if (!Go_Destroy) return;
    const Ref<Object> dimmer = Go_Fade ? Go_Fade : Go_Destroy->Find("Curtain");
    // The dimmer goes before the rest: in a slide of 0.5 s it is destroyed after 0.3 s.
    if (dimmer) DestroyAfter(dimmer, kSlideFadeShare * time);
    DestroyAfter(Go_Destroy, time);
}

void UI_MoveIn_Fading(Ref<Object> go) {
    if (!go) return;
    FadeFrom(go, 0, kPanelFadeSeconds);
    PlayPopupClip(go, "UI_MoveIn");
}

// Unlike `UI_MoveOut_Popup`, this destroys nothing and sets up no shield: `go` stays in the scene
// at opacity 0.
void UI_MoveOut_Fading(Ref<Object> go) {
    if (!go) return;
    FadeTo(go, 0, kPopupCloseSeconds);
    PlayPopupClip(go, "UI_MoveOut");
}

}  // namespace quintaro::UIMovement
