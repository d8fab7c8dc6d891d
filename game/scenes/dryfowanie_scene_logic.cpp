/*
 * Runs the raft puzzle on the river: copies of raft parts drift past, and the player grabs them in
 * a fixed order. CreateRaftElement keeps rescheduling itself and takes its next part from the list
 * made by DrawOrder. GrabElement sorts each catch into chest, right piece or wrong piece; a right
 * one advances _CurrentElementIndex and a wrong one can move it back. After the last slot the
 * building spot opens, ConstructRaft swaps the pieces for the finished raft, and Update hands the
 * raft to the hero once he holds the oar. Delayed callbacks hold Refs, since their objects may be
 * gone by then.
 */
#include "game/scenes/dryfowanie_scene_logic.hpp"

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/core/application.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/box_collider2d.hpp"
#include "engine/physics2d/polygon_collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/object_tweens.hpp"
#include "game/core/helpers/component_extensions.hpp"
#include "game/flow/finish_script.hpp"
#include "game/interaction/clickable_item.hpp"
#include "game/interaction/pickups/basic_pickup_item_script.hpp"
#include "game/inventory/inventory.hpp"
#include "game/puzzles/scene_sound.hpp"
#include "game/scenes/raft_element.hpp"
#include "game/scenes/river_props.hpp"
#include "game/walking/free_movement_collider_controller.hpp"
#include "game/walking/path_mover.hpp"
#include "game/walking/walking_links.hpp"

