/*
 * Rests the pointer over objects of cursor.json and checks which cursor type and picture come out.
 * The fixture puts a counting platform into the app before the scene loads; a test then sets the
 * stub components if it needs to, points at a world position for one frame, and reads the type
 * from the HardwarePointer on "Cursor" and the picture or the count from the platform. Flags must
 * be set before the pointing, as the cursor is chosen in that frame. The last test skips the
 * fixture and calls SetCursor itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/platform.hpp"
#include "engine/render/camera.hpp"
#include "game/input/cursor_controller.hpp"
#include "game/input/hardware_pointer.hpp"
#include "tests/game/input/input_scene.hpp"
#include "tests/game/input/input_test_components.hpp"

namespace veldgrim {
namespace {

using test::InputScene;

// Counts how often the game sets a cursor picture.
class CountingPlatform : public vg::HeadlessPlatform {
  public:
    // Passes the call on after counting, because cursorImage, which the tests compare, is kept by
    // the headless platform.
    void SetCursorImage(const std::string& spriteName, glm::vec2 hotspot) override {
        ++imagesSet;
        lastHotspot = hotspot;
        HeadlessPlatform::SetCursorImage(spriteName, hotspot);
    }
    int imagesSet = 0;
    glm::vec2 lastHotspot{0.0f};
};

class CursorSceneTest : public ::testing::Test {
  protected:
    CursorSceneTest() : scene_({1280, 720}, false) {
        auto platform = std::make_unique<CountingPlatform>();
        // Taken before the move, which hands ownership to the app and leaves the unique_ptr empty.
        platform_ = platform.get();
        scene_.World().App().SetPlatform(std::move(platform));
        scene_.Load("cursor.json");
        // Runs one frame so that the first choice of a cursor is over before a test starts
        // counting.
        scene_.Frame();
    }
    // Rests the pointer over a world point for one frame; the cursor follows in that frame.
    void PointAt(glm::vec2 world) {
        const vg::Camera& camera = *vg::Camera::Main(scene_.World());
        scene_.Move(glm::vec2(camera.WorldToScreenPoint(glm::vec3(world, 0.0f))));
    }
    CursorType Current() {
        return scene_.Object("Cursor").GetComponent<HardwarePointer>()->CurrentCursor();
    }
    void SetHolds(const char* object, bool holds) {
        scene_.Object(object).GetComponent<test::InputTestCarrier>()->Holds = holds;
    }

    InputScene scene_;
    CountingPlatform* platform_ = nullptr;
};

TEST_F(CursorSceneTest, TheShapeFollowsWhatIsUnderThePointer) {
    struct Case {
        const char* what;
        glm::vec2 at;
        CursorType cursor;
        const char* picture;
    };
    // The pickup at x = 4 falls back to the plain hand because it is not to be highlighted, while
    // the one at x = -2 keeps a pickup shape although its reaction is inactive.
    const Case cases[] = {
        {"nothing", {0, -3}, CursorType::Default, "Cursors/Arrow"},
        {"a clickable", {-6, 0}, CursorType::Action, "Cursors/Hand"},
        {"a pickup with an active reaction", {-4, 0}, CursorType::PickUpActive, "Cursors/Take"},
        {"a pickup with an inactive reaction",
         {-2, 0},
         CursorType::PickUpInactive,
         "Cursors/TakeOff"},
        {"a combine object, empty hands", {0, 0}, CursorType::CombineInactive, "Cursors/UseOff"},
        {"a tagged piece of that object's picture",
         {0, 1.4f},
         CursorType::CombineInactive,
         "Cursors/UseOff"},
        {"a pickup that should not be highlighted", {4, 0}, CursorType::Action, "Cursors/Hand"},
        {"a solid collider", {6, 0}, CursorType::Default, "Cursors/Arrow"},
        {"a trigger off the clickable layer", {0, 3}, CursorType::Default, "Cursors/Arrow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PointAt(c.at);
        EXPECT_EQ(Current(), c.cursor);
        EXPECT_EQ(platform_->cursorImage, c.picture);
    }
}

TEST_F(CursorSceneTest, TheCursorIsSetOnlyWhenItsShapeChanges) {
    PointAt({-4, 0});  // a pickup: chosen once, not the hand first
    EXPECT_EQ(platform_->cursorImage, "Cursors/Take");
    const int afterKey = platform_->imagesSet;
    scene_.Frames(3);
    EXPECT_EQ(platform_->imagesSet, afterKey);

    PointAt({0, 0});
    const int afterLock = platform_->imagesSet;
    // One change of shape costs one picture: had the hand been set on the way from pickup to
    // combine, the count would have risen by two.
    EXPECT_EQ(afterLock, afterKey + 1);
    PointAt({2, 0});  // another combine object
    EXPECT_EQ(Current(), CursorType::CombineInactive);
    EXPECT_EQ(platform_->imagesSet, afterLock);
}

TEST_F(CursorSceneTest, SomethingInHandMakesTheCombineCursorActive) {
    struct Case {
        const char* what;
        bool selected, heroHolds, logicHolds;
        CursorType cursor;
    };
    const Case cases[] = {
        {"empty hands", false, false, false, CursorType::CombineInactive},
        {"an item selected in the inventory", true, false, false, CursorType::CombineActive},
        {"the hero carries an item", false, true, false, CursorType::CombineActive},
        {"the scene logic holds one", false, false, true, CursorType::CombineActive},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row writes all three flags, so a true from the row before cannot decide the result.
        // The pointer stays at one point, so a new shape has to come from the flags.
        scene_.Object("Inventory").GetComponent<test::InputTestInventory>()->Selected = c.selected;
        SetHolds("Hero", c.heroHolds);
        SetHolds("SceneLogic", c.logicHolds);
        PointAt({0, 0});
        EXPECT_EQ(Current(), c.cursor);
    }
}

TEST_F(CursorSceneTest, WithoutTheHeroNoCombineShapeIsShown) {
    // Something is held, which gives CombineActive at this point while the hero exists, so the
    // plain hand below is due to the missing hero.
    SetHolds("SceneLogic", true);
    scene_.World().Destroy(scene_.Object("Hero"));
    scene_.Frame();  // gone at the end of the frame
    PointAt({0, 0});
    EXPECT_EQ(Current(), CursorType::Action);
}

TEST(CursorSceneTestPictures, AMissingOrDoubledPictureIsLoggedAndChangesNothing) {
    InputScene scene;
    vg::SceneObject& object = scene.World().CreateObject("Pointer");
    auto* pointer = object.AddComponent<HardwarePointer>();
    vg::log::Capture log;
    pointer->SetCursor(CursorType::Action);
    EXPECT_TRUE(
        log.Contains(vg::log::Level::Error, "Could not find custom cursor with type Action"));
    // The failed change leaves the type at None, so the pointer does not report a shape it has no
    // picture for.
    EXPECT_EQ(pointer->CurrentCursor(), CursorType::None);

    scene.Load("cursor_doubled.json");
    auto* doubled = scene.Object("Cursor").GetComponent<HardwarePointer>();
    doubled->SetCursor(CursorType::Default);
    EXPECT_TRUE(log.Contains(vg::log::Level::Error, "2 custom cursors with type Default"));
    EXPECT_EQ(doubled->CurrentCursor(), CursorType::None);
    // This test keeps the scene's own platform; the reference cast throws std::bad_cast if that is
    // not a headless one.
    auto& platform = dynamic_cast<vg::HeadlessPlatform&>(scene.World().App().GetPlatform());
    EXPECT_EQ(platform.cursorImage, "");
}

}  // namespace
}  // namespace veldgrim
