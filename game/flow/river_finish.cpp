/*
 * Two usable items drive the end of the river scene, and both do most of their work by polling in
 * Update. ScenePart spends the hammer in Use, then waits for raftpiecesready to reach 5; from that
 * frame on AssembleRaft runs every frame, and once readytoswim is false and the oar is held it
 * goes on to boarding. Boarding starts two clocks in ScenePart's own fields: one hands the raft
 * over to the hero, the other removes the object. FinishScriptFloat watches the water script and
 * passes its finished state on to the FinishScript on "FinishTrue".
 */
#include "game/flow/river_finish.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/flow/finish_script.hpp"
#include "game/flow/flow_links.hpp"
#include "game/inventory/inventory.hpp"
#include "game/scenes/dryfowanie_scene_logic.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

namespace {
void EnableOwnArea(vg::Component& self, bool enabled) {
    if (auto* area = self.GetComponent<vg::Collider2D>()) area->SetEnabled(enabled);
}
}  // namespace

// Without an inventory the answer is no, so the spot is then inactive and neither hammering nor
// boarding can begin.
bool ScenePart::HoldsItem(const char* item) const {
    const Inventory* inventory = Inventory::Get();
    return inventory && inventory->InInventory(item);
}

bool ScenePart::IsActive() const { return UsableItem::IsActive() && HoldsItem("Hammer"); }

void ScenePart::Use() {
    UsableItem::Use();
    const DryfowanieSceneLogic* river = DryfowanieSceneLogic::Instance.Get();
    // The hammer is checked again here because Use can be called without asking IsActive. Once the
    // hammer has been spent, a second Use stops at this line, after the base class has had its
    // call.
    if (!river || !river->IsRaftReadyForConstruct || !HoldsItem("Hammer")) return;
    // Only the item shown in the hero's hands depends on this component; the trigger, the sound
    // and the removal below go ahead without it.
    if (ChlopekUseItemWithAnimation* usage = HeroUsage())
        usage->ItemToUse.Reset(SceneObjectNamed("ScenePart"));
    FireHeroTrigger("UseHammer");
    // The method is found by its name, so this string has to match DelaySound. The hammer sound
    // follows two seconds after the trigger.
    Invoke("DelaySound", kSoundDelay);
    if (Inventory* inventory = Inventory::Get()) {
        inventory->RemoveItem("Hammer");
        inventory->RemoveItem("Halberd");
    }
    // This lasts until the raft pieces are complete; from then on AssembleRaft sets the same
    // collider every frame from readytoswim.
    EnableOwnArea(*this, false);
}

void ScenePart::DelaySound() { AudioController::MakeSound("HammerTheNailsSound"); }

void ScenePart::Update() {
    // Nothing latches this call: it repeats every frame while the count is at least 5, so
    // everything AssembleRaft does must bear being repeated.
    if (raftpiecesready >= kPiecesForARaft) AssembleRaft();
    // Runs once, when the boarding clock has passed the delay. With boarding begun at time 20 and
    // the default delay of 1, that is the first frame after 21, well before the 4 second removal
    // below.
    if (_Timeset && !_PositionChanged &&
        GetWorld().GetTime().time - _Timer > _EdgeDeactivationDelay) {
        PathMover* mover = Player ? Player->GetComponent<PathMover>() : nullptr;
        if (mover) {
            mover->TurnLeftRightEnabled = false;
            mover->FreeMovement = true;
        }
        // As a child of the hero, the raft moves along with him from here on.
        if (vg::SceneObject* raft = GetWorld().Find("RaftBase"); raft && Player)
            raft->GetTransform().SetParent(Player.Get());
        // Set even when the mover or the raft was not found, so the hand-over is not tried again.
        // It also stops BoardWhenTheOarIsHeld from sending the hero to the swim point once more.
        _PositionChanged = true;
    }
    if (!DestroyMe) return;
    // Counts from the frame in which boarding set DestroyMe, since AssembleRaft has already run in
    // this same Update.
    _Dethtimer += GetWorld().GetTime().deltaTime;
    if (_Dethtimer > dethtime) {
        DestroyMe = false;
        GetWorld().Destroy(Object());
    }
}

