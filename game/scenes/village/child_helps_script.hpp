#pragma once
// The hungry child of the village. Without bread the hero can only shrug at him; given the bread
// he opens the way he knows and, three seconds later, leads the hero out along it.
#include <string>

#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace veldgrim {

class CameraForcedMovement;
class Edge;

class ChildHelpsScript : public UsableItem {
  public:
    static constexpr const char* kBread = "Bread";
    static constexpr const char* kTorso = "ChildTorso";
    static constexpr float kLeadDelay = 3;
    static constexpr float kFollowDelay = 2;

    vg::Ref<vg::SceneObject> SignPost;
    vg::Ref<vg::SceneObject> SignPostGoTo;
    vg::Ref<vg::SceneObject> FinishGoTo;
    vg::Ref<vg::SceneObject> player;
    vg::Ref<vg::SceneObject> CameraCollideClose;
    vg::Ref<Edge> edgetounlock;
    bool showsSign = false;
    bool goestoPost = false;
    bool finish = false;
    bool bread = false;
    float PatTimeCooldown = 0;
    float playerSignTime = 0;
    vg::Ref<vg::SceneObject> FinishObject;
    vg::Ref<CameraForcedMovement> CamMover;
    vg::Ref<vg::SceneObject> child;
    float PatTime = -12;

    void Use() override;
    void StopOnEdge(const std::string& edgeName);
    bool Fed() const { return _Fed; }

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(vg::Collider2D& other) override;

  private:
    friend struct ChildHelpsScriptDescription;
    void Lead();
    void FollowWithHero();
    float Now() const;

    bool _Fed = false;
    bool _WalkingToPost = false;
    bool _Leading = false;
    bool _CameraSent = false;
};

}  // namespace veldgrim
