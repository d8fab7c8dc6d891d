#include <gtest/gtest.h>

#include "engine/core/fields.hpp"
#include "tests/game/camera/camera_test_world.hpp"

namespace veldgrim {
namespace {

// Stands in for a mask's script: counts the presses it is given.
class MaskPressProbe : public vg::Component {
  public:
    int presses = 0;
    void OnPointerDown() override { ++presses; }
};

}  // namespace
}  // namespace veldgrim

using veldgrim::MaskPressProbe;
VG_COMPONENT(MaskPressProbe, vg::Component) {}

namespace veldgrim {
namespace {

using test::CameraTestWorld;

// The overlay covers screen pixels x 100..300 and, counted from the top of 720, y 420..620.
TEST(MaskScreenSpaceSceneTest, AReleaseOnTheWidgetPressesTheMask) {
    CameraTestWorld w;
    ASSERT_TRUE(w.Load("mask_widget.json"));
    auto& mask = w.Get<MaskPressProbe>("Mask");
    vg::Input& input = w.World().GetInput();
    input.PointerDown({200, 520});
    w.Frames(1);
    EXPECT_EQ(mask.presses, 0) << "the press itself does nothing";
    input.PointerUp({200, 520});
    w.Frames(1);
    EXPECT_EQ(mask.presses, 1);
    // Pressed on the widget, released off it: no press of the mask.
    input.PointerDown({200, 520});
    w.Frames(1);
    input.PointerMove({600, 300});
    w.Frames(1);
    input.PointerUp({600, 300});
    w.Frames(1);
    EXPECT_EQ(mask.presses, 1);
}

}  // namespace
}  // namespace veldgrim
