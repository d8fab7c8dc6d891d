#include "tests/game/walking/graph/graph_doubles.hpp"

#include "engine/core/fields.hpp"

using veldgrim::test::PathGraphTestItemHolder;
using veldgrim::test::PathGraphTestWalker;
VG_COMPONENT(PathGraphTestWalker, vg::Component) {
    t.Field("MovementEnabled", &PathGraphTestWalker::MovementEnabled);
    t.Field("HoldingItem", &PathGraphTestWalker::HoldingItem);
}
// Empty because the holder declares no fields of its own.
VG_COMPONENT(PathGraphTestItemHolder, vg::Component) {}
