/*
 * Switches the scene between the open and the shut board. Start finds the two colliders by name
 * and hides the controller object, and a tap then calls StartOctagram with the fixed direction in
 * IStart. StartOctagram sets input, holes, hotspot and closing area from that one flag, skipping
 * whatever reference is missing.
 */
#include "game/puzzles/octagram/octagram_start.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/box_collider2d.hpp"
#include "engine/physics2d/polygon_collider2d.hpp"
#include "game/puzzles/octagram/octagram_controller.hpp"
#include "game/puzzles/octagram/octagram_hole.hpp"
#include "game/puzzles/pipes/pipe_slots_manager.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

namespace {
// Gives null both when no object has the name and when it lacks such a collider; StartOctagram
// tests for that.
template <typename T>
T* ColliderOf(vg::World& world, const std::string& name) {
    vg::SceneObject* object = world.Find(name);
    return object ? object->GetComponent<T>() : nullptr;
}
}  // namespace

void OctagramStart::Start() {
    vg::World& world = GetWorld();
    if (!Controller) Controller.Reset(OctagramController::Find(world));
    if (ControllerObject) ControllerObject->SetActive(false);
    // MyIndex tells several boards apart: "2" looks for "StartOctagram2" and "EndOctagram2", an
    // empty index for the bare names.
    _BoxCol.Reset(ColliderOf<vg::BoxCollider2D>(world, kOpenHotspot + MyIndex));
    _PolyCol.Reset(ColliderOf<vg::PolygonCollider2D>(world, kCloseArea + MyIndex));
}

// Does not call the base Start, so an unset Controller stays unset and no closing area is searched
// for.
void OctagramStartFish::Start() {
    if (ControllerObject) ControllerObject->SetActive(false);
    _BoxCol.Reset(ColliderOf<vg::BoxCollider2D>(GetWorld(), kOpenHotspot + MyIndex));
}

void OctagramStart::Use() { StartOctagram(IStart); }

void OctagramStart::StartOctagram(bool activation) {
    // The pipes are traced and checked on closing only, before the hero's input mode and the
    // colliders change.
    if (!activation)
        if (PipeSlotsManager* pipes = Manager.Get()) {
            pipes->Trace();
            pipes->Check();
        }
    if (PathMover* hero = HeroMover()) hero->DisableInputWithItemUsage = activation;
    OctagramController* board = Controller.Get();
    if (IHaveHoles && board && board->EnablesColliders) board->EnableColliders(activation);
    // The two colliders get opposite states, so the closing area and the opening hotspot are not
    // enabled together after a call.
    if (_PolyCol) _PolyCol->SetEnabled(activation);
    if (_BoxCol) _BoxCol->SetEnabled(!activation);
    if (Activates && ControllerObject) ControllerObject->SetActive(activation);
}

struct OctagramStartDescription {
    static void Describe(vg::TypeBuilder<OctagramStart>& t) {
        using S = OctagramStart;
        t.Field("Controller", &S::Controller);
        t.Field("ControllerObject", &S::ControllerObject);
        t.Field("IStart", &S::IStart);
        t.Field("Activates", &S::Activates);
        t.Field("IHaveHoles", &S::IHaveHoles);
        t.Field("Manager", &S::Manager);
        t.Field("MyIndex", &S::MyIndex);
        t.Field("_BoxCol", &S::_BoxCol);
        t.Field("_PolyCol", &S::_PolyCol);
        t.Method("Use", &S::Use);
        t.Method("StartOctagram", &S::StartOctagram);
    }
};
VG_COMPONENT(OctagramStart, UsableItem) { OctagramStartDescription::Describe(t); }
// Adds no fields of its own; the empty body is intentional syntax for a type that differs only in
// Start.
VG_COMPONENT(OctagramStartFish, OctagramStart) {}

}  // namespace veldgrim
