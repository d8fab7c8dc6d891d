/*
 * Moves a character node by node along a path and applies the settings of each edge it enters.
 * GoToPosition builds the path and sets DestNodeIndex to 0; UpdateMovement then spends each
 * frame's distance on the nodes until FinishWalk sets the index back to -1, uses the item walked
 * to and reports completion. DestNodeIndex is the shared state: negative means standing, otherwise
 * it must be a valid index into _CurrentPath. During root motion the animation moves the character
 * instead, and StopRootMotionOnMover finds the place in the path again.
 */
#include "game/walking/path_mover.hpp"

#include <cmath>
#include <limits>

#include "engine/anim/animator.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/audio/audio_links.hpp"
#include "game/core/helpers/component_extensions.hpp"
#include "game/walking/free_movement_collider_controller.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/graph/path_manager.hpp"
#include "game/walking/graph/waypoint.hpp"
#include "game/walking/walking_links.hpp"

namespace veldgrim {

namespace {
struct LatestMover {
    static inline vg::Ref<PathMover> mover;
};

// Drops depth, so that distances and directions taken from the result depend on x and y alone.
glm::vec3 Flat(glm::vec3 p) { return {p.x, p.y, 0.0f}; }

float DistanceToSegment(glm::vec3 a, glm::vec3 b, glm::vec3 p) {
    return glm::length(PathManager::PointOnSegment(a, b, p) - p);
}
}  // namespace

PathMover::PathMover() = default;
PathMover::~PathMover() = default;

PathMover* PathMover::Instance() { return LatestMover::mover.Get(); }

glm::vec3 PathMover::WalkerPosition() const { return GetTransform().Position(); }

// Where this frame's tap was released (the pointer may have moved on within the frame).
glm::vec2 PathMover::MousePosition() const { return GetWorld().GetInput().ReleasePosition(); }

void PathMover::Awake() {
    LatestMover::mover.Reset(this);
    LinkAudioToWalking(GetWorld());
}

void PathMover::OnDestroy() {
    // A newer mover may have taken the slot in its Awake before this one is destroyed; its entry
    // must survive.
    if (LatestMover::mover == this) LatestMover::mover.Reset();
}

void PathMover::Start() {
    _Renderers.clear();
    // The orders are recorded once, before an edge changes them, because OnEnterEdge adds its
    // offset to these values. Renderers that join the character later are not in the list.
    for (vg::SpriteRenderer* renderer : Object().GetComponentsInChildren<vg::SpriteRenderer>(true))
        _Renderers.push_back({vg::Ref<vg::SpriteRenderer>(renderer), renderer->SortingOrder});
    _MyAnimator.Reset(Object().GetComponentInChildren<vg::Animator>(true));
    if (PathManager* graph = PathManager::Get()) {
        Edge* closest = graph->FindClosestEdge(GetTransform().Position(), true, this);
        EnteredEdge.Reset(closest);
        // The true keeps the world position while the parent changes. _LastEdge stays empty here,
        // so the first walk looks up its closest edge itself.
        if (closest) GetTransform().SetParent(&closest->Object(), true);
    }
}

void PathMover::Update() {
    // A character of the scene walks where its script sends it, never where the player taps.
    if (!DisableInput && !NonPlayableCharacter) GatherInput();
    // Runs after the input, so a walk started by a tap already advances in the same frame.
    UpdateMovement();
}

void PathMover::SetAnimatorBool(const std::string& name, bool value) {
    if (vg::Animator* animator = _MyAnimator.Get()) animator->SetBool(name, value);
}

void PathMover::FireTrigger(const std::string& name) {
    if (vg::Animator* animator = _MyAnimator.Get()) animator->SetTrigger(name);
}

// Dropping the item is what sets this apart from ForceDestNodeIndexNull: no later arrival can use
// it. Neither method raises SendMoveCompleteEv.
void PathMover::ResetMovement() {
    _ItemToUse.Reset();
    DestNodeIndex = -1;
    SetAnimatorBool(MoveBoolName, false);
}

void PathMover::PlaceAt(glm::vec3 position) {
    ResetMovement();
    _CurrentPath.clear();
    _CanInterruptMove = true;
    GetTransform().SetParent(nullptr, true);
    GetTransform().SetPosition(position);
    // The next walk starts from where he stands now, not from the edge he was taken off.
    _LastEdge.Reset();
    if (Edge* standing = ParentToClosestEdge()) EnteredEdge.Reset(standing);
}

void PathMover::ForceDestNodeIndexNull() {
    DestNodeIndex = -1;
    SetAnimatorBool(MoveBoolName, false);
}

void PathMover::StopOnEdge(const std::string& /*edgeName*/) { PlayerGoingToObject = false; }

void PathMover::SetMoveBoolName(const std::string& name) {
    if (name == MoveBoolName) return;
    vg::Animator* animator = _MyAnimator.Get();
    // A character in motion hands the raised flag from the old name to the new one, otherwise the
    // old bool would stay true in the animator. A standing one just remembers the name for its
    // next walk.
    if (animator && animator->GetBool(MoveBoolName)) {
        animator->SetBool(MoveBoolName, false);
        MoveBoolName = name;
        animator->SetBool(MoveBoolName, true);
    } else {
        MoveBoolName = name;
    }
}

std::vector<PathNode> PathMover::ComputePath(glm::vec3 target, bool cutLastNode, Edge* forcedEdge,
                                             bool& wasCut) const {
    wasCut = false;
    if (FreeMovement) return FreeMovementPath(target);
    PathManager* graph = PathManager::Get();
    if (!graph) return {};
    // The edge entered last takes precedence over the closest one, which serves only when nothing
    // is remembered, as after PlaceAt.
    Edge* start = _LastEdge.Get();
    if (!start) start = graph->FindClosestEdge(GetTransform().Position(), true, this);
    return graph->FindPath(start, target, this, cutLastNode, wasCut, forcedEdge);
}

bool PathMover::GoToPosition(glm::vec3 position, vg::SceneObject* itemToUse,
                             DestinationDirection direction,
                             const std::string& triggerNameAfterGoTo, bool interruptable,
                             bool cutLastNode, vg::SceneObject* lookAt, Edge* forcedEdge,
                             bool force) {
    // Only a walk still under way can refuse a new one; once DestNodeIndex is -1 the interrupt
    // flag no longer matters. Nothing has been changed at this point.
    if (!_CanInterruptMove && DestNodeIndex >= 0) return false;
    _Direction = direction;
    _LookAtObject.Reset(lookAt);
    _TriggerNameAfterGoTo.clear();

    bool wasCut = false;
    std::vector<PathNode> path = ComputePath(position, cutLastNode, forcedEdge, wasCut);
    if (path.empty()) {
        _CurrentPath.clear();
        bool result = false;
        // An empty path with wasCut set and an item given means the item is used from where the
        // character stands, and that counts as success. Without an item the result is false.
        if (wasCut && itemToUse) {
            if (auto* usable = itemToUse->GetComponent<ArrivalUse>()) usable->Use();
            result = true;
        }
        // The character stops even when Use() started another walk.
        _ItemToUse.Reset();
        DestNodeIndex = -1;
        SetAnimatorBool(MoveBoolName, false);
        _CanInterruptMove = true;
        return result;
    }

    WalkingLinks& links = WalkingLinks::Of(GetWorld());
    // This check concerns playable characters without force. It comes before the new path is
    // stored, so a refused request leaves _CurrentPath and DestNodeIndex as they were.
    if (WalkingLinks::Ask(links.InventoryWasDragged) &&
        !WalkingLinks::Ask(links.LastClickableIsCombine) && !NonPlayableCharacter && !force)
        return false;

    _CurrentPath = std::move(path);
    GetTransform().SetParent(nullptr, true);
    _ItemToUse.Reset(itemToUse);
    // Must be set before OnEnterEdge, which reads the destination node through this index to tell
    // in which direction the edge is walked.
    DestNodeIndex = 0;
    if (Edge* first = _CurrentPath.front().Edge.Get()) OnEnterEdge(*first);
    if (FreeMovement)
        if (vg::SceneObject* area = GetWorld().Find("FreeMovementCollider"))
            if (auto* controller = area->GetComponent<FreeMovementColliderController>())
                SetMoveBoolName(controller->MoveAnimationBoolName);
    // Raised only now, because both OnEnterEdge and the free movement controller may have changed
    // MoveBoolName.
    SetAnimatorBool(MoveBoolName, true);
    _TriggerNameAfterGoTo = triggerNameAfterGoTo;
    _CanInterruptMove = interruptable;
    return true;
}

// Starts from the closest edge, not from _LastEdge, and adds up the straight pieces between nodes.
// From (0,0) over (3,4) to (3,10) it gives 5 + 6 = 11. Callers that look for the shortest way must
// sort out -1 first, since it is smaller than a real length.
float PathMover::CalcDistance(glm::vec3 position, bool cutLastNode, Edge* forcedEdge) const {
    if (FreeMovement) return 0;
    PathManager* graph = PathManager::Get();
    if (!graph) return -1;
    Edge* start = graph->FindClosestEdge(GetTransform().Position(), true, this);
    bool wasCut = false;
    std::vector<PathNode> path =
        graph->FindPath(start, position, this, cutLastNode, wasCut, forcedEdge);
    if (path.empty()) return -1;
    float length = 0;
    glm::vec3 from = GetTransform().Position();
    for (const PathNode& node : path) {
        length += glm::length(node.Position - from);
        from = node.Position;
    }
    return length;
}

// Makes the edge the current one and applies its settings to the animator, the renderers and the
// scene. The mode triggers compare it with the edge before, so _LastEdge may be replaced only
// after that comparison. Entering with no last edge fires neither trigger.
void PathMover::OnEnterEdge(Edge& edge) {
    if (Edge* last = _LastEdge.Get();
        last && last->AnimationTriggerName != edge.AnimationTriggerName) {
        if (!last->AnimationTriggerName.empty()) FireTrigger(last->AnimationTriggerName + "Off");
        if (!edge.AnimationTriggerName.empty()) FireTrigger(edge.AnimationTriggerName + "On");
    }
    _LastEdge.Reset(&edge);

    vg::World& world = GetWorld();
    if (edge.DisableOnPass) {
        edge.IsActive = false;
        if (edge.BoneStructureException) {
            if (vg::SceneObject* bone = world.Find("AnimatedBone"))
                if (auto* animator = bone->GetComponent<vg::Animator>())
                    animator->SetTrigger("Fall");
            if (vg::SceneObject* goTo = world.Find("GoToOverride")) goTo->SetActive(false);
        }
    }
    // Whichever character steps here, the input is given back to the object named "Player".
    if (edge.EnablesMovementOnStep)
        if (vg::SceneObject* player = world.Find("Player"))
            if (auto* hero = player->GetComponent<PathMover>()) hero->DisableInput = false;
    if (edge.ChangeWalkerSortingOrder)
        for (RendererDescriptor& r : _Renderers)
            if (vg::SpriteRenderer* renderer = r.Renderer.Get())
                renderer->SortingOrder = r.InitialOrder + edge.SortingOrder;
    for (const AnimatorBoolParam& param : edge.AnimatorBoolParams)
        SetAnimatorBool(param.Name, param.Value);

    bool forward = true;  // Point1 -> Point2
    if (DestNodeIndex >= 0 && DestNodeIndex < static_cast<int>(_CurrentPath.size())) {
        const PathNode& dest = _CurrentPath[static_cast<size_t>(DestNodeIndex)];
        // A node at a waypoint decides by identity: heading for Point1 is backward. A node inside
        // the edge has no waypoint, so distances from Point1 decide: a walker 2 away with a
        // destination 5 away goes forward.
        if (Waypoint* end = dest.WayPoint.Get()) {
            forward = end != edge.Point1.Get();
        } else if (edge.Point1) {
            glm::vec3 p1 = edge.Point1->GetTransform().Position();
            forward = glm::length(GetTransform().Position() - p1) < glm::length(dest.Position - p1);
        }
    }
    SetMoveBoolName(forward ? edge.P1toP2WalkAnimationBoolName : edge.P2toP1WalkAnimationBoolName);
    bool front = forward ? edge.P1toP2Front : edge.P2toP1Front;
    Object().BroadcastMessage(front ? "OnTurnFront" : "OnTurnBack", {},
                              vg::MessageOptions::DontRequireReceiver);

    EnteredEdge.Reset(&edge);
    _MovememntSpeedMultiplier = edge.MoveSpeedMultiplier;
}

bool PathMover::EnterDestinationEdge() {
    Edge* edge = _CurrentPath[static_cast<size_t>(DestNodeIndex)].Edge.Get();
    if (!edge) return true;
    // Checked again on entering, because an edge may have closed since the path was computed.
    if (!edge->IsUsable(this)) {
        StopOnTheSpot();
        return false;
    }
    OnEnterEdge(*edge);
    return true;
}

// Ends the walk without the arrival steps: no item is used, no trigger fires and
// SendMoveCompleteEv stays silent.
void PathMover::StopOnTheSpot() {
    _ItemToUse.Reset();
    DestNodeIndex = -1;
    SetAnimatorBool(MoveBoolName, false);
}

void PathMover::UpdateMovement() {
    if (DestNodeIndex < 0 || RootMotion) return;
    // The distance this frame allows. What is left after reaching a node goes on to the next: with
    // 0.3 to spend and a node 0.1 away, 0.2 remains, so the speed does not dip at nodes.
    float budget = MovementSpeed * _MovememntSpeedMultiplier * GetWorld().GetTime().deltaTime;
    vg::Transform& transform = GetTransform();
    while (budget > 0 && DestNodeIndex >= 0) {
        // A copy, because arriving can run Use(), which may start another walk and replace
        // _CurrentPath while this node is still needed below.
        const PathNode heading = _CurrentPath[static_cast<size_t>(DestNodeIndex)];
        glm::vec3 d = Flat(heading.Position - transform.Position());
        float dist = glm::length(d);
        // A node at distance 0 always lands here, which keeps the division by dist below from
        // meeting zero.
        if (budget >= dist) {
            transform.SetPosition(heading.Position);
            ++DestNodeIndex;
            budget -= dist;
            if (DestNodeIndex >= static_cast<int>(_CurrentPath.size()))
                FinishWalk();
            else
                EnterDestinationEdge();
        } else {
            transform.Translate(d / dist * budget);
            budget = 0;
        }
        // After the last node the index is normally -1 and FinishWalk has settled the facing, so
        // the walking direction must not override it. The check on dist protects the
        // normalization.
        if (DestNodeIndex >= 0 && TurnLeftRightEnabled && dist > 0)
            FaceWalkingDirection(d, heading.Edge.Get());
    }
}

void PathMover::FaceWalkingDirection(glm::vec3 d, const Edge* segmentEdge) {
    glm::vec3 n = glm::normalize(d);
    bool right = d.x >= 0;
    // Above 0.7 the segment is steeper than about 45 degrees and its sideways part says little, so
    // the edge may choose the side. A direction of (0.5, 1) has n.y of about 0.89 and qualifies.
    // With both flags set, right wins.
    if (std::abs(n.y) > 0.7f && segmentEdge) {
        right = right && !segmentEdge->ForceLeftOrientation;
        right = right || segmentEdge->ForceRightOrientation;
    }
    if (right == (GetTransform().LocalScale().x >= 0)) return;
    Turn(right);
    // No positive float is below denorm_min, so the frame counts as static only when d.x is
    // exactly 0.
    IsMoving(right, std::abs(d.x) < std::numeric_limits<float>::denorm_min());
}

// Mirrors whatever the scale is now; the argument only picks the message. Callers must first make
// sure that the character faces the other way.
void PathMover::Turn(bool right) {
    glm::vec3 scale = GetTransform().LocalScale();
    scale.x = -scale.x;
    GetTransform().SetLocalScale(scale);
    Object().BroadcastMessage(right ? "OnTurnRight" : "OnTurnLeft", {},
                              vg::MessageOptions::DontRequireReceiver);
}

void PathMover::IsMoving(bool rightDirection, bool staticFrame) {
    if (!IsWaterStage || rightDirection == _LastDirectionWasRight || staticFrame) return;
    _LastDirectionWasRight = rightDirection;
    static const std::string kSwirl = "Swirl [Audio]";
    WalkingLinks& links = WalkingLinks::Of(GetWorld());
    if (links.SoundPlaying && links.SoundPlaying(kSwirl)) return;
    if (links.PlaySound) links.PlaySound(kSwirl);
}

Edge* PathMover::ParentToClosestEdge() {
    PathManager* graph = PathManager::Get();
    Edge* closest = graph ? graph->FindClosestEdge(GetTransform().Position(), true, this) : nullptr;
    if (!closest) return nullptr;
    Object().SendMessage("StopOnEdge", vg::Value(closest->EdgeName),
                         vg::MessageOptions::DontRequireReceiver);
    GetTransform().SetParent(&closest->Object(), true);
    return closest;
}

void PathMover::FinishWalk() {
    // Reset before Use() runs, so the item's reaction finds the mover stopped and free to take a
    // new walk.
    DestNodeIndex = -1;
    _CanInterruptMove = true;
    if (vg::SceneObject* item = _ItemToUse.Get()) {
        auto* clickable = item->GetComponent<TapClickable>();
        if (clickable && clickable->DisablesAfterUse())
            if (auto* area = item->GetComponent<vg::Collider2D>()) area->SetEnabled(false);
        auto* usable = item->GetComponent<ArrivalUse>();
        if (usable && _MovementEnabled && !_Processing) {
            usable->Use();
            // Blocks a further Use() on arrival until the delayed call below clears the flag.
            _Processing = true;
            ComponentExtensions::Invoke(
                *this, [this] { _Processing = false; }, 1.0f);
        }
        _ItemToUse.Reset();
    }
    ParentToClosestEdge();
    SetAnimatorBool(MoveBoolName, false);

    if (TurnLeftRightEnabled) {
        DestinationDirection facing = _Direction;
        // Resolved on arrival, from where both stand now: a target at x 3 turns a character at x 5
        // left, and equal x turns it right. Without a target the facing stays as it is.
        if (facing == DestinationDirection::Ondest) {
            facing = DestinationDirection::Free;
            if (vg::SceneObject* target = _LookAtObject.Get())
                facing = target->GetTransform().Position().x < GetTransform().Position().x
                             ? DestinationDirection::Forceleft
                             : DestinationDirection::Forceright;
        }
        float scaleX = GetTransform().LocalScale().x;
        if (facing == DestinationDirection::Forceright && scaleX <= 0) Turn(true);
        if (facing == DestinationDirection::Forceleft && scaleX >= 0) Turn(false);
    }
    if (!_TriggerNameAfterGoTo.empty()) {
        // Taken out and cleared before firing, so the trigger belongs to this walk alone.
        std::string trigger = std::move(_TriggerNameAfterGoTo);
        _TriggerNameAfterGoTo.clear();
        FireTrigger(trigger);
    }
    // Comes last, so listeners find the character stopped, parented and turned, and no step here
    // can undo a walk they start.
    SendMoveCompleteEv.Invoke(Object());
}

void PathMover::StartRootMotionOnMover() {
    if (RootMotion) return;
    _MovementEnabled = false;
    RootMotion = true;
    _RootMotionSrcPosition = GetTransform().Position();
    if (AnimatedObject) _RootMotionLocalPosition = AnimatedObject->GetTransform().LocalPosition();
    if (vg::Animator* animator = _MyAnimator.Get()) animator->ApplyRootMotion = false;
}

void PathMover::StopRootMotionOnMover() {
    if (!RootMotion) return;
    // Must be true again before the FinishWalk below, which uses the item only while movement is
    // enabled.
    _MovementEnabled = true;
    RootMotion = false;
    if (vg::Animator* animator = _MyAnimator.Get()) animator->ApplyRootMotion = true;
    if (vg::SceneObject* animated = AnimatedObject.Get()) {
        // The mover goes where the animation took the child and the child back to its resting
        // place under the mover, so the character does not jump.
        vg::Transform& transform = GetTransform();
        glm::vec3 reached = animated->GetTransform().Position();
        // The child's resting offset in world space. If the child rests at (0,1) under an unscaled
        // mover and the animation took it to (6,1), the mover goes to (6,0).
        glm::vec3 rest = transform.TransformPoint(_RootMotionLocalPosition) - transform.Position();
        transform.SetPosition(reached - rest);
        animated->GetTransform().SetLocalPosition(_RootMotionLocalPosition);
    }
    if (DestNodeIndex < 0) return;

    const glm::vec3 here = Flat(GetTransform().Position());
    int best = DestNodeIndex;
    float bestDistance = std::numeric_limits<float>::max();
    // Segment k leads to node k. The first one starts where root motion began, the others at the
    // node before. On equal distances the earlier segment stays.
    for (int k = DestNodeIndex; k < static_cast<int>(_CurrentPath.size()); ++k) {
        glm::vec3 from = k == DestNodeIndex ? _RootMotionSrcPosition
                                            : _CurrentPath[static_cast<size_t>(k - 1)].Position;
        glm::vec3 to = _CurrentPath[static_cast<size_t>(k)].Position;
        float distance = DistanceToSegment(Flat(from), Flat(to), here);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = k;
        }
    }
    // The index always moves forward: from 2, a closest segment of 4 gives 4, while a closest
    // segment of 2 gives 3. Running past the end counts as arrival.
    DestNodeIndex = best == DestNodeIndex ? DestNodeIndex + 1 : best;
    if (DestNodeIndex >= static_cast<int>(_CurrentPath.size()))
        FinishWalk();
    else
        EnterDestinationEdge();
}

}  // namespace veldgrim
