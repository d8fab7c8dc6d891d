/*
 * Stores the picture and placement of the prop in the hero's hand and applies them to the prop
 * object. Start pushes the authored values through the same setter that replaces them later, so
 * both take one path.
 */
#include "game/interaction/pickups/chlopek_give_item.hpp"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/fields.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace veldgrim {

void ChlopekGiveItem::Start() {
    // The setter takes its arguments by value, so passing it the very fields it overwrites is
    // fine.
    SetGivableObject(SpriteOfGivableObject, LocalPositionOfGivableObject,
                     LocalRotationOfGivableObject);
}

void ChlopekGiveItem::SetGivableObject(vg::SpritePtr sprite, glm::vec3 localPosition,
                                       glm::vec3 localRotation) {
    // The fields are stored before the prop is looked up, so they are kept even when there is no
    // prop.
    SpriteOfGivableObject = std::move(sprite);
    LocalPositionOfGivableObject = localPosition;
    LocalRotationOfGivableObject = localRotation;
    vg::SceneObject* prop = GivableObject.Get();
    if (!prop) return;
    if (auto* renderer = prop->GetComponent<vg::SpriteRenderer>())
        renderer->Sprite = SpriteOfGivableObject;
    prop->GetTransform().SetLocalPosition(localPosition);
    // The quaternion is built from radians, while the field holds degrees: (0, 0, 90) becomes a
    // quarter turn about z.
    prop->GetTransform().SetLocalRotation(glm::quat(glm::radians(localRotation)));
}

VG_COMPONENT(ChlopekGiveItem, vg::Component) {
    t.Field("GivableObject", &ChlopekGiveItem::GivableObject);
    t.Field("SpriteOfGivableObject", &ChlopekGiveItem::SpriteOfGivableObject);
    t.Field("LocalPositionOfGivableObject", &ChlopekGiveItem::LocalPositionOfGivableObject);
    t.Field("LocalRotationOfGivableObject", &ChlopekGiveItem::LocalRotationOfGivableObject);
}

}  // namespace veldgrim
