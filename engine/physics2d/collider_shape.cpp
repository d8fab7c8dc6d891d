/*
 * Builds Box2D shapes directly in world coordinates and runs point, ray, overlap and contact tests
 * on them. Since the vertices are already in world space, Box2D is given identity transforms.
 * ForEachPiece passes the polygons and then the circle to a test, each with its box, which the
 * tests other than RayCast use to reject misses cheaply.
 */
#include "engine/physics2d/collider_shape.hpp"

#include <algorithm>
#include <cmath>

namespace vg {
namespace {

b2Transform Identity() {
    b2Transform xf;
    xf.SetIdentity();
    return xf;
}

b2Vec2 ToB2(glm::vec2 v) { return {v.x, v.y}; }
glm::vec2 ToGlm(b2Vec2 v) { return {v.x, v.y}; }

bool Finite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Box2D's mixed routine takes the polygon first, so a circle against a polygon is swapped and
// `flipped` records it. The result is turned back at the end, so the normal points from a towards
// b in every case.
ShapeContact Manifold(const b2Shape& a, const b2Shape& b) {
    const b2Transform xf = Identity();
    b2Manifold m;
    m.pointCount = 0;
    bool flipped = false;
    if (a.GetType() == b2Shape::e_polygon && b.GetType() == b2Shape::e_polygon) {
        b2CollidePolygons(&m, static_cast<const b2PolygonShape*>(&a), xf,
                          static_cast<const b2PolygonShape*>(&b), xf);
    } else if (a.GetType() == b2Shape::e_polygon) {
        b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(&a), xf,
                                  static_cast<const b2CircleShape*>(&b), xf);
    } else if (b.GetType() == b2Shape::e_polygon) {
        b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(&b), xf,
                                  static_cast<const b2CircleShape*>(&a), xf);
        flipped = true;
    } else {
        b2CollideCircles(&m, static_cast<const b2CircleShape*>(&a), xf,
                         static_cast<const b2CircleShape*>(&b), xf);
    }
    ShapeContact out;
    if (m.pointCount == 0) return out;
    b2WorldManifold wm;
    const b2Shape& first = flipped ? b : a;
    const b2Shape& second = flipped ? a : b;
    // The radii must follow the swapped order, because the manifold was computed with `first` as
    // its first shape.
    wm.Initialize(&m, xf, first.m_radius, xf, second.m_radius);
    out.pointCount = m.pointCount;
    for (int i = 0; i < m.pointCount; ++i)
        out.points[i] = ToGlm(wm.points[i]);
    out.normal = flipped ? -ToGlm(wm.normal) : ToGlm(wm.normal);
    return out;
}

}  // namespace

void ColliderShape::Clear() {
    polygons_.clear();
    polygonAabbs_.clear();
    hasCircle_ = false;
    aabb_ = b2AABB{};
}

// Must run before the new piece is stored. Otherwise Empty() would be false for a first piece, and
// the zeroed box left by Clear would be merged in, stretching the bounds to the world origin.
void ColliderShape::Grow(const b2AABB& box) {
    if (Empty())
        aabb_ = box;
    else
        aabb_.Combine(box);
}

void ColliderShape::SetCircle(glm::vec2 centre, float radius) {
    radius = std::abs(radius);
    // Written as a negated comparison so that a NaN radius is refused too. A refused circle leaves
    // the shape unchanged.
    if (!(radius > 0.0f) || !std::isfinite(radius) || !Finite(centre)) return;
    b2AABB box;
    box.lowerBound = ToB2(centre - glm::vec2(radius));
    box.upperBound = ToB2(centre + glm::vec2(radius));
    Grow(box);
    circle_.m_p = ToB2(centre);
    circle_.m_radius = radius;
    hasCircle_ = true;
}

