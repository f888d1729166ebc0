/*
 * Writes the text of a key into the `Text` on the same object, each time the base class calls
 * Apply with a language.
 */
#include "core/text/localised_label.h"

#include "core/text/language_util.h"
#include "engine/ui/text.h"

namespace quintaro {

REGISTER_COMPONENT(LanguageUITxt);

void LanguageUITxt::Bind(Binder& bind) {
    bind.Field("key", key_);
    bind.Field("directByKey", directByKey);
}

Ref<Text> LanguageUITxt::text() const {
    return Get<Text>();
}

void LanguageUITxt::SetKey(std::string key) {
    key_ = std::move(key);
    Refresh();
}

void LanguageUITxt::Apply(LanguageType) {
    // An empty key leaves the `Text` as it stands, even after SetKey.
    if (key_.empty()) return;
    const LanguageUtil& texts = LanguageUtil::instance();
    text()->SetText(directByKey ? texts.DirectGetByKey(key_) : texts.GetGameText(key_));
}

}  // namespace quintaro
