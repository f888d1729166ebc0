#pragma once

#include "core/text/language_type.h"
#include "devtools/screens/test_screen.h"

namespace quintaro {

/// The language test screen: once for each setting of `debug`, on the next frame, it switches the texts to `language`
/// and shows the text of `key` in it.
class LanguageTest : public TestScreen {
public:
    void Bind(Binder& bind) override;
    void Start() override;
    void Update() override;

    std::string filePath;
    std::string key;
    LanguageType language = LanguageType::English;
    bool debug = false;

    /// Asks for the text in that language on the next frame.
    void Choose(LanguageType chosen);

private:
    Ref<TextInput> keyInput_;
};

/// A button of the language test screen that chooses one language.
class TestLanguageButton : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void Choose();

    LanguageType language_ = LanguageType::English;
};

}  // namespace quintaro
