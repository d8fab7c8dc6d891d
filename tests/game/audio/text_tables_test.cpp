// Every text key the game shows, from its data and its code, has a text in every shipped table,
// and every table is as complete as the English one. A failure names the key and the table, so a
// key added to some tables only is easy to find (tools/missing_text_keys.py lists them all).
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/text/translation_table.hpp"
#include "game/flow/placeholder_scene_label.hpp"
#include "game/services/android_popups.hpp"
#include "game/ui/credits_document.hpp"
#include "game/ui/localized_text.hpp"

namespace veldgrim {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

const fs::path kData = VELDGRIM_DATA_DIR;

// Where each key is used: "scenes/x.json", "credits.json" or "code".
using KeyUses = std::map<std::string, std::set<std::string>>;

// Walks the whole JSON tree and notes the file under each key that a component shows. Arrays and
// objects are entered recursively, and plain values end the walk.
void CollectFromObjects(const Json& node, const std::string& file, KeyUses& uses) {
    if (node.is_array()) {
        for (const Json& item : node)
            CollectFromObjects(item, file, uses);
        return;
    }
    if (!node.is_object()) return;
    // The default stands in only for an absent "type"; one that is not a string makes value()
    // throw, which fails the test.
    const std::string type = node.value("type", "");
    if (type == "LocalizedText" && node.contains("Term")) uses[node["Term"]].insert(file);
    if (type == "PlaceholderSceneLabel")
        uses[node.value("Format", std::string(kSceneNumberKey))].insert(file);
    // A matched component is searched further as well, so keys are found at any depth.
    for (const auto& [name, value] : node.items())
        CollectFromObjects(value, file, uses);
}

// The credits mix text keys with strings shown as they are, and IsCreditsTextKey decides which of
// them need a translation.
void CollectFromCredits(const Json& node, KeyUses& uses) {
    if (node.is_string() && IsCreditsTextKey(node.get<std::string>()))
        uses[node.get<std::string>()].insert("credits.json");
    // For an array, items() yields the indices as names, so one loop serves arrays and objects
    // alike.
    if (node.is_structured())
        for (const auto& [name, value] : node.items())
            CollectFromCredits(value, uses);
}

// Gathers the keys of the scenes and templates, of the credits and of the code. No walk over the
// data finds a key that stands only in code, so a new system dialog has to be added to the list
// here by hand.
KeyUses UsedKeys() {
    KeyUses uses;
    for (const char* folder : {"scenes", "templates"}) {
        for (const auto& entry : fs::recursive_directory_iterator(kData / folder)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            CollectFromObjects(Json::parse(in), fs::relative(entry.path(), kData).string(), uses);
        }
    }
    // If the file cannot be opened the stream gives no input and parse throws, so missing credits
    // fail the test and are not passed over.
    std::ifstream credits(kData / "credits.json");
    CollectFromCredits(Json::parse(credits), uses);

    std::vector<std::unique_ptr<AndroidPopupBase>> popups;
    popups.push_back(std::make_unique<RateUsPopup>());
    popups.push_back(std::make_unique<ExitConfirmationPopup>());
    popups.push_back(std::make_unique<RequestPermissionPopup>());
    popups.push_back(std::make_unique<RestartApplicationPopup>());
    // A dialog returns an empty string for a part it does not have, and that must not be taken for
    // a key.
    for (const auto& popup : popups)
        for (const std::string& key : {popup->Title(), popup->Message(), popup->Positive(),
                                       popup->Negative(), popup->Neutral()})
            if (!key.empty()) uses[key].insert("code (system dialogs)");
    uses[kSceneNumberKey].insert("code (the menu's scene buttons)");
    return uses;
}

// A table that fails to load is reported and left out, so the tests go on with the others. The
// directory is read in no set order; look a table up by its code, not by its position.
std::vector<vg::TranslationTable> ShippedTables() {
    std::vector<vg::TranslationTable> tables;
    for (const auto& entry : fs::directory_iterator(kData / "text")) {
        if (entry.path().extension() != ".json") continue;
        vg::TranslationTableResult loaded = vg::LoadTranslationTable(entry.path());
        EXPECT_FALSE(loaded.error) << loaded.error->Message();
        if (!loaded.error) tables.push_back(std::move(loaded.table));
    }
    return tables;
}

// The result points into the vector passed in, so the caller must keep that vector alive and
// unchanged while using it. It is null when no table has the code.
const vg::TranslationTable* Find(const std::vector<vg::TranslationTable>& tables,
                                 const std::string& code) {
    for (const vg::TranslationTable& table : tables)
        if (table.code == code) return &table;
    return nullptr;
}

// Finds marks made of lowercase letters in braces, such as {name}; {0} or {Name} would not be
// seen. Since the result is a set, a translation may reorder its placeholders or repeat one and
// still compare equal.
std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex place(R"(\{[a-z]+\})");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), place);
         it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

// Texts that read the same in every language: the game's and the studio's names, the voice
// buttons' language codes and the language screen's own names of the languages.
const std::set<std::string> kNames = {"Veldgrim", "VELDGRIM WORKS",
                                      "EN",       "DE",
                                      "FR",       "ES",
                                      "IT",       "RU",
                                      "ZH",       "English",
                                      "Polski",   "Deutsch",
                                      "Français", "Italiano",
                                      "Español",  "Português",
                                      "Русский",  "中文"};

// How many letters a text has (any byte of a multi-byte character counts once per character).
int Letters(const std::string& text) {
    // In UTF-8 a byte from 0xC0 up begins a multi-byte character, and the bytes that continue it
    // lie below that, so the six bytes of "中文" count as 2. The loop variable is unsigned because
    // isalpha is undefined for negative values.
    int letters = 0;
    for (const unsigned char c : text)
        if (std::isalpha(c) || c >= 0xC0) ++letters;
    return letters;
}

