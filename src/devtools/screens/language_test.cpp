/*
 * Looks up a typed key in a chosen language and shows the text. A language button finds the screen
 * through the root of its object tree and calls `Choose`, which stores the language and sets
 * `debug`; the next `Update` clears it and does the lookup.
 */
#include "devtools/screens/language_test.h"

#include "core/text/language_util.h"
#include "engine/engine.h"

namespace quintaro {

REGISTER_COMPONENT(LanguageTest);
REGISTER_COMPONENT(TestLanguageButton);

void LanguageTest::Bind(Binder& bind) {
    TestScreen::Bind(bind);
    bind.Field("filePath", filePath);
    bind.Field("key", key);
    bind.Field("language", language);
    bind.Field("debug", debug);
    bind.Field("keyInput", keyInput_);
}

void LanguageTest::Start() {
    TestScreen::Start();
    keyInput_->SetText(key);
    keyInput_->onChanged.Connect(this, [this](const std::string& typed) { key = typed; });
}

void LanguageTest::Update() {
    if (!std::exchange(debug, false)) return;
    // The language is switched first, so that the lookup below already uses it.
    LanguageUtil::instance().SetLanguageType(language);
    Say(fmt::format("key:{}", LanguageUtil::instance().GetGameText(key)));
}

void LanguageTest::Choose(LanguageType chosen) {
    language = chosen;
    debug = true;
}

void TestLanguageButton::Bind(Binder& bind) {
    bind.Field("language", language_);
    bind.Action("choose", &TestLanguageButton::Choose);
}

void TestLanguageButton::Choose() {
    // Without a language screen under the same root the press does nothing.
    if (const Ref<LanguageTest> screen = object()->root()->GetInChildren<LanguageTest>()) screen->Choose(language_);
}

}  // namespace quintaro
