/*
 * Drives the escape as a chain of flags that Update advances once per frame. A countdown flag runs
 * the shared timer down and gives way to a stage flag; the stage flag lets TentaclesAttack,
 * HazardFalling or both spawn objects and move the latest one. The spawn counts then tell
 * EndStages to begin the next countdown, or Update to call CompleteLevel. Detection components on
 * the spawned objects report a caught hero, which sets Gameover and stops countdowns and new
 * spawns. Start picks the first countdown from Stage, so a later copy of the scene joins the chain
 * part way.
 */
#include "game/puzzles/tentacle/gameloop.hpp"

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/camera/background_scrolling.hpp"
#include "game/core/game_controller.hpp"
#include "game/flow/finish_script.hpp"
#include "game/interaction/clickable_item.hpp"
#include "game/puzzles/scene_sound.hpp"
#include "game/puzzles/tentacle/player_detection.hpp"
#include "game/ui/ui_controller.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

namespace {

constexpr float kPeekY = -20.0f;
constexpr float kStrikeY = -13.0f;
constexpr float kHideY = -28.0f;
constexpr float kTentacleLinger = 1.0f;  // seconds a withdrawn tentacle stays before it goes
constexpr float kHazardLinger = 0.5f;    // seconds a hazard lies on the floor
constexpr float kRiseSpeed = 2.0f;       // the hero's swim to the surface, units per second

// A bounded step in the plane that lands exactly on a target it can reach.
glm::vec3 MoveTowards(glm::vec3 from, glm::vec3 to, float maxStep) {
    // Dropping z first keeps the step planar, as the targets used here have z 0. Returning the
    // target itself, not a computed point, is what lets TentaclesAttack compare positions with ==.
    from.z = 0.0f;
    const glm::vec3 d = to - from;
    const float length = glm::length(d);
    if (length <= maxStep || length == 0.0f) return to;
    return from + d / length * maxStep;
}

// Keeps the children's order. Callers use a child's place in the list as its track number, so
// reordering the spawn points in the scene moves the tracks.
std::vector<vg::Ref<vg::SceneObject>> ChildrenOf(vg::SceneObject* parent) {
    std::vector<vg::Ref<vg::SceneObject>> out;
    if (!parent) return out;
    for (vg::SceneObject* child : parent->GetTransform().Children())
        out.emplace_back(child);
    return out;
}

vg::SceneObject* FirstChild(vg::SceneObject& parent) {
    const vg::Transform& t = parent.GetTransform();
    return t.ChildCount() > 0 ? t.Child(0) : nullptr;
}

UIController* SceneUI(vg::World& world) {
    vg::SceneObject* ui = world.Find("UI");
    return ui ? ui->GetComponent<UIController>() : nullptr;
}

}  // namespace

// If several flags are set the earliest stage wins, the same order in which AdvanceCountdowns
// tests them.
int Gameloop::RunningCountdown() const {
    if (FirstCountdown) return 1;
    if (SecondCountdown) return 2;
    if (FinalCountdown) return 3;
    return 0;
}

// _Striking stays set during the retreat until the tentacle is fully hidden, so the second test is
// needed to tell the two phases apart.
bool Gameloop::TentacleStriking() const { return _Striking && !_TentaHiding; }

void Gameloop::Awake() {
    // One value tells the copy of the scene where it starts; the background follows it.
    if (BackgroundScrolling* background = bckgrndscrll.Get()) background->Stage = Stage;
}

