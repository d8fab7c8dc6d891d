#include "game/interaction/pickups/collectables.hpp"

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "game/core/game_controller.hpp"
#include "game/core/helpers/game_log.hpp"
#include "game/ui/artemisia_indicator.hpp"
#include "game/walking/hero/player_character.hpp"

namespace veldgrim {

namespace {
std::vector<Collectable>* Found() {
    GameController* controller = GameController::Instance();
    return controller ? &controller->GetGameState().GetCollectables() : nullptr;
}

void Save() {
    if (GameController* controller = GameController::Instance()) controller->SaveGame();
}
}  // namespace

void CollectableSystem::Awake() {
    // One system for the whole run: a scene that brings its own keeps the one already there.
    if (CollectableSystem* running = _Instance.Get(); running && running != this) {
        GetWorld().Destroy(Object());
        return;
    }
    _Instance.Reset(this);
    // The game controller's template carries the system as a child: the whole object it sits in
    // is kept across scene loads.
    vg::SceneObject* root = &Object();
    while (vg::SceneObject* parent = root->GetTransform().Parent())
        root = parent;
    GetWorld().DontDestroyOnLoad(*root);
}

void CollectableSystem::AddCollectable(int id) {
    std::vector<Collectable>* found = Found();
    if (!found || IsCollectableExists(id)) return;
    found->push_back(Collectable{id});
    Save();
}

bool CollectableSystem::IsCollectableExists(int id) const {
    const std::vector<Collectable>* found = Found();
    return found && std::find(found->begin(), found->end(), Collectable{id}) != found->end();
}

bool CollectableSystem::AreCollectablesDone() const {
    // Counted by id, not by record: a damaged save holding one herb seven times, or ids no herb
    // has, must not open the true ending.
    const std::vector<Collectable>* found = Found();
    if (!found) return false;
    for (int id = 0; id < kCollectableCount; ++id)
        if (std::find(found->begin(), found->end(), Collectable{id}) == found->end()) return false;
    return true;
}

void CollectableSystem::Clear() {
    if (std::vector<Collectable>* found = Found()) found->clear();
    Save();
}

void CollectableItem::Awake() {
    if (ID != -1) return;
    Log::PrintError("[CollectableItem] Collectable item ID is not set", &Object());
    vg::log::Error(Object().Path() + ": [CollectableItem] Collectable item ID is not set");
}

void CollectableItem::Start() {
    // The game controller brings the system along; a scene without an interface of its own
    // (started directly, not from the menu) may reach its herbs before anything made it.
    GameController::Instance();
    CollectableSystem* system = CollectableSystem::Instance();
    if (!system || !GetWorld().Find(CollectableSystem::kObjectName)) {
        Object().SetActive(false);
        return;
    }
    if (system->IsCollectableExists(ID) != ShowMe) Object().SetActive(false);
}

void CollectableItem::CollectItem() {
    CollectableSystem* system = CollectableSystem::Instance();
    if (system) system->AddCollectable(ID);
    if (PlayerCharacter* hero = PlayerCharacter::Find(GetWorld()))
        if (vg::Animator* animator = hero->Animator()) animator->SetTrigger("HideArtemisia");
    Invoke("DeactivateMe", kDeactivateDelay);
    if (auto* indicator = GetWorld().FindObjectOfType<ArtemisiaIndicator>()) indicator->Trigger();
    if (system && system->AreCollectablesDone())
        if (GameController* controller = GameController::Instance())
            controller->UnlockAchievement(Achievement::Absinthium);
}

void CollectableItem::DeactivateMe() { Object().SetActive(false); }

VG_COMPONENT(CollectableSystem, vg::Component) { t.Method("Clear", &CollectableSystem::Clear); }

VG_COMPONENT(CollectableItem, vg::Component) {
    t.Field("ID", &CollectableItem::ID);
    t.Field("ShowMe", &CollectableItem::ShowMe);
    t.Method("CollectItem", &CollectableItem::CollectItem);
    t.Method("DeactivateMe", &CollectableItem::DeactivateMe);
}

}  // namespace veldgrim
