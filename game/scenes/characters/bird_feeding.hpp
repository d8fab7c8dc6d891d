#pragma once
// The many-headed bird fed with fish meat: the hero throws a piece at a head, the bird turns all
// its heads back to rest, and feeding the last head opens the way it blocked.
#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace veldgrim {

class BirdFeedHead : public UsableItem {
  public:
    static constexpr const char* kFishmeat = "Fishmeat";
    static constexpr int kRestPose = 6;

    // The fish meat is selected.
    bool IsActive() const override;

  protected:
    // The hero's throw aims at this head, fires "Throw" and uses the meat up.
    void ThrowMeat();
};

class BirdFeed : public BirdFeedHead {
  public:
    // Every sprite below the head takes taps: each gets a trigger outline of its rectangle unless
    // it already has one.
    void Awake() override;
    // Also tells the bird this is the head to use and rests every head.
    void Use() override;
};

class BirdLastHeadFeed : public BirdFeedHead {
  public:
    // Also opens "Edge5" and the bird takes no more taps.
    void Use() override;
};

// The bird's body: a tap on it feeds the head it was last told about.
class ClickBirdScript : public UsableItem {
  public:
    vg::Ref<UsableItem> CurrentHead;

    bool IsActive() const override;
    void Use() override;
};

}  // namespace veldgrim
