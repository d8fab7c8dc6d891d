/*
 * Each frame picks the caption that fits the child's progress and places a mark over his next
 * station. Nothing is remembered here: both are worked out afresh from the child, the gate and the
 * inventory, so they follow any change by the next update.
 */
#include "game/scenes/child/child_cave_story.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/inventory/inventory.hpp"
#include "game/scenes/characters/story_caption.hpp"
#include "game/scenes/child/black_gate.hpp"
#include "game/scenes/child/child_controller.hpp"

namespace veldgrim {

namespace {
// Stations of the cave scene the captions speak of.
constexpr int kCaveMouth = 1;
constexpr int kFeather = 4;
const glm::vec3 kAboveStation{0.0f, 0.3f, 0.0f};

// The tests run from the latest stage of the story to the earliest and the first match wins, so
// their order matters. With the gate shut, nothing ready and no bone in the inventory, station 1
// gives "child.start" while he walks and "child.cave" once he stands, 2 and 3 give
// "child.fetching", 4 and up "child.feather".
const char* TermFor(const ChildController& child, bool gateOpen, bool holdsBone) {
    if (gateOpen) return "child.gate_open";
    if (child.ReadyToGive) return "child.ready";
    if (holdsBone) return "child.throw";
    // The bone leaves the hero's hands only at the birds.
    if (child.GaveTheBone || child.ChildGoToNumber >= kFeather) return "child.feather";
    if (child.ChildGoToNumber > kCaveMouth) return "child.fetching";
    // He is told about the cave once he stands at its mouth.
    if (child.ChildGoToNumber == kCaveMouth && !child.Walking()) return "child.cave";
    return "child.start";
}
}  // namespace

void ChildCaveStory::PlaceNextMark(const ChildController& child) {
    vg::SceneObject* mark = NextMark.Get();
    if (!mark) return;
    const auto* area = child.GetComponent<vg::Collider2D>();
    // A station number below -1 wraps to a huge index here and so fails the size check, like one
    // past the end.
    const size_t next = static_cast<size_t>(child.ChildGoToNumber + 1);
    vg::SceneObject* station =
        next < child.ChildGoTo.size() ? child.ChildGoTo[next].Get() : nullptr;
    // Mirrors the conditions under which Use sends him on: his area must take taps, and he must be
    // neither waiting to hand something over nor on his way.
    const bool shown = station && area && area->Enabled() && !child.ReadyToGive && !child.Walking();
    mark->SetActive(shown);
    if (shown) mark->GetTransform().SetPosition(station->GetTransform().Position() + kAboveStation);
}

void ChildCaveStory::Update() {
    StoryCaption* caption = Caption.Get();
    const ChildController* child = Child.Get();
    // Without a caption the mark is not updated either.
    if (!caption || !child) return;
    const Inventory* items = Inventory::Get();
    const BlackGate* gate = Gate.Get();
    caption->Show(TermFor(*child, gate && gate->IsOpen(), items && items->InInventory(kBone)));
    PlaceNextMark(*child);
}

VG_COMPONENT(ChildCaveStory, vg::Component) {
    t.Field("Child", &ChildCaveStory::Child);
    t.Field("Gate", &ChildCaveStory::Gate);
    t.Field("Caption", &ChildCaveStory::Caption);
    t.Field("NextMark", &ChildCaveStory::NextMark);
}

}  // namespace veldgrim
