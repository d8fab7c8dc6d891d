#pragma once
// A hanging chain of the bridge that holds up to three stone weights: the more it holds, the
// lower it hangs and the less it swings. Every change of any chain is broadcast so that whatever
// the chains drive can read them all again.
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace vg {
class BoxCollider2D;
class PolygonCollider2D;
class SpriteRenderer;
}  // namespace vg

namespace veldgrim {

class ClickableItem;

class Chain : public UsableItem {
  public:
    static inline vg::Event<> OnChainUpdateEv;

    std::vector<vg::Ref<vg::SpriteRenderer>> WeightRenderers;
    vg::Ref<vg::SceneObject> WeightsContainer;
    int weightAmount = 0;
    int _WeightCapacity = 3;
    float _StartRotationZ = 4;
    float _RandomRotation = 0;
    float _RandomDuration = 0;
    float _InitRotationAngle = 0;

    void Use() override;
    void Refresh(bool dispatchevent);
    bool TryAddWeight();
    bool TryRemoveWeight();
    void ShowWeights(int amount);

    // How far the chain swings to each side of its rest angle with its present load.
    float SwingAmplitude() const { return _RandomRotation / static_cast<float>(weightAmount + 1); }

    void Start() override;
    void Update() override;

  private:
    friend struct ChainDescription;
    void Swing(bool right);

    vg::Ref<ClickableItem> _Clickable;
    vg::Ref<vg::PolygonCollider2D> _Polycol;
    vg::Ref<vg::BoxCollider2D> _Boxcol;
};

}  // namespace veldgrim
