/*
 * Accepts an object when its whole name equals one of three area names or its tag matches; one
 * match is enough.
 */
#include "game/scenes/characters/hero_recognition.hpp"

#include "engine/core/scene_object.hpp"

namespace veldgrim {

bool IsHero(const vg::SceneObject& object) {
    const std::string& name = object.Name();
    return name == kHeroFeetArea || name == kHeroCheckpointArea || name == kHeroBodyArea ||
           object.Tag() == kHeroTag;
}

}  // namespace veldgrim
