#pragma once
// What the last scene's collectables check asks of the altar (MakePotion), built with the scene's
// contraptions. The altar implements this interface; until one does, the check never comes alive.
namespace veldgrim {

// The altar that brews the potion of the last scene.
class PotionAltar {
  public:
    virtual ~PotionAltar() = default;
    virtual bool BasicPotionIngredients() const = 0;
};

}  // namespace veldgrim
