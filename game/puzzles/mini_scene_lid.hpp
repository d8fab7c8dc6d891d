#pragma once
// The lid close-up: after the hero's use animation the view flips to the close-up camera, and an
// icon pressed in the close-up flips it back. The proximity close-up shows its object while the
// hero stands in a trigger area.
#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace vg {
class Collider2D;
}  // namespace vg

namespace veldgrim {

class MiniSceneLidScript : public UsableItem {
  public:
    float UseDelay = 1.4f;
    bool checkTime = false;
    bool Immediate = false;
    vg::Ref<vg::SceneObject> Camera1;
    vg::Ref<vg::SceneObject> Camera2;

    void Use() override;
    void Switch();
    bool BaseSceneShown() const { return _BaseScene; }

    void Update() override;

  private:
    friend struct MiniSceneLidDescription;
    float _Timer = 0;
    bool _BaseScene = true;
};

class MiniscenePanelController : public vg::Component {
  public:
    vg::Ref<vg::Collider2D> ColliderToDeactivate;
    vg::Ref<vg::Collider2D> ColliderToDeactivate1;
    vg::Ref<MiniSceneLidScript> Lid1;
    bool IsAnObjectInScene = false;
    bool GoodIcon = false;
    float _Delay = 0.5f;

    void OnPointerDown() override;
    void Update() override;

  private:
    friend struct MiniscenePanelDescription;
    bool _DelayEffect = false;
    float _Timer = 0;
};

class MiniSceneApparent : public vg::Component {
  public:
    static constexpr const char* kHeroCollider = "PlayerCollider";
    vg::Ref<vg::SceneObject> MiniScene;

    void OnTriggerEnter2D(vg::Collider2D& other) override;
    void OnTriggerExit2D(vg::Collider2D& other) override;
};

}  // namespace veldgrim
