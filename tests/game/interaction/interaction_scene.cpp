/*
 * Builds the world the interaction tests run in and gives them lookups into it. The class-level
 * click and cursor state is reset while the base class's options are computed, so nothing left by
 * an earlier test in the same process reaches the new scene. The constructor then asks for the
 * pointer input, loads the scene file and runs one frame.
 */
#include "tests/game/interaction/interaction_scene.hpp"

#include <gtest/gtest.h>

#include "engine/core/fields.hpp"
#include "game/input/cursor_controller.hpp"
#include "game/input/pointer_2d_game_input.hpp"
#include "game/interaction/clickable_item.hpp"

namespace veldgrim::test {

namespace fs = std::filesystem;

SceneWorldOptions InteractionScene::ResetAndOptions(bool gameData) {
    ClickableItem::CurrentClickable.Reset();
    ClickableItem::LastClickable = ClickableItem::ItemTypeEnum::Undefined;
    CursorController::OnUsable = false;
    CursorController::SettingFrame = false;
    return SceneWorldOptions()
        .Data(gameData ? fs::path(VELDGRIM_DATA_DIR) : FixturePath("interaction"))
        .Fixtures("interaction")
        .Tag("interaction");
}

InteractionScene::InteractionScene(const std::string& file, bool gameData)
    : SceneWorld(ResetAndOptions(gameData)) {
    Pointer2DGameInput::Instance();
    std::string error;
    // A failed load is recorded but does not stop the constructor.
    EXPECT_TRUE(TryLoad(file, -1, &error)) << error;
    Frames(1);
}

ClickableItem& InteractionScene::Clickable(const std::string& name) {
    return *Object(name).GetComponent<ClickableItem>();
}

ReactionProbe& InteractionScene::Reaction(const std::string& name) {
    return *Object(name).GetComponent<ReactionProbe>();
}

PathMover& InteractionScene::Hero() { return *Object("Player").GetComponent<PathMover>(); }

void InteractionScene::WalkToEnd(float limit) {
    // A hero already standing still runs no frame, and reaching the limit is not reported.
    for (float t = 0; t < limit && !Hero().Stopped(); t += kFrame)
        Frames(1);
}

VG_COMPONENT(ReactionProbe, UsableItem) {
    t.Field("Active", &ReactionProbe::Active);
    t.Field("BaseRule", &ReactionProbe::BaseRule);
}

VG_COMPONENT(CoinSlotProbe, vg::Component) {}

}  // namespace veldgrim::test
