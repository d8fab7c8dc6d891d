/*
 * Takes the probe's snapshot while a scene is being built and registers the test components, so
 * that fixture scenes can carry them and reach the listed fields and methods by name. Tests read
 * the snapshot later, when the store, the time scale and the cover may have changed.
 */
#include "tests/game/flow/flow_test_components.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/preferences.hpp"
#include "engine/core/world.hpp"
#include "game/flow/preloader_screen.hpp"

namespace veldgrim::test {

void FlowProbe::Awake() {
    vg::World& world = GetWorld();
    if (auto* store = world.Service<vg::Preferences>())
        storedProgressAtAwake = store->GetString("userProgressData");
    timeScaleAtAwake = world.GetTime().timeScale;
    PreloaderScreen* cover = PreloaderScreen::Instance();
    // With no loading screen at all the scene counts as uncovered.
    coveredAtAwake = cover && cover->IsVisible;
}

}  // namespace veldgrim::test

using veldgrim::test::FakeCompanion;
using veldgrim::test::FakeFinishInterface;
using veldgrim::test::FakeWaterScript;
using veldgrim::test::FlowProbe;

VG_COMPONENT(FlowProbe, vg::Component) { t.Field("frames", &FlowProbe::frames); }
VG_COMPONENT(FakeFinishInterface, vg::Component) {}
VG_COMPONENT(FakeCompanion, vg::Component) {
    t.Method("Struggle", &FakeCompanion::Struggle);
    t.Method("EndStruggle", &FakeCompanion::EndStruggle);
    t.Method("GoToTrueFinish", &FakeCompanion::GoToTrueFinish);
    t.Method("GoToFakeFinish", &FakeCompanion::GoToFakeFinish);
}
VG_COMPONENT(FakeWaterScript, vg::Component) {}
