#pragma once
// The torturer's spot for his bottle: once the booze is gone the hero sets the poison there. The
// bottle shows at the key frame of his medium pick (the controller swaps it in), and then the
// torturer reaches for it.
#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace vg {
class Animator;
}

namespace veldgrim {

class TorturerScript;

class SpaceForPoison : public UsableItem {
  public:
    static constexpr const char* kPoison = "PoisonBottle";
    static constexpr const char* kPlaceSound = "PutSound";

    vg::Ref<vg::Animator> TorturerAnimator;
    // Whose booze must be gone first.
    vg::Ref<TorturerScript> Torturer;

    // The poison is selected and the booze no longer stands here.
    bool IsActive() const override;
    void Use() override;
    // The poison stands here: the torturer's animator gets "PoisonReady", once.
    void PoisonReady();

    bool PoisonPlaced() const { return _PoisonPlaced; }

  private:
    friend struct SpaceForPoisonDescription;
    bool _PoisonPlaced = false;
    bool _TorturerTold = false;
};

}  // namespace veldgrim
