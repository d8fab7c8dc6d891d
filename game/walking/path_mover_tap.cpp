// The hero's tap: after a release on the play field, the clickables under the pointer may react;
// otherwise the hero walks to the tapped point, shrugging when he tapped something that is not
// usable yet.
#include <algorithm>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/physics2d/physics_world2d.hpp"
#include "engine/render/camera.hpp"
#include "game/core/helpers/component_extensions.hpp"
#include "game/input/clickable_owner.hpp"
#include "game/input/pointer_2d_game_input.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/hero/idle_anims_script.hpp"
#include "game/walking/path_mover.hpp"
#include "game/walking/walking_links.hpp"

namespace veldgrim {

namespace {
// Delay handed to Invoke before _Bypass is cleared; releases that arrive in between are dropped,
// not queued.
constexpr float kTapCooldown = 0.5f;

// With no pointer input instance this answers false, so GatherInput returns before it changes any
// state.
bool ReleasedOnPlayField() {
    Pointer2DGameInput* input = Pointer2DGameInput::Instance();
    return input && input->GetMouseButtonUp();
}
}  // namespace

void PathMover::GatherInput() {
    vg::World& world = GetWorld();
    WalkingLinks& links = WalkingLinks::Of(world);
    if (DisableInput || _Bypass || !_MovementEnabled || RootMotion) return;
    if (!ReleasedOnPlayField() || WalkingLinks::Ask(links.InventoryDragPending)) return;

    // Set ahead of the early returns below, so even a tap that ends for want of a camera holds off
    // the next one until the callback runs.
    _Bypass = true;
    ComponentExtensions::Invoke(
        *this, [this] { _Bypass = false; }, kTapCooldown);

    auto* idle = Object().GetComponentInChildren<IdleAnimsScript>(true);
    Edge* standing = EnteredEdge.Get();
    // Idle is forced only with DestNodeIndex at -1 on an edge whose walk bool is "Move"; clearing
    // CanInterrupt keeps the next tap from restarting it until something sets the flag again.
    if (DestNodeIndex == -1 && standing && standing->P1toP2WalkAnimationBoolName == "Move" &&
        idle && idle->CanInterrupt) {
        if (vg::Animator* animator = _MyAnimator.Get()) animator->Play("Idle", 0, 0);
        idle->CanInterrupt = false;
    }
    if (idle) idle->MyIdleAnimsAdd();

    vg::Camera* camera = vg::Camera::Main(world);
    if (!camera) return;
    glm::vec3 point = camera->ScreenToWorldPoint({MousePosition(), 0.0f});
    // Keeps the mover's own z; the camera supplies x and y alone.
    glm::vec3 target(point.x, point.y, GetTransform().Position().z);

    bool shrugAllowed = true;
    bool reacted = false;
    bool inactiveHit = false;
    vg::Ref<vg::SceneObject> goToPoint;
    vg::Ref<vg::SceneObject> refused;
    std::vector<vg::SceneObject*> asked;
    // Each distinct owner is asked even after one has reacted, so the outcome is decided from the
    // flags after the loop. Colliders that are not triggers get a null owner and are skipped.
    for (vg::Collider2D* area : vg::PhysicsWorld2D::Of(world).OverlapPointAll(glm::vec2(target))) {
        vg::SceneObject* owner =
            area->IsTrigger ? ClickableOwner<TapClickable>(area->Object()) : nullptr;
        // Two parts of one picture under the finger make one tap.
        if (!owner || std::find(asked.begin(), asked.end(), owner) != asked.end()) continue;
        asked.push_back(owner);
        auto* clickable = owner->GetComponent<TapClickable>();
        if (clickable->RefusalWithoutShrug()) shrugAllowed = false;
        if (clickable->OnClick()) {
            vg::log::Info("CLICKED");
            reacted = true;
            continue;
        }
        // With several refusals the last go-to answer replaces earlier ones, while refused keeps
        // the first owner. This runs before the RefusalIgnored check, so an ignored refusal can
        // still supply the point.
        if (clickable->RefusalWalksToGoTo()) goToPoint.Reset(clickable->GetBestTransform());
        if (clickable->RefusalIgnored()) continue;
        inactiveHit = true;
        if (!refused) refused.Reset(owner);
    }
    if (reacted || DisableInputWithItemUsage) return;
    // One owner with RefusalWithoutShrug settles it for all: two refusals, one of them shrugless,
    // give a plain walk to the tapped point, and goToPoint goes unused.
    if (!inactiveHit || !shrugAllowed) {
        GoToPosition(target);
        return;
    }

    // The one place a refused tap is decided: the hero shrugs (unless he carries something) and a
    // line says why.
    if (refused && links.ExplainRefusal && !WalkingLinks::Ask(links.ChaseRunning))
        links.ExplainRefusal(*refused);
    const std::string trigger = HeldItem ? "" : "WhatToDo";
    if (!goToPoint) {
        GoToPosition(target, nullptr, DestinationDirection::Free, trigger);
        return;
    }
    if (WalkingLinks::Ask(links.ChaseRunning)) return;
    // The go-to walk is handed to the PathMover on "Player", which need not be this one.
    if (vg::SceneObject* player = world.Find("Player"))
        if (auto* hero = player->GetComponent<PathMover>())
            hero->GoToPosition(goToPoint->GetTransform().Position(), nullptr,
                               DestinationDirection::Free, trigger);
}

}  // namespace veldgrim
