#pragma once
// The symbol mechanism by the observatory door: a camera close-up of five symbol columns. With
// the first and fifth showing their targets the close-up closes, the door opens, the hero walks
// to the finish and, a moment later, the mechanism vanishes and the astronomer's achievement is
// his.
#include "engine/core/ref.hpp"
#include "engine/ui/pointer_events.hpp"
#include "game/interaction/usable_item.hpp"
#include "game/puzzles/locks/symbol_script.hpp"

namespace vg {
class BoxCollider2D;
}  // namespace vg

namespace veldgrim {

class MechanismActivatorScript : public UsableItem {
  public:
    static constexpr const char* kTrigger = "PokeMed";
    static constexpr const char* kSoundObject = "ItemToPickupSound 3";

    vg::Ref<vg::SceneObject> mech;

    void Use() override;
};

class MechanismCheck : public vg::Component, public SymbolMechanism {
  public:
    static constexpr const char* kFirstColumn = "SymbolsColumn1";
    static constexpr const char* kLastColumn = "SymbolsColumn5";
    static constexpr const char* kFinishObject = "Finish";
    static constexpr const char* kDoorObject = "Door1";
    static constexpr const char* kDoorTrigger = "Open";
    static constexpr const char* kEdgeObject = "Edge (11)";
    static constexpr const char* kFinishSpot = "Finish Spot";

    float TimeToFadeOut = 0.5f;  // scene data only
    float TimeToMechanismGo = 1;
    float TimeOfGoDown = 0;
    bool Timeset = false;
    vg::Ref<vg::SceneObject> Mechanism;
    vg::Ref<vg::BoxCollider2D> GoToFinish;

    // The first and fifth columns show their targets.
    bool Finish() const override;
    bool FinishDone() const { return _FinishDone; }
    bool Gone() const { return _Gone; }

    void Update() override;

  private:
    friend struct MechanismCheckDescription;
    // The columns, found by name once and kept.
    const SymbolScript* Column(const char* name, vg::Ref<SymbolScript>& kept) const;
    void CloseAndFinish();
    void OpenDoor();
    void Vanish();

    mutable vg::Ref<SymbolScript> _First, _Last;
    bool _FinishDone = false;
    bool _Gone = false;
};

// The mechanism close-up's exit area.
class MechanismScript : public vg::Component {
  public:
    static constexpr const char* kContentObject = "Mechanism";

    void OnPointerUp() override;
};

// A widget over a symbol column: a click presses that column.
class MechanismHelper : public vg::Component, public vg::IPointerClickHandler {
  public:
    vg::Ref<SymbolScript> _ClickableItem;

    void OnPointerClicked(vg::PointerEvent& e) override;
};

}  // namespace veldgrim
