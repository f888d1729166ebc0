#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/text/language_text.h"
#include "core/text/language_type.h"
#include "engine/scene/component.h"

namespace quintaro {

/// The texts of the current language: the main table "LevelRes/Languages/Quintaro", then the key=value files in the
/// language's folder under "Language/".
class LanguageUtil {
public:
    /// On first use takes the player's choice of language, else the device's.
    static LanguageUtil& instance();
    LanguageUtil();

    static LanguageType GetSystemLanguageType();
    /// Replaces every "${name}".
    static std::string ReplaceParam(std::string text, std::string_view name, std::string_view value);

    LanguageType languageType() const { return _currentType; }
    /// Saves the choice, loads its texts and raises `onLanguageChange`. Nothing when it is the current language.
    void SetLanguageType(LanguageType type);

    /// Empty when the table lacks the text.
    std::string GetGameText(LanguageText id) const;
    /// By the id's name, dots read as underscores; empty when the key names no id.
    std::string GetGameText(std::string_view key) const;
    std::string GetUI(std::string_view key) const { return GetGameText(key); }
    std::string GetTask(std::string_view key) const { return GetGameText(key); }
    /// Any text of the table or the key=value files; the key itself when there is none.
    std::string DirectGetByKey(std::string_view key) const;
    bool HasText(std::string_view key) const { return langMap.contains(key); }

    Signal<> onLanguageChange;

private:
    void LoadFiles();

    LanguageType _currentType;
    std::map<std::string, std::string, std::less<>> langMap;
};

}  // namespace quintaro
