#pragma once
// A spider lurking above the cave path. It waits, lowers itself (a warning a player can see and
// hear), then drops; a hero below it when it lands is hit and the cave starts over.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class Animator;
}

namespace veldgrim {

class Edge;
class FinishScript;

class SpiderManScript : public vg::Component {
  public:
    static constexpr float kLongFirstWait = 25;

    float timer = 0;
    float DelayJump = 2;
    float DelaySneak = 5;
    bool DelaysLonger = false;
    bool MovementEnabled = true;
    bool Sneaks = false;
    bool Waits = false;
    bool Attacks = true;
    bool PlayerThere = false;
    std::vector<vg::Ref<vg::SceneObject>> MyLevers;
    std::vector<vg::Ref<Edge>> Edges;
    vg::Ref<vg::SceneObject> EscapeSpot;
    vg::Ref<vg::SceneObject> EscapeSpotOne;
    vg::Ref<vg::SceneObject> EscapeSpotTwo;
    int AnimatorIndex = 0;

    // Animation events.
    void StopAttack();
    void HitPlayer();
    void ChangeEdges(bool playerScared);
    // Stops for good: it drops dead and never attacks again.
    void Die();

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(vg::Collider2D& other) override;
    void OnTriggerExit2D(vg::Collider2D& other) override;

  private:
    friend struct SpiderManScriptDescription;
    float _DelaySneakStart = 0;
    vg::Ref<vg::Animator> _MyAnimator;
    vg::Ref<FinishScript> _Finish;
};

}  // namespace veldgrim
