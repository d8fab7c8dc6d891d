/*
 * Shifts the camera along x until the hero is in view, running as a routine on the camera
 * behaviour. ImmediateFocus replaces a routine still running, so two never move the camera
 * together.
 */
#include "game/camera/focus_on_player_component.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "game/camera/side_scroller_camera_behaviour.hpp"
#include "game/walking/hero/player_character.hpp"

namespace veldgrim {

void FocusOnPlayerComponent::ImmediateFocus() {
    if (_FocusCoroutine.IsRunning()) _Camera->StopRoutine(_FocusCoroutine);
    _FocusCoroutine = _Camera->StartRoutine(Focus());
}

vg::Routine FocusOnPlayerComponent::Focus() {
    vg::World& world = _Camera->GetWorld();
    PlayerCharacter* hero = PlayerCharacter::Find(world);
    vg::Camera* camera = _Camera->Camera();
    if (hero && camera) {
        vg::Transform& view = _Camera->GetTransform();
        const glm::vec3 heroPosition = hero->GetTransform().Position();
        // The starting side picks the margin: a hero off the left must reach 0.05, otherwise he
        // must lie between 0 and 0.95.
        const bool startedLeft = camera->WorldToViewportPoint(heroPosition).x < 0.0f;
        const float t = std::clamp(world.GetTime().deltaTime, 0.0f, 1.0f);
        while (true) {
            const float v = camera->WorldToViewportPoint(heroPosition).x;
            const bool inView = startedLeft ? v >= 0.05f && v <= 1.0f : v >= 0.0f && v <= 0.95f;
            glm::vec3 p = view.Position();
            const float before = p.x;
            // Each pass closes the fraction t of the remaining gap: with t 0.02 and a gap of 10 it
            // moves 0.2, then 0.196.
            p.x = glm::mix(p, heroPosition, t).x;
            view.SetPosition(p);
            // A step that makes no progress (a zero fraction, or one too small for the float)
            // would repeat forever.
            if (inView || p.x == before) break;
        }
    }
    co_await vg::NextFrame{};
}

}  // namespace veldgrim
