#pragma once
// The coins for Fennick and the child: the hero reaches up, and half a second later both coins are
// his.
#include <vector>

#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace veldgrim {

class GetFennickAndChildCoins : public UsableItem {
  public:
    static constexpr float kDelay = 0.5f;

    std::vector<vg::Ref<vg::SceneObject>> Coins;

    void Use() override;
};

}  // namespace veldgrim
