#pragma once
// The freed cow, lured with leaves through the stages of the contraption: each tap moves it on one
// stage, a reaction follows after a delay, and the last push breaks the contraption open.
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace vg {
class Animator;
class BoxCollider2D;
}  // namespace vg

namespace veldgrim {

class CameraForcedMovement;
class TheCowSpikeScript;

class CowWalks : public UsableItem {
  public:
    static constexpr const char* kLeaf = "Leaf";
    static constexpr int kTimers = 3;
    static constexpr float kPushDelay = 1.2f;
    static constexpr const char* kOpenedEdge = "Edge (11A)";
    static constexpr const char* kMoo = "CowMooSound";

    std::string animtype;
    vg::Ref<vg::SceneObject> MyFirstGoTo;
    bool State1 = false;
    bool State2 = false;
    bool State3 = false;
    bool State4 = false;
    bool FireOut = false;
    vg::Ref<vg::SceneObject> ObjectToFollow;
    vg::Ref<vg::SceneObject> Destination1;
    vg::Ref<vg::SceneObject> Destination2;
    vg::Ref<vg::SceneObject> SecondGoToPos;
    vg::Ref<vg::SceneObject> MyGoTo;
    vg::Ref<vg::Animator> BigCageAnimator;
    int SortingVariable = 0;
    // One timer per delayed reaction: the first, the second and the last push.
    std::vector<float> Timer = std::vector<float>(kTimers, 0.0f);
    std::vector<bool> CheckTimer = std::vector<bool>(kTimers, false);
    int TimerNumber = 0;
    float CowReactionDelay = 2.4f;
    vg::Ref<TheCowSpikeScript> Spike;
    vg::Ref<vg::SceneObject> MyCameraCollider;
    vg::Ref<CameraForcedMovement> forceCamera;
    vg::Ref<vg::BoxCollider2D> CowsBackCollider;

    bool IsActive() const override;
    void Use() override;

    void GoToPosition(vg::SceneObject* target);
    void BecomeExistent();
    void StopOnEdge(const std::string& edgeName);

    void Update() override;

  private:
    friend struct CowWalksDescription;
    void StartTimer(int index);
    void ReactionOne();
    void ReactionTwo();
    void ReactionThree();
    void ReactionFour();
    void Walk(vg::SceneObject* target, int direction);
};

}  // namespace veldgrim
