#pragma once
// The child's animated body: its animation events pick things up from the ground, show them in
// his hands, hand them over and dust him off.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class ChildController;

class ChildGoScript : public vg::Component {
  public:
    static constexpr const char* kPickTrigger = "PickFromGround";
    static constexpr const char* kDustedTrigger = "Dusted";
    static constexpr int kStationAfterPickUp = 5;
    static constexpr int kStationAfterDusting = 6;
    static constexpr int kDustings = 3;

    // Dust puffs shown one per dusting.
    std::vector<vg::Ref<vg::SceneObject>> Systems;
    int DustedNumber = 0;
    vg::Ref<vg::SceneObject> FacesToDust;
    vg::Ref<vg::SceneObject> child;
    // One entry per pick-up: what lies on the ground, its copy in his hands, what he hands over.
    std::vector<vg::Ref<vg::SceneObject>> ObjectToPickUp;
    std::vector<vg::Ref<vg::SceneObject>> ChildObjectToCarry;
    std::vector<vg::Ref<vg::SceneObject>> ObjectToGive;
    int PickUpNum = 0;  // scene data only
    bool ChildIsSmart = false;

    // He crouches for what lies at his feet.
    void PickUp();

    // Animation events.
    void PickObjectUp();
    void GiveItem();
    void PickUpEvent();
    void DustOff();
    void Finish();

    // He holds something he picked up and has not handed over.
    bool Carries() const { return _Carrying; }
    int PickUps() const { return _PickUpVariable; }

  private:
    friend struct ChildGoScriptDescription;
    ChildController* Controller() const;
    void HideOnGround(int index);
    void ShowCarried(int index, bool shown);

    int _PickUpVariable = 0;
    bool _Carrying = false;
};

}  // namespace veldgrim
