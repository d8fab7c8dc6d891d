#pragma once
// Small reactions that each do one thing at once, without a hero animation or key frame.
#include <string>

#include "game/interaction/usable_item.hpp"

namespace veldgrim {

class DestroyOnUseItem : public UsableItem {
  public:
    void Use() override;
};

class TriggerAnimationOnUseItem : public UsableItem {
  public:
    void Use() override;
};

class BirdItem : public UsableItem {
  public:
    void Use() override;
};

class SpittingBirdItem : public UsableItem {
  public:
    void Use() override;
};

// Gives an item and goes away; some also open the next clickable.
class GivingItem : public UsableItem {
  public:
    void Use() override;

  protected:
    GivingItem(std::string item, std::string opens)
        : item_(std::move(item)), opens_(std::move(opens)) {}

  private:
    std::string item_;
    std::string opens_;
};

class GoldItem : public GivingItem {
  public:
    GoldItem() : GivingItem("Gold", "Finish") {}
};

class CaptainSwordItem : public GivingItem {
  public:
    CaptainSwordItem() : GivingItem("SwordHandle", "") {}
};

class MaskedPersonItem : public GivingItem {
  public:
    MaskedPersonItem() : GivingItem("SwordRazor", "") {}
};

// Needs the sword selected; the head falls and wakes the monster and the bird.
class DeadmanHeadItem : public UsableItem {
  public:
    bool IsActive() const override;
    void Use() override;
    // Animation event.
    void HeadFallen();
};

}  // namespace veldgrim
