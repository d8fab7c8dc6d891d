/*
 * Moves one stone weight between the stock, the hero's hand and the chains in two steps. A request
 * such as PickUpWeightFromStock starts an animation and changes IsPlayerCarriesWeight at once; the
 * attach or detach hook in WalkingLinks later creates or destroys the object in HeldItem. In
 * between, flag and hand disagree, so a change here must choose which of the two it means. Awake
 * installs the hooks, and OnDestroy clears them only while Instance still points to this object.
 */
#include "game/scenes/bridge/most_scene_logic.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/puzzles/weights/weight_stack.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/hero/player_character.hpp"
#include "game/walking/path_mover.hpp"
#include "game/walking/walking_links.hpp"

namespace veldgrim {

namespace {
void RefreshStack() {
    if (WeightStack* stack = WeightStack::Instance.Get()) stack->Refresh();
}
}  // namespace

void MostSceneLogic::Awake() {
    Instance.Reset(this);
    // The flag is static and would otherwise carry over from an earlier scene.
    IsPlayerCarriesWeight = false;
    WalkingLinks& links = WalkingLinks::Of(GetWorld());
    const vg::Ref<MostSceneLogic> self(this);
    // The hooks hold a reference that is tested first, so a call after this object is gone does
    // nothing.
    links.HeldItemAttached = [self] {
        if (self) self->OnHoldItemAnim();
    };
    links.HeldItemDetached = [self] {
        if (self) self->OnPutItemAnim();
    };
}

void MostSceneLogic::Start() {
    // The hero's parts live inside his template, which a scene file cannot name.
    PlayerCharacter* hero = PlayerCharacter::Find(GetWorld());
    if (!hero) return;
    if (!PathMoverObj) PathMoverObj.Reset(hero->PathMover());
    if (!AnimatorObj) AnimatorObj.Reset(hero->Animator());
}

void MostSceneLogic::OnDestroy() {
    // A bridge scene loaded in its place has already taken over both.
    if (Instance.Get() != this) return;
    Instance.Reset();
    IsPlayerCarriesWeight = false;
    WalkingLinks& links = WalkingLinks::Of(GetWorld());
    links.HeldItemAttached = nullptr;
    links.HeldItemDetached = nullptr;
}

// The flag changes even when there is no animator to play the state.
void MostSceneLogic::PlayHero(const char* state, bool carries) {
    if (vg::Animator* animator = AnimatorObj.Get()) animator->Play(state);
    IsPlayerCarriesWeight = carries;
}

void MostSceneLogic::PickUpWeightFromStock() { PlayHero("MD_PickWeight", true); }
void MostSceneLogic::DropWeightToStock() { PlayHero("MD_DropWeight", false); }
void MostSceneLogic::PullDownWeightFromChain() { PlayHero("MD_PullDownWeight", true); }
void MostSceneLogic::HangWeightOnChain() { PlayHero("MD_HangWeight", false); }

void MostSceneLogic::OnHoldItemAnim() {
    // Only a weight the hero has just taken; other things he picks up are his mover's.
    if (!IsPlayerCarriesWeight || HeldItem) return;
    WeightStack* stack = WeightStack::Instance.Get();
    PathMover* mover = PathMoverObj.Get();
    vg::SceneObject* pivot = mover ? mover->HoldItemPivot.Get() : nullptr;
    // If a part is missing no object is made and HeldItem stays empty, though the carry flag
    // remains set.
    if (!stack || !stack->WeightPrefab || !pivot) return;
    vg::SceneObject& item = GetWorld().Instantiate(*stack->WeightPrefab);
    item.SetActive(true);
    HeldItem.Reset(&item);
    glm::vec3 scale(1.0f);
    // The scales multiply up through the parents: a pivot of 0.5 under a hero of -1 gives -0.5,
    // and a local scale of -2 brings the product back to 1.
    for (vg::SceneObject* o = pivot; o; o = o->GetTransform().Parent())
        scale *= o->GetTransform().LocalScale();
    // Read before SetParent, so it is the rotation the weight had outside the hand.
    _InitRotationOfHeldItem = item.GetTransform().Rotation();
    item.GetTransform().SetParent(pivot, false);
    // The same size on screen whichever way the hero faces and however he is scaled.
    item.GetTransform().SetLocalScale(1.0f / scale);
    item.GetTransform().SetPosition(pivot->GetTransform().Position());
    if (auto* renderer = item.GetComponentInChildren<vg::SpriteRenderer>(true))
        renderer->SortingOrder = kHeldSortingOrder;
    // The stock's count fell at the tap; its picture loses the stone only now, as the stone
    // appears in the hand.
    RefreshStack();
}

void MostSceneLogic::OnPutItemAnim() {
    vg::SceneObject* item = HeldItem.Get();
    // A detach frame with no weight in the hand ends here.
    if (!item) return;
    item->GetTransform().SetRotation(_InitRotationOfHeldItem);
    if (auto* renderer = item->GetComponentInChildren<vg::SpriteRenderer>(true))
        renderer->SortingOrder = kPutSortingOrder;
    GetWorld().Destroy(*item);
    // Emptied at once, because OnHoldItemAnim refuses a new weight while this is set.
    HeldItem.Reset();
    RefreshStack();
}

void MostSceneLogic::Update() {
    // Goes by the object and not by the carry flag, so the ladder closes at the attach frame and
    // opens again at the detach frame.
    if (Edge* ladder = LadderToDisable.Get()) ladder->IsActive = !HeldItem;
}

VG_COMPONENT(MostSceneLogic, vg::Component) {
    using C = MostSceneLogic;
    t.Field("PathMoverObj", &C::PathMoverObj);
    t.Field("AnimatorObj", &C::AnimatorObj);
    t.Field("HeldItem", &C::HeldItem);
    t.Field("LadderToDisable", &C::LadderToDisable);
    t.Method("PickUpWeightFromStock", &C::PickUpWeightFromStock);
    t.Method("DropWeightToStock", &C::DropWeightToStock);
    t.Method("PullDownWeightFromChain", &C::PullDownWeightFromChain);
    t.Method("HangWeightOnChain", &C::HangWeightOnChain);
    t.Method("OnHoldItemAnim", &C::OnHoldItemAnim);
    t.Method("OnPutItemAnim", &C::OnPutItemAnim);
}

}  // namespace veldgrim
