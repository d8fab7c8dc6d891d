#pragma once
// The stock of stone weights the hero takes from and puts back on; it holds three at most.
#include <vector>

#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace vg {
class SpriteRenderer;
}  // namespace vg

namespace veldgrim {

class ClickableItem;

class WeightStack : public UsableItem {
  public:
    static constexpr int _StackCapacity = 3;
    static constexpr int kStartAmount = 2;

    static inline vg::Ref<WeightStack> Instance;

    std::vector<vg::Ref<vg::SpriteRenderer>> stackElements;
    // The weight the hero carries, copied into his hand by his attach frame.
    vg::Ref<vg::SceneObject> WeightPrefab;

    void Use() override;
    void Refresh();
    bool TryAddElement();
    bool TryRemoveElement();

    int CurrentWeightsAmount() const { return _CurrentWeightsAmount; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    friend struct WeightStackDescription;
    int _CurrentWeightsAmount = kStartAmount;
    vg::Ref<ClickableItem> _Clickable;
};

}  // namespace veldgrim
