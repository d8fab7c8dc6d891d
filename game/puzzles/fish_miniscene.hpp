#pragma once
// The fish close-up: a camera close-up in which fish swim by and one fish is cut into meat.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace veldgrim {

class FishMinisceneStarter : public vg::Component {
  public:
    void MinisceneStarter();
};

// The fish to cut: a press cuts it.
class MiniSceneObject : public UsableItem {
  public:
    void OnPointerDown() override;
};

class MinisceneEnd : public UsableItem {
  public:
    static constexpr int kMeatPieces = 8;
    void FinishMiniscene();
};

// The base fish spawns copies of the archetypes at random spawn points; every copy sinks while
// it swims towards the side it came from the far end of, and is gone after kLifetime seconds.
class FishMiniSceneController : public vg::Component {
  public:
    static constexpr float kLifetime = 50.0f;
    // Spawn points above this index send their fish to the right.
    static constexpr int kLastLeftSpawn = 8;

    bool SpawnFishes = false;
    std::vector<vg::Ref<vg::SceneObject>> SpawnPoints;
    std::vector<vg::Ref<vg::SceneObject>> FishArchetypes;
    float SpawnDelay = 2.0f;
    bool IAmBaseFish = false;
    int someTrans = 0;
    float Speed = 1.0f;

    void Update() override;

  private:
    friend struct FishMiniSceneDescription;
    void Spawn();
    void Swim();
    float _Timer = 0;
};

}  // namespace veldgrim
