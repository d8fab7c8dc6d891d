/*
 * Checks how text tables are loaded from a folder, how a language is chosen, and what a lookup
 * shows when a text is missing. The Localization tests go through Recorded, which loads a fixture
 * folder and keeps the load errors apart from the warnings raised later by switching, detecting or
 * translating. Device detection reads a made-up environment passed in as a lookup function, so the
 * machine's own locale has no effect. One test drives the strict JSON parser directly, and the
 * last holds the game's real tables to one set of keys.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/text/localization.hpp"
#include "engine/text/strict_json.hpp"

namespace vg {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(VELDGRIM_TEST_DIR) / "fixtures/text";

// A Localization whose warnings are collected.
struct Recorded {
    Localization localization;
    std::vector<std::string> warnings;

    explicit Recorded(const std::filesystem::path& folder) {
        // The handler is set before loading, so warnings raised while loading are kept too. It
        // holds the address of this object, so a Recorded must stay where it was built: a copy's
        // handler would still write to the first one's list.
        localization.onWarning = [this](const std::string& w) { warnings.push_back(w); };
        errors = localization.LoadTables(folder);
    }
    std::vector<TextTableError> errors;
};

// The returned function owns the map, so it outlives the call that built it. An unset variable
// gives nullopt, which differs from one set to an empty string; the detection cases use both.
EnvironmentLookup Environment(std::map<std::string, std::string> variables) {
    return
        [variables = std::move(variables)](const std::string& name) -> std::optional<std::string> {
            const auto it = variables.find(name);
            if (it == variables.end()) return std::nullopt;
            return it->second;
        };
}

// Drops the texts so that two tables can be compared by keys alone, whatever their languages.
std::set<std::string> Keys(const TranslationTable& table) {
    std::set<std::string> keys;
    for (const auto& [key, text] : table.entries)
        keys.insert(key);
    return keys;
}

TEST(Localization, ListsTheLoadedLanguagesByName) {
    Recorded text(kFixtures / "valid");
    EXPECT_TRUE(text.errors.empty());
    const std::vector<LanguageInfo> languages = text.localization.AvailableLanguages();
    ASSERT_EQ(languages.size(), 3U);
    EXPECT_EQ(languages[0].name, "Deutsch");
    EXPECT_EQ(languages[0].code, "de");
    EXPECT_EQ(languages[1].name, "English");
    EXPECT_EQ(languages[2].name, "Polish");
    EXPECT_EQ(languages[2].code, "pl");
    // Loading tables chooses no language; both stay empty until one is set or the device's is
    // applied.
    EXPECT_EQ(text.localization.CurrentLanguage(), "");
    EXPECT_EQ(text.localization.CurrentCode(), "");
}

TEST(Localization, SetsTheLanguageByNameOrCodeInAnyCase) {
    for (const std::string request : {"Polish", "polish", "pl", "PL"}) {
        Recorded text(kFixtures / "valid");
        ASSERT_TRUE(text.localization.SetLanguage(request)) << request;
        EXPECT_EQ(text.localization.CurrentLanguage(), "Polish");
        EXPECT_EQ(text.localization.CurrentCode(), "pl");
        EXPECT_TRUE(text.localization.HasLanguage(request));
    }

    Recorded text(kFixtures / "valid");
    ASSERT_TRUE(text.localization.SetLanguage("en"));
    // Each refused request, the empty one included, adds one warning and leaves English in place.
    // The successful switch adds none, hence exactly two.
    EXPECT_FALSE(text.localization.SetLanguage("Klingon"));
    EXPECT_FALSE(text.localization.SetLanguage(""));
    EXPECT_EQ(text.localization.CurrentLanguage(), "English")
        << "a failed switch keeps the language";
    ASSERT_EQ(text.warnings.size(), 2U);
    EXPECT_EQ(text.warnings[0], "no text table for the language 'Klingon'");
}

TEST(Localization, TranslatesAndFallsBackToEnglishKeyByKeyWarningOnce) {
    Recorded text(kFixtures / "valid");
    // Without a language there is no English fallback either: the key itself is shown. The second
    // lookup of the same key stays silent.
    EXPECT_EQ(text.localization.Translate("greeting"), "greeting");
    EXPECT_EQ(text.localization.Translate("greeting"), "greeting");
    ASSERT_EQ(text.warnings.size(), 1U);
    EXPECT_EQ(text.warnings[0], "no language set; showing the key 'greeting'");

    text.warnings.clear();
    ASSERT_TRUE(text.localization.SetLanguage("Deutsch"));
    EXPECT_EQ(text.localization.Translate("greeting"), "Hallo");
    // The German table lacks the key: the English text stands in, reported once.
    EXPECT_EQ(text.localization.Translate("menu.quit"), "Quit");
    EXPECT_EQ(text.localization.Translate("menu.quit"), "Quit");
    // No table has it: the key itself.
    EXPECT_EQ(text.localization.Translate("menu.nowhere"), "menu.nowhere");
    EXPECT_EQ(text.localization.Translate("menu.nowhere"), "menu.nowhere");
    EXPECT_EQ(text.warnings,
              (std::vector<std::string>{"no Deutsch text for 'menu.quit'; showing the English one",
                                        "no Deutsch text for 'menu.nowhere'"}));

    ASSERT_TRUE(text.localization.SetLanguage("pl"));
    EXPECT_EQ(text.localization.Translate("menu.quit"), "Wyjdź");
    EXPECT_EQ(text.localization.Translate("greeting"), "Cześć");

    // Each language's gaps are reported once for that language.
    ASSERT_TRUE(text.localization.SetLanguage("de"));
    // Setting the language that is already current does not make its gaps count as new. The third
    // warning comes from going to Polish and back, after which menu.quit is reported once more,
    // and only once for the two lookups.
    ASSERT_TRUE(text.localization.SetLanguage("de"));
    EXPECT_EQ(text.localization.Translate("menu.quit"), "Quit");
    EXPECT_EQ(text.localization.Translate("menu.quit"), "Quit");
    EXPECT_EQ(text.warnings.size(), 3U);
}

// The launch records the device's code even without a table for it, so the game can still give
// that device its own voice; the text falls back to English.
TEST(Localization, TheDeviceLanguageIsKeptEvenWithoutItsTable) {
    struct Case {
        std::string override;
        std::map<std::string, std::string> environment;
        std::string language, deviceCode;
    };
    // The text language and the device code part ways when no table fits: ru_RU shows English but
    // keeps "ru". An override wins over the environment, so "zh" hides the Polish LANG. With the C
    // locale or no variables at all, both end up English.
    const std::vector<Case> cases = {
        {"", {{"LANG", "pl_PL.UTF-8"}}, "Polish", "pl"},
        {"", {{"LANG", "de_DE.UTF-8"}}, "Deutsch", "de"},
        {"", {{"LANG", "ru_RU.UTF-8"}}, "English", "ru"},
        {"zh", {{"LANG", "pl_PL.UTF-8"}}, "English", "zh"},
        {"", {{"LANG", "C"}}, "English", "en"},
        {"", {}, "English", "en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("override '" + c.override + "'");
        Recorded text(kFixtures / "valid");
        text.localization.ApplyDeviceLanguage(c.override, Environment(c.environment));
        EXPECT_EQ(text.localization.CurrentLanguage(), c.language);
        EXPECT_EQ(text.localization.DeviceCode(), c.deviceCode);
    }

    Recorded text(kFixtures / "valid");
    // The warning names the language in full although it was given as a code and has no table
    // here.
    text.localization.ApplyDeviceLanguage("ru", Environment({}));
    EXPECT_EQ(text.warnings,
              std::vector<std::string>{"no text table for the device language 'Russian'; "
                                       "showing English"});
    // Choosing a language later does not change what the device is.
    ASSERT_TRUE(text.localization.SetLanguage("pl"));
    EXPECT_EQ(text.localization.DeviceCode(), "ru");
}

TEST(Localization, BrokenTablesAreReportedAndTheOthersStillLoad) {
    Recorded text(kFixtures / "broken");
    const std::string dir = (kFixtures / "broken").string() + "/";

    // Keyed by file name because the checks below look errors up by file, whatever order they were
    // reported in. A second error for one file would overwrite the first here, but the count of
    // all errors further down would still show it.
    std::map<std::string, std::string> messages;  // file name -> message
    for (const TextTableError& error : text.errors) {
        messages[std::filesystem::path(error.file).filename().string()] = error.Message();
    }
    // The part after the file is a JSON Pointer, in which a slash inside a key is written ~1: the
    // key menu/quit appears as menu~1quit. The fi.json case shows that language names clash
    // regardless of case, and nl.json that a table's code must match its file name.
    const std::map<std::string, std::string> expected = {
        {"da.json", dir + "da.json: expected a JSON object, got array"},
        {"es.json", dir + "es.json: /language: required field is missing"},
        {"fi.json", dir + "fi.json: /language: 'english' is already the language of en.json"},
        {"fr.json", dir + "fr.json: /entries/menu~1quit: expected a string, got number"},
        {"ja.json", dir + "ja.json: the file is empty"},
        {"it.json", dir + "it.json: /code: expected two lower-case letters, got 'IT'"},
        {"nl.json", dir + "nl.json: /code: 'de' does not match the file name 'nl.json'"},
        {"pt.json", dir + "pt.json: /entries/menu.quit: the key appears more than once"},
        {"ru.json", dir + "ru.json: /entries: expected an object, got array"},
        {"sv.json", dir + "sv.json: /entires: unknown field (expected language, code and entries)"},
    };
    // Looking up a file that reported nothing yields an empty message, so a missing error shows up
    // as a plain mismatch.
    for (const auto& [file, message] : expected) {
        EXPECT_EQ(messages[file], message);
    }
    // Syntax errors carry the parser's position.
    EXPECT_EQ(messages["cs.json"].rfind(dir + "cs.json: parse error at line 4, column 36", 0), 0U)
        << messages["cs.json"];
    EXPECT_NE(messages["tr.json"].find("ill-formed UTF-8"), std::string::npos)
        << messages["tr.json"];
    // The ten listed files plus cs.json and tr.json make twelve; any error for another file in the
    // folder would break the count.
    EXPECT_EQ(text.errors.size(), expected.size() + 2) << "notes.txt is no table";

    const std::vector<LanguageInfo> languages = text.localization.AvailableLanguages();
    ASSERT_EQ(languages.size(), 2U);
    EXPECT_EQ(languages[0].code, "en");
    EXPECT_EQ(languages[1].code, "uk");
    ASSERT_TRUE(text.localization.SetLanguage("Ukrainian"));
    EXPECT_EQ(text.localization.Translate("menu.quit"), "Вийти");
}

TEST(Localization, ReloadingKeepsTheLanguageWhileItExists) {
    Recorded text(kFixtures / "valid");
    ASSERT_TRUE(text.localization.SetLanguage("pl"));
    // Loading the same folder again replaces the tables but finds Polish among them, so the choice
    // survives.
    EXPECT_TRUE(text.localization.LoadTables(kFixtures / "valid").empty());
    EXPECT_EQ(text.localization.CurrentCode(), "pl");

    // A folder that can't be read gives a single error carrying the folder's own path. The old
    // tables are dropped as well, and the current language goes with them.
    const std::vector<TextTableError> errors = text.localization.LoadTables(kFixtures / "absent");
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0].file, (kFixtures / "absent").string());
    EXPECT_NE(errors[0].reason.find("cannot read the text folder"), std::string::npos);
    EXPECT_TRUE(text.localization.AvailableLanguages().empty());
    EXPECT_EQ(text.localization.CurrentCode(), "");
}

TEST(Localization, DetectsTheDeviceLanguage) {
    struct Case {
        std::string override;
        std::map<std::string, std::string> environment;
        std::string expected;
    };
    // Variables count in the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG, and an empty one is passed
    // over. LC_ALL set to C settles the matter with no language, even though LANG names Polish.
    // LANGUAGE is a list: in "fil:pt_BR" the unknown fil is skipped and Portuguese found.
    // Territory, encoding and modifier are ignored, and fil must not pass for the two-letter fi.
    // French or Italian can be detected although the valid folder has no such tables.
    const std::vector<Case> cases = {
        {"", {}, ""},
        {"", {{"LANG", "pl_PL.UTF-8"}}, "Polish"},
        {"", {{"LANG", "en_US.UTF-8"}}, "English"},
        {"", {{"LANGUAGE", "de_AT:en"}, {"LANG", "pl_PL.UTF-8"}}, "Deutsch"},
        {"", {{"LANGUAGE", ""}, {"LC_ALL", "fr_FR.UTF-8"}, {"LANG", "pl_PL"}}, "French"},
        {"", {{"LC_MESSAGES", "it_IT@euro"}, {"LANG", "en_GB"}}, "Italian"},
        {"", {{"LANGUAGE", "fil:pt_BR"}}, "Portuguese"},
        {"", {{"LC_ALL", "C"}, {"LANG", "pl_PL.UTF-8"}}, ""},
        {"", {{"LANG", "C.UTF-8"}}, ""},
        {"", {{"LANG", "POSIX"}}, ""},
        {"", {{"LANG", "fil_PH.UTF-8"}}, ""},
        {"", {{"LANG", "xx_XX"}}, ""},
        {"pl", {{"LANG", "de_DE.UTF-8"}}, "Polish"},
        {"PT", {{"LANG", "de_DE.UTF-8"}}, "Portuguese"},
        {"english", {{"LANG", "pl_PL"}}, "English"},
        {"Russian", {}, "Russian"},
        {"zz", {{"LANG", "pl_PL"}}, "Polish"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("override '" + c.override + "', LANG '" +
                     (c.environment.count("LANG") ? c.environment.at("LANG") : "") + "'");
        Recorded text(kFixtures / "valid");
        EXPECT_EQ(text.localization.DetectDeviceLanguage(c.override, Environment(c.environment)),
                  c.expected);
    }

    Recorded text(kFixtures / "valid");
    // Only the warning matters here, so the result is dropped. An unknown override is reported and
    // the environment then decides.
    text.localization.DetectDeviceLanguage("zz", Environment({}));
    EXPECT_EQ(text.warnings, std::vector<std::string>{
                                 "unknown language 'zz' asked for; using the device's language"});
}

TEST(Localization, RepeatedJsonKeysAreNamedByPointer) {
    struct Case {
        std::string json;
        std::string pointer;  // empty: the document is fine
    };
    // Array positions count from zero, so the second object of the list is /list/1. The same key
    // in sibling objects or in separate list items is no repeat, as the last case shows.
    const std::vector<Case> cases = {
        {R"({"a": 1, "a": 2})", "/a"},
        {R"({"x": {"k": 1, "k": 2}})", "/x/k"},
        {R"({"list": [{"k": 1}, {"k": 1, "k": 2}]})", "/list/1/k"},
        {R"({"list": [1, [2, 3], {"a/b": 0, "a/b": 1}]})", "/list/2/a~1b"},
        {R"({"a": {"k": 1}, "b": {"k": 2}, "c": [{"k": 3}, {"k": 4}]})", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        if (c.pointer.empty()) {
            EXPECT_NO_THROW(ParseJsonStrict(c.json));
            continue;
        }
        try {
            ParseJsonStrict(c.json);
            // Reached only when the parser accepted the repeated key; without it such a case would
            // pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const JsonInputError& e) {
            EXPECT_EQ(e.Pointer(), c.pointer);
            EXPECT_EQ(e.Reason(), "the key appears more than once");
        }
    }
}

TEST(Localization, ShippedTablesCoverTheSameKeys) {
    const std::filesystem::path data = std::filesystem::path(VELDGRIM_DATA_DIR) / "text";
    Recorded text(data);
    for (const TextTableError& error : text.errors)
        ADD_FAILURE() << error.Message();

    // Read straight from the file, because a lookup through Localization would cover a missing key
    // with the English text.
    const TranslationTableResult english = LoadTranslationTable(data / "en.json");
    ASSERT_FALSE(english.error);
    for (const std::string key : {"menu.continue", "menu.new_game", "menu.settings", "menu.credits",
                                  "menu.quit", "loading"}) {
        EXPECT_EQ(english.table.entries.count(key), 1U) << key;
    }
    for (const LanguageInfo& language : text.localization.AvailableLanguages()) {
        // Building the path from the code works because a table whose code differs from its file
        // name is refused at load. Comparing sets catches keys missing from a translation as well
        // as extra ones.
        const TranslationTableResult table = LoadTranslationTable(data / (language.code + ".json"));
        ASSERT_FALSE(table.error);
        EXPECT_EQ(Keys(table.table), Keys(english.table)) << language.name;
    }
    ASSERT_TRUE(text.localization.SetLanguage("Polish"));
    EXPECT_EQ(text.localization.Translate("menu.quit"), "Wyjdź");
    // Also proves that the Polish text came from its own table: a fallback to English would have
    // left a warning.
    EXPECT_TRUE(text.warnings.empty());
}

}  // namespace
}  // namespace vg
