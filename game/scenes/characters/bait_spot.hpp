#pragma once
// The flat stone by the spiders' nest where the hero lays meat, plain or poisoned; the nest is
// told at once, so the spider nearest the hero goes for it.
#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace veldgrim {

class SpiderMainController;

class BaitSpot : public UsableItem {
  public:
    vg::Ref<SpiderMainController> Nest;
    vg::Ref<vg::SceneObject> Meat;
    vg::Ref<vg::SceneObject> Poison;

    // Meat or poisoned meat is selected and no bait lies out yet.
    bool IsActive() const override;
    void Use() override;
};

}  // namespace veldgrim
