#pragma once
// The herb into the hero's hands in the last scene: once the collectables check has found every
// herb (it wakes when the altar holds the basic ingredients), the ending choice gives "Artemisia"
// to the inventory, once, so it can be laid on the altar like the other ingredients.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class CheckPickupsAndGiveArtemisia;
class EndingChoice;

class ArtemisiaHandOver : public vg::Component {
  public:
    vg::Ref<CheckPickupsAndGiveArtemisia> Check;
    vg::Ref<EndingChoice> Choice;

    bool HandedOver() const { return _HandedOver; }

    void Update() override;

  private:
    bool _HandedOver = false;
};

}  // namespace veldgrim
