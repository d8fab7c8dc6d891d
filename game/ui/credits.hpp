#pragma once
// The credits: a tall rich text generated at start from the credits document (its text keys
// translated, see TranslateCredits; made again when shown after a language change), scrolled up
// through the credits area on unscaled time (so it also runs while the game is paused) and
// raised event _OnComplete once it has left the area. Hiding the area puts the text back at the
// start.
#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/widget_event.hpp"
#include "game/ui/credits_document.hpp"

namespace vg {
class Text;
}  // namespace vg

namespace veldgrim {

class Credits : public vg::Component {
  public:
    static constexpr float _InitialYPosition = -200.0f;

    // Path of the credits document in the data folder.
    std::string _CreditsSource = "credits.json";
    vg::Ref<vg::Text> _TargetText;
    int _TitleFontSize = 100;
    int _SubtitleFontSize = 85;
    int _CompanyFontSize = 75;
    int _DisciplineFontSize = 65;
    int _DefaultFontSize = 55;
    int _AfterTitleSpaceCount = 5;
    int _BeforeCompanyNameSpaceCount = 4;
    int _AfterCompanyNameSpaceCount = 4;
    int _DefaultSpaceCount = 3;
    int _DisciplineSpaceSize = 8;
    float _ScrollSpeed = 1;
    vg::WidgetEvent<> _OnComplete;

    bool IsScrolling() const { return _IsScrolling; }
    const std::string& CreditsBuilder() const { return _CreditsBuilder; }

    // Reads the document and fills the label; a document that cannot be read leaves the label
    // with its authored text and logs why.
    void Generate();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    CreditsLayout Layout() const;
    vg::Routine Scroll();

    bool _IsScrolling = false;
    std::string _CreditsBuilder;
    std::string _GeneratedLanguage;
    std::optional<std::string>
        _LabelFont;  // as authored, for languages without a font of their own
    vg::RoutineHandle _ScrollRoutine;
};

}  // namespace veldgrim
