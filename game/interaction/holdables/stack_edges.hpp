#pragma once
// The template edges that an item or a slot parent carries, and their copies in the walking graph.
#include "engine/core/scene_object.hpp"

namespace veldgrim {

// Every edge at or below `owner` gets its graph copy (a stale copy is taken out first).
void SpliceEdgesBelow(vg::SceneObject& owner);
// Every edge at or below `owner` loses its graph copy.
void RemoveEdgesBelow(vg::SceneObject& owner);
// The graph copies of the edges at or below `owner` are closed (an item rests on them) or opened
// again; a copy cancelled by a parallel edge stays closed.
void CloseEdgesBelow(vg::SceneObject& owner);
void ReopenEdgesBelow(vg::SceneObject& owner);

}  // namespace veldgrim
