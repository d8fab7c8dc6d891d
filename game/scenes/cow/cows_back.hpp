#pragma once
// The cow's back: slime rubbed on it stains the cow (the cannibal's bait); a leaf tickles it
// into a kick.
#include <string>

#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace vg {
class SpriteRenderer;
}

namespace veldgrim {

class ChlopekUseItemWithAnimation;

class CowsBack : public UsableItem {
  public:
    static constexpr const char* kSlime = "Slime";
    static constexpr const char* kLeaf = "Leaf";
    static constexpr const char* kSlimeSound = "SlimeSound";

    vg::Ref<vg::SpriteRenderer> Stain;

    bool IsActive() const override;
    void Use() override;
    // The hero's usage frame, with the clip that reached it.
    void OnHeroUsage(const std::string& clip);

    void Start() override;
    void OnDestroy() override;

  private:
    friend struct CowsBackDescription;
    bool _Poking = false;
    bool _WithSlime = false;
    vg::Ref<ChlopekUseItemWithAnimation> _Usage;
    int _Listener = 0;
};

}  // namespace veldgrim
