/*
 * Links the selected inventory item to the dowsing rod and runs a repeating search for water.
 * Update records whether the rod item is selected and shows or hides the rod; CheckForWater,
 * driven by a repeating invoke, acts only while it is selected. It takes the parent of the found
 * object as the hole and passes the hole's weight to the rod as its shake value.
 */
#include "game/scenes/village/wioska_scene_logic.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/transform.hpp"
#include "game/inventory/inventory.hpp"
#include "game/puzzles/water/water_hole.hpp"
#include "game/puzzles/water/water_hole_manager.hpp"
#include "game/puzzles/water/water_spout_script.hpp"
#include "game/scenes/village/dowsing_rod.hpp"
#include "game/scenes/village/nearest_obj_to_target.hpp"

namespace veldgrim {

void WioskaSceneLogic::Awake() {
    Instance.Reset(this);
    _NearestObjToTarget.Reset(GetComponent<NearestObjToTarget>());
    ShowRod(false);
}

void WioskaSceneLogic::OnDestroy() {
    // Cleared only if it still points here, so destroying an older controller does not wipe out a
    // newer one.
    if (Instance.Get() == this) Instance.Reset();
}

void WioskaSceneLogic::Start() {
    _Started = true;
    StartChecking();
}

// A controller switched off stops checking; switched on again it checks as from the start.
void WioskaSceneLogic::OnEnable() {
    // OnEnable can come before Start; the flag leaves the first scheduling to Start.
    if (_Started) StartChecking();
}

void WioskaSceneLogic::OnDisable() { CancelInvoke("CheckForWater"); }

void WioskaSceneLogic::StartChecking() {
    // Cancelled first, so a restart never leaves two repeating checks running.
    CancelInvoke("CheckForWater");
    Invoke("CheckForWater", kFirstCheck, kCheckEvery);
}

void WioskaSceneLogic::Update() {
    const Inventory* items = Inventory::Get();
    _IsWaterRodInUse = items && items->SelectedItemName() == kRodItem;
    ShowRod(_IsWaterRodInUse && !_RodPutAway);
}

void WioskaSceneLogic::ShowRod(bool shown) {
    if (DowsingRod* rod = _DowsingRod.Get()) rod->Object().SetActive(shown);
}

void WioskaSceneLogic::PutRodAway() {
    _RodPutAway = true;
    // Hides the rod at once instead of at the next Update, where the flag then keeps it hidden
    // even while its item stays selected.
    ShowRod(false);
}

void WioskaSceneLogic::CheckForWater() {
    if (!_IsWaterRodInUse) return;
    DowsingRod* rod = _DowsingRod.Get();
    const NearestObjToTarget* nearest = _NearestObjToTarget.Get();
    vg::SceneObject* found = nearest ? nearest->GetObj() : nullptr;
    if (!found) {
        // Forgetting the hole makes a return to it count as a new find, so the rod shakes again.
        _CurrentNearestObj.Reset();
        _NearestHoleObj.Reset();
        if (rod) rod->InitShakeValue(0);
        return;
    }
    vg::SceneObject* holeObject = found->GetTransform().Parent();
    // Still the same hole: restarting the shake on each check would keep sending the rod back to
    // its rest angle. A found object without a parent passes this test and ends with shake value
    // 0.
    if (holeObject && holeObject == _CurrentNearestObj.Get()) return;
    _CurrentNearestObj.Reset(holeObject);
    WaterHole* hole = holeObject ? holeObject->GetComponent<WaterHole>() : nullptr;
    _NearestHoleObj.Reset(hole);
    // A weight of 3 gives the 0.1 s half-period; a parent without a WaterHole gives 0, the almost
    // still rod.
    if (rod) rod->InitShakeValue(hole ? hole->Weight : 0);
    // The rod has read this spot: its spout may now be dug.
    if (WaterHoleManager* holes = hole ? WaterHoleManager::Instance() : nullptr)
        if (WaterSpoutScript* spout = holes->SpoutOf(*hole)) spout->Watery = true;
}

struct WioskaSceneLogicDescription {
    static void Describe(vg::TypeBuilder<WioskaSceneLogic>& t) {
        using W = WioskaSceneLogic;
        t.Field("_NearestObjToTarget", &W::_NearestObjToTarget);
        t.Field("_IsWaterRodInUse", &W::_IsWaterRodInUse);
        t.Field("_NearestHoleObj", &W::_NearestHoleObj);
        t.Field("_DowsingRod", &W::_DowsingRod);
        t.Field("_CurrentNearestObj", &W::_CurrentNearestObj);
        t.Field("_RodPutAway", &W::_RodPutAway);
        t.Method("CheckForWater", &W::CheckForWater);
    }
};

VG_COMPONENT(WioskaSceneLogic, vg::Component) { WioskaSceneLogicDescription::Describe(t); }

}  // namespace veldgrim
