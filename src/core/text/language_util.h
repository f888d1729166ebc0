#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/text/language_text.h"
#include "core/text/language_type.h"
#include "engine/base/signal.h"

namespace quintaro {

/// The texts of the current language: the main table "LevelRes/Languages/Quintaro", then the key=value files in the
/// language's folder under "Language/". Loading a language also gives every text on the screen its font. A row
/// that lacks a translation shows its English.
class LanguageUtil {
public:
    using Texts = std::map<std::string, std::string, std::less<>>;

    /// On first use takes the player's choice of language, else the device's.
    static LanguageUtil& instance();
    LanguageUtil();

    static LanguageType GetSystemLanguageType();
    /// By a locale such as "de_AT" or "zh_TW"; English for a language that the game does not have.
    static LanguageType LanguageOfLocale(std::string_view locale);
    /// Replaces every "${name}".
    static std::string ReplaceParam(std::string text, std::string_view name, std::string_view value);

    /// The folder under "Language/" that holds a language's key=value files.
    static std::string_view FolderOf(LanguageType type);
    /// The texts of one key=value file. Its keys get the file's name and "_" in front, unless that is "default".
    static Texts ParseKeyValueFile(std::string_view fileName, std::string_view content);

    LanguageType languageType() const { return _currentType; }
    /// Saves the choice, loads its texts and raises `onLanguageChange`. Nothing when it is the current language.
    void SetLanguageType(LanguageType type);

    /// Empty when the table lacks the text.
    std::string GetGameText(LanguageText id) const;
    /// By the row's key, dots read as underscores; empty when there is no such row.
    std::string GetGameText(std::string_view key) const;
    std::string GetUI(std::string_view key) const { return GetGameText(key); }
    std::string GetTask(std::string_view key) const { return GetGameText(key); }
    /// Any text of the table or the key=value files; the key itself when there is none.
    std::string DirectGetByKey(std::string_view key) const;
    bool HasText(std::string_view key) const { return langMap.contains(key); }

    Signal<> onLanguageChange;

private:
    void LoadFiles();
    void LoadTable();
    void LoadKeyValueFiles();

    LanguageType _currentType;
    Texts langMap;
};

}  // namespace quintaro
