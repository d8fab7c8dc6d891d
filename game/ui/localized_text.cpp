#include "game/ui/localized_text.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/render/surface.hpp"
#include "engine/text/localization.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_geometry.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/audio/change_font_to_fit_language.hpp"
#include "game/audio/language_fonts.hpp"
#include "game/audio/localization_controller.hpp"

namespace veldgrim {
namespace {

// Whether the drawn text stays inside the widget's rectangle (canvas units).
bool FitsItsBox(const vg::Text& text) {
    const std::shared_ptr<vg::Surface> picture = text.Picture();
    if (!picture || picture->Empty()) return true;
    const glm::vec2 box = vg::GeometryOf(text.Object()).Size();
    const vg::RectTransform* rect = text.Rect();
    const vg::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    const float scale = canvas ? canvas->Scale() : 1.0f;
    return picture->Width() <= std::ceil(box.x * scale) + 1 &&
           picture->Height() <= std::ceil(box.y * scale) + 1;
}

}  // namespace

std::string ReplaceIndex(std::string text, int index) {
    const std::string number = std::to_string(index);
    constexpr std::string_view kPlace = "{index}";
    for (size_t at = text.find(kPlace); at != std::string::npos;
         at = text.find(kPlace, at + number.size()))
        text.replace(at, kPlace.size(), number);
    return text;
}

void LocalizedText::Start() { Apply(); }

void LocalizedText::LateUpdate() {
    const vg::Localization* localization = GetWorld().Service<vg::Localization>();
    if (localization && (!_Applied || localization->CurrentLanguage() != _AppliedLanguage)) Apply();
}

void LocalizedText::Apply() {
    const vg::Localization* localization = GetWorld().Service<vg::Localization>();
    vg::Text* text = GetComponent<vg::Text>();
    if (!localization || !text || Term.empty()) return;
    if (!_Applied) {
        _AuthoredFont = text->Font;
        _AuthoredSize = text->FontSize;
    }
    const std::string& language = localization->CurrentLanguage();
    std::string content = localization->Translate(Term);
    if (Index >= 0) content = ReplaceIndex(std::move(content), Index);
    text->SetContent(std::move(content));
    // A widget with its own font switch keeps the font and size that switch gives it.
    const bool ownFonts = GetComponent<ChangeFontToFitLanguage>() != nullptr ||
                          GetComponent<LocalizationController>() != nullptr;
    if (!ownFonts) {
        ApplyLanguageFont(GetWorld(), *text, _AuthoredFont);
        const int smallest =
            std::max(1, static_cast<int>(std::floor(static_cast<float>(_AuthoredSize) *
                                                    std::clamp(MinimumScale, 0.0f, 1.0f))));
        text->FontSize = _AuthoredSize;
        while (text->FontSize > smallest && !FitsItsBox(*text))
            --text->FontSize;
    }
    _AppliedLanguage = language;
    _Applied = true;
}

}  // namespace veldgrim

using veldgrim::LocalizedText;

VG_COMPONENT(LocalizedText, vg::Component) {
    t.Field("Term", &LocalizedText::Term);
    t.Field("Index", &LocalizedText::Index);
    t.Field("MinimumScale", &LocalizedText::MinimumScale);
}
