#pragma once
// The window tests of a run share one virtual display, its pointer and its focus: a window that
// opens over another steals the other's focus and sends it the pointer's enter and motion events.
// A test process that opens a window takes the display for itself first; the lock goes with the
// process, so window tests run one at a time while the rest of the suite runs beside them.

namespace veldgrim::test {

void TakeTheDisplay();

}  // namespace veldgrim::test
