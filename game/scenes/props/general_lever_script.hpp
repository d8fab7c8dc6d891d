#pragma once
// A lever configured by its fields: pulled (with its handle put on first when `NeedsHandle`), it
// hands itself to the hero's usage component; its animation's events then switch its way and set
// off the objects it moves (`Switch`), send its message (`EventHappen`) and let the hero work it
// from the other side (`SideSwitch`), each once per pull. Its condition comes from an
// `IsActiveChecker` beside it, when it has one.
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "game/scenes/props/prop_reaction.hpp"

namespace vg {
class Animator;
}

namespace veldgrim {

class LeverCameraTrigger;

// The condition of the reaction beside it: with `StopsCheckAfterItemUsed`, `RequiredItemName` must
// be the selected item until that item was used once; without, the empty hands only.
class IsActiveChecker : public PropReaction {
  public:
    bool StopsCheckAfterItemUsed = false;
    std::string RequiredItemName;
    bool ItemUsed = false;

    bool IsActive() const override;
    // A condition, not an action.
    void Use() override {}
};

class GeneralLeverScript : public PropReaction {
  public:
    static constexpr const char* kHandle = "Lever";

    vg::Ref<vg::SceneObject> ObjectToSendMessageTo;
    std::string MessageToSend;
    bool UnlocksAnEdge = true;
    vg::Ref<Edge> EdgeToUnlock;
    vg::Ref<Edge> EdgeToLock;
    int ListNumber = 0;
    vg::Ref<vg::Animator> ObjectToAnimate;
    bool AnimateMany = false;
    std::vector<vg::Ref<vg::Animator>> ObjectsToAnimate;
    std::string AnimType = "PushMed";
    std::string TriggerToSet;
    bool SwitchesGoTos = false;
    vg::Ref<vg::SceneObject> MyGoTo;
    vg::Ref<vg::SceneObject> GoToLeft;
    vg::Ref<vg::SceneObject> GoToRight;
    std::string SoundToPlay;
    bool NeedsHandle = true;
    bool MovesCamera = false;
    vg::Ref<LeverCameraTrigger> CamTrigger;

    bool IsActive() const override;
    void Use() override;

    // Animation events.
    void Switch();
    void EventHappen();
    void AlternativeEventHappen();
    void SideSwitch();

  private:
    friend struct GeneralLeverScriptDescription;
    bool _Done = false;
    bool _SwitchedSides = true;
    bool _EventHappened = false;
};

}  // namespace veldgrim
