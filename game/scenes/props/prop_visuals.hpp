#pragma once
// The small visual helpers of the props: objects that follow another's place or turn, hold their
// own, change their drawing order, parent or picture at an animation event, play an effect by
// name, and a trigger area that is on exactly while another one is.
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/sprite.hpp"

namespace vg {
class Animator;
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

// Shows the picture of `Sprites` an animation event names by its index; any other index is
// ignored.
class SpriteSwapper : public vg::Component {
  public:
    std::vector<vg::SpritePtr> Sprites;
    void Show(int index);
};

// Hands the animation events of its object on to `Target`'s components, by method name.
class AnimatorEventHelper : public vg::Component {
  public:
    vg::Ref<vg::SceneObject> Target;
    void Relay(const std::string& method);
};

// Sets another object's animation off at an animation event: a trigger, or a bool on or off.
class ExternalAnimationController : public vg::Component {
  public:
    vg::Ref<vg::Animator> Target;
    void Fire(const std::string& trigger);
    void SetOn(const std::string& flag);
    void SetOff(const std::string& flag);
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
