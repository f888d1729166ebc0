/*
 * Runs the content update and the file reads from buttons and reports each outcome as a line on
 * the screen. Updating and checking go through the switches `debugUpdate` and `debug`, which
 * `Update` clears and acts on, while the other buttons act at once. `Watch` follows a running
 * update through the track data it shares with the updater, and `Check` sets a downloaded file
 * against its prepared copy.
 */
#include "devtools/screens/content_update_test.h"

#include "engine/engine.h"
#include "platform/content/file_reader.h"
#include "platform/content/hot_update_info.h"
#include "platform/content/updater.h"
#include "platform/while_alive.h"

namespace quintaro {
namespace {

/// Where the content that the server publishes is prepared, among the game's own files.
constexpr const char* kPreparedFolder = "HUpdate/";

}  // namespace

void TestData::Bind(Binder& bind) {
    bind.Field("info", info);
    bind.Field("value", value);
}

REGISTER_COMPONENT(HUpdateTest);

void HUpdateTest::Bind(Binder& bind) {
    TestScreen::Bind(bind);
    bind.Field("fileName", fileName);
    bind.Field("debugUpdate", debugUpdate);
    bind.Field("debug", debug);
    bind.Field("valueTxt", valueTxt_);
    bind.Action("BeginUpdate", &HUpdateTest::AskUpdate);
    bind.Action("Check", &HUpdateTest::AskCheck);
    bind.Action("SynRead", &HUpdateTest::SynRead);
    bind.Action("ASynRead", &HUpdateTest::ASynRead);
    bind.Action("AsyReadAll", &HUpdateTest::AsyReadAll);
    bind.Action("ClearAllAsynLoad", &HUpdateTest::ClearAllAsynLoad);
    bind.Action("ReadStreamingFile", &HUpdateTest::ReadStreamingFile);
    bind.Action("ReadPersistentDataPathFile", &HUpdateTest::ReadPersistentDataPathFile);
}

void HUpdateTest::Update() {
    // The exchange clears the switch before acting, so one press starts one update however many
    // frames follow.
    if (std::exchange(debugUpdate, false)) BeginUpdate();
    if (std::exchange(debug, false)) Check();
    // A fresh binder collects the fields of `data` each frame, so the shown text follows any
    // change to them.
    Binder binder;
    data.Bind(binder);
    valueTxt_->SetText(WriteRecordText(binder));
}

// Routines still running are stopped first, so an earlier `Watch` does not go on reporting beside
// the new one.
void HUpdateTest::BeginUpdate() {
    StopAllRoutines();
    StartRoutine(Watch());
}

Routine HUpdateTest::Watch() {
    const std::shared_ptr<HUpdateTrackData> track = HUpdater::instance().BeginUpdate();
    const auto running = [&track] {
        return track->state == HUpdateState::ReadingFileInfo || track->state == HUpdateState::Updating;
    };
    // One line for each stage and each file, not one for each frame.
    std::pair<HUpdateState, int> shown{HUpdateState::Error, -1};
    // `shown` starts with the state `Error`, which `running` rules out, so the first stage seen is
    // reported. If `updatingIndex` then stays at 0 for forty frames, that gives one line, and the
    // change to 1 gives the next.
    while (running()) {
        const std::pair stage{track->state, track->updatingIndex};
        if (stage != shown) Say(HotUpdateInfo::ProgressText(*track));
        shown = stage;
        co_await NextFrame();
    }
    Say(HotUpdateInfo::OutcomeText(*track));
    // The file is read back only after a completed update; if it cannot be found, the line ends
    // after its label.
    if (track->state == HUpdateState::Complete) {
        Say(fmt::format("读取文件:{}", HUpdateFileReader::SynReadFile(fileName).value_or("")));
    }
}

void HUpdateTest::SynRead() {
    // Cleared before the read, so the values shown from an earlier state do not outlast a failed
    // one.
    data = {};
    const HUpdateFileReader::FileText text = HUpdateFileReader::SynReadFile(fileName);
    if (!text) return Say(fmt::format("同步加载未找到更新的配置文件：{}", fileName));
    Log::Info("{}", *text);
    Say(fmt::format("同步加载完成:{}", fileName));
}

void HUpdateTest::ASynRead() {
    data = {};
    Say(fmt::format("正在异步加载:{}", fileName));
    // The callback keeps its own copy of the name, because `fileName` may have changed by the time
    // the text arrives.
    HUpdateFileReader::AsynReadFile(fileName,
                                    WhileAlive(this, [this, name = fileName](const HUpdateFileReader::FileText& text) {
                                        if (!text) return Say(fmt::format("异步加载未找到更新的配置文件：{}", name));
                                        Log::Info("{}", *text);
                                        Say(fmt::format("异步加载完成:{}", name));
                                    }));
}

void HUpdateTest::AsyReadAll() {
    Say("正在异步加载所有配置");
    HUpdateFileReader::AsynReadAllFiles(WhileAlive(this, [this] { Say("完成异步加载所有配置"); }));
}

void HUpdateTest::ClearAllAsynLoad() {
    HUpdateFileReader::UnLoadAll();
    Say("卸载所有异步加载的配置");
}

void HUpdateTest::ReadStreamingFile() {
    Say(HotUpdateInfo::ReadStreamingFile());
}

void HUpdateTest::ReadPersistentDataPathFile() {
    Say(HotUpdateInfo::ReadPersistentDataPathFile());
}

// Compares decoded characters. The length test has to come before `std::equal`, which reads as
// many characters from the prepared text as the download holds and would otherwise run past its
// end.
void HUpdateTest::Check() {
    const std::string path = kPreparedFolder + fileName;
    Say(fmt::format("path:{}", path));
    const std::optional<std::string> prepared = Resources::TryRead(path);
    if (!prepared) return Say(fmt::format("读取文件出错:{}", fileName));
    // A missing download counts as an empty text, whereas a missing prepared copy has already
    // ended the check.
    const std::string downloaded = HUpdateFileReader::SynReadFile(fileName).value_or("");
    // Decoding makes the lengths count characters rather than bytes: "新" is three bytes in UTF-8
    // but counts as one.
    const std::u32string oldText = DecodeUtf8(*prepared);
    const std::u32string newText = DecodeUtf8(downloaded);
    // The first character is shown as its code number, 65 for "A"; an empty text shows 0, since it
    // has no first character to read.
    Say(fmt::format("www读取旧文件:{},{}", oldText.size(), oldText.empty() ? 0 : static_cast<int>(oldText[0])));
    Say(fmt::format("新长度:{}", newText.size()));
    Say(fmt::format("旧长度:{}", oldText.size()));
    Say("新旧对比****************");
    // A prepared copy shorter than the download differs from it.
    const bool same = oldText.size() >= newText.size() && std::equal(newText.begin(), newText.end(), oldText.begin());
    Say(fmt::format("result:{}", same));
}

}  // namespace quintaro
