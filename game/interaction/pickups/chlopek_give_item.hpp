#pragma once
// The prop in the hero's hand when he hands something over: its picture and placement.
#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/sprite.hpp"

namespace veldgrim {

class ChlopekGiveItem : public vg::Component {
  public:
    vg::Ref<vg::SceneObject> GivableObject;  // carries a sprite renderer
    vg::SpritePtr SpriteOfGivableObject;
    glm::vec3 LocalPositionOfGivableObject{0.0f};
    glm::vec3 LocalRotationOfGivableObject{0.0f};  // Euler degrees

    void SetGivableObject(vg::SpritePtr sprite, glm::vec3 localPosition, glm::vec3 localRotation);

    void Start() override;
};

}  // namespace veldgrim
