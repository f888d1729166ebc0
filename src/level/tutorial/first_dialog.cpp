/*
 * Shows a short run of text pages over the screen and moves on with each tap. Show picks the page
 * set and puts up the first page; ClickCloseBtn then advances the counter that ShowPage reads, and
 * after the last page it fades the dialog out and removes it.
 */
#include "level/tutorial/first_dialog.h"

#include "core/text/language_util.h"
#include "engine/engine.h"
#include "level/skill/heroes.h"
#include "toolkit/fades.h"

namespace quintaro {
namespace {

constexpr std::array kFirstStartPages{"Guide_Fist_Dialog_1", "Guide_Fist_Dialog_2", "Guide_Fist_Dialog_3"};
constexpr std::array kMonthlyPages{"Guide_MonthActivity_1", "Guide_MonthActivity_2"};
constexpr float kFadeInSeconds = 0.3f;
constexpr float kFadeOutSeconds = 0.8f;

}  // namespace

REGISTER_COMPONENT(GuideManager_FirstDialog);

Ref<GuideManager_FirstDialog> GuideManager_FirstDialog::Show(bool monthly, Callback closed) {
    const auto dialog = Instantiate(Template("LevelRes/Tutorial/FirstDialog"))->Get<GuideManager_FirstDialog>();
    // The pages must be set before ShowPage, which indexes them. The span does not own them; it
    // points at constants that outlive the dialog.
    dialog->pages_ = kFirstStartPages;
    if (monthly) dialog->pages_ = kMonthlyPages;
    dialog->closed_ = std::move(closed);
    DressHero(*dialog->_HeroAnim, kDefaultHeroSkill);
    dialog->ShowPage();
    MyGlidexAdd::FadeFrom(dialog->object(), 0, kFadeInSeconds);
    return dialog;
}

void GuideManager_FirstDialog::Bind(Binder& bind) {
    bind.Field("m_DailogText", m_DailogText);
    bind.Field("_HeroAnim", _HeroAnim);
    bind.Action("ClickCloseBtn", &GuideManager_FirstDialog::ClickCloseBtn);
}

void GuideManager_FirstDialog::ShowPage() {
    m_DailogText->SetText(LanguageUtil::instance().GetUI(pages_[m_ClickCount]));
    m_DailogText->object()->parent()->Get<Animation>()->Play();
    _HeroAnim->Play("SH_XH");
    _HeroAnim->Queue("SH_XH2", true);
}

void GuideManager_FirstDialog::ClickCloseBtn() {
    // With three pages the third tap raises the counter to 3 and starts the fade. Further taps
    // during the fade return here, so closed_ runs once.
    if (m_ClickCount == SizeOf(pages_)) return;
    if (++m_ClickCount < SizeOf(pages_)) return ShowPage();
    MyGlidexAdd::FadeTo(object(), 0, kFadeOutSeconds, Ease::Linear, [this] {
        // Runs before Destroy because the callback is a member of the component being destroyed.
        if (closed_) closed_();
        Destroy(object());
    });
}

}  // namespace quintaro
