#pragma once
// The bat grotto's story: the caption names the next step, read from the scene's state (the
// wings and the pipes may come before the blood or after it), and the freed bird, which the hero
// follows to the roost, drives the bats off their bowl of blood as it leaves; the hero then stops
// and has his input back.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class Animator;
class Collider2D;
class SpriteRenderer;
}  // namespace vg

namespace veldgrim {

class ClickableItem;
class FollowBird;
class StoryCaption;

class BatGrottoStory : public vg::Component {
  public:
    static constexpr const char* kKnife = "Knife1";
    static constexpr const char* kSword = "Sword";
    static constexpr const char* kBlood = "BatBlood";
    static constexpr const char* kWings = "BatWings";
    static constexpr const char* kGoneTag = "Gone";
    static constexpr const char* kFleeTrigger = "Flee";
    static constexpr const char* kPipesAtRest = "Still";

    vg::Ref<vg::Animator> Bird;
    vg::Ref<vg::Animator> Bats;
    vg::Ref<FollowBird> Follower;  // the hero after the freed bird, until it leaves the roost
    vg::Ref<ClickableItem> Blood;
    vg::Ref<vg::SceneObject> Sword;     // the sword in the fish's belly
    vg::Ref<vg::SpriteRenderer> Snare;  // hidden once cut
    vg::Ref<vg::Animator> Pipes;        // leave their rest once fed the wings
    vg::Ref<vg::Collider2D> Socket;     // takes taps once the altar is furnished
    vg::Ref<vg::Collider2D> Book;       // takes taps once the candles burn
    vg::Ref<StoryCaption> Caption;

    bool BatsFled() const { return _BatsFled; }

    void Update() override;

  private:
    friend struct BatGrottoStoryDescription;
    void DriveBatsOff();
    const char* SceneTerm() const;

    bool _BatsFled = false;
};

}  // namespace veldgrim
