/*
 * Adjusts font size, position, picture, visibility or skin each time the base class hands Apply a
 * language. The components with a table look the language up by its enum name; the other two only
 * test for simplified Chinese.
 */
#include "core/text/localised_looks.h"

#include "engine/motion/skeleton.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace quintaro {
namespace {

template <class Value>
const Value* EntryOf(const ByLanguage<Value>& entries, LanguageType language) {
    // Keys in the data must match the enum's names exactly; an unlisted language gives null.
    return entries.Find(std::string(EnumName(language)));
}

}  // namespace

REGISTER_COMPONENT(LanguageUITxtFont);
REGISTER_COMPONENT(LanguageTxtChineseOffset);
REGISTER_COMPONENT(LanguageUIAnchorPos);
REGISTER_COMPONENT(LanguageUIImg);
REGISTER_COMPONENT(LanguageScenodeActive);
REGISTER_COMPONENT(LanguageRigvelAnimation);

void LanguageUITxtFont::Apply(LanguageType language) {
    if (const float* size = EntryOf(fonts, language)) Get<Text>()->fontSize = *size;
}

void LanguageTxtChineseOffset::Apply(LanguageType language) {
    constexpr float kRaise = 0.1f;
    const float raise = language == LanguageType::SimpleChinese ? kRaise * Get<Text>()->fontSize : 0;
    // Moves by the difference from the raise already applied, so repeats don't add up: at size 40,
    // Chinese adds 4 and the next other language takes 4 off.
    object()->SetAnchoredPosition(object()->anchoredPosition() + Vec2(0, raise - raisedBy_));
    raisedBy_ = raise;
}

void LanguageUIAnchorPos::Apply(LanguageType language) {
    if (const Vec2* position = EntryOf(offSets, language)) object()->SetAnchoredPosition(*position);
}

void LanguageUIImg::Bind(Binder& bind) {
    bind.Field("sprites", sprites);
    bind.Field("useNativeSize", useNativeSize);
}

void LanguageUIImg::Apply(LanguageType language) {
    const Picture* picture = EntryOf(sprites, language);
    if (!picture) return;
    Get<Image>()->picture = *picture;
    // Comes after the picture, whose size it takes.
    if (useNativeSize) Get<Image>()->SetNativeSize();
}

void LanguageScenodeActive::Apply(LanguageType language) {
    const Ref<Object>* current = EntryOf(objects, language);
    // Objects are compared by reference, so one listed under two languages stays shown for both.
    // Without an entry for the language, every listed object is hidden.
    for (const auto& [name, listed] : objects) {
        if (listed) listed->SetActive(current && listed == *current);
    }
}

void LanguageRigvelAnimation::Apply(LanguageType language) {
    Get<Skeleton>()->SetSkin(language == LanguageType::SimpleChinese ? "ZW" : "YW");
}

}  // namespace quintaro
