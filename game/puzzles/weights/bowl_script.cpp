/*
 * Handles the taps on one bowl position and keeps its pictures, colliders, eggs and weights in
 * step. Use places the bowl, adds an egg, empties the bowl or takes it away, in that order of
 * choice. Each of these changes then goes through EggUpdate, which refreshes the balance, and
 * UpdateWeight, which makes the clock read the bowls. The egg lists feed the balance, while
 * _CurrentBowlWeight and the two counters are kept separately. Update reopens Use after a short
 * cooldown and sets what the clickable accepts.
 */
#include "game/puzzles/weights/bowl_script.hpp"

#include <algorithm>
#include <array>

#include "engine/core/world.hpp"
#include "engine/physics2d/box_collider2d.hpp"
#include "engine/physics2d/polygon_collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/interaction/clickable_item.hpp"
#include "game/interaction/inventory_access.hpp"
#include "game/inventory/inventory.hpp"
#include "game/puzzles/weights/clickable_role.hpp"
#include "game/puzzles/weights/scale_controller.hpp"
#include "game/scenes/keys/klucze_scene_logic.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"

namespace veldgrim {

namespace {
// Positions further along draw above the ones before them.
constexpr std::array<int, 4> kSortingStep = {0, 15, 30, 45};

bool Selected(vg::World& world, const char* item) { return InventoryAccess::HasItem(world, item); }

void AddToInventory(const std::string& item) {
    if (Inventory* inventory = Inventory::Get()) inventory->AddItem(item);
}
}  // namespace

void BowlScript::Start() {
    _Clickable.Reset(GetComponent<ClickableItem>());
    StartingSetting(static_cast<int>(MyBowlState));
}

void BowlScript::StartingSetting(int myState) {
    // A state outside 0 to 3 is clamped to stay within the table; the fourth position, 3, raises
    // the sprite and its first child by 45.
    const int step = kSortingStep[static_cast<size_t>(std::clamp(myState, 0, 3))];
    for (vg::SpriteRenderer* sprite :
         {GetComponent<vg::SpriteRenderer>(),
          GetTransform().ChildCount() > 0
              ? GetTransform().Child(0)->GetComponent<vg::SpriteRenderer>()
              : nullptr})
        if (sprite) sprite->SortingOrder += step;
    ShowBowl(false);
    IsThere = false;
    WhiteEggs.clear();
    BlackEggs.clear();
}

void BowlScript::ShowBowl(bool shown) {
    if (auto* sprite = GetComponent<vg::SpriteRenderer>()) sprite->SetEnabled(shown);
    if (GetTransform().ChildCount() > 0)
        if (auto* front = GetTransform().Child(0)->GetComponent<vg::SpriteRenderer>())
            front->SetEnabled(shown);
}

// An empty position reacts only to a bowl, but a placed bowl reacts to any tap, since a tap
// without an egg empties it or takes it away.
bool BowlScript::IsActive() const { return IsThere || Selected(GetWorld(), kBowl); }

// The number of eggs placed doubles as the index of the next picture: with two in the bowl, the
// third egg uses available[2]. On refusal nothing has changed yet, neither weight, inventory nor
// counter, so the caller can skip its refresh.
bool BowlScript::AddEgg(const char* item, float weight,
                        std::vector<vg::Ref<vg::SceneObject>>& placed,
                        const std::vector<vg::Ref<vg::SceneObject>>& available, int& counter) {
    // A bowl with no picture left for another egg keeps the egg in the inventory.
    if (placed.size() >= available.size()) return false;
    _CurrentBowlWeight += weight;
    InventoryAccess::RemoveItem(GetWorld(), item);
    placed.push_back(available[placed.size()]);
    ++counter;
    return true;
}

void BowlScript::Use() {
    UsableItem::Use();
    AudioController::MakeSound(kSound);
    // A tap during the cooldown, or once the controller is ready to destroy, changes nothing in
    // the bowl. The base call and the sound have already happened by then.
    if (!_ClickReady || (Controller && Controller->IsReadyToDestroy)) return;
    _ClickReady = false;
    _CheckClick = true;
    _ClickTimer = 0;
    // The target is handed over before the trigger fires, so the hero's script already refers to
    // this bowl.
    if (ChlopekUseItemWithAnimation* usage = HeroUsage()) usage->ItemToUse.Reset(&Object());
    FireHeroTrigger("PickMed");
    KluczeSceneLogic* logic = KluczeSceneLogic::Instance.Get();
    // Without the scene logic a bowl counts 1, a black egg 2 and a white egg 1, so a bowl with one
    // of each would weigh 4.
    const float bowlWeight = logic ? logic->BowlWeight : 1.0f;
    if (!IsThere) {
        _CurrentBowlWeight += bowlWeight;
        IsThere = true;
        InventoryAccess::RemoveItem(GetWorld(), kBowl);
        ShowBowl(true);
        // The box collider serves the empty position and the polygon the placed bowl. They are
        // swapped here and swapped back when the bowl is taken away.
        if (auto* empty = GetComponent<vg::BoxCollider2D>()) empty->SetEnabled(false);
        if (auto* placed = GetComponent<vg::PolygonCollider2D>()) placed->SetEnabled(true);
        EggUpdate(false);
        UpdateWeight();
        return;
    }
    // Both egg branches return even when AddEgg refuses; otherwise a tap with an egg on a full
    // bowl would go on to empty it.
    if (Selected(GetWorld(), kBlackEgg)) {
        if (AddEgg(kBlackEgg, logic ? logic->BlackEggWeight : 2.0f, BlackEggs, BlackEggsAvaiable,
                   _BVar)) {
            EggUpdate(false);
            UpdateWeight();
        }
        return;
    }
    if (Selected(GetWorld(), kWhiteEgg)) {
        if (AddEgg(kWhiteEgg, logic ? logic->WhiteEggWeight : 1.0f, WhiteEggs, WhiteEggsAvaiable,
                   _WVar)) {
            EggUpdate(false);
            UpdateWeight();
        }
        return;
    }
    // The counters decide between emptying and taking away. A bowl with two eggs needs two taps to
    // go: the first zeroes the counters and returns the eggs, the second finds a sum of 0 and
    // returns the bowl.
    if (_BVar + _WVar > 0) {
        // Emptied of its eggs the bowl stays, but counts nothing for the clock until it is
        // taken away and placed again.
        _BVar = 0;
        _WVar = 0;
    } else {
        AddToInventory(kBowl);
        IsThere = false;
        ShowBowl(false);
        if (auto* empty = GetComponent<vg::BoxCollider2D>()) empty->SetEnabled(true);
        if (auto* placed = GetComponent<vg::PolygonCollider2D>()) placed->SetEnabled(false);
    }
    _CurrentBowlWeight = 0;
    // The lists still hold the eggs here, and this call gives them back. It must precede
    // UpdateWeight so that the clock is refreshed after the lists are cleared.
    EggUpdate(true);
    UpdateWeight();
}

// Which item goes back depends on which list is being walked, so each egg returns in its own
// colour. An entry whose picture is gone still gives its egg back. After a take-back both lists
// are empty, so the second loop shows nothing and the balance is refreshed without the eggs.
void BowlScript::EggUpdate(bool takesEggs) {
    if (takesEggs) {
        for (auto* list : {&WhiteEggs, &BlackEggs}) {
            const char* item = list == &WhiteEggs ? kWhiteEgg : kBlackEgg;
            for (vg::Ref<vg::SceneObject>& egg : *list) {
                AddToInventory(item);
                if (auto* sprite = egg ? egg->GetComponent<vg::SpriteRenderer>() : nullptr)
                    sprite->SetEnabled(false);
            }
            list->clear();
        }
    }
    for (auto* list : {&WhiteEggs, &BlackEggs})
        for (vg::Ref<vg::SceneObject>& egg : *list)
            if (auto* sprite = egg ? egg->GetComponent<vg::SpriteRenderer>() : nullptr)
                sprite->SetEnabled(true);
    if (ScaleController* scale = Controller.Get()) scale->RefreshWeight(false);
}

void BowlScript::UpdateWeight() {
    if (KluczeSceneLogic* logic = KluczeSceneLogic::Instance.Get()) logic->UpdateClock();
}

void BowlScript::PutMe() {
    if (IsThere) {
        StartingSetting(static_cast<int>(MyBowlState));
        return;
    }
    ShowBowl(true);
    IsThere = true;
}

void BowlScript::Update() {
    // Use zeroes the timer and this reopens it. With the default 0.1 s and frames of 0.04 s, the
    // sums are 0.04, 0.08 and 0.12, so the third frame allows the next tap.
    if (_CheckClick) {
        _ClickTimer += GetWorld().GetTime().deltaTime;
        if (_ClickTimer >= _ClickCooldown) {
            _CheckClick = false;
            _ClickReady = true;
        }
    }
    // Worked out anew each frame because the selection can change without the bowl being touched.
    // A placed bowl becomes something to pick from as soon as no egg is selected.
    const bool eggSelected = Selected(GetWorld(), kWhiteEgg) || Selected(GetWorld(), kBlackEgg);
    SetCombineTarget(_Clickable.Get(), !IsThere || eggSelected);
}

struct BowlScriptDescription {
    static void Describe(vg::TypeBuilder<BowlScript>& t) {
        using C = BowlScript;
        t.Field("WhiteEggs", &C::WhiteEggs);
        t.Field("BlackEggs", &C::BlackEggs);
        t.Field("WhiteEggsAvaiable", &C::WhiteEggsAvaiable);
        t.Field("BlackEggsAvaiable", &C::BlackEggsAvaiable);
        t.Field("IsThere", &C::IsThere);
        t.Field("MyBowlState", &C::MyBowlState);
        t.Field("Controller", &C::Controller);
        t.Field("_CurrentBowlWeight", &C::_CurrentBowlWeight);
        t.Field("_BVar", &C::_BVar);
        t.Field("_WVar", &C::_WVar);
        t.Field("_ClickCooldown", &C::_ClickCooldown);
        t.Field("_ClickTimer", &C::_ClickTimer);
        t.Field("_CheckClick", &C::_CheckClick);
        t.Field("_ClickReady", &C::_ClickReady);
        t.Field("_Clickable", &C::_Clickable);
        t.Method("Use", &C::Use);
        t.Method("PutMe", &C::PutMe);
        t.Method("StartingSetting", &C::StartingSetting);
        t.Method("EggUpdate", &C::EggUpdate);
        t.Method("UpdateWeight", &C::UpdateWeight);
    }
};

VG_COMPONENT(BowlScript, UsableItem) { BowlScriptDescription::Describe(t); }

}  // namespace veldgrim