void ScenePart::AssembleRaft() {
    EnableOwnArea(*this, readytoswim);
    // The first piece becomes the parent of the others, so moving it moves them all. It is left
    // out of the loop because an object cannot be its own parent.
    if (vg::SceneObject* base = GetWorld().Find("RaftPiece1"))
        for (const auto& piece : RaftPieces)
            if (vg::SceneObject* p = piece.Get(); p && p != base) p->GetTransform().SetParent(base);
    // While readytoswim is true the collider stays on and the hero does not board, even with the
    // oar in hand.
    if (HoldsItem("Oar") && !readytoswim) BoardWhenTheOarIsHeld();
}

// Called every frame while the oar is held. The steps before the _PositionChanged check go on for
// as long as that lasts; the walk, the edge and DestroyMe stop with the hand-over in Update.
void ScenePart::BoardWhenTheOarIsHeld() {
    for (const auto& animator : Animators)
        if (vg::Animator* floating = animator.Get()) floating->SetEnabled(false);
    // The start time is taken once. Taken anew each frame, the elapsed time in Update would never
    // pass the delay.
    if (!_Timeset) {
        _Timer = static_cast<float>(GetWorld().GetTime().time);
        _Timeset = true;
    }
    if (_PositionChanged) return;
    if (PathMover* mover = Player ? Player->GetComponent<PathMover>() : nullptr;
        mover && PointOfSwim)
        mover->GoToPosition(PointOfSwim->GetTransform().Position(), nullptr,
                            PathMover::DestinationDirection::Forceright);
    if (vg::SceneObject* edgeObject = GetWorld().Find("Edge 15"))
        if (auto* edge = edgeObject->GetComponent<Edge>()) edge->ChangeActivation(true);
    DestroyMe = true;
}

// Update calls this as well as the player's own use. Nothing here clears Finished again, so a use
// made before the fish is ready is remembered, and the finish follows once fishready is set.
void FinishScriptFloat::Use() {
    UsableItem::Use();
    Finished = true;
    if (PathMover* mover = HeroMover()) mover->SetEnabled(false);
}

void FinishScriptFloat::Update() {
    // The cast gives null when WaterScript is empty or does not implement UnderWaterReport; the
    // finish then waits for a direct Use.
    const auto* water = dynamic_cast<const UnderWaterReport*>(WaterScript.Get());
    // Comes before the Finished check so that the finish is passed on in the same frame. It
    // repeats each frame while the hero is out of the water and the fish is ready.
    if (water && !water->IsUnderWater() && fishready) Use();
    if (!Finished || !fishready) return;
    if (auto* animator = Finish ? Finish->GetComponent<vg::Animator>() : nullptr)
        animator->SetTrigger("End");
    if (vg::SceneObject* trueFinish = GetWorld().Find("FinishTrue"))
        if (auto* finish = trueFinish->GetComponent<FinishScript>()) finish->Finished = true;
}

// A friend of ScenePart, so it can take the addresses of private fields such as _Timer, which the
// VG_COMPONENT body could not.
struct ScenePartDescription {
    static void Describe(vg::TypeBuilder<ScenePart>& t) {
        using S = ScenePart;
        t.Field("DestroyMe", &S::DestroyMe);
        t.Field("sceneparttwopath", &S::sceneparttwopath);
        t.Field("readytoswim", &S::readytoswim);
        t.Field("RaftPieces", &S::RaftPieces);
        t.Field("Animators", &S::Animators);
        t.Field("raftpiecesready", &S::raftpiecesready);
        t.Field("PointOfSwim", &S::PointOfSwim);
        t.Field("Player", &S::Player);
        t.Field("RowChecker", &S::RowChecker);
        t.Field("_Timer", &S::_Timer);
        t.Field("_EdgeDeactivationDelay", &S::_EdgeDeactivationDelay);
        t.Field("_Timeset", &S::_Timeset);
        t.Field("_PositionChanged", &S::_PositionChanged);
        t.Field("_Dethtimer", &S::_Dethtimer);
        t.Method("Use", &S::Use);
        t.Method("DelaySound", &S::DelaySound);
        t.Method("DraftComplete", &S::DraftComplete);
    }
};

VG_COMPONENT(ScenePart, UsableItem) { ScenePartDescription::Describe(t); }

VG_COMPONENT(FinishScriptFloat, UsableItem) {
    using F = FinishScriptFloat;
    t.Field("WaterScript", &F::WaterScript);
    t.Field("Finish", &F::Finish);
    t.Field("Finished", &F::Finished);
    t.Field("fishready", &F::fishready);
    t.Field("TimeToFadeOut", &F::TimeToFadeOut);
    t.Method("Use", &F::Use);
}

}  // namespace veldgrim
