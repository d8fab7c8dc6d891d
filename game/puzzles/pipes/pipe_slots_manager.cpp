/*
 * Follows the water over the board after a tap and runs the ending when the board is solved. Awake
 * flattens the rows into PossibleNodes, which Tile indexes and whose first entry starts the trace.
 * When CheckCreation is set, Update runs Trace, ShowWater and Check in that order, because the
 * last two read the Path that Trace builds. Check sets _StartTimer, and from then on Update counts
 * _EndTimer down and goes on to RunEnd.
 */
#include "game/puzzles/pipes/pipe_slots_manager.hpp"

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/box_collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/puzzles/pipes/pipe_script.hpp"
#include "game/puzzles/pipes/row_controller.hpp"
#include "game/walking/hero/player_character.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

namespace {
PipeScript* PipeOf(const vg::Ref<vg::SceneObject>& object) {
    return object ? object->GetComponent<PipeScript>() : nullptr;
}

// Tiles the water runs through are tinted, so every tap shows how far it gets.
const glm::vec4 kWet{0.55f, 0.8f, 1.0f, 1.0f};
const glm::vec4 kDry{1.0f, 1.0f, 1.0f, 1.0f};
}  // namespace

void PipeSlotsManager::Awake() {
    const vg::Transform& board = Object().GetTransform();
    Rows.clear();
    PossibleNodes.clear();
    for (vg::SceneObject* rowObject : board.Children()) {
        Rows.emplace_back(rowObject);
        auto* row = rowObject->GetComponent<RowController>();
        if (!row) continue;
        // The row must collect its tiles before they are copied. The index used by Tile holds only
        // while every row adds kColumns tiles, in row order.
        row->DoThings();
        for (const auto& tile : row->MyPipes)
            PossibleNodes.push_back(tile);
    }
}

PipeScript* PipeSlotsManager::Tile(int row, int column) const {
    // The column needs its own upper test: column 5 of row 0 would give index 5, which is row 1,
    // column 0. A row past the end is caught by the size test.
    if (row < 0 || column < 0 || column >= RowController::kColumns) return nullptr;
    const size_t at = static_cast<size_t>(row * RowController::kColumns + column);
    return at < PossibleNodes.size() ? PipeOf(PossibleNodes[at]) : nullptr;
}

void PipeSlotsManager::Trace() {
    Path.clear();
    if (PossibleNodes.empty()) return;
    PipeScript* current = PipeOf(PossibleNodes.front());
    if (!current) return;
    // The first tile hands the water to the tile the scene data gave it.
    if (current->Receives) {
        // A first tile with Receives unset skips this block, and the loop below then returns at
        // once with Path empty.
        Path.emplace_back(&current->Object());
        PipeScript* next = current->Target();
        if (!next) return;
        if (!next->IAmTheBeggining) next->SetReceiveFrom(current);
        next->Receives = true;
        current = next;
    }
    // The bound ends a trace that runs in a circle: with 30 tiles, the first tile and 29 steps
    // give at most 30 entries in Path.
    for (size_t step = 0; step + 1 < PossibleNodes.size(); ++step) {
        if (!current->Receives) return;  // the path is broken
        if (!current->IAmTheBeggining && !Path.empty())
            current->SetReceiveFrom(PipeOf(Path.back()));
        Path.emplace_back(&current->Object());
        // A tile marked IAmTheBeggining keeps the links it already has; the others get theirs from
        // the joins, rewritten on each trace.
        PipeScript* next = current->IAmTheBeggining ? current->Target() : current->NextByTable();
        if (!current->IAmTheBeggining) current->SetTarget(next);
        if (!next) return;
        if (!next->IAmTheBeggining) next->SetReceiveFrom(current);
        next->Receives = true;
        current = next;
    }
}

void PipeSlotsManager::Check() {
    const auto contains = [&](const vg::Ref<vg::SceneObject>& tile) {
        return tile && std::any_of(Path.begin(), Path.end(),
                                   [&](const auto& step) { return step.Get() == tile.Get(); });
    };
    const PipeScript* end = PipeOf(PathEnd);
    // Being in Path is not enough for PathEnd, because a tile is added before its own exit is
    // looked up, even if it does not join the side the water came from. Its state must be odd as
    // well.
    if (!contains(PathZero) || !contains(PathEnd) || !end || end->MyState % 2 == 0) return;
    for (const auto& collider : Colliders)
        if (collider) collider->SetEnabled(false);
    _StartTimer = true;
}

void PipeSlotsManager::ShowWater() const {
    for (const auto& tile : PossibleNodes) {
        auto* renderer = tile ? tile->GetComponent<vg::SpriteRenderer>() : nullptr;
        if (!renderer) continue;
        const bool wet = std::any_of(Path.begin(), Path.end(),
                                     [&](const auto& step) { return step.Get() == tile.Get(); });
        renderer->Color = wet ? kWet : kDry;
    }
}

void PipeSlotsManager::RunEnd() {
    // Lady, hero and octagram are each optional, and a missing one does not hold up the others.
    if (Lady)
        if (auto* animator = Lady->GetComponent<vg::Animator>()) animator->SetTrigger(kLadyTrigger);
    if (PlayerCharacter* hero = PlayerCharacter::Find(GetWorld()))
        if (PathMover* mover = hero->PathMover()) mover->DisableInput = true;
    if (OctagramEnd)
        OctagramEnd->SendMessage(kOctagramMethod, vg::Value(false),
                                 vg::MessageOptions::DontRequireReceiver);
}

void PipeSlotsManager::Update() {
    if (CheckCreation) {
        CheckCreation = false;
        Trace();
        ShowWater();
        Check();
    }
    // Check runs earlier in the same Update, so the solving frame already counts: from 1.5 with
    // frames of 0.5 s, RunEnd is first reached in the third frame.
    if (!_StartTimer) return;
    if (_EndTimer > 0.0f) _EndTimer -= GetWorld().GetTime().deltaTime;
    if (_EndTimer <= 0.0f) RunEnd();
}

struct PipeSlotsManagerDescription {
    static void Describe(vg::TypeBuilder<PipeSlotsManager>& t) {
        using M = PipeSlotsManager;
        t.Field("Rows", &M::Rows);
        t.Field("Path", &M::Path);
        t.Field("PossibleNodes", &M::PossibleNodes);
        t.Field("PathZero", &M::PathZero);
        t.Field("PathEnd", &M::PathEnd);
        t.Field("CheckCreation", &M::CheckCreation);
        t.Field("Lady", &M::Lady);
        t.Field("Colliders", &M::Colliders);
        t.Field("OctagramEnd", &M::OctagramEnd);
        t.Field("_StartTimer", &M::_StartTimer);
        t.Field("_EndTimer", &M::_EndTimer);
        t.Method("Trace", &M::Trace);
        t.Method("Check", &M::Check);
    }
};
VG_COMPONENT(PipeSlotsManager, vg::Component) { PipeSlotsManagerDescription::Describe(t); }

}  // namespace veldgrim
