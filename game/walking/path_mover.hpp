#pragma once
// Walks one character along the scene's waypoint graph. For the hero it also turns a tap on the
// play field into a walk or an interaction. Every other script moves a character through it.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/widget_event.hpp"
#include "game/walking/graph/path_node.hpp"
#include "game/walking/graph/path_user.hpp"

namespace vg {
class Animator;
class SpriteRenderer;
}  // namespace vg

namespace veldgrim {

class Edge;

struct RendererDescriptor {
    vg::Ref<vg::SpriteRenderer> Renderer;
    int InitialOrder = 0;
};

class PathMover : public vg::Component, public PathUser {
  public:
    enum class DestinationDirection : std::int32_t {
        Free = 0,
        Forceleft = 1,
        Forceright = 2,
        Ondest = 3
    };

    // The mover created most recently.
    static PathMover* Instance();

    vg::WidgetEvent<> SendMoveCompleteEv;
    int DestNodeIndex = -1;
    float MovementSpeed = 1;
    bool DisableInput = false;
    bool DisableInputWithItemUsage = false;
    bool TurnLeftRightEnabled = true;
    std::string MoveBoolName = "Move";
    vg::Ref<vg::SceneObject> HeldItem;
    vg::Ref<vg::SceneObject> HoldItemPivot;
    bool FreeMovement = false;
    bool NonPlayableCharacter = false;
    glm::quat InitRotationOfHeldItem{1.0f, 0.0f, 0.0f, 0.0f};
    bool RootMotion = false;
    vg::Ref<vg::SceneObject> AnimatedObject;
    bool IsTorturerScene = false;
    bool IsWaterStage = false;
    bool PlayerGoingToObject = false;
    vg::Ref<vg::SceneObject> ObjectPlayerIsGoingTo;
    vg::Ref<Edge> EnteredEdge;

    PathMover();
    ~PathMover() override;

    // Starts a walk to `position`; false when none started (and no item was used at once).
    bool GoToPosition(glm::vec3 position, vg::SceneObject* itemToUse = nullptr,
                      DestinationDirection direction = DestinationDirection::Free,
                      const std::string& triggerNameAfterGoTo = "", bool interruptable = true,
                      bool cutLastNode = false, vg::SceneObject* lookAt = nullptr,
                      Edge* forcedEdge = nullptr, bool force = false);
    // The walking length to `position`: 0 in free movement, -1 without a path.
    float CalcDistance(glm::vec3 position, bool cutLastNode = false,
                       Edge* forcedEdge = nullptr) const;

    void ResetMovement();
    // Puts the character down at `position` out of any walk, as if he had walked there: on the
    // edge closest to it, with no memory of the edge he left.
    void PlaceAt(glm::vec3 position);
    void ForceDestNodeIndexNull();
    bool Stopped() const { return DestNodeIndex == -1; }
    void EnableMovement() { _MovementEnabled = true; }
    void DisableMovement() { _MovementEnabled = false; }
    bool IsMovementEnabled() const override { return _MovementEnabled; }
    bool HoldsItem() const override { return static_cast<bool>(HeldItem); }
    glm::vec3 WalkerPosition() const override;
    void SetMoveSpeedMultiplier(float multiplier) { _MovememntSpeedMultiplier = multiplier; }
    void StartRootMotionOnMover();
    void StopRootMotionOnMover();
    void StopOnEdge(const std::string& edgeName);
    void SetMoveBoolName(const std::string& name);

    // Carrying big items.
    bool HasHoldableItem() const { return static_cast<bool>(HeldItem); }
    void SetHeldItem(vg::SceneObject* item);
    void LeaveHeldItem(vg::SceneObject* slot);
    void OnHoldItemAnim();
    void OnPutItemAnim();

    glm::vec2 MousePosition() const;

    const std::vector<PathNode>& CurrentPath() const { return _CurrentPath; }
    Edge* LastEdge() const { return _LastEdge.Get(); }
    bool CanInterruptMove() const { return _CanInterruptMove; }
    bool Processing() const { return _Processing; }
    float SpeedMultiplier() const { return _MovememntSpeedMultiplier; }
    const std::vector<RendererDescriptor>& Renderers() const { return _Renderers; }
    vg::Animator* MyAnimator() const { return _MyAnimator.Get(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    friend struct PathMoverDescription;
    // The hero's tap: a clickable's reaction, or a walk to the tapped point.

    void GatherInput();
    void UpdateMovement();
    std::vector<PathNode> ComputePath(glm::vec3 target, bool cutLastNode, Edge* forcedEdge,
                                      bool& wasCut) const;
    std::vector<PathNode> FreeMovementPath(glm::vec3 target) const;
    void OnEnterEdge(Edge& edge);
    // Enters the destination node's edge; false (and a silent stop) when it is closed to us.
    bool EnterDestinationEdge();
    void StopOnTheSpot();
    void FinishWalk();
    void FaceWalkingDirection(glm::vec3 d, const Edge* segmentEdge);
    void Turn(bool right);
    void IsMoving(bool rightDirection, bool staticFrame);
    Edge* ParentToClosestEdge();
    void SetAnimatorBool(const std::string& name, bool value);
    void FireTrigger(const std::string& name);

    bool _CanInterruptMove = true;
    vg::Ref<Edge> _LastEdge;
    glm::vec3 _RootMotionSrcPosition{0.0f};
    glm::vec3 _RootMotionLocalPosition{0.0f};
    vg::Ref<vg::SceneObject> _LookAtObject;
    vg::Ref<vg::SceneObject> _DestSlot;
    std::vector<PathNode> _CurrentPath;
    float _MovememntSpeedMultiplier = 1;
    vg::Ref<vg::SceneObject> _ItemToUse;
    std::vector<RendererDescriptor> _Renderers;
    vg::Ref<vg::Animator> _MyAnimator;
    bool _MovementEnabled = true;
    DestinationDirection _Direction = DestinationDirection::Free;
    std::string _TriggerNameAfterGoTo;
    bool _Bypass = false;
    bool _Processing = false;
    bool _LastDirectionWasRight = true;
};

}  // namespace veldgrim

// Named here so that every field of this type reads and writes the same names.
VG_ENUM_NAMES(veldgrim::PathMover::DestinationDirection, "Free", "Forceleft", "Forceright",
              "Ondest");
