/*
 * Converts points between world, camera, viewport and screen space, and keeps a list per world of
 * the enabled cameras. OnEnable and OnDisable maintain that list, and Main and AllCameras read it
 * through Live. Conversions go step by step through viewport space, where 0 to 1 spans the
 * camera's pixel rectangle with y up, while screen y runs down. The z value is carried along
 * unchanged as the distance in front of the camera, measured along its view axis.
 */
#include "engine/render/camera.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"

VG_ENUM_NAMES(vg::Camera::ClearMode, "SolidColor", "Nothing");

namespace vg {

namespace {

// The enabled cameras of a world, in enabling order, so lookups don't scan every object.
struct EnabledCameras {
    std::vector<Ref<Camera>> cameras;

    static EnabledCameras& Of(World& world) {
        if (auto* s = world.Service<EnabledCameras>()) return *s;
        return world.SetService(std::make_shared<EnabledCameras>());
    }
    std::vector<Camera*> Live() {
        // Entries of destroyed cameras are removed for good. Inactive ones are only left out of
        // the result and keep their place in the order.
        std::erase_if(cameras, [](const Ref<Camera>& c) { return !c; });
        std::vector<Camera*> out;
        for (const auto& c : cameras)
            if (c->IsActiveAndEnabled()) out.push_back(c.Get());
        return out;
    }
};

constexpr float kMinDistance = 1e-6f;

}  // namespace

VG_COMPONENT(Camera, vg::Component) {
    t.Field("OrthographicSize", &Camera::OrthographicSize);
    t.Field("Orthographic", &Camera::Orthographic);
    t.Field("FieldOfView", &Camera::FieldOfView);
    t.Field("NearClipPlane", &Camera::NearClipPlane);
    t.Field("FarClipPlane", &Camera::FarClipPlane);
    t.Field("Depth", &Camera::Depth);
    t.Field("ViewportRect", &Camera::ViewportRect);
    t.Field("ClearFlags", &Camera::ClearFlags);
    t.Field("CullingMask", &Camera::CullingMask);
    t.Field("BackgroundColor", &Camera::BackgroundColor);
}

void Camera::OnEnable() {
    auto& set = EnabledCameras::Of(GetWorld());
    // A camera already listed is not added twice, or AllCameras would return it twice.
    for (const auto& c : set.cameras)
        if (c.Get() == this) return;
    set.cameras.emplace_back(this);
}

void Camera::OnDisable() {
    auto& set = EnabledCameras::Of(GetWorld());
    std::erase_if(set.cameras, [this](const Ref<Camera>& c) { return !c || c.Get() == this; });
}

Camera* Camera::Main(World& world) {
    // If several cameras carry the tag, the one enabled first wins.
    for (Camera* c : EnabledCameras::Of(world).Live())
        if (c->Object().CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras(World& world) {
    std::vector<Camera*> out = EnabledCameras::Of(world).Live();
    // The stable sort keeps enabling order among cameras of equal Depth.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth < b->Depth; });
    return out;
}

glm::vec2 Camera::ScreenSize() const { return glm::vec2(GetWorld().App().ScreenSize()); }

PixelRect Camera::GetPixelRect() const {
    glm::vec2 screen = ScreenSize();
    // Both corners are clamped, not the size, so a rectangle that sticks out is cut at the screen
    // edge: x = -0.5 with width 1 covers 0 to 0.5.
    float x0 = std::clamp(ViewportRect.x, 0.0f, 1.0f);
    float y0 = std::clamp(ViewportRect.y, 0.0f, 1.0f);
    float x1 = std::clamp(ViewportRect.x + ViewportRect.z, 0.0f, 1.0f);
    float y1 = std::clamp(ViewportRect.y + ViewportRect.w, 0.0f, 1.0f);
    PixelRect r;
    r.x = x0 * screen.x;
    r.width = std::max(0.0f, x1 - x0) * screen.x;
    // The top edge in y-up terms becomes the screen y. On an 800 x 600 screen, the rectangle (0,
    // 0.5, 1, 0.5) gives y = 0 and height 300, the upper half.
    r.y = (1.0f - std::max(y0, y1)) * screen.y;  // y-up rectangle to a y-down screen
    r.height = std::max(0.0f, y1 - y0) * screen.y;
    return r;
}

float Camera::Aspect() const {
    PixelRect r = GetPixelRect();
    // An empty rectangle yields 1, which avoids a division by zero.
    return r.width > 0 && r.height > 0 ? r.width / r.height : 1.0f;
}

glm::vec2 Camera::HalfExtentsAt(float distance) const {
    // Half the visible height at that distance. A 60 degree field of view at distance 10 gives
    // tan(30°) * 10, about 5.77; an orthographic camera sees the same height at any distance.
    float halfHeight = Orthographic
                           ? OrthographicSize
                           : std::tan(glm::radians(FieldOfView) * 0.5f) * std::abs(distance);
    return {halfHeight * Aspect(), halfHeight};
}

glm::vec3 Camera::WorldToCameraPoint(const glm::vec3& world) const {
    const Transform& t = GetTransform();
    // The transform's scale is left out, so camera space keeps world units.
    return glm::inverse(t.Rotation()) * (world - t.Position());
}

glm::vec3 Camera::CameraToWorldPoint(const glm::vec3& local) const {
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * local;
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    glm::vec3 local = WorldToCameraPoint(world);
    float distance = local.z;
    // At distance 0 the perspective extents are 0 and the division below would fail, so the
    // distance is pushed off zero with its sign kept. The returned z is still the real one.
    if (!Orthographic && std::abs(distance) < kMinDistance)
        distance = distance < 0 ? -kMinDistance : kMinDistance;
    glm::vec2 half = HalfExtentsAt(distance);
    if (!Orthographic && distance < 0) half = -half;  // behind the camera the image inverts
    // With half extents (10, 5), a point 5 units to the right lands at 0.5 + 5 / 20 = 0.75.
    return {0.5f + local.x / (2.0f * half.x), 0.5f + local.y / (2.0f * half.y), local.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    glm::vec2 half = HalfExtentsAt(viewport.z);
    glm::vec3 local{(viewport.x - 0.5f) * 2.0f * half.x, (viewport.y - 0.5f) * 2.0f * half.y,
                    viewport.z};
    return CameraToWorldPoint(local);
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
    PixelRect r = GetPixelRect();
    return {r.x + viewport.x * r.width, r.y + r.height - viewport.y * r.height, viewport.z};
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
    PixelRect r = GetPixelRect();
    // A size of 1 stands in for an empty rectangle so that the division stays finite.
    float w = r.width > 0 ? r.width : 1.0f;
    float h = r.height > 0 ? r.height : 1.0f;
    return {(screen.x - r.x) / w, (r.y + r.height - screen.y) / h, screen.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    // The caller's z decides how far in front of the camera the point lies. With a perspective
    // camera, z = 0 gives the camera's own position wherever the pointer is.
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

}  // namespace vg
