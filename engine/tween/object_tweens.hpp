#pragma once
// The world's tween manager (advanced in the frame's tween stage) and shortcuts that tween a scene
// object's transform. Each shortcut's target is the object, so Kill(object) stops them all, and a
// tween whose object is destroyed ends without touching it.
#include <glm/glm.hpp>

#include "engine/tween/tween_manager.hpp"

namespace vg {

class World;
class SceneObject;

namespace Tweens {

// Created on first use; warnings go to the engine log.
TweenManager& Of(World& world);

TweenHandle Move(SceneObject& target, glm::vec3 end, float duration);       // world position
TweenHandle LocalMove(SceneObject& target, glm::vec3 end, float duration);  // local position
TweenHandle MoveX(SceneObject& target, float end, float duration);
TweenHandle MoveY(SceneObject& target, float end, float duration);
TweenHandle LocalMoveX(SceneObject& target, float end, float duration);
TweenHandle LocalMoveY(SceneObject& target, float end, float duration);
TweenHandle Rotate(SceneObject& target, glm::vec3 endEulerDegrees, float duration);  // world
TweenHandle LocalRotate(SceneObject& target, glm::vec3 endEulerDegrees, float duration);
TweenHandle Scale(SceneObject& target, glm::vec3 end, float duration);  // local scale
TweenHandle Scale(SceneObject& target, float end, float duration);
TweenHandle ShakePosition(SceneObject& target, float duration, glm::vec3 strength,
                          const ShakeOptions& options = {});
TweenHandle ShakeRotation(SceneObject& target, float duration, glm::vec3 strength,
                          const ShakeOptions& options = {});
// Kills every tween whose target is the object.
int Kill(SceneObject& target, bool complete = false);
bool IsTweening(const SceneObject& target);

}  // namespace Tweens
}  // namespace vg