void Gameloop::Start() {
    vg::World& world = GetWorld();
    _PosTellers.clear();
    for (TellPlayerPosition* marker : world.FindObjectsOfType<TellPlayerPosition>())
        _PosTellers.emplace_back(marker);
    if (UIController* ui = SceneUI(world)) {
        ui->IsHighlightButtonHidden = true;
        ui->SetHighlightButtonVisibility(false);
    }

    if (!CanvasRef) CanvasRef.Reset(world.Find("MiniGameUI"));
    _TentaclesSpawners.Reset(world.Find("TentaclesSpawners"));
    _ObjectsSpawners.Reset(world.Find("ObjectSpawners"));
    _Player.Reset(world.FindWithTag("Player"));
    _TentaclesSpawnPoints = ChildrenOf(_TentaclesSpawners.Get());
    _HazardsSpawnPoints = ChildrenOf(_ObjectsSpawners.Get());
    if (vg::SceneObject* canvas = CanvasRef.Get())
        if (vg::SceneObject* panel = FirstChild(*canvas)) panel->SetActive(false);

    // The finish object exists from the start, but its script gets the target scene and the
    // Finished flag only in CompleteLevel.
    if (vg::SceneObject* original = world.GetResources().LoadTemplate(Finish)) {
        vg::SceneObject& finish = world.Instantiate(*original);
        finish.SetName("FinishObj");
        _FinishObj.Reset(&finish);
    }

    _HazardSpawned = _TentacleSpawned = _TelegraphStart = _TimerOn = _TentaHiding = false;
    // Saved before the countdown eats into the timer, since AdvanceCountdowns refills it from this
    // value for the next stage.
    _DefTimeLeft = StageCountdownTimer;

    switch (Stage) {
        case 1:
            FirstCountdown = true;
            break;
        case 2:
            SecondCountdown = true;
            // The latch is set in advance because this countdown is already running; EndStages
            // would otherwise be free to start it again.
            _SecondTimerOn = true;
            break;
        case 3:
            FinalCountdown = true;
            _SecondTimerOn = _FinalTimerOn = true;
            break;
        default:
            break;
    }
}

// The order matters: countdowns come first so that a stage acts in the frame its countdown ends,
// and EndStages comes after the attacks so that it sees a spawn made in this frame. The attacks
// are still called after Gameover, so a tentacle or hazard that holds the hero keeps moving.
void Gameloop::Update() {
    const float dt = GetWorld().GetTime().deltaTime;
    SteerByKeys();
    if (!Gameover) AdvanceCountdowns(dt);

    if (StartStage) TentaclesAttack(TentaclesAmount, dt);
    if (StartNextStage) HazardFalling(HazardsAmount, dt);
    if (StartFinalStage) {
        TentaclesAttack(FinalTentaclesAmount, dt);
        HazardFalling(FinalHazardsAmount, dt);
    }

    vg::SceneObject* canvas = CanvasRef.Get();
    if (Gameover) {
        // The interface fade starts once; the panel's state is held every frame.
        if (UIController* ui = SceneUI(GetWorld()); ui && ui->AreFinishScriptElementsEnabled())
            ui->EnableElementsWhileFinishScript(false);
        if (vg::Animator* animator = canvas ? canvas->GetComponent<vg::Animator>() : nullptr)
            animator->SetBool("Reset", true);
    } else if (canvas) {
        if (vg::SceneObject* panel = FirstChild(*canvas)) panel->SetActive(false);
    }

    EndStages();
    // Both counts must stand one above their amounts: with 5 and 5, each must be 6. The condition
    // can hold on frame after frame, so CompleteLevel has to bear repeated calls.
    if (StartFinalStage && !Gameover &&
        _NumberOfSpawnedHazards == static_cast<float>(FinalHazardsAmount + 1) &&
        _NumberOfSpawnedTentas == static_cast<float>(FinalTentaclesAmount + 1) &&
        !TentacleCaught() && !HazardHit())
        CompleteLevel(dt);
}

void Gameloop::SteerByKeys() {
    if (_PosTellers.empty()) return;
    const vg::Input& input = GetWorld().GetInput();
    // The controller's d-pad steers as the arrow keys do.
    const bool left =
        input.KeyPressed("Left") || input.KeyPressed("A") || input.KeyPressed("Pad Left");
    const bool right =
        input.KeyPressed("Right") || input.KeyPressed("D") || input.KeyPressed("Pad Right");
    // Neither direction, or both at once, means no move.
    if (left == right) return;
    // At an edge the target is the hero's own track: on 4, Right gives 5, which is clamped to 4.
    const int target = std::clamp(PlayerPos + (right ? 1 : -1), 0, kTrackCount - 1);
    for (const vg::Ref<TellPlayerPosition>& ref : _PosTellers) {
        TellPlayerPosition* marker = ref.Get();
        if (!marker || marker->TrackNo != target) continue;
        if (auto* clickable = marker->GetComponent<ClickableItem>()) clickable->OnClick();
        // Set at once, without waiting for a marker to report the hero, so a quick second press
        // counts from the new track.
        PlayerPos = marker->TrackNo;
        return;
    }
}

