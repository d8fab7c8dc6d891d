/*
 * Gathers a board row's tiles and its sibling index, from which the manager builds its tile list
 * and each tile finds its own position.
 */
#include "game/puzzles/pipes/row_controller.hpp"

#include <algorithm>

#include "engine/core/fields.hpp"
#include "engine/core/scene_object.hpp"

namespace veldgrim {

void RowController::DoThings() {
    const vg::Transform& row = Object().GetTransform();
    // Clearing first lets this run again without doubling the tiles. A row with seven children
    // keeps five; one with three gives three.
    MyPipes.clear();
    const size_t columns = std::min(row.ChildCount(), static_cast<size_t>(kColumns));
    for (size_t column = 0; column < columns; ++column)
        MyPipes.emplace_back(row.Child(column));
    RowIndex = row.SiblingIndex();
}

VG_COMPONENT(RowController, vg::Component) {
    t.Field("MyPipes", &RowController::MyPipes);
    t.Field("RowIndex", &RowController::RowIndex);
    t.Method("DoThings", &RowController::DoThings);
}

}  // namespace veldgrim
