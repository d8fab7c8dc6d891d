#pragma once
// The rat by the gold: impaled with the broom held out, it is the hero's to show the cat.
#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace veldgrim {

class PlayerHasRat;

class RatScript : public UsableItem {
  public:
    static constexpr const char* kBroom = "Broom";

    vg::Ref<veldgrim::PlayerHasRat> PlayerHasRat;
    // Whether the rat sits guarding the gold; the gold reads it.
    bool GuardsGold = true;

    // The broom is selected.
    bool IsActive() const override;
    void Use() override;
    // Animation events.
    void RatGuards() { GuardsGold = true; }
    void RatNotGuards() { GuardsGold = false; }
    void RatHasDied();
};

// The impaled rat on the hero's broom: shown to the cat, the hero stands and lets it act.
class PlayerHasRat : public UsableItem {
  public:
    std::string AnimType;
    bool RatCaught = false;

    bool IsActive() const override { return RatCaught; }
    void Use() override;
    // Animation event of the cat once it holds the rat: the hero acts again, the cat is done.
    void CatHasRat();
};

}  // namespace veldgrim