void Gameloop::AdvanceCountdowns(float dt) {
    if (!FirstCountdown && !SecondCountdown && !FinalCountdown) return;
    StageCountdownTimer -= dt;
    // A timer at exactly 0 still counts as running; the stage starts on the first frame below it.
    if (StageCountdownTimer >= 0) return;
    if (FirstCountdown) {
        FirstCountdown = false;
        StartStage = true;
        StageCountdownTimer = _DefTimeLeft;
    } else if (SecondCountdown) {
        SecondCountdown = false;
        StartNextStage = true;
        StageCountdownTimer = _DefTimeLeft;
    } else {
        FinalCountdown = false;
        StageCountdownTimer = 0;
        StartFinalStage = true;
        // The final stage counts from 1, not 0, since the last object an earlier stage spawned may
        // still be held and then serves as the first. In the copy that starts at this stage
        // nothing is held, so with an amount of 5 there are four full attacks before the spawn
        // that fills the count.
        _NumberOfSpawnedTentas = 1;
        _NumberOfSpawnedHazards = 1;
    }
    PlaySceneSound(GetWorld(), "StageStartSound");
}

void Gameloop::EndStages() {
    if (StartFinalStage) return;
    // With TentaclesAmount 5 and a count from 0, the sixth spawn makes the count 6 and ends the
    // stage. The count keeps that value through the next stage, so the latch is what stops the
    // countdown from being started again each frame. Comparing floats is exact here, as the counts
    // go up by whole ones.
    if (_NumberOfSpawnedTentas == static_cast<float>(TentaclesAmount + 1) && !TentacleCaught() &&
        !_SecondTimerOn) {
        StartStage = false;
        SecondCountdown = true;
        _SecondTimerOn = true;
        if (BackgroundScrolling* background = bckgrndscrll.Get()) background->SaveTime(false);
    }
    if (_NumberOfSpawnedHazards == static_cast<float>(HazardsAmount + 1) && !HazardHit() &&
        !_FinalTimerOn) {
        StartNextStage = false;
        FinalCountdown = true;
        _FinalTimerOn = true;
        if (BackgroundScrolling* background = bckgrndscrll.Get()) background->SaveTime(true);
    }
}

// Repeated calls keep the hero rising, with the path mover held off, while everything below the
// _LevelComplete test happens once.
void Gameloop::CompleteLevel(float dt) {
    if (vg::SceneObject* hero = _Player.Get()) {
        vg::Transform& t = hero->GetTransform();
        t.SetPosition(t.Position() + glm::vec3(0.0f, kRiseSpeed * dt, 0.0f));
        if (auto* mover = hero->GetComponent<PathMover>()) mover->SetEnabled(false);
    }
    if (_LevelComplete) return;
    _LevelComplete = true;
    if (vg::SceneObject* finish = _FinishObj.Get())
        if (auto* script = finish->GetComponent<FinishScript>()) {
            script->SceneToLoad = SceneToLoad;
            script->Finished = true;
        }
    PlaySceneSound(GetWorld(), "SwimUpSound");
    if (GetAchievement)
        if (GameController* game = GameController::Instance())
            game->UnlockAchievement(Achievement::Diver);
}

// With no spawn points this gives 0 instead of calling clamp with an upper bound of -1; the
// spawners then check the track against the list size and get no point. With 5 points, track 5
// becomes 4 and -1 becomes 0.
int Gameloop::ClampTrack(int track, size_t count) const {
    if (count == 0) return 0;
    return std::clamp(track, 0, static_cast<int>(count) - 1);
}

