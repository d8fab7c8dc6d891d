#pragma once
// The credits document shipped with the game and the rich text made from it. The document is
// JSON: {"Title", "Subtitle", "Companies": [{"Name", "Disciplines": [{"Name",
// "Contributors": [names]}]}]}; every member is required and no other member is allowed, so a
// misspelt key is reported instead of silently dropping a section.
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace vg {
class Localization;
}  // namespace vg

namespace veldgrim {

struct CreditsDiscipline {
    std::string Name;
    std::vector<std::string> Contributors;
};

struct CreditsCompany {
    std::string Name;
    std::vector<CreditsDiscipline> Disciplines;
};

struct CreditsDocument {
    std::string Title;
    std::string Subtitle;
    std::vector<CreditsCompany> Companies;
};

// A document that does not have the shape above: what() is "<JSON pointer>: <problem>".
class CreditsFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

CreditsDocument ReadCreditsDocument(const nlohmann::json& json);

// Every string of the document that starts with "credits." is a text key and is replaced by its
// translation; the others (the title, names of people and libraries) are shown as written.
void TranslateCredits(CreditsDocument& document, const vg::Localization& localization);
bool IsCreditsTextKey(const std::string& text);

// Text sizes and blank-line counts of the generated text.
struct CreditsLayout {
    int TitleFontSize = 100;
    int SubtitleFontSize = 85;
    int CompanyFontSize = 75;
    int DisciplineFontSize = 65;
    int DefaultFontSize = 55;
    int AfterTitleSpaceCount = 5;
    int BeforeCompanyNameSpaceCount = 4;
    int AfterCompanyNameSpaceCount = 4;
    int DefaultSpaceCount = 3;
    int DisciplineSpaceSize = 8;
};

std::string BuildCreditsText(const CreditsDocument& document, const CreditsLayout& layout);

}  // namespace veldgrim
