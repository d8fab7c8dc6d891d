#pragma once
// Splitting a simple polygon outline (either winding, convex or not) into convex pieces.
#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace vg {

struct OutlineSplit {
    std::vector<std::vector<glm::vec2>> pieces;  // convex, counter-clockwise
    // False when the outline has fewer than 3 distinct points or crosses itself: no pieces then.
    bool complete = true;
};

// Consecutive repeated points and the closing repeat are ignored. A convex outline of at most
// `maxConvexPoints` points comes back whole; anything else as triangles (ear clipping).
OutlineSplit SplitOutline(std::span<const glm::vec2> outline, int maxConvexPoints);

}  // namespace vg