// Takes only the position from the spawn point. A template that can't be loaded gives null.
vg::SceneObject* Gameloop::Spawn(const std::string& path, vg::SceneObject& at) {
    vg::World& world = GetWorld();
    vg::SceneObject* original = world.GetResources().LoadTemplate(path);
    if (!original) return nullptr;
    vg::SceneObject& copy = world.Instantiate(*original);
    copy.GetTransform().SetPosition(at.GetTransform().Position());
    return &copy;
}

// The target is looked up again after the wait, since it may have gone meanwhile, for example
// through a second routine started by another trigger contact.
vg::Routine Gameloop::DestroyAfter(vg::Ref<vg::SceneObject> target, float seconds) {
    co_await vg::WaitSeconds{seconds};
    if (vg::SceneObject* object = target.Get()) GetWorld().Destroy(*object);
}

// Looks only at the latest tentacle, so a withdrawn one in its linger time no longer counts once
// the next has spawned.
bool Gameloop::TentacleCaught() const {
    const vg::SceneObject* tentacle = _InstantiatedTentacle.Get();
    const auto* detection = tentacle ? tentacle->GetComponent<PlayerDetection_tentacle>() : nullptr;
    return detection && detection->PlayerCatched;
}

bool Gameloop::HazardHit() const {
    const vg::SceneObject* hazard = _InstantiatedHazard.Get();
    const auto* detection = hazard ? hazard->GetComponent<PlayerDetection_hazard>() : nullptr;
    return detection && detection->PlayerOverhelmed;
}

void Gameloop::SpawnTentacle() {
    vg::Application& app = GetWorld().App();
    // The upper bound is exclusive, as the sprite pick in SpawnHazard also relies on, so a hero on
    // 2 draws 1, 2 or 3. The next line then returns the pick to his own track about half the time.
    int track = PlayerPos + app.RandomRange(-1, 2);
    if (app.RandomValue() < 0.5f) track = PlayerPos;
    // Redraws while the pick equals the last track stored. Three tracks are on offer and at most
    // one is barred, so the loop ends; the starting value of -100 bars none.
    while (track == _RandomVar1)
        track = PlayerPos + app.RandomRange(-1, 2);
    track = ClampTrack(track, _TentaclesSpawnPoints.size());
    _RandomVar1 = track;
    vg::SceneObject* point = track < static_cast<int>(_TentaclesSpawnPoints.size())
                                 ? _TentaclesSpawnPoints[track].Get()
                                 : nullptr;
    _InstantiatedTentacle.Reset(point ? Spawn(TentaclePrefab, *point) : nullptr);
    const float x = point ? point->GetTransform().Position().x : 0.0f;
    // The attack is vertical, on the spawn point's x: to -20 to show itself, 7 units up to -13 to
    // strike, then 15 down to -28 to hide.
    _TelegraphPos = {x, kPeekY, 0.0f};
    _AttackPos = {x, kStrikeY, 0.0f};
    _HidePos = {x, kHideY, 0.0f};
    _TentacleSpawned = true;
    _Striking = false;
    _NumberOfSpawnedTentas += 1;
}

