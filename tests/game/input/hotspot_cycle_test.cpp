// Play without a pointer on the shipped scenes: the cycling button reaches every interactive
// object of every scene (the camera scrolls to the ones out of view), and at each the cursor is
// on that object, so its name shows and a press uses it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/scene_manager.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/render/camera.hpp"
#include "game/core/game_controller.hpp"
#include "game/input/cursor_controller.hpp"
#include "game/input/cursor_links.hpp"
#include "game/input/hotspot_cycle.hpp"
#include "game/input/virtual_cursor.hpp"
#include "tests/playthrough/chapter_run.hpp"
#include "tests/support/scene_list.hpp"
#include "tests/support/scratch_dir.hpp"

namespace veldgrim {
namespace {

// The interactive objects a pointer can use now: a clickable with a live trigger area.
std::map<const vg::SceneObject*, const vg::Collider2D*> InteractiveObjects(vg::World& world) {
    std::map<const vg::SceneObject*, const vg::Collider2D*> out;
    for (vg::Component* c : world.FindObjectsOfType<vg::Component>()) {
        if (!dynamic_cast<CursorClickable*>(c) || !c->IsActiveAndEnabled()) continue;
        for (const vg::Collider2D* collider : c->Object().GetComponents<vg::Collider2D>())
            if (collider->IsActiveAndEnabled() && collider->IsTrigger)
                out.emplace(&c->Object(), collider);
    }
    return out;
}

void PressKey(test::ChapterRun& run, const char* key) {
    vg::Input& input = run.World().GetInput();
    input.KeyDown(key);
    input.KeyUp(key);
    run.Frames(3);  // the press, a camera scroll, the pointer's move
}

TEST(HotspotCycle, ReachesEveryInteractiveObjectOfEveryScene) {
    for (const int index : test::DistinctScenes()) {
        SCOPED_TRACE("scene " + std::to_string(index));
        const test::ScratchDir dir("hotspots");
        test::ChapterRun run(dir / "save");
        std::string error;
        ASSERT_TRUE(run.World().Scenes().LoadSceneNow(index, &error)) << error;
        // The menu's buttons come after the splash screens.
        run.Seconds(index == 0 ? 15.0f : 0.05f);
        vg::World& world = run.World();
        VirtualCursor* cursor = world.FindObjectOfType<VirtualCursor>();
        ASSERT_NE(cursor, nullptr) << "every scene has the virtual cursor";

        const std::vector<Hotspot> hotspots = CollectHotspots(world);
        EXPECT_FALSE(hotspots.empty()) << "nothing to jump to";
        auto missing = InteractiveObjects(world);
        for (size_t i = 0; i < hotspots.size(); ++i) {
            PressKey(run, "Tab");
            const vg::SceneObject* at = cursor->Current();
            ASSERT_NE(at, nullptr);
            if (!at->GetComponent<CursorClickable>()) continue;
            const vg::Camera* camera = vg::Camera::Main(world);
            ASSERT_NE(camera, nullptr);
            // A tap reaches every clickable under it: a doorway behind its door is used with it.
            const glm::vec3 point =
                camera->ScreenToWorldPoint(glm::vec3(world.GetInput().PointerPosition(), 0.0f));
            std::erase_if(missing, [&](const auto& entry) {
                return entry.second->OverlapPoint(glm::vec2(point));
            });
            const auto* under = dynamic_cast<const vg::Component*>(
                CursorController::Instance()->ClickableUnder(*camera));
            EXPECT_TRUE(under && &under->Object() == at)
                << at->Path() << ": the cursor jumped to it but is not on it";
        }
        for (const auto& [object, area] : missing)
            ADD_FAILURE() << object->Path() << " cannot be reached by the cycling button";
    }
}

// In a menu the cycle walks the buttons row by row, left to right, as text reads; Return presses
// the one the cursor is on.
TEST(HotspotCycle, WalksAMenuRowByRowAndReturnPressesTheButton) {
    const test::ScratchDir dir("hotspots-menu");
    test::ChapterRun run(dir / "save");
    run.Launch();
    run.Seconds(15);
    run.TapWidget("Settings");
    VirtualCursor* cursor = run.World().FindObjectOfType<VirtualCursor>();
    ASSERT_NE(cursor, nullptr);
    std::vector<std::string> stops;
    for (int i = 0; i < 14; ++i) {
        PressKey(run, "Tab");
        ASSERT_NE(cursor->Current(), nullptr);
        stops.push_back(cursor->Current()->Name());
    }
    const std::vector<std::string> expected = {
        "Music Switch",  "Music Volume",  "Sound Switch",  "Sound Volume",     "Speech Switch",
        "Speech Volume", "Voice English", "Voice German",  "Voice French",     "Voice Spanish",
        "Voice Italian", "Voice Russian", "Voice Chinese", "Read Aloud Switch"};
    EXPECT_EQ(stops, expected);
    const LocalSettings& settings = GameController::Instance()->GetGameState().GetLocalSettings();
    ASSERT_FALSE(settings.CaptionsReadAloud);
    PressKey(run, "Return");
    EXPECT_TRUE(settings.CaptionsReadAloud) << "Return pressed the switch under the cursor";
}

}  // namespace
}  // namespace veldgrim
