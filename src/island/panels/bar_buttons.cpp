/*
 * Runs the controls around the island's bottom bar: the settings panel and the button that opens
 * it, the home button, the press animation, the money and coin counters and the cloud. A click on
 * the settings or home button goes to MainUIRoot::Instance, which must exist by then; the settings
 * button shows or hides the panel in its Select and CancelSelect. The music and audio flags live
 * in M_GameData, and CheckButtonState brings the panel's icons in line with them. Components that
 * listen to signals connect in OnEnable and disconnect in OnDisable, so a switched-off one stays
 * still.
 */
#include "island/panels/bar_buttons.h"

#include "core/island/island_access.h"
#include "core/island/island_store.h"
#include "core/save/coins.h"
#include "core/save/settings.h"
#include "core/sound/level_sounds.h"
#include "core/text/language_util.h"
#include "core/util/constants.h"
#include "core/util/scene_helpers.h"
#include "engine/engine.h"
#include "island/camera/move_controller.h"
#include "island/panels/float_canvas.h"
#include "platform/native/maker_sdk.h"
#include "toolkit/music.h"

namespace quintaro {

REGISTER_COMPONENT(SettingManager);
REGISTER_COMPONENT(MeunManagerBtt);
REGISTER_COMPONENT(HomeMainBtt);
REGISTER_COMPONENT(EnterBttAnimation);
REGISTER_COMPONENT(MoneyBtt);
REGISTER_COMPONENT(GoldBtt);
REGISTER_COMPONENT(MainUIBottomCloud);

void SettingManager::Bind(Binder& bind) {
    bind.Field("mTop", mTop);
    bind.Field("LanguageUIObj", LanguageUIObj);
    bind.Field("ExitLevelCanvas", ExitLevelCanvas);
    bind.Field("GdprNode", GdprNode);
    bind.Field("MusicOn", MusicOn);
    bind.Field("MusicOff", MusicOff);
    bind.Field("AudioOn", AudioOn);
    bind.Field("AudioOff", AudioOff);
    bind.Field("mChineseLogo", mChineseLogo);
    bind.Field("mEnglishLogo", mEnglishLogo);
    bind.Action("music", &SettingManager::MusicBtnClick);
    bind.Action("audio", &SettingManager::AudioBtnClick);
    bind.Action("language", &SettingManager::LanguageBtnClick);
    bind.Action("exit", &SettingManager::ExitBtnClick);
    bind.Action("gdpr", &SettingManager::OnGdprClick);
}

void SettingManager::Awake() {
    instance = this;
}

Ref<SettingManager> SettingManager::Instance() {
    return PanelInstance(instance, "VIdide/Canvas/MapNewSetting");
}

void SettingManager::Show() {
    // The resting height is read before the first move, because afterwards the position already
    // contains the notch offset. With a height of -40 and a notch of 60, the top goes to -100 on
    // this and on later calls.
    if (OriHeight == 0) OriHeight = static_cast<int>(mTop->anchoredPosition().y);
    if (const int notch = M_Functions::GetSafeAreaHeight(); notch != 0) {
        tween::AnchoredMoveY(mTop, static_cast<float>(OriHeight - notch), kMoveSeconds);
    }
    object()->SetActive(true);
    CheckButtonState();
}

void SettingManager::OnEnable() {
    RefreshLanguage();
    LanguageUtil::instance().onLanguageChange.Connect(this, [this] { RefreshLanguage(); });
    GdprNode->SetActive(LF_NimboSDK::isCMPRequired() || M_Functions::IsTestMod());
    // The open settings stand on top of the island: the back key puts them away as the home button does.
    Input::PushBackTaker(this, [] { MainUIRoot::Instance->HomeBtnClick(); });
}

void SettingManager::OnDisable() {
    Input::RemoveBackTaker(this);
    LanguageUtil::instance().onLanguageChange.Disconnect(this);
}

// Sets both halves of the music and audio pairs from the stored flags, so callers change a flag
// first and then call this. It also stops the background music when music is off, which covers
// opening the panel as well as a click.
void SettingManager::CheckButtonState() {
    const bool music = M_GameData::getIsMusicOpen();
    MusicOn->SetActive(music);
    MusicOff->SetActive(!music);
    if (!music) SndMgr::stopBgm();
    const bool audio = M_GameData::getIsAudioOpen();
    AudioOn->SetActive(audio);
    AudioOff->SetActive(!audio);
    RefreshLanguage();
}

void SettingManager::RefreshLanguage() {
    const LanguageType language = LanguageUtil::instance().languageType();
    // Both Chinese variants share one logo; every other language gets the English one.
    const bool chinese = language == LanguageType::SimpleChinese || language == LanguageType::ComplexChinese;
    mChineseLogo->SetActive(chinese);
    mEnglishLogo->SetActive(!chinese);
}

void SettingManager::MusicBtnClick() {
    LevelSounds::PlayAudio(M_AudioName::UI_PushButton);
    M_GameData::setIsMusicOpen(!M_GameData::getIsMusicOpen(), true);
    // The flag is already flipped here, so the sound manager gets the new state: with music on, a
    // click passes false.
    SndMgr::CheckMusicState(M_GameData::getIsMusicOpen());
    CheckButtonState();
}

void SettingManager::AudioBtnClick() {
    LevelSounds::PlayAudio(M_AudioName::UI_PushButton);
    M_GameData::setIsAudioOpen(!M_GameData::getIsAudioOpen(), true);
    CheckButtonState();
}

void SettingManager::LanguageBtnClick() {
    LevelSounds::PlayAudio(M_AudioName::UI_PushButton);
    Instantiate(LanguageUIObj);
}

void SettingManager::ExitBtnClick() {
    LevelSounds::PlayAudio(M_AudioName::UI_PushButton);
    Instantiate(ExitLevelCanvas);
}

void SettingManager::OnGdprClick() {
    LF_NimboSDK::showCMPForExistUser();
}

void MeunManagerBtt::Bind(Binder& bind) {
    bind.Field("mdefultIcon", mdefultIcon);
    bind.Field("mselectIcon", mselectIcon);
    bind.Action("click", &MeunManagerBtt::OnClick);
}

void MeunManagerBtt::Start() {
    SetSelectBtn(false);
}

void MeunManagerBtt::OnClick() {
    LevelSounds::PlayAudio(M_AudioName::UI_PushButton);
    MainUIRoot::Instance->SelectOneBtn(this);
}

void MeunManagerBtt::SetSelectBtn(bool select) {
    mselectIcon->SetActive(select);
    mdefultIcon->SetActive(!select);
}

void MeunManagerBtt::Select() {
    SettingManager::Instance()->Show();
    SetSelectBtn(true);
}

void MeunManagerBtt::CancelSelect() {
    // The raw instance is tested rather than calling Instance(), which would load the panel merely
    // to hide it.
    if (SettingManager::instance) SettingManager::instance->Hide();
    SetSelectBtn(false);
}

void HomeMainBtt::Bind(Binder& bind) {
    bind.Action("click", &HomeMainBtt::HomeBtnClick);
}

void HomeMainBtt::HomeBtnClick() {
    LevelSounds::PlayAudio(M_AudioName::UI_PushButton);
    MainUIRoot::Instance->HomeBtnClick();
}

void EnterBttAnimation::Play(std::string_view clip) {
    if (!_ani) _ani = object()->Get<Animation>();
    _ani->Play(clip);
}

void MoneyBtt::Bind(Binder& bind) {
    bind.Field("moneyTxt", moneyTxt);
}

void MoneyBtt::OnEnable() {
    // Changes made while the counter was off went unheard, so the current amount is written before
    // listening starts.
    Refresh();
    IslandEvents().onMoneyChangeEvent.Connect(this, [this] { Refresh(); });
}

void MoneyBtt::OnDisable() {
    IslandEvents().onMoneyChangeEvent.Disconnect(this);
}

void MoneyBtt::Refresh() {
    moneyTxt->SetText(std::to_string(VIdideData::Data().money));
}

void GoldBtt::Bind(Binder& bind) {
    bind.Field("moneyTxt", moneyTxt);
}

void GoldBtt::OnEnable() {
    // Written without comparing: _oldGold starts at 0, so with 0 coins the check in Update would
    // see no change and leave the template's text standing.
    ShowGold(M_GameData::GetPlayerGold());
}

void GoldBtt::Update() {
    // Coins are polled here instead of signalled, and the text is rebuilt only on a changed
    // amount: going from 120 to 150 costs one SetText.
    if (const int gold = M_GameData::GetPlayerGold(); gold != _oldGold) ShowGold(gold);
}

void GoldBtt::ShowGold(int gold) {
    _oldGold = gold;
    moneyTxt->SetText(std::to_string(gold));
}

void MainUIBottomCloud::Bind(Binder& bind) {
    bind.Field("skAni", skAni);
}

void MainUIBottomCloud::OnEnable() {
    skAni->Play(kIdle, true);
    const Ref<MapMoveController> camera = MapMoveController::instance;
    if (!camera) return;
    camera->onBeginDrag.Connect(this, [this] { skAni->Play(kDrag, true); });
    camera->onEndDrag.Connect(this, [this] { skAni->Play(kIdle, true); });
}

void MainUIBottomCloud::OnDisable() {
    // The controller is looked up again because the one found in OnEnable may be gone by now.
    if (const Ref<MapMoveController> camera = MapMoveController::instance) {
        camera->onBeginDrag.Disconnect(this);
        camera->onEndDrag.Disconnect(this);
    }
}

}  // namespace quintaro