// Every Text with words in it either is translated (a LocalizedText beside it), is filled by a
// component that translates it (the placeholder's title, the credits), or is a name.
void CollectUntranslated(const Json& node, const std::set<std::string>& filled,
                         const std::string& file, std::vector<std::string>& found) {
    if (node.is_array()) {
        for (const Json& item : node)
            CollectUntranslated(item, filled, file, found);
        return;
    }
    if (!node.is_object()) return;
    if (node.contains("components") && node["components"].is_array()) {
        // Settled over all components before any Text is judged, because the LocalizedText may
        // stand after the Text in the array.
        bool localized = false;
        for (const Json& component : node["components"])
            localized |= component.value("type", "") == "LocalizedText";
        for (const Json& component : node["components"]) {
            if (component.value("type", "") != "Text") continue;
            const std::string content = component.value("Content", "");
            // Numbers, signs and single letters pass without a translation: "X" has one letter,
            // while "OK" has two and is reported unless one of the other conditions excuses it.
            if (localized || Letters(content) < 2 || kNames.count(content) ||
                filled.count(component.value("id", "")))
                continue;
            found.push_back(file + ": \"" + node.value("name", "?") + "\" shows \"" + content +
                            "\" untranslated");
        }
    }
    // Runs for objects with components too, so that the texts of nested objects are reached.
    for (const auto& [name, value] : node.items())
        CollectUntranslated(value, filled, file, found);
}

// The ids of the text widgets a placeholder title or the credits fill.
void CollectFilled(const Json& node, std::set<std::string>& filled) {
    if (node.is_object()) {
        const std::string type = node.value("type", "");
        if (type == "PlaceholderSceneLabel" && node.contains("Label")) filled.insert(node["Label"]);
        if (type == "Credits" && node.contains("_TargetText")) filled.insert(node["_TargetText"]);
    }
    if (node.is_structured())
        for (const auto& [name, value] : node.items())
            CollectFilled(value, filled);
}

TEST(TextTables, EveryShownTextIsTranslatedOrAName) {
    std::vector<std::string> found;
    for (const char* folder : {"scenes", "templates"}) {
        for (const auto& entry : fs::recursive_directory_iterator(kData / folder)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            const Json document = Json::parse(in);
            // A component may stand anywhere in the document, even after the text it fills, so all
            // ids are gathered before any text is judged. The set starts empty for each file, so
            // an id excuses only texts of its own document.
            std::set<std::string> filled;
            CollectFilled(document, filled);
            CollectUntranslated(document, filled, fs::relative(entry.path(), kData).string(),
                                found);
        }
    }
    // Reported after all files are read and without stopping, so one run names every untranslated
    // text.
    for (const std::string& text : found)
        ADD_FAILURE() << text << " (give it a LocalizedText and a key in every table)";
}

TEST(TextTables, EveryTextLanguageOfTheGameShipsATable) {
    const std::vector<vg::TranslationTable> tables = ShippedTables();
    const std::map<std::string, std::string> expected = {
        {"en", "English"},    {"pl", "Polish"},  {"it", "Italian"},
        {"fr", "French"},     {"de", "German"},  {"es", "Spanish"},
        {"pt", "Portuguese"}, {"ru", "Russian"}, {"zh", "Chinese"}};
    // Only the listed languages are required, so an additional table does not fail here. A missing
    // one ends the test, since the table is dereferenced next.
    for (const auto& [code, language] : expected) {
        const vg::TranslationTable* table = Find(tables, code);
        ASSERT_NE(table, nullptr) << "no text table " << code << ".json";
        EXPECT_EQ(table->language, language) << code << ".json";
    }
}

TEST(TextTables, EveryKeyTheGameUsesHasATextInEveryTable) {
    const KeyUses uses = UsedKeys();
    // If the walk found nothing, the loops below would have nothing to check and would pass.
    ASSERT_GT(uses.size(), 50u) << "the collection found the game's keys";
    for (const vg::TranslationTable& table : ShippedTables()) {
        for (const auto& [key, where] : uses) {
            // A key with an empty text fails like a missing one. The message names a single place
            // of use, the first in the set's sorted order, though the key may be used in more.
            const auto it = table.entries.find(key);
            EXPECT_TRUE(it != table.entries.end() && !it->second.empty())
                << table.code << ".json (" << table.language << ") has no text for \"" << key
                << "\", used in " << *where.begin();
        }
    }
}

TEST(TextTables, EveryTableHasEveryEnglishKeyWithTheSamePlaceholders) {
    const std::vector<vg::TranslationTable> tables = ShippedTables();
    const vg::TranslationTable* english = Find(tables, "en");
    ASSERT_NE(english, nullptr);
    for (const vg::TranslationTable& table : tables) {
        for (const auto& [key, text] : english->entries) {
            const auto it = table.entries.find(key);
            // There is no text to compare for a lacking key, so it is reported and skipped, and
            // the remaining keys are still checked.
            if (it == table.entries.end()) {
                ADD_FAILURE() << table.code << ".json (" << table.language << ") lacks \"" << key
                              << "\"";
                continue;
            }
            EXPECT_EQ(Placeholders(it->second), Placeholders(text))
                << table.code << ".json: \"" << key << "\" is \"" << it->second << "\"";
        }
        // Checks the other direction: together with the loop above, each table must have exactly
        // the keys of the English one.
        for (const auto& [key, text] : table.entries)
            EXPECT_TRUE(english->entries.count(key))
                << table.code << ".json has \"" << key << "\", which English does not know";
    }
}

}  // namespace
}  // namespace veldgrim
