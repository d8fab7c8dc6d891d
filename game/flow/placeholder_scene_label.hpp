#pragma once
// Names the scene a placeholder stands in for: one placeholder file serves every index of the
// scene list that has no authored scene yet.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class Text;
}  // namespace vg

namespace veldgrim {

class PlaceholderSceneLabel : public vg::Component {
  public:
    vg::Ref<vg::Text> Label;
    std::string Format = "Scene {index}";  // "{index}": the active scene's index

    void Start() override;
};

}  // namespace veldgrim
