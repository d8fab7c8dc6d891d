#pragma once
// The bridge scene: the hero carries stone weights between the stack and the chains. His pick and
// hang animations attach the weight to his hand and take it off again, and the ladder is walkable
// only with empty hands.
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class Animator;
}  // namespace vg

namespace veldgrim {

class Edge;
class PathMover;

class MostSceneLogic : public vg::Component {
  public:
    static constexpr int kHeldSortingOrder = 300;
    static constexpr int kPutSortingOrder = 10;

    // The scene's controller, set when it is created.
    static inline vg::Ref<MostSceneLogic> Instance;
    // Read by the weight stack and the chains; false again in every new bridge scene.
    static inline bool IsPlayerCarriesWeight = false;

    vg::Ref<PathMover> PathMoverObj;
    vg::Ref<vg::Animator> AnimatorObj;
    vg::Ref<vg::SceneObject> HeldItem;
    vg::Ref<Edge> LadderToDisable;
    glm::quat _InitRotationOfHeldItem{1.0f, 0.0f, 0.0f, 0.0f};

    void PickUpWeightFromStock();
    void DropWeightToStock();
    void PullDownWeightFromChain();
    void HangWeightOnChain();
    // The hero's attach and detach frames.
    void OnHoldItemAnim();
    void OnPutItemAnim();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void PlayHero(const char* state, bool carries);
};

}  // namespace veldgrim
