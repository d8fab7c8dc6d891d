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
#include "game/core/game_controller.hpp"

namespace veldgrim {
namespace {

// A caption keeps a tenth of its box's width free: a label stretched over its button must not
// run onto the button's frame.
constexpr float kUsableWidth = 0.9f;

float CanvasScale(const vg::Text& text) {
    const vg::RectTransform* rect = text.Rect();
    const vg::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    return canvas ? canvas->Scale() : 1.0f;
}

// The widget's box in pixels, at its canvas's scale.
glm::vec2 PixelBox(const vg::Text& text) {
    return vg::GeometryOf(text.Object()).Size() * CanvasScale(text);
}

// Whether the drawn text stays inside the usable part of the widget's box. A caption may wrap
// across its whole width: a larger size then takes a second line rather than shrinking back.
bool FitsItsBox(const vg::Text& text, bool caption) {
    const std::shared_ptr<vg::Surface> picture = text.Picture();
    if (!picture || picture->Empty()) return true;
    const glm::vec2 box = PixelBox(text);
    return static_cast<float>(picture->Width()) <= box.x * (caption ? 1.0f : kUsableWidth) &&
           static_cast<float>(picture->Height()) <= box.y;
}

// The player's caption size as a factor; 1 without a game controller.
float CaptionSizeScale() {
    const GameController* controller = GameController::Instance();
    return controller ? CaptionScale(controller->GetGameState().GetLocalSettings().CaptionTextSize)
                      : 1.0f;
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
    if (!localization) return;
    if (!_Applied || localization->CurrentLanguage() != _AppliedLanguage) {
        Apply();
    } else if (vg::Text* text = GetComponent<vg::Text>();
               text && (PixelBox(*text) != _FittedBox ||
                        (Caption && CaptionSizeScale() != _AppliedScale))) {
        // Another screen size draws the glyphs at another scale, and they round differently.
        FitToBox(*text);
    }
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
    if (!OwnFontSwitch()) {
        ApplyLanguageFont(GetWorld(), *text, _AuthoredFont);
        FitToBox(*text);
    }
    _AppliedLanguage = language;
    _Applied = true;
}

bool LocalizedText::OwnFontSwitch() const {
    return GetComponent<ChangeFontToFitLanguage>() != nullptr ||
           GetComponent<LocalizationController>() != nullptr;
}

void LocalizedText::FitToBox(vg::Text& text) {
    _FittedBox = PixelBox(text);
    if (OwnFontSwitch()) return;
    const int smallest =
        std::max(1, static_cast<int>(std::floor(static_cast<float>(_AuthoredSize) *
                                                std::clamp(MinimumScale, 0.0f, 1.0f))));
    _AppliedScale = Caption ? CaptionSizeScale() : 1.0f;
    const float scale = CanvasScale(text);
    for (const Fit& fit : _Fits) {
        if (fit.box == _FittedBox && fit.scale == scale && fit.captionScale == _AppliedScale &&
            fit.smallest == smallest && fit.content == text.Content && fit.font == text.Font) {
            text.FontSize = fit.size;
            return;
        }
    }
    text.FontSize =
        static_cast<int>(std::lround(static_cast<float>(_AuthoredSize) * _AppliedScale));
    while (text.FontSize > smallest && !FitsItsBox(text, Caption && _AppliedScale > 1.0f))
        --text.FontSize;
    constexpr size_t kKeptFits = 4;
    if (_Fits.size() == kKeptFits) _Fits.erase(_Fits.begin());
    _Fits.push_back(
        Fit{_FittedBox, scale, _AppliedScale, text.Content, text.Font, smallest, text.FontSize});
}

}  // namespace veldgrim

using veldgrim::LocalizedText;

VG_COMPONENT(LocalizedText, vg::Component) {
    t.Field("Term", &LocalizedText::Term);
    t.Field("Index", &LocalizedText::Index);
    t.Field("MinimumScale", &LocalizedText::MinimumScale);
    t.Field("Caption", &LocalizedText::Caption);
}
