#pragma once

#include <string>

#include "engine/ui/pointer.h"

namespace quintaro {

/// A box that takes typing after a tap. Fields: "label" (a `Text`), "placeholder" (shown while empty), "limit".
class TextInput final : public PointerHandler {
public:
    void Bind(Binder& bind) override;
    void Update() override;
    void OnPointerClick(const PointerEvent& event) override;

    const std::string& text() const { return text_; }
    void SetText(std::string text);

    Signal<const std::string&> onChanged;
    Signal<const std::string&> onEndEdit;

private:
    void Type(const std::string& typed);
    void EndEdit();
    void Show();

    Ref<Text> label_;
    Ref<Object> placeholder_;
    int limit_ = 200;
    std::string text_;
    bool focused_ = false;
};

}  // namespace quintaro
