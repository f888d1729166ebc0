/*
 * Edits a string while the box has focus: a click gives focus, each frame's typed characters go
 * through Type into SetText, and a newline or a press elsewhere ends the edit. Show redraws label
 * and placeholder after each change of text or focus, before the listeners hear of it.
 */
#include "engine/ui/text_input.h"

#include "engine/base/strings.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"

namespace quintaro {

REGISTER_COMPONENT(TextInput);

void TextInput::Bind(Binder& bind) {
    bind.Field("label", label_);
    bind.Field("placeholder", placeholder_);
    bind.Field("limit", limit_);
}

void TextInput::OnPointerClick(const PointerEvent&) {
    focused_ = true;
    Show();
}

void TextInput::Update() {
    if (!focused_) return;
    if (Input::PointerPressed() && PressTargetAt(Input::PointerPosition()) != object()) return EndEdit();
    if (!Input::Typed().empty()) Type(Input::Typed());
}

void TextInput::Type(const std::string& typed) {
    std::u32string characters = DecodeUtf8(text_);
    for (const char32_t character : DecodeUtf8(typed)) {
        if (character == '\b' && !characters.empty()) characters.pop_back();
        // The limit counts characters, not UTF-8 bytes. A backspace on empty text and the newline
        // both stop here, being below a space.
        if (character >= ' ' && std::ssize(characters) < limit_) characters += character;
    }
    SetText(EncodeUtf8(characters));
    if (typed.find('\n') != typed.npos) EndEdit();
}

void TextInput::SetText(std::string text) {
    // Compares the old text with the new, so setting equal text redraws but raises no onChanged.
    const bool changed = std::exchange(text_, text) != text;
    Show();
    if (changed) onChanged(text_);
}

void TextInput::EndEdit() {
    focused_ = false;
    Show();
    onEndEdit(text_);
}

void TextInput::Show() {
    label_->SetText(focused_ ? text_ + "|" : text_);
    if (placeholder_) placeholder_->SetActive(text_.empty() && !focused_);
}

}  // namespace quintaro
