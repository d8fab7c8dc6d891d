#pragma once
// The guard at his post by the chest. A bell draws him away; he checks it and walks back. Whoever
// he finds by the chest on his way is stopped and approached: stolen goods in hand are taken back
// and returned to the chest, and the thief is sent away.
#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/ref.hpp"
#include "game/walking/path_mover.hpp"

namespace vg {
class Animator;
}

namespace veldgrim {

class Edge;
class StealingAreaScript;
class Waypoint;

class GuardScript : public vg::Component {
  public:
    enum class States : std::int32_t {
        Guarding = 0,
        Distracted = 1,
        CheckingBell = 2,
        GoingBack = 3,
        SurprisedByPlayer = 4,
        ApproachingPlayer = 5,
        DealingPlayer = 6,
        ReturningItem = 7
    };

    static constexpr const char* kTinder = "Tinder";
    static constexpr float kPostReach = 0.4f;
    static constexpr float kBellReach = 0.28f;
    static constexpr float kTargetReach = 0.25f;
    static constexpr float kRetreatReach = 1.5f;

    States CurrentState = States::Guarding;
    vg::Ref<vg::SceneObject> tinder;
    vg::Ref<Edge> GuardedEdge;
    vg::Ref<Waypoint> PlayerRetreat;
    vg::Ref<StealingAreaScript> TheStealingArea;
    float CheckBellTime = 5;
    float DealingPlayerTime = 2;
    float SurpriseTime = 1;
    float DudeBellDistance = 0;
    vg::Ref<vg::Animator> MyAnimator;
    bool sawPlayer = false;
    float speed = 0;

    void GoToBell(vg::SceneObject* bell);
    void GoToChest(vg::SceneObject* bell);
    // Animation events.
    void SpinMe();
    void PutBack();

    // The walk waiting for the end of a root-motion animation, if any.
    bool HasScheduledMove() const { return _ScheduledMove; }

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(vg::Collider2D& other) override;
    void OnTriggerStay2D(vg::Collider2D& other) override;

  private:
    friend struct GuardScriptDescription;
    using Facing = PathMover::DestinationDirection;

    void SetState(States state, bool print = true);
    void Walk(glm::vec3 destination, Facing facing);
    void GoBack();
    void StepState(float dt);
    void CatchHero(bool firstEntry);
    void SetGuardSpeed(float factor);
    void DisableHeroInput();
    void SendHeroToRetreat();
    void StayOnGuardedEdge();
    glm::vec3 HeroGoTo() const;
    glm::vec3 Position() const;

    vg::Ref<PathMover> _MyPathMover;
    glm::vec3 _DefaultPosition{0.0f};
    float _DefaultSpeed = 1;
    vg::Ref<PathMover> _PlayerMover;
    glm::vec3 _PlayersGoto{0.0f};
    vg::Ref<vg::SceneObject> _TinderGoto;
    vg::Ref<vg::SceneObject> _Bell;
    float _AnimSpeed = 1;
    bool _ScheduledMove = false;
    glm::vec3 _ScheduledMoveDest{0.0f};
    Facing _ScheduledMoveDir = Facing::Free;
    float _CheckBellTimer = 0;
    float _DealingPlayerTimer = 0;
    float _SurpriseTimer = 0;
    std::string _CurrentEdgeAnimState;
    // Set while the hero's input is off because of the guard, so that only the guard gives it back.
    bool _HeldHeroInput = false;
};

}  // namespace veldgrim

VG_ENUM_NAMES(veldgrim::GuardScript::States, "Guarding", "Distracted", "CheckingBell", "GoingBack",
              "SurprisedByPlayer", "ApproachingPlayer", "DealingPlayer", "ReturningItem");