// One step of the cycle of rising, waiting, striking and hiding, after which the slot is free for
// the next spawn. Once the count is one above the amount the method returns at once, so the spawn
// that fills the count is not moved by this stage.
void Gameloop::TentaclesAttack(int amount, float dt) {
    if (_NumberOfSpawnedTentas >= static_cast<float>(amount + 1)) return;
    vg::SceneObject* tentacle = _InstantiatedTentacle.Get();
    if (!_TentacleSpawned) {
        // A caught hero ends the attacks: nothing new comes while the restart panel is up.
        if (!Gameover) SpawnTentacle();
    } else if (tentacle) {
        vg::Transform& t = tentacle->GetTransform();
        // This pull towards the waiting height acts in every phase, and the strike and the retreat
        // are added on top. With ToSurfaceSpeed 2 and AttackSpeed 10 the strike gains about 8
        // units per second, so AttackSpeed and HidingSpeed must both exceed ToSurfaceSpeed for the
        // tentacle to reach its end points.
        t.SetPosition(MoveTowards(t.Position(), _TelegraphPos, ToSurfaceSpeed * dt));
        // The latch makes the wait and its sound start once, although the tentacle is at this spot
        // on many frames.
        if (t.Position() == _TelegraphPos && !_TelegraphStart) {
            _TelegraphStart = true;
            _TimerOn = true;
            PlaySceneSound(GetWorld(), "TentacleRiseSound");
        }
        if (_TimerOn) {
            _Timer += dt;
            if (_Timer > TelegraphTime && !_TentaHiding) {
                if (!_Striking) PlaySceneSound(GetWorld(), "TentacleStrikeSound");
                _Striking = true;
                t.SetPosition(MoveTowards(t.Position(), _AttackPos, AttackSpeed * dt));
            }
        }
        // The retreat begins in the very frame the strike lands. From then on the flag also shuts
        // off the strike branch above, or the two moves would work against each other.
        if (t.Position() == _AttackPos) _TentaHiding = true;
        if (_TentaHiding) {
            t.SetPosition(MoveTowards(t.Position(), _HidePos, HidingSpeed * dt));
            if (t.Position() == _HidePos) {
                // Clearing the flags lets the next frame spawn another tentacle.
                // _InstantiatedTentacle then refers to the new one, so the routine below needs its
                // own reference to this one.
                _Timer = 0;
                _TentacleSpawned = _TelegraphStart = _TimerOn = _TentaHiding = _Striking = false;
                // The one that holds the hero stays with him.
                if (!TentacleCaught())
                    StartRoutine(DestroyAfter(vg::Ref<vg::SceneObject>(tentacle), kTentacleLinger));
            }
        }
    }
    if (TentacleCaught()) Gameover = true;
}

void Gameloop::SpawnHazard() {
    vg::Application& app = GetWorld().App();
    // The spread is 1 or 2 tracks either way, so a hero on 2 draws from 1 to 3 or from 0 to 4.
    // Either width leaves at least two picks besides the last track, so the redraw ends.
    const int spread = app.RandomRange(1, 3);
    int track = PlayerPos + app.RandomRange(-spread, spread + 1);
    while (track == _RandomVar2)
        track = PlayerPos + app.RandomRange(-spread, spread + 1);
    track = ClampTrack(track, _HazardsSpawnPoints.size());
    _RandomVar2 = track;
    vg::SceneObject* point = track < static_cast<int>(_HazardsSpawnPoints.size())
                                 ? _HazardsSpawnPoints[track].Get()
                                 : nullptr;
    vg::SceneObject* hazard = point ? Spawn(FallingHazardPrefab, *point) : nullptr;
    if (hazard && !HazardSprites.empty()) {
        // Only the first three pictures are used, or fewer if the list is shorter.
        const int pictures = std::min<int>(3, static_cast<int>(HazardSprites.size()));
        if (auto* sprite = hazard->GetComponentInChildren<vg::SpriteRenderer>())
            sprite->Sprite = HazardSprites[static_cast<size_t>(app.RandomRange(0, pictures))];
    }
    _InstantiatedHazard.Reset(hazard);
    _HazardSpawned = true;
    _NumberOfSpawnedHazards += 1;
    PlaySceneSound(GetWorld(), "HazardFallSound");
}

void Gameloop::HazardFalling(int count, float dt) {
    if (_NumberOfSpawnedHazards >= static_cast<float>(count + 1)) return;
    vg::SceneObject* hazard = _InstantiatedHazard.Get();
    // The frame that spawns a hazard ends here; its fall starts on the next one.
    if (!_HazardSpawned) {
        if (!Gameover) SpawnHazard();
        return;
    }
    if (hazard) {
        vg::Transform& t = hazard->GetTransform();
        t.SetPosition(t.Position() + glm::vec3(0.0f, -FallSpeed * dt, 0.0f));
    }
    // The slot is freed once the hazard has been destroyed, which OnTriggerEnter2D arranges, or
    // when the spawn gave none. A failed spawn has already been counted, so the stage still moves
    // towards its end.
    if (!_InstantiatedHazard)
        _HazardSpawned = false;
    else if (HazardHit())
        Gameover = true;
}

