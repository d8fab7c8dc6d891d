#pragma once
// Names the scene a placeholder stands in for: one placeholder file serves every index of the
// scene list that has no authored scene yet.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "game/ui/localized_text.hpp"

namespace vg {
class Text;
}  // namespace vg

namespace veldgrim {

class PlaceholderSceneLabel : public vg::Component {
  public:
    vg::Ref<vg::Text> Label;
    // A text key; "{index}" in its translation becomes the active scene's index.
    std::string Format = kSceneNumberKey;

    void Start() override;
};

}  // namespace veldgrim
