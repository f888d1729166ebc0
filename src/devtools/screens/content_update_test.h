#pragma once

#include "devtools/screens/test_screen.h"

namespace quintaro {

/// What the content-update test screen shows of a read file.
struct TestData {
    std::string info;
    int value = 0;

    void Bind(Binder& bind);
};

/// The content-update test screen: it runs the content update and the reads of downloaded files by hand and shows
/// their messages.
class HUpdateTest : public TestScreen {
public:
    void Bind(Binder& bind) override;
    void Update() override;

    void BeginUpdate();
    void SynRead();
    void ASynRead();
    void AsyReadAll();
    void ClearAllAsynLoad();
    void ReadStreamingFile();
    void ReadPersistentDataPathFile();
    /// Compares the downloaded copy of `fileName` with the one the content was made from, character by character.
    void Check();

    TestData data;
    std::string fileName = "item.txt";
    bool debugUpdate = false;
    bool debug = false;

private:
    Routine Watch();
    void AskUpdate() { debugUpdate = true; }
    void AskCheck() { debug = true; }

    Ref<Text> valueTxt_;
};

}  // namespace quintaro
