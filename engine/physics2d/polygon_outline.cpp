/*
 * Cuts a polygon outline into convex, counter-clockwise pieces. SplitOutline first removes
 * repeated points, fixes the winding and rejects outlines that cross themselves; the later steps
 * rely on that order. A small convex outline is returned whole, and other outlines lose one corner
 * at a time as a triangle until three points remain. The work is done in double precision, and the
 * pieces are converted back to float at the end.
 */
#include "engine/physics2d/polygon_outline.hpp"

#include <algorithm>
#include <cmath>

namespace vg {
namespace {

using P = glm::dvec2;

// Twice the signed area of triangle o, a, b: positive for a left turn, negative for a right turn,
// near zero when the points lie on a line.
double Cross(P o, P a, P b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

double SignedArea2(const std::vector<P>& pts) {
    double a = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        const P& p = pts[i];
        const P& q = pts[(i + 1) % pts.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a;
}

// Expects a, b, c counter-clockwise. Points on an edge count as inside, so an ear whose border
// touches another corner is not cut.
bool InTriangle(P p, P a, P b, P c, double eps) {
    return Cross(a, b, p) >= -eps && Cross(b, c, p) >= -eps && Cross(c, a, p) >= -eps;
}

bool IsConvex(const std::vector<P>& pts, double eps) {
    const size_t n = pts.size();
    for (size_t i = 0; i < n; ++i)
        if (Cross(pts[i], pts[(i + 1) % n], pts[(i + 2) % n]) <= eps) return false;
    return true;
}

// Whether two edges that share no corner cross or touch.
bool EdgesMeet(P a, P b, P c, P d, double eps) {
    const double d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    // A proper crossing has the ends of each edge strictly on opposite sides of the other.
    // Touching ends and overlapping collinear edges are left to onSegment.
    if (((d1 > eps && d2 < -eps) || (d1 < -eps && d2 > eps)) &&
        ((d3 > eps && d4 < -eps) || (d3 < -eps && d4 > eps)))
        return true;
    auto onSegment = [&](P p, P q, P r, double turn) {
        return std::abs(turn) <= eps && std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) &&
               std::min(p.y, q.y) <= r.y && r.y <= std::max(p.y, q.y);
    };
    return onSegment(c, d, a, d1) || onSegment(c, d, b, d2) || onSegment(a, b, c, d3) ||
           onSegment(a, b, d, d4);
}

bool CrossesItself(const std::vector<P>& pts, double eps) {
    const size_t n = pts.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
            if (EdgesMeet(pts[i], pts[(i + 1) % n], pts[j], pts[(j + 1) % n], eps)) return true;
        }
    return false;
}

std::vector<glm::vec2> ToFloat(std::initializer_list<P> pts) {
    std::vector<glm::vec2> out;
    for (const P& p : pts)
        out.emplace_back(p);
    return out;
}

}  // namespace

OutlineSplit SplitOutline(std::span<const glm::vec2> outline, int maxConvexPoints) {
    OutlineSplit result;
    std::vector<P> pts;
    for (const glm::vec2& v : outline)
        if (pts.empty() || P(v) != pts.back()) pts.emplace_back(v);
    while (pts.size() > 1 && pts.front() == pts.back())
        pts.pop_back();
    if (pts.size() < 3) {
        // An empty outline counts as complete, so it yields no pieces and no failure, while one or
        // two remaining points are a failure.
        result.complete = pts.empty();
        return result;
    }
    // The convexity and ear tests below take a left turn as an outward corner, which holds only
    // for counter-clockwise points.
    if (SignedArea2(pts) < 0) std::reverse(pts.begin(), pts.end());

    // Tolerances scale with the outline so that large and tiny scenes behave alike.
    P lo = pts[0], hi = pts[0];
    for (const P& p : pts) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const double extent = std::max(hi.x - lo.x, hi.y - lo.y);
    // Cross products grow with the square of the size, so the tolerance does too: an extent of 10
    // gives 1e-10.
    const double eps = extent * extent * 1e-12;

    if (CrossesItself(pts, eps)) {
        result.complete = false;
        return result;
    }
    // This must follow the crossing test: a five-pointed star drawn in one stroke turns left at
    // each corner and would pass as convex.
    if (static_cast<int>(pts.size()) <= maxConvexPoints && IsConvex(pts, eps)) {
        std::vector<glm::vec2> piece(pts.begin(), pts.end());
        result.pieces.push_back(std::move(piece));
        return result;
    }

    std::vector<size_t> ring(pts.size());
    for (size_t i = 0; i < ring.size(); ++i)
        ring[i] = i;
    while (ring.size() > 3) {
        const size_t m = ring.size();
        bool clipped = false;
        // Looks for an ear, a left-turning corner whose triangle holds no other point. For (0,0),
        // (4,0), (1,1), (0,4) the corner (0,0) is blocked by (1,1); (4,0) is cut off, and (0,0),
        // (1,1), (0,4) remain as the second triangle.
        for (size_t i = 0; i < m && !clipped; ++i) {
            const P& a = pts[ring[(i + m - 1) % m]];
            const P& b = pts[ring[i]];
            const P& c = pts[ring[(i + 1) % m]];
            const double turn = Cross(a, b, c);
            if (std::abs(turn) <= eps) {
                // A point on a straight stretch adds nothing: drop it.
                ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
                clipped = true;
                break;
            }
            if (turn < 0) continue;  // reflex corner
            bool blocked = false;
            for (size_t j = 0; j < m && !blocked; ++j) {
                size_t k = ring[j];
                if (k == ring[(i + m - 1) % m] || k == ring[i] || k == ring[(i + 1) % m]) continue;
                if (pts[k] == a || pts[k] == b || pts[k] == c) continue;
                blocked = InTriangle(pts[k], a, b, c, eps);
            }
            if (blocked) continue;
            result.pieces.push_back(ToFloat({a, b, c}));
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) {
            // No ear left: only an outline that (numerically) crosses itself gets here.
            result.pieces.clear();
            result.complete = false;
            return result;
        }
    }
    const P& a = pts[ring[0]];
    const P& b = pts[ring[1]];
    const P& c = pts[ring[2]];
    // A last triangle that is flat within the tolerance adds nothing and the earlier pieces stand.
    // One that turns clockwise means that the clipping failed, so the result is dropped as a
    // whole.
    if (Cross(a, b, c) > eps)
        result.pieces.push_back(ToFloat({a, b, c}));
    else if (Cross(a, b, c) < -eps)
        result = OutlineSplit{{}, false};
    return result;
}

}  // namespace vg
