#include <gtest/gtest.h>

#include "engine/core/fields.hpp"
#include "engine/physics2d/box_collider2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/button.hpp"
#include "ui_fixture.hpp"

namespace vg::test {
// Counts the pointer callbacks its object's collider gets.
class ColliderTapCounter : public Component {
  public:
    int downs = 0, clicks = 0;
    void OnPointerDown() override { ++downs; }
    void OnPointerClick() override { ++clicks; }
};
}  // namespace vg::test

using namespace vg;
using namespace vg::test;

VG_COMPONENT(ColliderTapCounter, vg::Component) {}

namespace {

class EventSystemColliders : public ::testing::Test {
  protected:
    void SetUp() override {
        SceneObject& cameraObject = ui.world().CreateObject("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        cameraObject.AddComponent<Camera>();
        SceneObject& ground = ui.world().CreateObject("Ground");
        ground.AddComponent<BoxCollider2D>()->Size = {100, 100};  // under the whole view
        counter = ground.AddComponent<ColliderTapCounter>();
        Image& image = ui.AddImage(canvas, "Close", {{0, 0}, {100, 100}});
        button = image.Object().AddComponent<Button>();
    }

    UiWorld ui;
    SceneObject& canvas = ui.AddCanvas("Canvas");
    ColliderTapCounter* counter = nullptr;
    Button* button = nullptr;
};

TEST_F(EventSystemColliders, ATapOnAWidgetNeverReachesTheColliderBelow) {
    int clicks = 0;
    button->OnClick.AddListener([&] { ++clicks; });
    ui.Tap({50, 550});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(counter->downs, 0);
    EXPECT_EQ(counter->clicks, 0);
    ui.Tap({400, 300});  // beside the widget: the play field
    EXPECT_EQ(counter->clicks, 1);
}

TEST_F(EventSystemColliders, AButtonThatHidesItselfStillKeepsItsTapFromTheWorld) {
    button->OnClick.AddListener([this] { button->Object().SetActive(false); });
    // Pressed and released between two frames: both reach the world in the frame the button
    // hides itself in.
    ui.world().GetInput().PointerDown({50, 550});
    ui.world().GetInput().PointerUp({50, 550});
    ui.Frame();
    EXPECT_FALSE(button->Object().ActiveSelf());
    EXPECT_EQ(counter->clicks, 0);
    ui.Tap({50, 550});  // now nothing covers the collider
    EXPECT_EQ(counter->clicks, 1);
}

}  // namespace
