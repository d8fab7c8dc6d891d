#pragma once
// One tile of the pipe board. A tap turns it a quarter; the board's trace asks each tile, in
// turn, where water coming from its previous tile leaves it.
#include <optional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class PipeScript : public vg::Component {
  public:
    enum class Kind { Straight, Turn, Cross, Exception };
    // The sides of a tile, in the order of `Neighbours`.
    enum class Side { Left, Up, Right, Down };
    static constexpr int kStates = 4;
    static constexpr float kQuarterTurn = 90.0f;
    static constexpr const char* kTapSound = "PipeSound";

    Kind MyKind = Kind::Straight;
    int MyState = 0;
    int MyIndex = 0;     // column 0-4
    int MyRowIndex = 0;  // row 0-5
    vg::Ref<vg::SceneObject> PipeSlots;
    std::vector<vg::Ref<PipeScript>> Neighbours;  // left, up, right, down; empty at the edge
    bool IAmTheBeggining = false;
    bool Receives = false;

    // Where water entering a tile of `kind` in `state` from `entry` leaves it; none when the
    // tile does not join that side.
    static std::optional<Side> Exit(Kind kind, int state, Side entry);

    PipeScript* ReceiveFrom() const { return _PreviousPipe.Get(); }
    void SetReceiveFrom(PipeScript* pipe) { _PreviousPipe.Reset(pipe); }
    PipeScript* Target() const { return _NextPipe.Get(); }
    void SetTarget(PipeScript* pipe) { _NextPipe.Reset(pipe); }
    PipeScript* Neighbour(Side side) const;

    // The side water comes in by, judged from the previous tile: up, right or down when it is
    // that neighbour, else the left.
    Side EntrySide() const;
    // The tile water flows on to from here, or none (blocked, or the board's edge).
    PipeScript* NextByTable() const;

    // A quarter turn, as a tap does it.
    void Turn();
    // Shows the state: a quarter turn per step from the authored picture.
    void ApplyState();

    void Start() override;
    void OnPointerUp() override;

  private:
    friend struct PipeScriptDescription;
    void FindNeighbours();

    vg::Ref<PipeScript> _PreviousPipe;
    vg::Ref<PipeScript> _NextPipe;
    vg::Ref<vg::SceneObject> _Manager;
};

}  // namespace veldgrim

VG_ENUM_NAMES(veldgrim::PipeScript::Kind, "Straight", "Turn", "Cross", "Exception");