namespace veldgrim {

namespace {
constexpr float kFirstSpawnDelay = 2.0f;
constexpr const char* kFishReady = "FishIsReadyToSwim";
constexpr float kHammeringSeconds = 2.0f;
// White with zero alpha, so a later fade has to change the alpha alone.
constexpr glm::vec4 kInvisible{1.0f, 1.0f, 1.0f, 0.0f};

// Fades from the alpha the sprite has when the tween reads it, not from a fixed start. The lambdas
// capture a Ref because the sprite can be destroyed during the fade; the alive check then reports
// false, and the getter and setter do not touch it.
void FadeSprite(vg::World& world, vg::SpriteRenderer* renderer, float alpha, float duration) {
    if (!renderer) return;
    vg::Ref<vg::SpriteRenderer> target(renderer);
    vg::Tweens::Of(world)
        .To([target] { return target ? target->Color.a : 0.0f; },
            [target](float a) {
                if (target) target->Color.a = a;
            },
            alpha, duration)
        .SetTarget(&renderer->Object())
        .SetAliveCheck([target] { return static_cast<bool>(target); });
}

// The element's picture and its part in the water.
void FadeElement(vg::World& world, RaftElement& element, float alpha, float duration) {
    FadeSprite(world, element.sprite.Get(), alpha, duration);
    FadeSprite(world, element.waterSprite.Get(), alpha, duration);
}

// Ties the object's life to the end of its move. The Ref covers the case that something else
// destroyed it earlier.
void DestroyOnArrival(vg::TweenHandle move, vg::SceneObject& object) {
    vg::Ref<vg::SceneObject> target(&object);
    move.OnComplete([target] {
        if (vg::SceneObject* o = target.Get()) o->GetWorld().Destroy(*o);
    });
}

void SetAnimatorEnabled(RaftElement& element, bool enabled) {
    if (vg::Animator* animator = element.Animator.Get()) animator->SetEnabled(enabled);
}
}  // namespace

void DryfowanieSceneLogic::Awake() {
    Instance.Reset(this);
    _UngrabbedElements = ElementList;
    vg::Ref<DryfowanieSceneLogic> self(this);
    // The link is shared by the world and may outlast this component, so the callback checks the
    // Ref before calling.
    WalkingLinks::Of(GetWorld()).RiverDragCheck = [self] {
        if (self) self->DetectHelbardCollision();
    };
}

void DryfowanieSceneLogic::OnDestroy() {
    // Clears the shared reference only while it still names this object; a newer instance stays
    // registered.
    if (Instance.Get() == this) Instance.Reset();
}

void DryfowanieSceneLogic::Start() {
    _DesirableElemRepeatRatio = 5;
    // ShowNextElement increments first, so starting at -1 makes the first wanted piece entry 0 of
    // the build order.
    _CurrentElementIndex = -1;
    DrawOrder(false);
    Invoke("CreateRaftElement", kFirstSpawnDelay);
    // The slots are hidden before ShowNextElement, which then fades in the outline of the first
    // one alone.
    for (const vg::Ref<RaftElement>& slot : BasicRaftElementList) {
        if (!slot) continue;
        if (vg::SpriteRenderer* r = slot->sprite.Get()) r->Color = kInvisible;
        if (vg::SpriteRenderer* r = slot->waterSprite.Get()) r->Color = kInvisible;
    }
    ShowNextElement();
}

// Fills the order with positions in ElementList. When forced, the wanted slot's Index goes first
// and position 0, the chest, second until it is collected; this relies on Index matching the
// position in ElementList. For six elements, wanted Index 3 and no chest yet, the order starts 3,
// 0 and gets four random positions after them.
void DryfowanieSceneLogic::DrawOrder(bool forceDesirableElement) {
    _FloatingElementsOrder.clear();
    _CurrentFloatingElemIndex = 0;
    if (forceDesirableElement) {
        if (const RaftElement* wanted = _CurrentRaftElement.Get())
            _FloatingElementsOrder.push_back(wanted->Index);
        if (!_IsChestCollected) _FloatingElementsOrder.push_back(0);
    }
    const int count = static_cast<int>(ElementList.size());
    const size_t length = std::min(_UngrabbedElements.size(), ElementList.size());
    vg::Application& app = GetWorld().App();
    // Draws again on a repeat. The loop ends because the length never exceeds the number of
    // positions to draw from.
    while (_FloatingElementsOrder.size() < length) {
        const int drawn = app.RandomRange(0, count);
        if (std::find(_FloatingElementsOrder.begin(), _FloatingElementsOrder.end(), drawn) ==
            _FloatingElementsOrder.end())
            _FloatingElementsOrder.push_back(drawn);
    }
}

// Launches one part and schedules the next launch. A part crosses 24 units, from x = -12 to 12, in
// 8 to 11 seconds, while the next follows after 3 to 5, so several are on the water together.
void DryfowanieSceneLogic::CreateRaftElement() {
    if (_CurrentFloatingElemIndex >= static_cast<int>(_FloatingElementsOrder.size()))
        DrawOrder(true);
    // An order that is still empty after the redraw ends the chain, as the Invoke at the bottom is
    // not reached.
    if (_FloatingElementsOrder.empty()) return;
    vg::World& world = GetWorld();
    vg::Application& app = world.App();
    const int position = _FloatingElementsOrder[_CurrentFloatingElemIndex];
    const float driftTime = app.RandomRange(8.0f, 11.0f);
    const float y = app.RandomRange(-1.75f, -1.5f);
    const float nextDelay = app.RandomRange(3.0f, 5.0f);

    RaftElement* original =
        position < static_cast<int>(ElementList.size()) ? ElementList[position].Get() : nullptr;
    // The list entry serves as a template and is left untouched; an empty entry launches nothing
    // but still uses up its turn.
    if (original) {
        vg::SceneObject& copy = world.Instantiate(original->Object());
        copy.GetTransform().SetPosition({-12.0f, y, 0.0f});
        copy.GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        copy.SetActive(true);
        DestroyOnArrival(
            vg::Tweens::Move(copy, {12.0f, y, 0.0f}, driftTime).SetEase(vg::Ease::Linear), copy);
        // After the chest has been collected its copies still drift by, but invisible and without
        // a collider, so the turn passes as a gap in the stream and a second chest cannot be
        // caught.
        if (auto* element = copy.GetComponent<RaftElement>();
            element && element->IsChest && _IsChestCollected) {
            SetAnimatorEnabled(*element, false);
            FadeElement(world, *element, 0.0f, 0.01f);
            if (vg::BoxCollider2D* collider = element->Collider2d.Get())
                collider->SetEnabled(false);
        }
    }
    ++_CurrentFloatingElemIndex;
    // A redraw after five launches brings the wanted piece back to the front, so the sixth part is
    // the one the player needs. Lists shorter than five are redrawn by the check at the top
    // instead.
    if (_CurrentFloatingElemIndex >= _DesirableElemRepeatRatio) DrawOrder(true);
    // The stream runs on until both goals are met: the slots are filled and the chest is
    // collected.
    if (!(IsRaftReadyForConstruct && _IsChestCollected)) Invoke("CreateRaftElement", nextDelay);
}

// The first slot with this Index wins; null when there is none, as for the -1 that WantedIndex can
// return.
RaftElement* DryfowanieSceneLogic::SlotFor(int index) const {
    for (const vg::Ref<RaftElement>& slot : BasicRaftElementList)
        if (slot && slot->Index == index) return slot.Get();
    return nullptr;
}

// Translates progress into a piece's Index through the build order. Before the first slot and
// after the last one the result is -1, meaning that no piece is expected.
int DryfowanieSceneLogic::WantedIndex() const {
    const bool inOrder = _CurrentElementIndex >= 0 && _CurrentElementIndex < kPieces;
    return inOrder ? _BaseRaftCorrectOrder[_CurrentElementIndex] : -1;
}

// Makes a slot the current target. The colour is set to white but keeps its alpha, so the fade
// starts from what is on screen and does not jump; the outline stops at 0.4, and its part in the
// water at 0.5.
void DryfowanieSceneLogic::ShowOutline(RaftElement& slot) {
    vg::World& world = GetWorld();
    if (vg::SpriteRenderer* r = slot.sprite.Get())
        r->Color = glm::vec4(1.0f, 1.0f, 1.0f, r->Color.a);
    FadeSprite(world, slot.sprite.Get(), 0.4f, 1.0f);
    FadeSprite(world, slot.waterSprite.Get(), 0.5f, 1.0f);
    _CurrentRaftElement.Reset(&slot);
}

// Advances by one slot. Past the last one there is no outline to show; the collider of the
// building spot is enabled instead, which lets the hero start building.
void DryfowanieSceneLogic::ShowNextElement() {
    ++_CurrentElementIndex;
    if (_CurrentElementIndex >= kPieces) {
        IsRaftReadyForConstruct = true;
        if (vg::SceneObject* spot = GetWorld().Find(kBuildingSpot))
            if (auto* collider = spot->GetComponent<vg::BoxCollider2D>())
                collider->SetEnabled(true);
        return;
    }
    if (RaftElement* slot = SlotFor(WantedIndex())) ShowOutline(*slot);
}

void DryfowanieSceneLogic::GrabElement(RaftElement& element) {
    // A repeated grab of the part that was grabbed last is ignored, so its flight is not
    // restarted.
    if (_LastElement.Get() == &element) return;
    _LastElement.Reset(&element);
    if (vg::BoxCollider2D* collider = element.Collider2d.Get()) collider->SetEnabled(false);
    vg::SceneObject& object = element.Object();
    vg::Ref<RaftElement> hooked(&element);

    if (element.IsChest) {
        // The drift must be stopped first: its completion destroys the object, and it would pull
        // against the new move.
        vg::Tweens::Kill(object);
        if (vg::SceneObject* place = ChestPlaceholder.Get()) {
            vg::Ref<DryfowanieSceneLogic> self(this);
            vg::Tweens::Move(object, place->GetTransform().Position(), 1.5f)
                .OnComplete([self, hooked] {
                    if (self && hooked) self->TurnChestIntoPickup(*hooked);
                });
        } else {
            TurnChestIntoPickup(element);
        }
        // The collider was switched off above; the chest needs it again because it is about to
        // become a pickup that can be clicked.
        if (vg::BoxCollider2D* collider = element.Collider2d.Get()) collider->SetEnabled(true);
        // Set at the grab and not on arrival, so chests launched during the flight are already
        // hidden.
        _IsChestCollected = true;
        return;
    }

    vg::Ref<DryfowanieSceneLogic> self(this);
    RaftElement* slot = _CurrentRaftElement.Get();
    // A part also counts as wrong when no slot is current, since there is nowhere to put it.
    if (element.Index != WantedIndex() || !slot) {
        vg::Tweens::Kill(object);
        // Without a placeholder the target is the part's own position, so the tween becomes a
        // one-second wait before the penalty.
        const glm::vec3 to = WrongElementPlaceholder
                                 ? WrongElementPlaceholder->GetTransform().Position()
                                 : object.GetTransform().Position();
        vg::Tweens::Move(object, to, 1.0f).SetEase(vg::Ease::InSine).OnComplete([self, hooked] {
            if (self && hooked) self->OnGrabWrongElem(*hooked);
        });
        return;
    }
    vg::Tweens::Kill(object);
    // The slot is fixed at the grab. _CurrentRaftElement may change during the 1.5 seconds of
    // flight, and the piece must still land where it was sent.
    vg::Ref<RaftElement> target(slot);
    vg::Tweens::Move(object, slot->GetTransform().Position(), 1.5f)
        .OnComplete([self, hooked, target] {
            if (self && hooked && target) self->OnGrabCorrectElem(*hooked, *target);
        });
}

// Replaces the RaftElement component with a pickup on the same object, so the picture stays while
// its behaviour changes. The object is fetched before the component is destroyed, because it is
// reached through that component. Clearing SkipGoTo restores the walk to the chest, and the pickup
// then yields the hammer.
void DryfowanieSceneLogic::TurnChestIntoPickup(RaftElement& chest) {
    vg::SceneObject& object = chest.Object();
    if (auto* clickable = object.GetComponent<ClickableItem>()) clickable->SkipGoTo = false;
    GetWorld().Destroy(chest);
    if (auto* pickup = object.AddComponent<BasicPickupItemScript>()) {
        pickup->justanim = true;
        pickup->TakesFewItems = true;
        pickup->oneuse = true;
        pickup->ItemsToGet = {"Hammer"};
        pickup->animtype = "PickLow";
        pickup->SoundToPlay = "ItemGrabSound";
        pickup->PlaysSound = true;
    }
}

// Swaps the outline for the real piece and moves on to the next slot. The piece is recorded before
// ShowNextElement, so the raft's list is complete when the last slot is passed.
void DryfowanieSceneLogic::OnGrabCorrectElem(RaftElement& element, RaftElement& slot) {
    vg::World& world = GetWorld();
    FadeElement(world, slot, 0.0f, 0.5f);
    FadeElement(world, element, 1.0f, 0.5f);
    _BaseRaftAddedElement.emplace_back(&element);
    ShowNextElement();
    vg::Animator* slotAnimator = slot.Animator.Get();
    // The piece hangs under the slot's animator object if there is one, otherwise under the slot
    // itself. The local position and rotation are set after this, since they are relative to the
    // new parent.
    element.GetTransform().SetParent(slotAnimator ? &slotAnimator->Object() : &slot.Object());
    if (slotAnimator) slotAnimator->SetEnabled(false);
    SetAnimatorEnabled(element, true);
    element.GetTransform().SetLocalPosition({0.0f, -0.2f, 0.0f});
    element.GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// The penalty for a wrong part: it drifts off to the right and is destroyed there, the raft
// shakes, and the piece added last is lost.
void DryfowanieSceneLogic::OnGrabWrongElem(RaftElement& element) {
    vg::Application& app = GetWorld().App();
    const glm::vec3 away(app.RandomRange(12.0f, 13.0f), app.RandomRange(-3.5f, -2.5f), 0.0f);
    vg::SceneObject& object = element.Object();
    DestroyOnArrival(vg::Tweens::Move(object, away, 8.0f).SetEase(vg::Ease::Linear), object);
    CrashRaft();
    TakeLastPieceOff();
}

// Shakes position and rotation together for 0.75 seconds. This is for show only; the lost piece is
// handled by TakeLastPieceOff.
void DryfowanieSceneLogic::CrashRaft() {
    vg::SceneObject* raft = RaftGO.Get();
    if (!raft) return;
    const vg::ShakeOptions options{10, 90.0f, true, false};
    vg::Tweens::ShakePosition(*raft, 0.75f, glm::vec3(0.085f), options);
    vg::Tweens::ShakeRotation(*raft, 0.75f, glm::vec3(0.085f), options);
}

// Takes progress back by one slot. With pieces on slots 0 and 1 and slot 2 outlined, the outline
// of slot 2 fades, the index drops from 2 to 1, slot 1 is outlined again and its piece floats
// away. On an empty raft nothing is lost and the current outline stays.
void DryfowanieSceneLogic::TakeLastPieceOff() {
    // Destroyed pieces are dropped first, so that back() below refers to a live one.
    std::erase_if(_BaseRaftAddedElement, [](const vg::Ref<RaftElement>& e) { return !e; });
    if (_BaseRaftAddedElement.empty()) return;
    vg::World& world = GetWorld();
    // The old outline is faded before ShowOutline replaces _CurrentRaftElement; afterwards its
    // slot would no longer be at hand.
    if (RaftElement* current = _CurrentRaftElement.Get()) FadeElement(world, *current, 0.0f, 0.5f);
    if (_CurrentElementIndex <= 0) return;
    --_CurrentElementIndex;
    if (RaftElement* slot = SlotFor(WantedIndex())) ShowOutline(*slot);

    RaftElement& last = *_BaseRaftAddedElement.back();
    _BaseRaftAddedElement.pop_back();
    vg::SceneObject& object = last.Object();
    // Detached from the raft before the move, so the piece drifts on its own and no longer follows
    // its former parent.
    object.GetTransform().SetParent(nullptr);
    SetAnimatorEnabled(last, true);
    const float y = world.App().RandomRange(-1.0f, 1.0f);
    vg::Ref<RaftElement> piece(&last);
    auto move = vg::Tweens::Move(object, {12.0f, y, 0.0f}, 10.0f).SetEase(vg::Ease::Linear);
    move.OnStart([piece] {
        if (piece) FadeElement(piece->GetWorld(), *piece, 1.0f, 0.25f);
    });
    DestroyOnArrival(move, object);
}

// Hides the collected pieces and brings the slots' own sprites to full alpha in their place,
// within 0.01 seconds. The flag set at the end is what Update waits for before it lets the hero
// take the raft.
void DryfowanieSceneLogic::ConstructRaft() {
    vg::World& world = GetWorld();
    for (const vg::Ref<RaftElement>& piece : _BaseRaftAddedElement) {
        if (!piece) continue;
        SetAnimatorEnabled(*piece, false);
        FadeElement(world, *piece, 0.0f, 0.01f);
    }
    for (const vg::Ref<RaftElement>& slot : BasicRaftElementList)
        if (slot) FadeElement(world, *slot, 1.0f, 0.01f);
    _IsRaftConstructed = true;
}

// Pieces in the order they were added, leaving out those destroyed since.
std::vector<RaftElement*> DryfowanieSceneLogic::PiecesOnRaft() const {
    std::vector<RaftElement*> pieces;
    for (const vg::Ref<RaftElement>& piece : _BaseRaftAddedElement)
        if (piece) pieces.push_back(piece.Get());
    return pieces;
}

// Without an inventory the oar counts as not held.
bool DryfowanieSceneLogic::HoldsOar() const {
    const Inventory* inventory = Inventory::Get();
    return inventory && inventory->InInventory("Oar");
}

// The building spot closes its area when the hero starts hammering; his blow starts the spot's
// building animation, which calls ConstructRaft (RaftHelper). A hero without a hammering
// animation builds when the hammering would be done.
void DryfowanieSceneLogic::BuildWithoutAnimation() {
    vg::SceneObject* spot = GetWorld().Find(kBuildingSpot);
    const auto* area = spot ? spot->GetComponent<vg::BoxCollider2D>() : nullptr;
    const bool open = area && area->Enabled();
    // Looks for the frame in which the area goes from open to closed by comparing with the state
    // stored last frame. True then false schedules the build once; on the next frame the stored
    // value is false as well, so it is not scheduled again.
    if (_BuildingSpotOpen && !open && IsRaftReadyForConstruct && !_IsRaftConstructed &&
        !HeroAnimates(GetWorld(), "UseHammer"))
        Invoke("ConstructRaft", kHammeringSeconds);
    _BuildingSpotOpen = open;
}

void DryfowanieSceneLogic::Update() {
    BuildWithoutAnimation();
    // Runs once, guarded by _HasOar, as soon as the raft is built and the oar is in the inventory,
    // whichever comes last. The hero switches to free movement inside the polygon area, and the
    // raft is attached to him so that it moves along.
    if (!_HasOar && HoldsOar() && _IsRaftConstructed) {
        if (FreeMovementColliderController* area = FreeMovementCollider.Get())
            if (vg::PolygonCollider2D* collider = area->Collider.Get()) collider->SetEnabled(true);
        if (PathMover* mover = PMover.Get()) {
            mover->FreeMovement = true;
            mover->TurnLeftRightEnabled = false;
        }
        SetParentRaftToPlayer(true);
        _HasOar = true;
    }
    // Evaluated on each frame, so the knife stops being active if the oar leaves the inventory.
    if (ClickableItem* knife = Knife.Get()) knife->IsActive = HoldsOar() && _IsRaftConstructed;
}

// Opens the halberd's collider for a quarter of a second per check; outside that window it does
// not take part in collisions.
void DryfowanieSceneLogic::DetectHelbardCollision() {
    if (vg::BoxCollider2D* collider = HalberdCollider.Get()) collider->SetEnabled(true);
    Invoke("DeactiveHelbardCollider", 0.25f);
}

void DryfowanieSceneLogic::DeactiveHelbardCollider() {
    if (vg::BoxCollider2D* collider = HalberdCollider.Get()) collider->SetEnabled(false);
}

void DryfowanieSceneLogic::AddItem() {
    if (Inventory* inventory = Inventory::Get()) inventory->AddItem("Halberd");
}

void DryfowanieSceneLogic::ForceFinish() {
    // The qualified name is needed because the member FinishScript hides the class of the same
    // name here.
    if (veldgrim::FinishScript* finish = FinishScript.Get()) finish->Finished = true;
}

// The finish flag and the rope sound come at once, the animations three seconds later. The Ref is
// checked then because the scene may have been left in the meantime.
void DryfowanieSceneLogic::InvokeSetTriggers() {
    ForceFinish();
    vg::Ref<DryfowanieSceneLogic> self(this);
    ComponentExtensions::Invoke(
        *this,
        [self] {
            if (!self) return;
            for (const vg::Ref<vg::Animator>& animator :
                 {self->ScaryFishAnimator, self->NetAnimator, self->BarrelAnimator})
                if (animator) animator->SetTrigger(kFishReady);
            // Without the fish's swim animation nobody calls its end: swim away at once.
            const vg::Animator* fish = self->ScaryFishAnimator.Get();
            if (!fish || !fish->HasParameter(kFishReady)) self->SwimAway();
        },
        3.0f);
    PlaySceneSound(GetWorld(), "CutRopeSound");
}

// Sends fish and raft off to the right over eight seconds while the raft tilts. The fish's
// animator is switched off first, so that the tween alone drives its position.
void DryfowanieSceneLogic::SwimAway() {
    if (vg::Animator* fish = ScaryFishAnimator.Get()) {
        fish->SetEnabled(false);
        vg::Tweens::MoveX(fish->Object(), 13.0f, 8.0f);
    }
    if (vg::SceneObject* raft = RaftToRotate.Get()) {
        vg::Tweens::MoveX(*raft, 16.0f, 8.0f);
        vg::Tweens::LocalRotate(*raft, {0.0f, 0.0f, 6.0f}, 0.5f);
    }
}

// Hangs the raft under the hero, or back under its animator's object when value is false. If the
// chosen parent is missing, the raft ends up without one.
void DryfowanieSceneLogic::SetParentRaftToPlayer(bool value) {
    vg::SceneObject* raft = RaftContainer.Get();
    if (!raft) return;
    vg::SceneObject* parent =
        value ? Player.Get() : (RaftAnimator ? &RaftAnimator->Object() : nullptr);
    raft->GetTransform().SetParent(parent);
}

struct DryfowanieSceneLogicDescription {
    static void Describe(vg::TypeBuilder<DryfowanieSceneLogic>& t) {
        using D = DryfowanieSceneLogic;
        t.Field("ScaryFishAnimator", &D::ScaryFishAnimator);
        t.Field("NetAnimator", &D::NetAnimator);
        t.Field("BarrelAnimator", &D::BarrelAnimator);
        t.Field("RaftToRotate", &D::RaftToRotate);
        t.Field("FinishScript", &D::FinishScript);
        t.Field("Knife", &D::Knife);
        t.Field("PMover", &D::PMover);
        t.Field("ElementList", &D::ElementList);
        t.Field("BasicRaftElementList", &D::BasicRaftElementList);
        t.Field("HalberdCollider", &D::HalberdCollider);
        t.Field("RaftAnimator", &D::RaftAnimator);
        t.Field("ChestPlaceholder", &D::ChestPlaceholder);
        t.Field("WrongElementPlaceholder", &D::WrongElementPlaceholder);
        t.Field("ChlopekAnimator", &D::ChlopekAnimator);
        t.Field("RaftGO", &D::RaftGO);
        t.Field("RaftContainer", &D::RaftContainer);
        t.Field("Player", &D::Player);
        t.Field("FreeMovementCollider", &D::FreeMovementCollider);
        t.Field("IsRaftReadyForConstruct", &D::IsRaftReadyForConstruct);
        t.Field("_FloatingElementsOrder", &D::_FloatingElementsOrder);
        t.Field("_CurrentFloatingElemIndex", &D::_CurrentFloatingElemIndex);
        t.Field("_CurrentElementIndex", &D::_CurrentElementIndex);
        t.Field("_IsRaftConstructed", &D::_IsRaftConstructed);
        t.Field("_HasOar", &D::_HasOar);
        t.Field("_IsChestCollected", &D::_IsChestCollected);
        t.Field("_DesirableElemRepeatRatio", &D::_DesirableElemRepeatRatio);
        // Invoke refers to CreateRaftElement, DeactiveHelbardCollider and ConstructRaft by these
        // strings, so a renamed entry has to be changed in both places.
        t.Method("CreateRaftElement", &D::CreateRaftElement);
        t.Method("DetectHelbardCollision", &D::DetectHelbardCollision);
        t.Method("DeactiveHelbardCollider", &D::DeactiveHelbardCollider);
        t.Method("ConstructRaft", &D::ConstructRaft);
        t.Method("AddItem", &D::AddItem);
        t.Method("ForceFinish", &D::ForceFinish);
        t.Method("InvokeSetTriggers", &D::InvokeSetTriggers);
        t.Method("SwimAway", &D::SwimAway);
        t.Method("SetParentRaftToPlayer", &D::SetParentRaftToPlayer);
    }
};
VG_COMPONENT(DryfowanieSceneLogic, vg::Component) { DryfowanieSceneLogicDescription::Describe(t); }

}  // namespace veldgrim
