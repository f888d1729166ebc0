/*
 * Gives the test screens their shared message list, test mode check and scene changes. Open starts
 * the loading curtain and loads the scene from its callback; Start of the new screen ends the
 * curtain, so a derived Start has to call this one. Messages pass through Say, which logs them,
 * into Show, which shortens and draws them.
 */
#include "devtools/screens/test_screen.h"

#include "core/tuning/config.h"
#include "core/util/constants.h"
#include "engine/engine.h"
#include "toolkit/loading_curtain.h"
#include "toolkit/screen_basics.h"

namespace quintaro {
namespace {

struct Opened {
    int count = 0;
};

/// The start of a line that fits the view; the log keeps all of it.
std::string Shortened(const std::string& line, std::size_t characters) {
    // Counted in code points, so that a cut never splits a UTF-8 sequence. The ellipsis comes on
    // top: with a limit of 150, a longer line ends up with 151.
    const std::u32string text = DecodeUtf8(line);
    if (text.size() <= characters) return line;
    return EncodeUtf8(text.substr(0, characters)) + "…";
}

}  // namespace

REGISTER_COMPONENT(TestScreen);
REGISTER_COMPONENT(TestScreenButton);
REGISTER_COMPONENT(TestScreenBack);

void TestScreen::Open(const std::string& scene) {
    if (!M_Functions::IsTestMod()) return;
    LoadingManager::startLoading(M_LoadingSence::LoadingFromMap, [scene] { Scenes::Load(scene); });
}

int TestScreen::OpenedInRun() {
    return PerRun<Opened>().count;
}

void TestScreen::Bind(Binder& bind) {
    bind.Field("messages", messages_);
}

void TestScreen::Awake() {
    // Counted before the check, so a screen that leaves at once counts too.
    ++PerRun<Opened>().count;
    if (M_Functions::IsTestMod()) return;
    Log::Warning("The test screen {} is for test mode only", Scenes::Current());
    Scenes::Load(Config::Scenes_MapChange);
}

void TestScreen::Start() {
    LoadingManager::endLoading();
}

void TestScreen::Say(std::string line) {
    Log::Info("{}", line);
    Show(std::move(line));
}

void TestScreen::Show(std::string line) {
    lines_.push_back(Shortened(line, kShownCharacters));
    while (lines_.size() > kShownLines) lines_.pop_front();
    // Without a bound text the lines are still kept.
    if (messages_) messages_->SetText(fmt::format("{}", fmt::join(lines_, "\n")));
}

void TestScreenBack::Bind(Binder& bind) {
    bind.Action("back", &TestScreenBack::Back);
}

void TestScreenBack::Back() {
    // The flag is never cleared, so a second press starts no second load.
    if (std::exchange(leaving_, true)) return;
    PlayClick();
    LoadingManager::startLoading(M_LoadingSence::LoadingExitLevel, [] { Scenes::Load(Config::Scenes_MapChange); });
}

void TestScreenButton::Bind(Binder& bind) {
    bind.Field("scene", scene_);
    bind.Action("open", &TestScreenButton::OpenScreen);
}

void TestScreenButton::OpenScreen() {
    PlayClick();
    TestScreen::Open(scene_);
}

}  // namespace quintaro
