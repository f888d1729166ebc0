/*
 * Checks the translations themselves, how they fit the labels of the shipped templates, and the
 * code that picks, parses and refreshes them. AllTexts gathers the table and the text files into
 * one map, which the first test examines in each language. The layout tests put texts into the
 * Text of a template's prototype, so they have to put back what it showed before. The language is
 * shared state as well: it has to be set before a text is looked up or a label refreshed.
 */
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "core/core_test.h"
#include "core/island/island_texts.h"
#include "core/island/map_config.h"
#include "core/text/language_manager.h"
#include "core/text/localised_label.h"
#include "engine/render/fonts.h"

namespace quintaro {
namespace {

using enum LanguageType;
using Translations = std::map<LanguageType, std::string>;

/// Every text of the table and the key=value files, in every language that has it.
std::map<std::string, Translations> AllTexts() {
    std::map<std::string, Translations> texts;
    const auto add = [&](const std::string& key, LanguageType language, const std::string& text) {
        // The insertion fails if the key already has a text in this language, whether it came from
        // the table or from a file.
        EXPECT_TRUE(texts[key].emplace(language, text).second) << key << " is there twice";
    };
    for (const LanguageType language : EnumValues<LanguageType>()) {
        for (const Json& row : Resources::ReadJson("LevelRes/Languages/Quintaro.json")) {
            // A missing column becomes an empty text, which the test below reports as
            // untranslated.
            add(row.at("Key"), language, row.value(std::string(EnumName(language)), ""));
        }
        for (const std::string& file :
             Resources::List(fmt::format("Language/{}", LanguageUtil::FolderOf(language)), ".txt")) {
            const std::string content = Resources::Read(file);
            const std::string name = std::filesystem::path(file).stem();
            for (const std::string_view line : Split(content, '\n')) {
                // Parses one line at a time, because the result for a whole file is keyed by name
                // and would hide a key that the file repeats.
                for (const auto& [key, text] : LanguageUtil::ParseKeyValueFile(name, line)) add(key, language, text);
            }
        }
    }
    return texts;
}

// Finds {0} as well as ${n}. The multiset ignores the order, which may differ between languages,
// but counts repeats: a text that uses ${n} twice needs it twice in each translation.
std::multiset<std::string> Placeholders(const std::string& text) {
    static const std::regex kPlaceholder(R"(\$?\{[^}]*\})");
    return {std::sregex_token_iterator(text.begin(), text.end(), kPlaceholder), std::sregex_token_iterator()};
}

using Texts = CoreTest;

TEST_F(Texts, AreAllTranslatedWithTheSamePlaceholdersInCharactersThatWeCanDraw) {
    // Short words such as "OK" and "VIP" may be the same everywhere; a sentence may not.
    constexpr size_t kLongestSharedWord = 14;
    // Not const, because the index operator below adds an empty text for a language that is
    // missing, which then fails the check.
    for (auto& [key, translations] : AllTexts()) {
        const std::string english = translations[English];
        for (const LanguageType language : EnumValues<LanguageType>()) {
            const std::string& text = translations[language];
            const std::string place = fmt::format("{} in {}", key, EnumName(language));
            EXPECT_FALSE(Trim(text).empty()) << place;
            // The size is in bytes, so 14 is a tight limit for scripts that need several bytes for
            // a character.
            EXPECT_TRUE(language == English || text != english || text.size() <= kLongestSharedWord) << place;
            // An empty text has been reported above and is not reported again for its
            // placeholders.
            EXPECT_TRUE(text.empty() || Placeholders(text) == Placeholders(english)) << place;
            for (const char32_t character : DecodeUtf8(text)) {
                // A soft hyphen is never drawn as it stands: a line that ends at one ends in a hyphen. A zero-width
                // space, which marks where a Chinese line had best break, is never drawn.
                EXPECT_TRUE(character == '\n' || character == 0xad || character == 0x200b || Fonts::HasGlyph(character))
                    << place << ": " << EncodeUtf8({&character, 1});
            }
        }
    }
}

TEST_F(Texts, ExistForEveryIdAndEveryLabel) {
    const LanguageUtil& texts = LanguageUtil::instance();
    for (const LanguageText id : EnumValues<LanguageText>()) EXPECT_TRUE(texts.HasText(EnumName(id))) << EnumName(id);
    for (const std::string& path : AllTemplatePaths()) {
        for (const Ref<LanguageUITxt> label : Template(path).Prototype()->GetAllInChildren<LanguageUITxt>()) {
            // A label without a key shows text that the game sets itself, so it has nothing to
            // look up.
            EXPECT_TRUE(label->key().empty() || !texts.GetGameText(label->key()).empty())
                << path << ": " << label->key();
        }
    }
}

TEST_F(Texts, FitTheirLabelsInEveryLanguageWithoutShrinkingFarBelowTheirSize) {
    LanguageUtil& texts = LanguageUtil::instance();
    for (const std::string& path : AllTemplatePaths()) {
        for (const Ref<LanguageUITxt> label : Template(path).Prototype()->GetAllInChildren<LanguageUITxt>()) {
            const Ref<Text> text = label->text();
            if (label->key().empty() || !text) continue;
            const std::string shown = text->text();  // the prototype serves the rest of the run
            for (const LanguageType language : EnumValues<LanguageType>()) {
                texts.SetLanguageType(language);
                // Refresh takes the text of the current language, so it must follow the switch.
                label->Refresh();
                EXPECT_TRUE(IsReadable(*text)) << path << ": " << label->key() << " in " << EnumName(language) << " at "
                                               << text->FittedSize() / text->fontSize;
                // Nor does a line end inside a word, such as ロケット.
                if (language == Japanese) {
                    EXPECT_FALSE(BreaksInsideAJapaneseWord(*text))
                        << path << ": " << label->key() << ": " << fmt::format("{}", fmt::join(text->Lines(), " / "));
                }
                // Nor a Chinese line inside a clause, where its comma would serve: 我 / 们.
                if (language == SimpleChinese || language == ComplexChinese) {
                    EXPECT_FALSE(BreaksInsideAClauseWhereAMarkWouldServe(*text))
                        << path << ": " << label->key() << ": " << fmt::format("{}", fmt::join(text->Lines(), " / "));
                }
            }
            text->SetText(shown);
        }
    }
}

// Uses the real bubble, so width and font size are those of the tutorial.
TEST_F(Texts, EveryTutorialStepBreaksItsJapaneseBetweenWordsInItsBubble) {
    LanguageUtil& texts = LanguageUtil::instance();
    texts.SetLanguageType(Japanese);
    const Ref<Object> bubble = Instantiate(Template("LevelRes/Tutorial/Speech"));
    const Ref<Text> text = bubble->Child("Text")->Get<Text>();
    int steps = 0;
    for (const Json& row : Resources::ReadJson("LevelRes/Languages/Quintaro.json")) {
        const std::string key = row.at("Key");
        if (!key.starts_with("Guide_")) continue;
        ++steps;
        text->SetText(texts.GetGameText(key));
        EXPECT_FALSE(BreaksInsideAJapaneseWord(*text))
            << key << ": " << fmt::format("{}", fmt::join(text->Lines(), " / "));
        EXPECT_TRUE(IsReadable(*text)) << key << " at " << text->FittedSize() / text->fontSize;
    }
    // Without this the test would pass after checking nothing, should the keys get another prefix.
    EXPECT_GT(steps, 50);
    texts.SetLanguageType(English);
}

// Texts that the game puts into their labels as it shows them, where their lines were seen to break inside a word.
TEST_F(Texts, BreakChineseLinesAfterAClauseOrWhereTheWriterMarkedABreak) {
    // The lines are compared exactly, so a change to the wording, the font or the width of the
    // label can fail a case. The new breaks then have to be judged by eye before the expected
    // lines are changed.
    struct Case {
        const char* screen;
        const char* label;
        const char* key;
        LanguageType language;
        Strings lines;
    };
    const Case cases[] = {
        {"LevelRes/Tutorial/GuideBubbleBeside",
         "HeroUI/GuideText/Text",
         "Guide_Booster_Ads",
         SimpleChinese,
         {"打开礼物，", "带着免费道具开始关卡！"}},
        {"LevelRes/Tutorial/GuideBubbleBeside",
         "HeroUI/GuideText/Text",
         "Guide_Booster_Ads",
         ComplexChinese,
         {"開啟禮物，", "帶著免費道具開始關卡！"}},
        // No mark here: the text marks the end of 糖果 with a zero-width space.
        {"LevelRes/Hud/LevelScreen",
         "ToolsIntro/Card/Description",
         "BuyTool_Text_Lollipop",
         SimpleChinese,
         {"敲碎任意一颗糖果", "或一个障碍。"}},
        {"LevelRes/Hud/LevelScreen",
         "ToolsIntro/Card/Description",
         "BuyTool_Text_Lollipop",
         ComplexChinese,
         {"敲碎任意一顆糖果", "或一個障礙。"}},
        {"VIdide/Canvas/MapWishList",
         "Scaler/Scaler/Description",
         "WishList_Desc_Theme",
         SimpleChinese,
         {"用这个主题的道路、", "植物和建筑装点小岛。"}},
        {"VIdide/Canvas/MapWishList",
         "Scaler/Scaler/Description",
         "WishList_Desc_Theme",
         ComplexChinese,
         {"用這個主題的道路、", "植物和建築裝點小島。"}},
    };
    LanguageUtil& texts = LanguageUtil::instance();
    for (const Case& c : cases) {
        texts.SetLanguageType(c.language);
        const Ref<Text> text = Template(c.screen).Prototype()->Find(c.label)->Get<Text>();
        // The prototype is shared, so the sample text is put back before another test meets it.
        const std::string shown = text->text();
        text->SetText(texts.GetGameText(c.key));
        EXPECT_EQ(text->Lines(), c.lines) << c.key << " in " << EnumName(c.language);
        EXPECT_TRUE(IsReadable(*text)) << c.key << " in " << EnumName(c.language);
        text->SetText(shown);
    }
    texts.SetLanguageType(English);
}

// Item names and theme names go into one set per language, so a theme may not share its name with
// an item either.
TEST_F(Texts, GiveEveryIslandItemANameOfItsOwn) {
    const MapConfig& config = MapConfig::instance();
    Strings keys;
    for (const auto* items :
         {&config.groundTiles, &config.roadTiles, &config.grasses, &config.buildings, &config.roles}) {
        for (const MapItemInfo& item : *items) keys.push_back("bh_" + item.name);
    }
    // Theme keys count from 1, so the loop includes the size of the list.
    for (size_t theme = 1; theme <= config.themeSet.list.size(); ++theme)
        keys.push_back(fmt::format("bh_theme_{}", theme));

    LanguageUtil& texts = LanguageUtil::instance();
    for (const LanguageType language : EnumValues<LanguageType>()) {
        texts.SetLanguageType(language);
        std::set<std::string> names;
        for (const std::string& key : keys) {
            // The name is looked up only if the text exists; a missing one is thus reported as
            // such and not as a repeated empty name.
            EXPECT_TRUE(texts.HasText(key) && names.insert(texts.DirectGetByKey(key)).second)
                << key << " in " << EnumName(language);
        }
    }
}

// Uses plain TEST, since it has to start its own game with a chosen device locale.
TEST(Languages, FollowTheDeviceUntilThePlayerChooses) {
    // The region or the script decides between the two Chinese forms, and an encoding after the
    // dot is ignored. A language without a translation, or an empty locale, falls back to English.
    for (const auto& [locale, language] : {std::pair("zh_CN", SimpleChinese),
                                           {"zh_TW", ComplexChinese},
                                           {"zh-Hant", ComplexChinese},
                                           {"ja", Japanese},
                                           {"fr_CA.UTF-8", French},
                                           {"pt_BR", English},
                                           {"", English}}) {
        EXPECT_EQ(LanguageUtil::LanguageOfLocale(locale), language) << locale;
    }

    Game game({.locale = "de_AT"});
    EXPECT_EQ(LanguageManager::GetGameText(LanguageText::Level_Start), "Spielen");
    // Following the device must not be saved as a choice, or a later change of the device's
    // language would have no effect.
    EXPECT_FALSE(Prefs().Has("LanguageSelectType"));
    LanguageUtil::instance().SetLanguageType(Russian);
    game.Restart();
    EXPECT_EQ(LanguageManager::GetGameText(LanguageText::Level_Start), "Играть");
    EXPECT_EQ(Fonts::LanguageFont(), Font::Cyrillic);

    // 99 stands for no language, so the saved choice is ignored and the device's German applies
    // again.
    M_GameData::SetLanguageSelectType(99);
    game.Restart();
    EXPECT_EQ(LanguageUtil::instance().languageType(), German);
}

TEST_F(Texts, AreFoundByDottedKeysAndTutorialSteps) {
    const LanguageUtil& texts = LanguageUtil::instance();
    EXPECT_EQ(LanguageManager::GetGuideText(5, 1), texts.GetGameText("Guide.Level.5.1"));
    EXPECT_NE(LanguageManager::GetGuideText(5, 1), LanguageManager::GetGuideText(5, 2));
    // Level 6 has no text for this step of its own, so the text of the level is used.
    EXPECT_EQ(LanguageManager::GetGuideText(6, 2), texts.GetGameText(LanguageText::Guide_Level_6));
    EXPECT_EQ(texts.GetGameText("nothing"), "");
    // Each occurrence of the named parameter is replaced, and a parameter with another name stays
    // as it is.
    EXPECT_EQ(LanguageUtil::ReplaceParam("${n} of ${n}, ${m}", "n", "3"), "3 of 3, ${m}");

    // The comment, the line with an empty key and the line without an equals sign are dropped. The
    // remaining line is split at its first equals sign: the key is trimmed and gets the file's
    // name in front, while the value keeps its leading space and its second equals sign. The
    // written \n becomes a line break and the carriage return goes.
    const std::string_view file = "# note=1\r\n title = a=b\\n\r\n=stray\nplain\n";
    EXPECT_EQ(LanguageUtil::ParseKeyValueFile("shop", file), (LanguageUtil::Texts{{"shop_title", " a=b\n"}}));
    // Keys from the file named default get no prefix.
    EXPECT_TRUE(LanguageUtil::ParseKeyValueFile("default", file).contains("title"));
}

TEST_F(Texts, LocalisedObjectsFollowASwitchAndCatchUpAfterBeingHidden) {
    // Gives German values to the font, the flag, its position and its picture, and leaves the
    // Chinese offset at its default, which moves the label by 4.
    game.AddAsset("Test/Label.json", R"({
        "Text": {"size": 40}, "LanguageUITxt": {"key": "btt_yes"}, "LanguageTxtChineseOffset": {},
        "LanguageUITxtFont": {"fonts": {"German": 30}}, "LanguageScenodeActive": {"objects": {"German": "Flag"}},
        "children": [{"name": "Flag", "Image": {}, "LanguageUIAnchorPos": {"offSets": {"German": [7, 0]}},
                      "LanguageUIImg": {"sprites": {"German": "ui/icons/globe"}}}]})");
    LanguageUtil& texts = LanguageUtil::instance();
    const Ref<Object> label = Instantiate(Template("Test/Label"));
    const Ref<Object> flag = label->Child("Flag");
    texts.SetLanguageType(SimpleChinese);
    EXPECT_EQ(game.Texts(), Strings{"是"});
    EXPECT_EQ(label->anchoredPosition().y, 4);
    EXPECT_FALSE(flag->active());

