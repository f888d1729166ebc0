/*
 * Loads the current language's texts into one map and sets its font. The starting language is the
 * saved choice if that is in range, else the device's or a configured default. Each load empties
 * the map, fills it from the main table and then adds the key=value files, which cannot override
 * keys already there. A change of language stores the choice, reloads and only then notifies the
 * listeners, so they read the new texts.
 */
#include "core/text/language_util.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "core/save/settings.h"
#include "core/util/settings_file.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/render/fonts.h"
#include "engine/scene/app.h"

namespace quintaro {
namespace {

struct LanguageNames {
    std::string_view folder;
    std::string_view locale;
};

/// In the order of `LanguageType`.
constexpr std::array<LanguageNames, kLanguageCount> kLanguages{{
    {"en", "en"},
    {"zh-cn", "zh"},
    {"zh-tw", "zh"},
    {"German", "de"},
    {"French", "fr"},
    {"Spanish", "es"},
    {"Russian", "ru"},
    {"Italian", "it"},
    {"Japanese", "ja"},
}};

struct LanguageFontSet {
    LanguageType type = LanguageType::English;
    Font font = Font::Latin;

    void Bind(Binder& bind) {
        bind.Field("type", type);
        bind.Field("font", font);
    }
};

struct LanguageConfig {
    bool useSystemLanguage = true;
    // Counts only when no saved choice is in range and `useSystemLanguage` is off.
    LanguageType defaultType = LanguageType::SimpleChinese;
    std::vector<LanguageFontSet> fontSets;

    static const LanguageConfig& instance() { return SettingsOfRun<LanguageConfig>("Language/LanguageConfig"); }

    Font GetFont(LanguageType type) const {
        // The first set for a type wins; a type without one gets the Latin font.
        const auto set = std::ranges::find(fontSets, type, &LanguageFontSet::type);
        return set == fontSets.end() ? Font::Latin : set->font;
    }

    void Bind(Binder& bind) {
        bind.Field("useSystemLanguage", useSystemLanguage);
        bind.Field("defaultType", defaultType);
        bind.Field("fontSets", fontSets);
    }
};

LanguageType StartingLanguage() {
    const int chosen = M_GameData::LanguageSelectType();
    // Checked before the cast, since a number outside 0 to 8 is no language and would make
    // `FolderOf` throw.
    if (chosen >= 0 && chosen < kLanguageCount) return static_cast<LanguageType>(chosen);
    const LanguageConfig& config = LanguageConfig::instance();
    return config.useSystemLanguage ? LanguageUtil::GetSystemLanguageType() : config.defaultType;
}

}  // namespace

LanguageUtil& LanguageUtil::instance() {
    return PerRun<LanguageUtil>();
}

// `_currentType` must be set before `LoadFiles`, which reads it for the font, the table and the
// folder.
LanguageUtil::LanguageUtil() : _currentType(StartingLanguage()) {
    LoadFiles();
}

LanguageType LanguageUtil::GetSystemLanguageType() {
    return LanguageOfLocale(App::Locale());
}

LanguageType LanguageUtil::LanguageOfLocale(std::string_view locale) {
    // "de_AT" is cut to "de", which is entry 3, German. A locale without a separator is compared
    // whole.
    const auto names =
        std::ranges::find(kLanguages, locale.substr(0, locale.find_first_of("_-.")), &LanguageNames::locale);
    if (names == kLanguages.end()) return LanguageType::English;
    const auto type = static_cast<LanguageType>(names - kLanguages.begin());
    // Two entries have the locale "zh" and the search stops at the first, SimpleChinese, so the
    // rest of the locale has to decide.
    if (type != LanguageType::SimpleChinese) return type;
    for (const std::string_view mark : {"TW", "tw", "HK", "MO", "Hant"}) {
        if (locale.find(mark) != std::string_view::npos) return LanguageType::ComplexChinese;
    }
    return type;
}

std::string LanguageUtil::ReplaceParam(std::string text, std::string_view name, std::string_view value) {
    // Doubled braces are literal ones in a format string, so the name "n" gives the pattern
    // "${n}".
    return ReplaceAll(std::move(text), fmt::format("${{{}}}", name), value);
}

std::string_view LanguageUtil::FolderOf(LanguageType type) {
    return kLanguages.at(static_cast<size_t>(type)).folder;
}

LanguageUtil::Texts LanguageUtil::ParseKeyValueFile(std::string_view fileName, std::string_view content) {
    // In the file "shop", the line "title=Sale" gets the key "shop_title".
    const std::string prefix = fileName == "default" ? "" : std::string(fileName) + "_";
    // A "\r\n" ending becomes two breaks, and the empty line between them is skipped below.
    // Otherwise the text would end in "\r".
    const std::string lines = ReplaceAll(std::string(content), "\r", "\n");
    Texts texts;
    for (const std::string_view line : Split(lines, '\n')) {
        // The first "=" separates, so the text itself may contain more of them.
        const size_t separator = line.find('=');
        if (line.starts_with('#') || separator == 0 || separator == std::string_view::npos) continue;
        // "\n" breaks the line; "\-" is a soft hyphen, where a long word may break.
        const std::string text = ReplaceAll(std::string(line.substr(separator + 1)), "\\n", "\n");
        // The key is trimmed but the text is not, so spaces after the "=" are shown. Of two equal
        // keys, `emplace` keeps the first.
        texts.emplace(prefix + std::string(Trim(line.substr(0, separator))), ReplaceAll(text, "\\-", "\u00ad"));
    }
    return texts;
}

void LanguageUtil::SetLanguageType(LanguageType type) {
    if (type == _currentType) return;
    _currentType = type;
    M_GameData::SetLanguageSelectType(static_cast<int>(type));
    LoadFiles();
    onLanguageChange();
}

std::string LanguageUtil::GetGameText(LanguageText id) const {
    return GetGameText(EnumName(id));
}

std::string LanguageUtil::GetGameText(std::string_view key) const {
    // Dots are converted in the request, not in the map. A stored key that contains a dot is
    // therefore found by `DirectGetByKey`, which looks up the key as given.
    const auto text = langMap.find(ReplaceAll(std::string(key), ".", "_"));
    if (text != langMap.end()) return text->second;
    Log::Debug("There is no text \"{}\"", key);
    return {};
}

std::string LanguageUtil::DirectGetByKey(std::string_view key) const {
    if (const auto text = langMap.find(key); text != langMap.end()) return text->second;
    Log::Warning("There is no text \"{}\"", key);
    return std::string(key);
}

void LanguageUtil::LoadFiles() {
    langMap.clear();
    Fonts::SetLanguageFont(LanguageConfig::instance().GetFont(_currentType));
    // A broken file costs its texts, not the game.
    Guarded([this] { LoadTable(); });
    Guarded([this] { LoadKeyValueFiles(); });
}

void LanguageUtil::LoadTable() {
    const std::string language(EnumName(_currentType));
    for (const Json& row : Resources::ReadJson("LevelRes/Languages/Quintaro.json")) {
        // A row with neither the language nor "English" throws and ends the table there; the rows
        // read before it stay in the map.
        const Json& text = row.contains(language) ? row[language] : row.at("English");
        langMap.emplace(row.at("Key").get<std::string>(), text.get<std::string>());
    }
}

void LanguageUtil::LoadKeyValueFiles() {
    for (const std::string& path : Resources::List(fmt::format("Language/{}", FolderOf(_currentType)), ".txt")) {
        langMap.merge(ParseKeyValueFile(std::filesystem::path(path).stem().string(), Resources::Read(path)));
    }
}

}  // namespace quintaro
