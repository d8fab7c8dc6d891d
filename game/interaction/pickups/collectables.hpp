#pragma once
// The optional herbs hidden across the story: which were found lives in the saved progress, so a
// herb found in an earlier run stays found (only Clear forgets them). All seven together open the
// true ending.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class CollectableSystem : public vg::Component {
  public:
    static constexpr const char* kObjectName = "CollectableSystem";
    // The herbs' ids are 0 to kCollectableCount - 1 (also their marks on the map).
    static constexpr int kCollectableCount = 7;

    // The live system; none before one is created.
    static CollectableSystem* Instance() { return _Instance.Get(); }

    // Records the id once and saves.
    void AddCollectable(int id);
    bool IsCollectableExists(int id) const;
    // Every herb's id has been found.
    bool AreCollectablesDone() const;
    void Clear();

    void Awake() override;

  private:
    static inline vg::Ref<CollectableSystem> _Instance;
};

class CollectableItem : public vg::Component {
  public:
    static constexpr float kDeactivateDelay = 0.75f;

    int ID = -1;
    // Shows a collectable found before, in place of the findable one.
    bool ShowMe = false;

    void CollectItem();
    void DeactivateMe();

    void Awake() override;
    void Start() override;
};

}  // namespace veldgrim
