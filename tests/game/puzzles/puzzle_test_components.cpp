/*
 * Registers FakeLockCrate as a component with its Player reference as a field.
 */
#include "tests/game/puzzles/puzzle_test_components.hpp"

#include "engine/core/fields.hpp"

namespace veldgrim::test {

VG_COMPONENT(FakeLockCrate, vg::Component) { t.Field("Player", &FakeLockCrate::Player); }

}  // namespace veldgrim::test
