#pragma once
// How a creature tells the hero from anything else that enters its trigger area: by the names of
// the hero's trigger areas, or by his tag.
namespace vg {
class SceneObject;
}

namespace veldgrim {

inline constexpr const char* kHeroFeetArea = "PlayerCollider";
inline constexpr const char* kHeroCheckpointArea = "PlayerCol";
inline constexpr const char* kHeroBodyArea = "MrCollider";
inline constexpr const char* kHeroTag = "Player";

bool IsHero(const vg::SceneObject& object);

}  // namespace veldgrim
