#pragma once
// Names of the game's sprite material parameters that make sprites glow.
namespace veldgrim::HighlightParameters {

inline constexpr const char* kAmplitude = "_SpriteHighlightAmplitude";
inline constexpr const char* kColor = "_SpriteHighlightColor";
inline constexpr const char* kMultiplyFactor = "_SpriteHighlightMultiplyFactor";
inline constexpr const char* kAdditiveFactor = "_SpriteHighlightAdditiveFactor";
inline constexpr const char* kBase = "_SpriteBaseHighlight";
// Per material: 1 hides the part's own picture so that only its glow shows.
inline constexpr const char* kHideSprite = "_HideSprite";

}  // namespace veldgrim::HighlightParameters
