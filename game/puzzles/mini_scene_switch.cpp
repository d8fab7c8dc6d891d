/*
 * Turns a use or a press into StartScene or EndScene on the linked controller, depending on Opens.
 */
#include "game/puzzles/mini_scene_switch.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "game/input/swipe_component.hpp"
#include "game/puzzles/mini_scene_controller.hpp"

namespace veldgrim {

void MiniSceneSwitch::Use() {
    UsableItem::Use();
    MiniSceneController* scene = MiniScene.Get();
    if (!scene) return;
    // Acts only when the state would change, so using an opening switch twice does not start the
    // close-up again.
    if (Opens && !scene->miniscene)
        scene->StartScene();
    else if (!Opens && scene->miniscene)
        scene->EndScene();
}

void MiniSceneSwitch::OnPointerUp() {
    if (Opens) return;
    const auto* swipe = GetWorld().FindObjectOfType<SwipeComponent>();
    // The release that ends a swipe does not count as a press and must not close the view.
    if (swipe && swipe->IsProcessing()) return;
    Use();
}

VG_COMPONENT(MiniSceneSwitch, UsableItem) {
    t.Field("MiniScene", &MiniSceneSwitch::MiniScene);
    t.Field("Opens", &MiniSceneSwitch::Opens);
    t.Method("Use", &MiniSceneSwitch::Use);
}

}  // namespace veldgrim
