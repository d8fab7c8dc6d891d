#pragma once
// The small visual helpers of the props: objects that follow another's place or turn, hold their
// own, change their drawing order, parent or picture at an animation event, play an effect by
// name, and a trigger area that is on exactly while another one is.
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/sprite.hpp"

namespace vg {
class Collider2D;
}  // namespace vg

namespace veldgrim {

// Stands where `Target` stands, after every frame.
class MimicTransform : public vg::Component {
  public:
    vg::Ref<vg::SceneObject> Target;
    void LateUpdate() override;
};

// Turns as `Target` turns, after every frame.
class MimicRotation : public vg::Component {
  public:
    vg::Ref<vg::SceneObject> Target;
    void LateUpdate() override;
};

// Stays where it stood at the start, whatever its parent does.
class KeepPosition : public vg::Component {
  public:
    void Start() override;
    void LateUpdate() override;

  private:
    glm::vec3 _Kept{0.0f};
};

// Keeps the local turn it started with.
class LocalRotBlocker : public vg::Component {
  public:
    void Start() override;
    void LateUpdate() override;

  private:
    glm::quat _Kept{1.0f, 0.0f, 0.0f, 0.0f};
};

// Moves its picture in front of or behind others (`Order`) at an animation event.
class OrderInLayerChanger : public vg::Component {
  public:
    int Order = 0;
    void ChangeOrder();
};

// Hangs itself on `NewParent` at an animation event, staying where it is.
class ParentChanger : public vg::Component {
  public:
    vg::Ref<vg::SceneObject> NewParent;
    void ChangeParent();
};

// Swaps its picture with `Other` at an animation event (again: back).
class SpriteSwap : public vg::Component {
  public:
    vg::SpritePtr Other;
    void Swap();
};

// Plays the sound object `Sound` by name at an animation event.
class PlayEffect : public vg::Component {
  public:
    std::string Sound;
    void Play();
};

namespace Quillon {

// After every frame its trigger area is on exactly while `Other` is.
class TongueHack : public vg::Component {
  public:
    vg::Ref<vg::Collider2D> Other;
    void LateUpdate() override;
};

}  // namespace Quillon
}  // namespace veldgrim