// Convexity is the caller's duty: only the point count, finite coordinates, area and edge lengths
// are checked. The shape's members change only after these checks have passed.
bool ColliderShape::AddConvex(std::span<const glm::vec2> points) {
    const size_t n = points.size();
    if (n < 3 || n > static_cast<size_t>(b2_maxPolygonVertices)) return false;
    double area2 = 0;
    for (size_t i = 0; i < n; ++i) {
        if (!Finite(points[i])) return false;
        glm::dvec2 a(points[i]), b(points[(i + 1) % n]);
        // Sums twice the signed area, in doubles to limit rounding far from the origin. Corners
        // (0,0), (2,0), (2,1), (0,1) give 0 + 2 + 2 + 0 = 4; the reverse order gives -4.
        area2 += a.x * b.y - b.x * a.y;
    }
    if (!(std::abs(area2) > 1e-12)) return false;
    // Box2D wants counter-clockwise outlines; mirrored transforms turn them around.
    std::vector<glm::vec2> ccw(points.begin(), points.end());
    if (area2 < 0) std::reverse(ccw.begin(), ccw.end());

    b2PolygonShape poly;
    poly.m_radius = 0.0f;  // no skin: touching means touching
    poly.m_count = static_cast<int32>(n);
    glm::vec2 centroid(0.0f);
    b2AABB box;
    box.lowerBound = box.upperBound = ToB2(ccw[0]);
    for (size_t i = 0; i < n; ++i) {
        glm::vec2 edge = ccw[(i + 1) % n] - ccw[i];
        float length = glm::length(edge);
        // A repeated neighbouring point has no direction, and the normal below would divide by
        // zero.
        if (!(length > 0.0f)) return false;
        poly.m_vertices[i] = ToB2(ccw[i]);
        // On a counter-clockwise outline the outside is to the right of each edge: edge (2, 0)
        // gives the normal (0, -1).
        poly.m_normals[i] = b2Vec2(edge.y / length, -edge.x / length);
        centroid += ccw[i];
        box.lowerBound = b2Min(box.lowerBound, poly.m_vertices[i]);
        box.upperBound = b2Max(box.upperBound, poly.m_vertices[i]);
    }
    // The mean of the corners, not the area centroid; it still lies inside a convex outline.
    poly.m_centroid = ToB2(centroid / static_cast<float>(n));
    Grow(box);
    polygons_.push_back(poly);
    polygonAabbs_.push_back(box);
    return true;
}

Bounds2D ColliderShape::Bounds() const {
    return {ToGlm(aabb_.lowerBound), ToGlm(aabb_.upperBound)};
}

// There is no early exit, so callbacks that want only the first match keep their own flag and do
// nothing once it is set.
template <class F>
void ColliderShape::ForEachPiece(F&& f) const {
    for (size_t i = 0; i < polygons_.size(); ++i)
        f(polygons_[i], polygonAabbs_[i]);
    if (hasCircle_) {
        b2AABB box;
        box.lowerBound = circle_.m_p - b2Vec2(circle_.m_radius, circle_.m_radius);
        box.upperBound = circle_.m_p + b2Vec2(circle_.m_radius, circle_.m_radius);
        f(circle_, box);
    }
}

bool ColliderShape::TestPoint(glm::vec2 p) const {
    if (Empty()) return false;
    const b2Vec2 point = ToB2(p);
    const b2Transform xf = Identity();
    bool inside = false;
    ForEachPiece([&](const b2Shape& s, const b2AABB& box) {
        if (!inside && box.lowerBound.x <= point.x && point.x <= box.upperBound.x &&
            box.lowerBound.y <= point.y && point.y <= box.upperBound.y)
            inside = s.TestPoint(xf, point);
    });
    return inside;
}

bool ColliderShape::RayCast(glm::vec2 p1, glm::vec2 p2, ShapeRayHit& hit) const {
    if (Empty()) return false;
    b2RayCastInput input;
    input.p1 = ToB2(p1);
    input.p2 = ToB2(p2);
    input.maxFraction = 1.0f;
    const b2Transform xf = Identity();
    bool any = false;
    ForEachPiece([&](const b2Shape& s, const b2AABB&) {
        b2RayCastOutput out;
        // hit.fraction is read only after a first hit has set it, so the caller's initial value
        // does not matter. On a miss, `hit` stays untouched.
        if (s.RayCast(&out, input, xf, 0) && (!any || out.fraction < hit.fraction)) {
            any = true;
            hit.fraction = out.fraction;
            hit.normal = ToGlm(out.normal);
        }
    });
    return any;
}

bool ColliderShape::Overlaps(const ColliderShape& other) const {
    if (Empty() || other.Empty() || !b2TestOverlap(aabb_, other.aabb_)) return false;
    const b2Transform xf = Identity();
    bool overlap = false;
    ForEachPiece([&](const b2Shape& a, const b2AABB& boxA) {
        if (overlap) return;
        other.ForEachPiece([&](const b2Shape& b, const b2AABB& boxB) {
            // The child index is 0 because Box2D polygons and circles have a single child.
            if (!overlap && b2TestOverlap(boxA, boxB))
                overlap = b2TestOverlap(&a, 0, &b, 0, xf, xf);
        });
    });
    return overlap;
}

// The first pair of pieces that yields points wins. For a shape made of several polygons the
// result therefore describes one pair of pieces, not the whole touching area.
ShapeContact ColliderShape::ContactWith(const ColliderShape& other) const {
    ShapeContact found;
    ForEachPiece([&](const b2Shape& a, const b2AABB& boxA) {
        if (found.pointCount) return;
        other.ForEachPiece([&](const b2Shape& b, const b2AABB& boxB) {
            if (!found.pointCount && b2TestOverlap(boxA, boxB)) found = Manifold(a, b);
        });
    });
    return found;
}

}  // namespace vg
