#pragma once
// The ferry between the two banks. Each crossing flips the ways on and off the boat ("Edge (L)",
// "Edge (R)", "EdgeWater"); once the boatman has the coffin aboard and the hero stands on the boat
// at the left bank, the boat carries him over and he walks off to the finish.
#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace veldgrim {

class Edge;
class FinishScript;

class BoatScript : public UsableItem {
  public:
    static constexpr const char* kLeftEdge = "Edge (L)";
    static constexpr const char* kRightEdge = "Edge (R)";
    static constexpr const char* kWaterEdge = "EdgeWater";
    static constexpr const char* kCrossSound = "BoatSound";

    bool OnRight = false;
    bool CoffinTaken = false;
    // Seconds after the coffin is taken before the boat will leave.
    float MovementDelay = 0;
    // How close to the boat (along x) the hero counts as aboard.
    float BoardRadius = 1.0f;
    // Seconds the boat takes over the water; the hero rides it that long.
    float CrossingTime = 1.5f;
    vg::Ref<vg::SceneObject> FinishGoTo;
    vg::Ref<FinishScript> Finish;

    void Use() override;
    // One crossing: "Move" on the boat's animator and the three ways switched.
    void Cross();
    void TakeCoffin(float movementDelay);
    bool HeroAboard() const;
    bool LeftForTheFinish() const { return _LeftForFinish; }
    bool Riding() const { return _RideTimer > 0; }

    void Update() override;

  private:
    friend struct BoatScriptDescription;
    void Switch(const char* edgeName) const;
    float BoatX() const;
    void Ride(float dt);
    void WalkToFinish();

    bool _LeftForFinish = false;
    float _RideTimer = 0;
    float _RideOffset = 0;
};

}  // namespace veldgrim
