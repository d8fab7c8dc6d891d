#pragma once
// A text widget whose content is the translation of Term in the current text language, updated
// when the language changes. It also takes the font the language's script needs (the shipped
// "LanguageFonts" table) unless a font switch of its own sits on the widget, and shrinks its
// authored size, as far as MinimumScale, until the translation fits inside its box.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.hpp"

namespace vg {
class Text;
}  // namespace vg

namespace veldgrim {

// The caption of a numbered scene ("Scene {index}"): the placeholders' titles and the menu's
// scene buttons.
inline constexpr const char* kSceneNumberKey = "scene.number";

class LocalizedText : public vg::Component {
  public:
    std::string Term;
    // When 0 or more, replaces "{index}" in the translation (a scene's number).
    int Index = -1;
    // The smallest share of the authored size a long translation may shrink to.
    float MinimumScale = 0.6f;
    // A caption or an object's name: drawn larger at the player's caption size (still shrunk to
    // fit its box).
    bool Caption = false;

    // Applies the current language now, also on an inactive widget.
    void Apply();

    void Start() override;
    void LateUpdate() override;

  private:
    bool OwnFontSwitch() const;
    // The authored size, shrunk step by step until the text fits the box as drawn now.
    void FitToBox(vg::Text& text);

    std::string _AppliedLanguage;
    bool _Applied = false;
    std::string _AuthoredFont;
    int _AuthoredSize = 0;
    float _AppliedScale = 1.0f;
    glm::vec2 _FittedBox{0.0f};
    // The sizes found for the last few boxes: alternating screen shapes fit nothing twice.
    struct Fit {
        glm::vec2 box;
        float scale, captionScale;
        std::string content, font;
        int smallest, size;
    };
    std::vector<Fit> _Fits;
};

// `text` with every "{index}" replaced by the number.
std::string ReplaceIndex(std::string text, int index);

}  // namespace veldgrim