    // The switch happens while the label is hidden, so it has to catch up when it is shown again.
    // The Chinese offset must then be gone, not added to.
    label->SetActive(false);
    texts.SetLanguageType(German);
    label->SetActive(true);
    EXPECT_EQ(game.Texts(), Strings{"Ja"});
    EXPECT_EQ(label->anchoredPosition().y, 0);
    EXPECT_EQ(label->Get<Text>()->fontSize, 30);
    EXPECT_EQ(flag->anchoredPosition().x, 7);
    EXPECT_EQ(flag->Get<Image>()->picture, Picture("ui/icons/globe"));
}

TEST_F(Texts, ThePanelSwitchesTheLanguageWithoutATopBar) {
    game.StartServices();
    const Ref<Object> panel = Instantiate(Template("LevelRes/LanguageCanvas"));
    // The buttons are found by the language names that they show, which stay the same whatever
    // language is active.
    game.PressWhenReady("Français");
    game.PressWhenReady("Deutsch");
    EXPECT_TRUE(game.Shows("Sprache"));
    EXPECT_EQ(M_GameData::LanguageSelectType(), static_cast<int>(German));
    game.Press("Button_Close");
    // Closing takes a moment; afterwards the reference tests false because the panel has been
    // destroyed.
    game.Wait(1.5);
    EXPECT_FALSE(panel);
}

}  // namespace
}  // namespace quintaro
