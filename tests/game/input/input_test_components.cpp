/*
 * Implements the tap counter and the event log of the input test components, and registers the
 * components so that a fixture scene can create them and fill the fields bound here.
 */
#include "tests/game/input/input_test_components.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "game/input/pointer_2d_game_input.hpp"

namespace veldgrim::test {

void InputTestTapReader::Update() {
    Pointer2DGameInput* input = Pointer2DGameInput::Instance();
    // No input service means no tap, so a scene without one leaves Taps at 0.
    if (input && input->GetMouseButtonUp()) {
        ++Taps;
        // The frame number lets a test prove that the release was seen in the frame it arrived in.
        TapFrames.push_back(GetWorld().GetTime().frameCount);
    }
}

// One log for the whole process: it outlives scenes and tests, so a test clears it before
// comparing.
std::vector<std::string>& InputTestPointerTarget::Log() {
    static std::vector<std::string> log;
    return log;
}

}  // namespace veldgrim::test

using veldgrim::test::InputTestCarrier;
using veldgrim::test::InputTestClickable;
using veldgrim::test::InputTestInventory;
using veldgrim::test::InputTestPausePanel;
using veldgrim::test::InputTestPointerTarget;
using veldgrim::test::InputTestScrollLimits;
using veldgrim::test::InputTestTapReader;

VG_COMPONENT(InputTestTapReader, vg::Component) {}
VG_COMPONENT(InputTestPointerTarget, vg::Component) {}
VG_COMPONENT(InputTestScrollLimits, vg::Component) {
    t.Field("LeftLimit", &InputTestScrollLimits::LeftLimit);
    t.Field("RightLimit", &InputTestScrollLimits::RightLimit);
}
VG_COMPONENT(InputTestPausePanel, vg::Component) { t.Field("Panel", &InputTestPausePanel::Panel); }
VG_COMPONENT(InputTestClickable, vg::Component) {
    t.Field("Highlight", &InputTestClickable::Highlight);
    t.Field("PickUp", &InputTestClickable::PickUp);
    t.Field("ReactionActive", &InputTestClickable::ReactionActive);
    t.Field("Combine", &InputTestClickable::Combine);
}
VG_COMPONENT(InputTestInventory, vg::Component) {
    t.Field("Selected", &InputTestInventory::Selected);
}
VG_COMPONENT(InputTestCarrier, vg::Component) { t.Field("Holds", &InputTestCarrier::Holds); }