void Gameloop::OnTriggerEnter2D(vg::Collider2D& other) {
    vg::SceneObject& object = other.Object();
    if (!object.CompareTag("Hazard")) return;
    // A hazard that carries the hero keeps him: it sinks on out of sight instead.
    if (auto* detection = object.GetComponent<PlayerDetection_hazard>();
        detection && detection->PlayerOverhelmed)
        return;
    StartRoutine(DestroyAfter(vg::Ref<vg::SceneObject>(&object), kHazardLinger));
}

// A static member, because the list also takes pointers to private fields. Start overwrites
// _DefTimeLeft but leaves _Timer and the two spawn counts as it finds them, so values loaded for
// those carry into the run.
void Gameloop::Describe(vg::TypeBuilder<Gameloop>& t) {
    t.Field("CanvasRef", &Gameloop::CanvasRef);
    t.Field("TentaclePrefab", &Gameloop::TentaclePrefab);
    t.Field("FallingHazardPrefab", &Gameloop::FallingHazardPrefab);
    t.Field("Finish", &Gameloop::Finish);
    t.Field("StageCountdownTimer", &Gameloop::StageCountdownTimer);
    t.Field("PlayerPos", &Gameloop::PlayerPos);
    t.Field("TentaclesAmount", &Gameloop::TentaclesAmount);
    t.Field("ToSurfaceSpeed", &Gameloop::ToSurfaceSpeed);
    t.Field("AttackSpeed", &Gameloop::AttackSpeed);
    t.Field("HidingSpeed", &Gameloop::HidingSpeed);
    t.Field("TelegraphTime", &Gameloop::TelegraphTime);
    t.Field("HazardsAmount", &Gameloop::HazardsAmount);
    t.Field("FallSpeed", &Gameloop::FallSpeed);
    t.Field("FinalTentaclesAmount", &Gameloop::FinalTentaclesAmount);
    t.Field("FinalHazardsAmount", &Gameloop::FinalHazardsAmount);
    t.Field("FinalToSurfaceSpeed", &Gameloop::FinalToSurfaceSpeed);
    t.Field("FinalAttackSpeed", &Gameloop::FinalAttackSpeed);
    t.Field("FinalHidingSpeed", &Gameloop::FinalHidingSpeed);
    t.Field("FinalTelegraphTime", &Gameloop::FinalTelegraphTime);
    t.Field("FinalFallSpeed", &Gameloop::FinalFallSpeed);
    t.Field("HazardSprites", &Gameloop::HazardSprites);
    t.Field("FirstCountdown", &Gameloop::FirstCountdown);
    t.Field("SecondCountdown", &Gameloop::SecondCountdown);
    t.Field("FinalCountdown", &Gameloop::FinalCountdown);
    t.Field("StartStage", &Gameloop::StartStage);
    t.Field("StartNextStage", &Gameloop::StartNextStage);
    t.Field("StartFinalStage", &Gameloop::StartFinalStage);
    t.Field("Gameover", &Gameloop::Gameover);
    t.Field("Stage", &Gameloop::Stage);
    t.Field("SceneToLoad", &Gameloop::SceneToLoad);
    t.Field("bckgrndscrll", &Gameloop::bckgrndscrll);
    t.Field("GetAchievement", &Gameloop::GetAchievement);
    t.Field("_NumberOfSpawnedTentas", &Gameloop::_NumberOfSpawnedTentas);
    t.Field("_NumberOfSpawnedHazards", &Gameloop::_NumberOfSpawnedHazards);
    t.Field("_Timer", &Gameloop::_Timer);
    t.Field("_DefTimeLeft", &Gameloop::_DefTimeLeft);
}

}  // namespace veldgrim

using veldgrim::Gameloop;

VG_COMPONENT(Gameloop, vg::Component) { Gameloop::Describe(t); }
