#pragma once
// The lever of the coffin contraption: each pull swings the coffin's arm over the water or back.
// While the boatman waits for his coin the contraption tells the lever where the arm is, so the
// hero's pull is answered with the right sound.
#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace vg {
class Animator;
}

namespace veldgrim {

class CoffinLever : public UsableItem {
  public:
    static constexpr const char* kSwingSound = "LeverSound";

    vg::Ref<vg::Animator> CoffinContraption;
    bool CoffinOverBoat = false;

    void Use() override;
    void SetOverBoat(bool overBoat) { CoffinOverBoat = overBoat; }

  private:
    friend struct CoffinLeverDescription;
};

}  // namespace veldgrim
