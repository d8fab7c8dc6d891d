#pragma once
// The tinder in the guarded chest: it can be taken only while the guard is away from his post.
#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace veldgrim {

class GuardScript;

class TinderScript : public UsableItem {
  public:
    static constexpr const char* kSound = "ItemToPickUpSound 5";
    static constexpr const char* kLids = "ChestLids";

    vg::Ref<GuardScript> Guard;

    bool IsActive() const override;
    void Use() override;
};

}  // namespace veldgrim
