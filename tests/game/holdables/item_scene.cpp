/*
 * Sets up the world for the item tests and turns a tap into a finished action, by running frames
 * until the hero has stopped and his animation has had time to end.
 */
#include "tests/game/holdables/item_scene.hpp"

#include <gtest/gtest.h>

#include "game/core/game_controller.hpp"
#include "game/input/pointer_2d_game_input.hpp"
#include "game/input/swipe_component.hpp"

namespace veldgrim::test {

namespace fs = std::filesystem;

namespace {
// Longer than any of the hero's action animations.
constexpr float kActionTime = 1.2f;
}  // namespace

ItemScene::ItemScene(const fs::path& scenePath, const std::function<void(ItemScene&)>& beforeLoad)
    : SceneWorld(SceneWorldOptions().Tag("items")) {
    // Both input singletons are requested before the callback and the load.
    SwipeComponent::Instance();
    Pointer2DGameInput::Instance();
    if (beforeLoad) beforeLoad(*this);
    std::string error;
    EXPECT_TRUE(TryLoad(scenePath, -1, &error)) << error;
    Frames(1);
}

void ItemScene::TapAndSettle(glm::vec2 worldPoint) {
    Tap(worldPoint);
    Settle();
}

void ItemScene::TapAndSettle(const std::string& objectName) {
    TapAndSettle(glm::vec2(Object(objectName).GetTransform().Position()) + glm::vec2(0, 0.3f));
}

void ItemScene::Settle(float limit) {
    // A hero who never stops ends the wait at the limit without a failure.
    for (float t = 0; t < limit && !Hero().Stopped(); t += kFrame)
        Frames(1);
    // Standing still does not mean the animation is over, so this time is added in every case.
    Seconds(kActionTime);
}

bool ItemScene::Unlocked(Achievement achievement) {
    const auto& flags = GameController::Instance()->GetGameState().GetAchievements();
    const auto index = static_cast<size_t>(achievement);
    // An index beyond the stored flags counts as locked.
    return index < flags.size() && flags[index];
}

}  // namespace veldgrim::test
