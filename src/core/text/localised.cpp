/*
 * Applies the current language when enabled and again at each change while enabled, remembering
 * which language was applied last.
 */
#include "core/text/localised.h"

#include "core/text/language_util.h"

namespace quintaro {

void Localised::Refresh() {
    _currentLgType = LanguageUtil::instance().languageType();
    Apply(*_currentLgType);
}

void Localised::OnEnable() {
    LanguageUtil& texts = LanguageUtil::instance();
    texts.onLanguageChange.Connect(this, [this] { Refresh(); });
    // Catches a change made while disabled, and the first enabling, when nothing has been applied
    // yet.
    if (_currentLgType != texts.languageType()) Refresh();
}

void Localised::OnDisable() {
    LanguageUtil::instance().onLanguageChange.Disconnect(this);
}

}  // namespace quintaro
