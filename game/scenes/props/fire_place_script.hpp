#pragma once
// The fireplace that bakes bread in three steps: branches laid in, lit with the tinder, flour put
// in while it burns. Each step is a poke of the hero whose key frame moves the hearth's animator
// on; its events light `Fire` and tell when the bread is done, which the hero then takes out.
#include "engine/core/ref.hpp"
#include "game/scenes/props/prop_reaction.hpp"

namespace veldgrim {

class FirePlaceScript : public PropReaction {
  public:
    static constexpr const char* kBranches = "Branches";
    static constexpr const char* kTinder = "Tinder";
    static constexpr const char* kFlour = "Flour";
    static constexpr const char* kBread = "Bread";
    static constexpr const char* kSound = "ItemPickUpSound";

    vg::Ref<vg::SceneObject> Fire;
    bool branched = false;
    bool firedUp = false;
    bool floured = false;
    bool cooked = false;
    bool animTriggered = false;
    bool triggerForced = false;

    bool IsActive() const override;
    void Use() override;
    void Update() override;

    // Animation events of the hearth.
    void FireReady();
    void BreadReady();

  private:
    bool Burns() const;
    // The step the selected item makes now; none when it is not its turn.
    const char* StepNow() const;
};

}  // namespace veldgrim
