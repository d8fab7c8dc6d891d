#pragma once
// A drifting element of the river (a raft piece, a decoy or the chest) and, with the same
// component, a slot of the raft that shows the piece wanted next as a faint outline. A tap with
// the halberd in hand makes the hero swing at it; the swing's hit area hooks it while it drifts
// between the river's reach marks.
#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace vg {
class Animator;
class BoxCollider2D;
class SpriteRenderer;
}  // namespace vg

namespace veldgrim {

class RaftElement : public UsableItem {
  public:
    static constexpr const char* kReachStart = "RaftColliderEnabler";
    static constexpr const char* kReachEnd = "RaftColliderDisabler";
    static constexpr const char* kHalberdHitArea = "SwordHilt";
    // From the tap to the halberd's impact when the hero has no swing animation.
    static constexpr float kSwingSeconds = 0.3f;

    int Index = 0;
    bool IsChest = false;
    vg::Ref<vg::SpriteRenderer> sprite;
    vg::Ref<vg::SpriteRenderer> waterSprite;
    vg::Ref<vg::Animator> Animator;
    vg::Ref<vg::BoxCollider2D> Collider2d;

    void Use() override;
    void Grab();
    bool IsReachable() const { return _IsReachable; }

    void Awake() override;
    void OnTriggerEnter2D(vg::Collider2D& other) override;

  private:
    friend struct RaftElementDescription;
    bool _IsReachable = false;
};

}  // namespace veldgrim
