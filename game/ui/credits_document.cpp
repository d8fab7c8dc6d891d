/*
 * Reads the credits document from JSON, translates it and lays it out as one rich text. The
 * readers go down from document to company to discipline, each checking its object's members
 * before using them and passing on a growing pointer, so the first error names its exact place.
 * TranslateCredits has to run before BuildCreditsText, since it recognises keys only as whole
 * strings, and those are gone once they are joined with tags.
 */
#include "game/ui/credits_document.hpp"

#include <initializer_list>

#include <nlohmann/json.hpp>

#include "engine/text/localization.hpp"

namespace veldgrim {
namespace {

using Json = nlohmann::json;

// Being marked noreturn, it lets the readers go on after a check without an else branch. An empty
// pointer, the root, is written as "/".
[[noreturn]] void Fail(const std::string& pointer, const std::string& problem) {
    throw CreditsFormatError((pointer.empty() ? std::string("/") : pointer) + ": " + problem);
}

// Strict both ways: each listed name must be there and no other may be, so a misspelt member is an
// error and not silently dropped. It has to run before ReadString and ReadArray, whose at()
// expects the member to exist.
void ExpectMembers(const Json& object, const std::string& pointer,
                   std::initializer_list<const char*> names) {
    if (!object.is_object()) Fail(pointer, "expected an object");
    for (const char* name : names)
        if (!object.contains(name)) Fail(pointer, std::string("missing \"") + name + "\"");
    for (const auto& [key, value] : object.items()) {
        bool known = false;
        for (const char* name : names)
            known = known || key == name;
        if (!known) Fail(pointer + "/" + key, "unknown member");
    }
}

std::string ReadString(const Json& object, const std::string& pointer, const char* name) {
    const Json& value = object.at(name);
    if (!value.is_string()) Fail(pointer + "/" + name, "expected a string");
    return value.get<std::string>();
}

const Json& ReadArray(const Json& object, const std::string& pointer, const char* name) {
    const Json& value = object.at(name);
    if (!value.is_array()) Fail(pointer + "/" + name, "expected an array");
    return value;
}

CreditsDiscipline ReadDiscipline(const Json& json, const std::string& pointer) {
    ExpectMembers(json, pointer, {"Name", "Contributors"});
    CreditsDiscipline discipline;
    discipline.Name = ReadString(json, pointer, "Name");
    const Json& contributors = ReadArray(json, pointer, "Contributors");
    // The index goes into the pointer, so a number as the third contributor of the first
    // discipline is reported at /Companies/0/Disciplines/0/Contributors/2.
    for (std::size_t i = 0; i < contributors.size(); ++i) {
        if (!contributors[i].is_string())
            Fail(pointer + "/Contributors/" + std::to_string(i), "expected a string");
        discipline.Contributors.push_back(contributors[i].get<std::string>());
    }
    return discipline;
}

CreditsCompany ReadCompany(const Json& json, const std::string& pointer) {
    ExpectMembers(json, pointer, {"Name", "Disciplines"});
    CreditsCompany company;
    company.Name = ReadString(json, pointer, "Name");
    const Json& disciplines = ReadArray(json, pointer, "Disciplines");
    for (std::size_t i = 0; i < disciplines.size(); ++i)
        company.Disciplines.push_back(
            ReadDiscipline(disciplines[i], pointer + "/Disciplines/" + std::to_string(i)));
    return company;
}

std::string Sized(int size, const std::string& body) {
    return "<size=" + std::to_string(size) + ">" + body + "</size>";
}

// A negative count gives no lines; passed on as a string length it would turn into a huge unsigned
// number.
std::string Lines(int count) { return std::string(count > 0 ? count : 0, '\n'); }

}  // namespace

CreditsDocument ReadCreditsDocument(const Json& json) {
    ExpectMembers(json, "", {"Title", "Subtitle", "Companies"});
    CreditsDocument document;
    document.Title = ReadString(json, "", "Title");
    document.Subtitle = ReadString(json, "", "Subtitle");
    const Json& companies = ReadArray(json, "", "Companies");
    for (std::size_t i = 0; i < companies.size(); ++i)
        document.Companies.push_back(ReadCompany(companies[i], "/Companies/" + std::to_string(i)));
    return document;
}

// The gaps add up where blocks meet. With 5 lines after the title block and 4 before a company,
// the first company follows the subtitle's own line break and 9 more.
std::string BuildCreditsText(const CreditsDocument& document, const CreditsLayout& layout) {
    std::string text;
    text += Sized(layout.TitleFontSize, document.Title) + "\n";
    text += Sized(layout.SubtitleFontSize, document.Subtitle) + "\n";
    text += Lines(layout.AfterTitleSpaceCount);
    for (const CreditsCompany& company : document.Companies) {
        text += Lines(layout.BeforeCompanyNameSpaceCount);
        text += Sized(layout.CompanyFontSize, company.Name + "\n");
        text += Lines(layout.AfterCompanyNameSpaceCount);
        for (const CreditsDiscipline& discipline : company.Disciplines) {
            text += Sized(layout.DisciplineFontSize, discipline.Name + "\n");
            // A line break in a size of its own makes a gap that can be set apart from the text
            // sizes, here between a discipline's name and its contributors.
            text += Sized(layout.DisciplineSpaceSize, "\n");
            // All names of a discipline share one size tag. Without contributors the tag is empty,
            // but the lines after it are still added.
            std::string names;
            for (const std::string& contributor : discipline.Contributors)
                names += contributor + "\n";
            text += Sized(layout.DefaultFontSize, names);
            text += Lines(layout.DefaultSpaceCount);
        }
    }
    return text;
}

// Searching backwards from position 0 can match only at the start, so this is a prefix test:
// "credits.title" is a key, "The credits." is not.
bool IsCreditsTextKey(const std::string& text) { return text.rfind("credits.", 0) == 0; }

// Works in place and leaves strings that are not keys untouched, so people's names can stand in
// the document as plain text beside translated headings.
void TranslateCredits(CreditsDocument& document, const vg::Localization& localization) {
    auto translate = [&](std::string& text) {
        if (IsCreditsTextKey(text)) text = localization.Translate(text);
    };
    translate(document.Title);
    translate(document.Subtitle);
    for (CreditsCompany& company : document.Companies) {
        translate(company.Name);
        for (CreditsDiscipline& discipline : company.Disciplines) {
            translate(discipline.Name);
            for (std::string& contributor : discipline.Contributors)
                translate(contributor);
        }
    }
}

}  // namespace veldgrim
