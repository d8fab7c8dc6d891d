#pragma once
// Picks a text widget's font by script when it starts: Cyrillic for Russian, the Chinese font for
// Chinese (by the game's name or either script's), the default font for everything else.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class Text;
}  // namespace vg

namespace veldgrim {

class ChangeFontToFitLanguage : public vg::Component {
  public:
    std::string DefaultFont;
    std::string Cyrilics;
    std::string Chinese;

    void Awake() override;
    void Start() override;

  private:
    vg::Ref<vg::Text> _MyText;
};

}  // namespace veldgrim
