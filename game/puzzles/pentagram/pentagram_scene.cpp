/*
 * Closes the pentagram close-up on a press, or when PentagramSceneDeactivate is called by its
 * registered name. The close-up is hidden, the hero's path mover is enabled again and the
 * activator object is switched off.
 */
#include "game/puzzles/pentagram/pentagram_scene.hpp"

#include "engine/core/fields.hpp"
#include "game/walking/hero/player_character.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

void PentagramScene::OnPointerDown() { PentagramSceneDeactivate(); }

void PentagramScene::PentagramSceneDeactivate() {
    Object().SetActive(false);
    // Hero, mover and activator are each optional; a missing one does not hold up the rest.
    if (PlayerCharacter* hero = PlayerCharacter::Find(GetWorld()))
        if (PathMover* mover = hero->PathMover()) mover->SetEnabled(true);
    if (SceneActivator) SceneActivator->SetActive(false);
}

VG_COMPONENT(PentagramScene, vg::Component) {
    t.Field("SceneActivator", &PentagramScene::SceneActivator);
    t.Method("PentagramSceneDeactivate", &PentagramScene::PentagramSceneDeactivate);
}

}  // namespace veldgrim
