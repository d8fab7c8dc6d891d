#pragma once
// The debug panel of development builds in the window (F12): the tuning values by category and
// position with their step buttons, the read-only status of the game state and the testers'
// actions. Drawn with the engine's debug overlay; absent when the overlay has no toolkit.
namespace veldgrim::DebugPanel {

// Adds the panel to the overlay; returns its id for Remove (0 when there is no toolkit).
int Add();
void Remove(int id);

}  // namespace veldgrim::DebugPanel
