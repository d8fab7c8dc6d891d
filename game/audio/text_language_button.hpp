#pragma once
// A text-language button of the selection screen: lit while the translation service's current
// language has exactly its name.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/sprite.hpp"

namespace vg {
class Image;
}  // namespace vg

namespace veldgrim {

class TextLanguageButton : public vg::Component {
  public:
    vg::SpritePtr Active;
    vg::SpritePtr Disabled;
    std::string Language;

    void Awake() override;
    void Update() override;

  private:
    vg::Ref<vg::Image> _MyImage;
};

// The translation service's current language name; empty without the service.
std::string CurrentTextLanguage(const vg::World& world);

}  // namespace veldgrim
