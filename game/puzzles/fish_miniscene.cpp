/*
 * Starts, plays and ends a close-up, and moves the fish that swim through it. Starting and ending
 * go through the scene's MiniSceneController, while FinishMiniscene also swaps the knife for the
 * meat and clears the fish away. FishMiniSceneController has two roles, chosen by its flags: a
 * base fish spawns copies on a timer, and each copy swims until its time is up.
 */
#include "game/puzzles/fish_miniscene.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/application.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "game/inventory/inventory.hpp"
#include "game/puzzles/mini_scene_controller.hpp"
#include "game/puzzles/scene_sound.hpp"

namespace veldgrim {

void FishMinisceneStarter::MinisceneStarter() {
    if (MiniSceneController* scene = MiniSceneController::Find(GetWorld())) scene->StartScene();
}

void MiniSceneObject::OnPointerDown() {
    // The fish is looked up by name on each press; without it or its animator the sound still
    // plays.
    if (vg::SceneObject* fish = GetWorld().Find("RybaToCut"))
        if (auto* animator = fish->GetComponent<vg::Animator>()) animator->SetTrigger("Cut");
    PlaySceneSound(GetWorld(), "FishCutSound");
}

void MinisceneEnd::FinishMiniscene() {
    if (MiniSceneController* scene = MiniSceneController::Find(GetWorld())) scene->EndScene();
    if (Inventory* inventory = Inventory::Get()) {
        for (int i = 0; i < kMeatPieces; ++i)
            inventory->AddItem("Fishmeat");
        inventory->RemoveItem("Knife1");
    }
    if (vg::SceneObject* container = GetWorld().Find("FishContainer"))
        GetWorld().Destroy(*container);
    ActivateClickableObject("BirdHEAD1");
}

void FishMiniSceneController::Update() {
    // A base fish with SpawnFishes off neither spawns nor moves.
    if (!IAmBaseFish)
        Swim();
    else if (SpawnFishes)
        Spawn();
}

void FishMiniSceneController::Spawn() {
    _Timer += GetWorld().GetTime().deltaTime;
    if (_Timer <= SpawnDelay) return;
    // Reset before the checks below, so an attempt that fails waits a full SpawnDelay again
    // instead of retrying each frame.
    _Timer = 0;
    if (SpawnPoints.empty() || FishArchetypes.empty()) return;
    vg::Application& app = GetWorld().App();
    const int points = static_cast<int>(SpawnPoints.size());
    const int spawn = app.RandomRange(0, points);
    const int archetype = app.RandomRange(0, static_cast<int>(FishArchetypes.size()));
    // Drawn apart from the spawn point: a fish can stand at one point and be turned like another,
    // while its position and scale share a point.
    const int rotationFrom = app.RandomRange(0, points);
    vg::SceneObject* original = FishArchetypes[archetype].Get();
    vg::SceneObject* point = SpawnPoints[spawn].Get();
    vg::SceneObject* turn = SpawnPoints[rotationFrom].Get();
    if (!original || !point || !turn) return;
    vg::SceneObject& fish = GetWorld().Instantiate(*original, original->GetTransform().Parent());
    auto* copy = fish.GetComponent<FishMiniSceneController>();
    if (copy) {
        // Both flags are cleared so that the copy swims and does not spawn in turn; someTrans
        // keeps the spawn index, from which Swim takes the direction.
        copy->IAmBaseFish = false;
        copy->SpawnFishes = false;
        copy->someTrans = spawn;
        copy->Speed = app.RandomRange(0.5f, 2.0f);
        // The same field counts the spawn delay on a base fish and the age on a copy, so the age
        // starts at zero.
        copy->_Timer = 0;
    }
    vg::Transform& t = fish.GetTransform();
    t.SetPosition(point->GetTransform().Position());
    t.SetRotation(turn->GetTransform().Rotation());
    // The engine's float range is closed; the upper end is as good as never drawn.
    t.SetLocalScale(point->GetTransform().LocalScale() * app.RandomRange(0.8f, 1.5f));
    fish.SetActive(true);
}

void FishMiniSceneController::Swim() {
    vg::World& world = GetWorld();
    vg::Application& app = world.App();
    const float dt = world.GetTime().deltaTime;
    const float r1 = app.RandomRange(1.0f, 2.0f);
    const float r2 = app.RandomRange(1.0f, 2.0f);
    // Both draws are new each frame, so the pace varies. Speed scales only the sideways part: with
    // Speed 2 and draws of 1.5, a copy from point 9 goes 3 units per second right and 1.5 down,
    // one from point 8 goes 3 left. The step is then turned by the fish's rotation.
    const float dx = (someTrans > kLastLeftSpawn ? r1 : -r1) * Speed;
    vg::Transform& t = GetTransform();
    t.Translate(t.Rotation() * (glm::vec3(dx, -r2, 0.0f) * dt));
    _Timer += dt;
    if (_Timer > kLifetime) world.Destroy(Object());
}

VG_COMPONENT(FishMinisceneStarter, vg::Component) {
    t.Method("MinisceneStarter", &FishMinisceneStarter::MinisceneStarter);
}
VG_COMPONENT(MiniSceneObject, UsableItem) {}
VG_COMPONENT(MinisceneEnd, UsableItem) {
    t.Method("FinishMiniscene", &MinisceneEnd::FinishMiniscene);
}

// A friend of the controller, which lets it describe the private _Timer.
struct FishMiniSceneDescription {
    static void Describe(vg::TypeBuilder<FishMiniSceneController>& t) {
        using F = FishMiniSceneController;
        t.Field("SpawnFishes", &F::SpawnFishes);
        t.Field("SpawnPoints", &F::SpawnPoints);
        t.Field("FishArchetypes", &F::FishArchetypes);
        t.Field("SpawnDelay", &F::SpawnDelay);
        t.Field("IAmBaseFish", &F::IAmBaseFish);
        t.Field("someTrans", &F::someTrans);
        t.Field("Speed", &F::Speed);
        t.Field("_Timer", &F::_Timer);
    }
};
VG_COMPONENT(FishMiniSceneController, vg::Component) { FishMiniSceneDescription::Describe(t); }

}  // namespace veldgrim
