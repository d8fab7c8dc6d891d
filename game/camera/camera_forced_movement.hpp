#pragma once
// Scripted camera glides for story moments: the camera accelerates towards one of its points,
// swiping and the hero's item use are blocked while it moves and for a short delay after it
// arrives, and arrivals can chain further moves.
#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class SideScrollerCameraBehaviour;

class CameraForcedMovement : public vg::Component {
  public:
    // The camera positions, addressed by index.
    std::vector<vg::Ref<vg::SceneObject>> GoTos;
    float lerpSpeed = 0.2f;
    float SpeedDecay = 0.0f;
    float MinSpeed = 0.0f;
    float stoppingDistance = 0.05f;
    // Seconds after arrival before swiping and item use come back.
    float ReachedPointDelay = 0.5f;
    bool DisablePlayerMovementOnMove = true;
    // Chained moves: after reaching TriggerNextMovementAt[i], move on to
    // TriggerMovemementTowards[i].
    bool QueueMovement = false;
    std::vector<int> TriggerNextMovementAt;
    std::vector<int> TriggerMovemementTowards;

    // Starts a glide to GoTos[goTo]; a move under way is retargeted and keeps its step length.
    // An index outside GoTos is reported and ignored.
    void MoveCameraTo(int goTo);

    // The side-scrolling behaviour on this object, found on first use.
    SideScrollerCameraBehaviour* CameraBehaviour();

    bool IsMoving() const { return _Moving; }
    bool IsDelaying() const { return _Delay; }
    // Index of the last target; -1 before the first move.
    int LastTarget() const { return _CheckQueue; }

    void Update() override;

    static void Describe(vg::TypeBuilder<CameraForcedMovement>& t);

  private:
    // Arrival: on the target exactly, then the delay. The side clamp pulls the camera back
    // inside the limits after the frame if the target lies beyond them.
    void Arrive(const glm::vec3& target);
    void EndDelay();
    void StartQueuedMove();
    void SetHeroItemUseBlocked(bool blocked);

    vg::Ref<vg::SceneObject> _OldPos;
    vg::Ref<vg::SceneObject> _NewPos;
    bool _Moving = false;
    // Current step length per frame.
    float _LerpProg = 0.0f;
    float _ActualSpeed = 0.0f;
    float _DelayTimer = 0.0f;
    bool _Delay = false;
    int _CheckQueue = -1;
    vg::Ref<SideScrollerCameraBehaviour> _CameraBehaviour;
    glm::vec3 _LastPosition{-std::numeric_limits<float>::infinity()};
};

}  // namespace veldgrim
