/*
 * Runs a guard as a state machine that Update steps once per frame, using timers and plane
 * distances to decide when one state gives way to the next. GoToBell, GoToChest and the trigger
 * callbacks push him into a state from outside. His own walks go through Walk, which holds a
 * request back while a root-motion animation plays. Start has to run first, because the walk home
 * and the speed changes are measured from the position and speeds it records. The hero's input is
 * taken on a catch and handed back in Update once he nears the retreat point.
 */
#include "game/scenes/characters/guard_script.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/core/helpers/game_log.hpp"
#include "game/interaction/clickable_item.hpp"
#include "game/interaction/inventory_access.hpp"
#include "game/inventory/inventory.hpp"
#include "game/scenes/characters/character_walk.hpp"
#include "game/scenes/characters/hero_recognition.hpp"
#include "game/scenes/characters/stealing_area_script.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/graph/waypoint.hpp"
#include "game/walking/hero/player_character.hpp"

namespace veldgrim {

namespace {
constexpr const char* kAnimSpeed = "AnimSpeed";
constexpr const char* kWalkState = "Walk";
// Multiplies the speeds recorded in Start, not the current ones, so repeated sightings do not add
// up: a recorded 2 becomes 6 and stays 6.
constexpr float kCatchSpeedFactor = 3;
// Where the guard stops beside a hero who has no approach point of his own.
constexpr float kBesideHero = 0.9f;
}  // namespace

glm::vec3 GuardScript::Position() const { return GetTransform().Position(); }

// Wherever the guard stands when this runs becomes his post, so he must already be in place. The
// tinder's go-to marker is looked up once here and stays empty if no tinder is set.
void GuardScript::Start() {
    if (vg::Animator* animator = MyAnimator.Get())
        if (animator->HasParameter(kAnimSpeed)) _AnimSpeed = animator->GetFloat(kAnimSpeed);
    _MyPathMover.Reset(GetComponent<PathMover>());
    _DefaultPosition = Position();
    if (PathMover* mover = _MyPathMover.Get()) _DefaultSpeed = mover->MovementSpeed;
    if (PlayerCharacter* hero = PlayerCharacter::Find(GetWorld()))
        _PlayerMover.Reset(hero->PathMover());
    if (vg::SceneObject* item = tinder.Get())
        _TinderGoto.Reset(ClickableItem::FindDeepChild(*item, ClickableItem::kGoToMarker));
}

// The state's number indexes the name list, so VG_ENUM_NAMES must keep the order of the enum:
// GoingBack is 3 and takes the fourth name.
void GuardScript::SetState(States state, bool print) {
    CurrentState = state;
    if (print)
        Log::Print("CurrentState=" + vg::EnumNames<States>::Names()[static_cast<size_t>(state)],
                   &Object());
}

// During root motion the request is only stored, and a newer one replaces it: ask for the bell and
// then the post, and only the post is walked to. Update starts the stored walk when the root
// motion ends.
void GuardScript::Walk(glm::vec3 destination, Facing facing) {
    PathMover* mover = _MyPathMover.Get();
    if (!mover) return;
    if (mover->RootMotion) {
        _ScheduledMove = true;
        _ScheduledMoveDest = destination;
        _ScheduledMoveDir = facing;
        return;
    }
    WalkTo(*mover, destination, facing);
}

void GuardScript::GoBack() { Walk(_DefaultPosition, Facing::Forceleft); }

// Walk and animation speeds take the same factor so that the steps keep matching the ground
// covered. The factor 3 set on seeing the hero lasts until GoToBell sets 1 again.
void GuardScript::SetGuardSpeed(float factor) {
    if (PathMover* mover = _MyPathMover.Get()) mover->MovementSpeed = _DefaultSpeed * factor;
    if (vg::Animator* animator = MyAnimator.Get())
        animator->SetFloat(kAnimSpeed, _AnimSpeed * factor);
}

void GuardScript::GoToBell(vg::SceneObject* bell) {
    _Bell.Reset(bell);
    if (Edge* edge = GuardedEdge.Get()) edge->ChangeActivation(true);
    SetGuardSpeed(1);
    if (bell) Walk(bell->GetTransform().Position(), Facing::Free);
    SetState(States::Distracted);
}

// The argument is ignored: he walks to his post, and the state change is not logged.
void GuardScript::GoToChest(vg::SceneObject* /*bell*/) {
    GoBack();
    SetState(States::GoingBack, false);
}

// Negating x mirrors him, so the next call turns him back: 1 becomes -1, then 1 again.
void GuardScript::SpinMe() {
    glm::vec3 scale = GetTransform().LocalScale();
    GetTransform().SetLocalScale({-scale.x, 1, 1});
}

// The inventory lost the tinder earlier, in ApproachingPlayer; this makes the scene object appear
// again.
void GuardScript::PutBack() {
    if (vg::SceneObject* item = tinder.Get()) item->SetActive(true);
}

// The flag records that the guard holds the input; Update gives it back only while the flag is
// set.
void GuardScript::DisableHeroInput() {
    if (PathMover* hero = _PlayerMover.Get()) {
        hero->DisableInput = true;
        _HeldHeroInput = true;
    }
}

// Calls WalkTo directly because the scheduling fields used by Walk belong to the guard's own
// moves.
void GuardScript::SendHeroToRetreat() {
    PathMover* hero = _PlayerMover.Get();
    Waypoint* retreat = PlayerRetreat.Get();
    if (hero && retreat) WalkTo(*hero, retreat->GetTransform().Position(), Facing::Free);
}

void GuardScript::StayOnGuardedEdge() {
    if (Edge* edge = GuardedEdge.Get()) GetTransform().SetParent(&edge->Object(), true);
}

// Without a hero the guard's own position is returned, so the approach counts as finished on the
// next step.
glm::vec3 GuardScript::HeroGoTo() const {
    PathMover* hero = _PlayerMover.Get();
    if (!hero) return Position();
    if (vg::SceneObject* point = ClickableItem::FindDeepChild(hero->Object(), "GoTo"))
        return point->GetTransform().Position();
    // No approach point on the hero: stop beside him on the guard's side.
    const glm::vec3 at = hero->GetTransform().Position();
    // With the hero at x = 5, a guard at 2 stops at 4.1 and a guard at 8 stops at 5.9. Equal x
    // counts as the right side.
    return at + glm::vec3(Position().x < at.x ? -kBesideHero : kBesideHero, 0, 0);
}

void GuardScript::Update() {
    PathMover* mover = _MyPathMover.Get();
    if (!mover) return;
    const float dt = GetWorld().GetTime().deltaTime;

    // Remembering the last name restarts the walk animation only when the name changes; without
    // it, Play would rewind to the first frame on every update.
    if (!mover->Stopped() && mover->EnteredEdge && mover->MoveBoolName != _CurrentEdgeAnimState) {
        _CurrentEdgeAnimState = mover->MoveBoolName;
        if (_CurrentEdgeAnimState == "Move")
            if (vg::Animator* animator = MyAnimator.Get()) animator->Play(kWalkState, 0, 0);
    }
    // Comes before StepState so that a walk ordered by the state in this frame follows the stored
    // one and is not overridden by its older destination.
    if (_ScheduledMove && !mover->RootMotion) {
        _ScheduledMove = false;
        WalkTo(*mover, _ScheduledMoveDest, _ScheduledMoveDir);
    }
    if (vg::SceneObject* bell = _Bell.Get())
        DudeBellDistance = PlaneDistance(Position(), bell->GetTransform().Position());

    StepState(dt);

    PathMover* hero = _PlayerMover.Get();
    Waypoint* retreat = PlayerRetreat.Get();
    // Input that other code switched off is left alone unless the guard also holds it. The
    // comparison is strict: at 1.4 from the retreat the hero is released, at exactly 1.5 not yet.
    if (_HeldHeroInput && hero && hero->DisableInput && retreat &&
        PlaneDistance(hero->GetTransform().Position(), retreat->GetTransform().Position()) <
            kRetreatReach) {
        hero->DisableInput = false;
        _HeldHeroInput = false;
    }
}

// Handles one state per call; a state set here gets its first step on the next frame.
void GuardScript::StepState(float dt) {
    switch (CurrentState) {
        case States::GoingBack:
            if (PlaneDistance(Position(), _DefaultPosition) < kPostReach)
                SetState(States::Guarding);
            break;
        case States::Distracted:
            if (vg::SceneObject* bell = _Bell.Get();
                bell && PlaneDistance(Position(), bell->GetTransform().Position()) < kBellReach) {
                SetState(States::CheckingBell);
                _CheckBellTimer = 0;
                if (vg::Animator* animator = MyAnimator.Get()) animator->SetTrigger("CheckBell");
            }
            break;
        case States::CheckingBell:
            _CheckBellTimer += dt;
            // With the default 5 seconds and frames of 0.5, the tenth frame sends him back.
            if (_CheckBellTimer >= CheckBellTime) {
                _CheckBellTimer = 0;
                GoBack();
                SetState(States::GoingBack);
            }
            break;
        case States::SurprisedByPlayer:
            // Repeated each frame so that input switched on elsewhere during the surprise goes off
            // again.
            if (PathMover* hero = _PlayerMover.Get()) hero->DisableInput = true;
            _SurpriseTimer += dt;
            if (_SurpriseTimer >= SurpriseTime) {
                _SurpriseTimer = 0;
                // The target is fixed once, when the surprise ends. ApproachingPlayer measures
                // against this same point even if the hero has moved since.
                _PlayersGoto = HeroGoTo();
                const PathMover* hero = _PlayerMover.Get();
                const bool heroLeft = hero && hero->GetTransform().Position().x < Position().x;
                Walk(_PlayersGoto, heroLeft ? Facing::Forceleft : Facing::Forceright);
                SetState(States::ApproachingPlayer);
            }
            break;
        case States::ApproachingPlayer:
            if (PlaneDistance(Position(), _PlayersGoto) < kTargetReach) {
                DisableHeroInput();
                if (Edge* edge = GuardedEdge.Get()) edge->ChangeActivation(true);
                // Tinder decides the branch: a hero carrying it loses it now and waits out
                // DealingPlayerTime, while one without it is sent off at once.
                if (InventoryAccess::HasItem(GetWorld(), kTinder)) {
                    SetState(States::DealingPlayer);
                    _DealingPlayerTimer = 0;
                    if (vg::Animator* animator = MyAnimator.Get()) animator->SetTrigger("TakeItem");
                    InventoryAccess::RemoveItem(GetWorld(), kTinder);
                } else {
                    SendHeroToRetreat();
                    GoBack();
                    SetState(States::GoingBack);
                }
                StayOnGuardedEdge();
            }
            break;
        case States::DealingPlayer:
            _DealingPlayerTimer += dt;
            if (_DealingPlayerTimer >= DealingPlayerTime) {
                _DealingPlayerTimer = 0;
                SendHeroToRetreat();
                if (vg::SceneObject* point = _TinderGoto.Get())
                    Walk(point->GetTransform().Position(), Facing::Free);
                SetState(States::ReturningItem);
            }
            break;
        case States::ReturningItem: {
            vg::SceneObject* point = _TinderGoto.Get();
            // A missing marker counts as reached, so the guard does not stay in this state for
            // good.
            if (!point ||
                PlaneDistance(Position(), point->GetTransform().Position()) < kTargetReach) {
                if (vg::Animator* animator = MyAnimator.Get()) animator->SetTrigger("PutItem");
                GoBack();
                SetState(States::GoingBack);
            }
            break;
        }
        case States::Guarding:
            break;
    }
}

// Does nothing unless the stealing area reports the hero. Clearing ChlopekIsHere at the end uses
// up that report, so the stay callbacks that follow do not keep resetting the surprise timer. The
// firstEntry argument affects only the log.
void GuardScript::CatchHero(bool firstEntry) {
    StealingAreaScript* area = TheStealingArea.Get();
    PathMover* hero = _PlayerMover.Get();
    if (!area || !area->ChlopekIsHere || !hero) return;
    if (firstEntry) Log::Print("Found Chlopek", &Object());
    DisableHeroInput();
    // Turns the hero towards the guard: a hero on the left faces right. A root-motion animation is
    // not interrupted by the turn.
    if (!hero->RootMotion) {
        const bool heroLeft = hero->GetTransform().Position().x < Position().x;
        Face(*hero, heroLeft ? Facing::Forceright : Facing::Forceleft);
        if (firstEntry) Log::Print("Donut", &Object());
    }
    if (PathMover* mover = _MyPathMover.Get(); mover && !mover->RootMotion)
        Face(*mover, Facing::Free);
    _SurpriseTimer = 0;
    SetState(States::SurprisedByPlayer);
    area->ChlopekIsHere = false;
}

// The guard's eyes reach the hero only: in a world of flat trigger areas his would otherwise also
// meet the bell, the chest and every prop he walks past.
void GuardScript::OnTriggerEnter2D(vg::Collider2D& other) {
    if (!IsHero(other.Object())) return;
    // Set before the checks, so even a guard who only turns back from the bell hurries home.
    SetGuardSpeed(kCatchSpeedFactor);
    StealingAreaScript* area = TheStealingArea.Get();
    if (area && area->ChlopekIsHere) {
        CatchHero(true);
    } else if (CurrentState == States::Distracted) {
        GoBack();
        SetState(States::GoingBack);
    }
}

// Catches a hero who was already inside the guard's trigger when the stealing area began to report
// him; the enter callback has passed by then.
void GuardScript::OnTriggerStay2D(vg::Collider2D& other) {
    if (IsHero(other.Object())) CatchHero(false);
}

// A friend of GuardScript, which lets it register the private fields beside the public ones.
struct GuardScriptDescription {
    static void Describe(vg::TypeBuilder<GuardScript>& t) {
        using G = GuardScript;
        t.Field("CurrentState", &G::CurrentState);
        t.Field("tinder", &G::tinder);
        t.Field("GuardedEdge", &G::GuardedEdge);
        t.Field("PlayerRetreat", &G::PlayerRetreat);
        t.Field("TheStealingArea", &G::TheStealingArea);
        t.Field("CheckBellTime", &G::CheckBellTime);
        t.Field("DealingPlayerTime", &G::DealingPlayerTime);
        t.Field("SurpriseTime", &G::SurpriseTime);
        t.Field("DudeBellDistance", &G::DudeBellDistance);
        t.Field("MyAnimator", &G::MyAnimator);
        t.Field("sawPlayer", &G::sawPlayer);
        t.Field("speed", &G::speed);
        t.Field("_MyPathMover", &G::_MyPathMover);
        t.Field("_DefaultPosition", &G::_DefaultPosition);
        t.Field("_DefaultSpeed", &G::_DefaultSpeed);
        t.Field("_PlayerMover", &G::_PlayerMover);
        t.Field("_PlayersGoto", &G::_PlayersGoto);
        t.Field("_TinderGoto", &G::_TinderGoto);
        t.Field("_Bell", &G::_Bell);
        t.Field("_AnimSpeed", &G::_AnimSpeed);
        t.Field("_ScheduledMove", &G::_ScheduledMove);
        t.Field("_ScheduledMoveDest", &G::_ScheduledMoveDest);
        t.Field("_ScheduledMoveDir", &G::_ScheduledMoveDir);
        t.Field("_CheckBellTimer", &G::_CheckBellTimer);
        t.Field("_DealingPlayerTimer", &G::_DealingPlayerTimer);
        t.Field("_SurpriseTimer", &G::_SurpriseTimer);
        t.Field("_CurrentEdgeAnimState", &G::_CurrentEdgeAnimState);
        t.Field("_HeldHeroInput", &G::_HeldHeroInput);
        t.Method("GoToBell", &G::GoToBell);
        t.Method("GoToChest", &G::GoToChest);
        t.Method("SpinMe", &G::SpinMe);
        t.Method("PutBack", &G::PutBack);
    }
};

VG_COMPONENT(GuardScript, vg::Component) { GuardScriptDescription::Describe(t); }

}  // namespace veldgrim
