/*
 * Turns a board tile on a tap and works out where water entering it comes out. Start links the
 * tile to the board and its neighbours, which needs the manager's PossibleNodes to be filled
 * already. OnPointerUp advances MyState and raises CheckCreation; the manager's next Update then
 * traces the board through NextByTable, which goes from EntrySide through Exit to a neighbour. The
 * answer depends on the previous tile, so that has to be set first.
 */
#include "game/puzzles/pipes/pipe_script.hpp"

#include <array>
#include <utility>

#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/input/swipe_component.hpp"
#include "game/puzzles/pipes/pipe_slots_manager.hpp"
#include "game/puzzles/pipes/row_controller.hpp"
#include "game/puzzles/scene_sound.hpp"

namespace veldgrim {

namespace {
using Side = PipeScript::Side;
using Join = std::pair<Side, Side>;

// The sides each kind joins in a state; two joins for the tiles that carry two streams.
std::vector<Join> Joins(PipeScript::Kind kind, int state) {
    const bool even = state % 2 == 0;
    switch (kind) {
        case PipeScript::Kind::Straight:
            return {even ? Join{Side::Up, Side::Down} : Join{Side::Left, Side::Right}};
        case PipeScript::Kind::Turn: {
            // Each entry is the one before turned a quarter counter-clockwise: Right-Down in state
            // 0 becomes Right-Up in state 1. The order must keep in step with the picture's
            // quarter turns.
            static const std::array<Join, PipeScript::kStates> turns{
                Join{Side::Right, Side::Down}, Join{Side::Right, Side::Up},
                Join{Side::Up, Side::Left}, Join{Side::Left, Side::Down}};
            return {turns[static_cast<size_t>(state) % turns.size()]};
        }
        case PipeScript::Kind::Cross:
            if (even) return {{Side::Left, Side::Up}, {Side::Right, Side::Down}};
            return {{Side::Up, Side::Right}, {Side::Left, Side::Down}};
        // Both joins run straight through whatever the state, so a tap turns the picture but not
        // the flow.
        case PipeScript::Kind::Exception:
            return {{Side::Left, Side::Right}, {Side::Up, Side::Down}};
    }
    return {};
}
}  // namespace

// A join works in both directions, so each pair is tried from either end. A Turn in state 0 joins
// Right and Down: entry Right gives Down, entry Down gives Right, and entry Left gives none.
std::optional<Side> PipeScript::Exit(Kind kind, int state, Side entry) {
    for (const auto& [a, b] : Joins(kind, state)) {
        if (a == entry) return b;
        if (b == entry) return a;
    }
    return std::nullopt;
}

PipeScript* PipeScript::Neighbour(Side side) const {
    const auto at = static_cast<size_t>(side);
    return at < Neighbours.size() ? Neighbours[at].Get() : nullptr;
}

Side PipeScript::EntrySide() const {
    const PipeScript* previous = ReceiveFrom();
    // The test of previous matters at the board's edge: with no previous tile, an absent neighbour
    // would otherwise compare equal to it and be taken as the entry.
    for (Side side : {Side::Up, Side::Right, Side::Down})
        if (previous && Neighbour(side) == previous) return side;
    return Side::Left;
}

// Does not ask whether the neighbour joins back; a mismatch shows when that tile's own exit is
// looked up and none is found.
PipeScript* PipeScript::NextByTable() const {
    const std::optional<Side> exit = Exit(MyKind, MyState, EntrySide());
    return exit ? Neighbour(*exit) : nullptr;
}

void PipeScript::Turn() {
    MyState = (MyState + 1) % kStates;
    ApplyState();
}

// Each state is a quarter turn more than the last, and state 0 the picture as drawn; setting the
// angle (rather than adding to it) keeps a tile that starts in state 2 or 3 looking the way it
// carries water.
void PipeScript::ApplyState() {
    vg::Transform& transform = Object().GetTransform();
    glm::vec3 angles = transform.LocalEulerAngles();
    angles.z = kQuarterTurn * static_cast<float>(MyState % kStates);
    transform.SetLocalEulerAngles(angles);
}

void PipeScript::FindNeighbours() {
    const auto* manager = _Manager ? _Manager->GetComponent<PipeSlotsManager>() : nullptr;
    const vg::SceneObject* rowObject = Object().GetTransform().Parent();
    const auto* row = rowObject ? rowObject->GetComponent<RowController>() : nullptr;
    // Four empty entries come first, so a tile without a board or row still has a slot for each
    // Side.
    Neighbours.assign(4, {});
    if (!manager || !row) return;
    MyRowIndex = row->RowIndex;
    for (size_t column = 0; column < row->MyPipes.size(); ++column)
        if (row->MyPipes[column].Get() == &Object()) MyIndex = static_cast<int>(column);
    // Positions off the board need no test here, since Tile returns null for them.
    const auto set = [&](Side side, int r, int c) {
        Neighbours[static_cast<size_t>(side)].Reset(manager->Tile(r, c));
    };
    set(Side::Left, MyRowIndex, MyIndex - 1);
    set(Side::Up, MyRowIndex - 1, MyIndex);
    set(Side::Right, MyRowIndex, MyIndex + 1);
    set(Side::Down, MyRowIndex + 1, MyIndex);
}

void PipeScript::Start() {
    vg::SceneObject* board = GetWorld().Find(PipeSlotsManager::kObjectName);
    PipeSlots.Reset(board);
    _Manager.Reset(board);
    FindNeighbours();
    ApplyState();
}

void PipeScript::OnPointerUp() {
    const auto* collider = GetComponent<vg::Collider2D>();
    // A disabled collider blocks the tap, which is how Check can lock tiles; a tile with no
    // collider still turns.
    if (collider && !collider->Enabled()) return;
    const auto* swipe = GetWorld().FindObjectOfType<SwipeComponent>();
    if (swipe && swipe->IsProcessing()) return;
    PlaySceneSound(GetWorld(), kTapSound);
    Turn();
    // Turn alone leaves the traced path as it was; this flag makes the manager trace again in its
    // Update.
    if (_Manager)
        if (auto* manager = _Manager->GetComponent<PipeSlotsManager>())
            manager->CheckCreation = true;
}

struct PipeScriptDescription {
    static void Describe(vg::TypeBuilder<PipeScript>& t) {
        using P = PipeScript;
        t.Field("MyKind", &P::MyKind);
        t.Field("MyState", &P::MyState);
        t.Field("MyIndex", &P::MyIndex);
        t.Field("MyRowIndex", &P::MyRowIndex);
        t.Field("PipeSlots", &P::PipeSlots);
        t.Field("Neighbours", &P::Neighbours);
        t.Field("IAmTheBeggining", &P::IAmTheBeggining);
        t.Field("Receives", &P::Receives);
        t.Field("_PreviousPipe", &P::_PreviousPipe);
        t.Field("_NextPipe", &P::_NextPipe);
        t.Field("_Manager", &P::_Manager);
        t.Method("Turn", &P::Turn);
        t.Method("ApplyState", &P::ApplyState);
    }
};
VG_COMPONENT(PipeScript, vg::Component) { PipeScriptDescription::Describe(t); }

}  // namespace veldgrim
