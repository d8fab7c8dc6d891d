/*
 * Turns a world into a draw list by choosing and sorting the sprites each camera sees, adding a
 * quad for each, then running the passes. Record rebuilds list_ from scratch, and Render records
 * first and then rasterizes that list into frame_. A hook on the world's Render phase can trigger
 * either one. Camera and overlay passes share passes_, which stays sorted on insertion so the
 * drawing loops need no sort.
 */
#include "engine/render/renderer.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material_library.hpp"
#include "engine/render/render_list.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace vg {

namespace {

// Rounds the edges and derives the size from them, so rectangles that share an edge still meet.
// With x = 50.25 and width = 50.25 the edges round to 50 and 101, giving width 51; rounding the
// width by itself would give 50 and stop a pixel short.
IntRect ToIntRect(const PixelRect& r) {
    int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    int x1 = static_cast<int>(std::lround(r.x + r.width));
    int y1 = static_cast<int>(std::lround(r.y + r.height));
    return {x0, y0, x1 - x0, y1 - y0};
}

struct SortKey {
    int layer;
    int order;
    float distance;
    uint64_t serial;
    SpriteRenderer* renderer;
};

// std::sort does not keep the order of equal elements, so the serial settles ties and overlapping
// sprites do not swap between frames.
bool Before(const SortKey& a, const SortKey& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.distance != b.distance) return a.distance > b.distance;  // farther first
    return a.serial < b.serial;
}

}  // namespace

Renderer::Renderer(World& world) : world_(world) {
    // Render calls Record itself, so drawing takes precedence and the list is recorded once per
    // step even with both flags on. The hook captures this, which is why the destructor must
    // remove it.
    hook_ = world_.AddHook(Phase::Render, [this] {
        if (drawEveryFrame_)
            Render();
        else if (recordEveryFrame_)
            Record();
    });
}

Renderer::~Renderer() { world_.RemoveHook(hook_); }

Renderer& Renderer::Of(World& world) {
    if (auto* s = world.Service<Renderer>()) return *s;
    return world.SetService(std::make_shared<Renderer>(world));
}

std::vector<SpriteRenderer*> Renderer::DrawOrder(const Camera& camera,
                                                 const std::vector<SpriteRenderer*>& renderers) {
    std::vector<SortKey> keys;
    keys.reserve(renderers.size());
    for (SpriteRenderer* r : renderers) {
        if (!r->Sprite || !r->IsActiveAndEnabled()) continue;
        int layerBit = r->Object().Layer();
        // Layer 5 tests mask value 32. A layer outside 0..31 has no bit to test and shifting by it
        // would be undefined, so the mask never hides it.
        if (layerBit >= 0 && layerBit < 32 && !(camera.CullingMask & (1 << layerBit))) continue;
        // Depth is taken at the object's position alone, so a sprite is kept or dropped whole;
        // both clip planes are inclusive.
        float distance = camera.WorldToCameraPoint(r->GetTransform().Position()).z;
        if (distance < camera.NearClipPlane || distance > camera.FarClipPlane) continue;
        keys.push_back({r->SortingLayerIndex(), r->SortingOrder, distance, r->Serial(), r});
    }
    std::sort(keys.begin(), keys.end(), Before);
    std::vector<SpriteRenderer*> out;
    out.reserve(keys.size());
    for (const SortKey& k : keys)
        out.push_back(k.renderer);
    return out;
}

void Renderer::DrawSprite(DrawList& list, const Camera& camera, const SpriteRenderer& renderer) {
    const SpritePtr& sprite = renderer.Sprite;
    if (!sprite || sprite->Rect().width <= 0 || sprite->Rect().height <= 0) return;
    glm::vec2 lo = sprite->LocalMin(), hi = sprite->LocalMax();
    // Local corners are relative to the pivot, so negating them flips around it: a picture
    // spanning x -0.25 to 0.75 then spans 0.25 to -0.75.
    glm::vec2 mirror(renderer.FlipX ? -1.0f : 1.0f, renderer.FlipY ? -1.0f : 1.0f);
    const Transform& t = renderer.GetTransform();
    auto screen = [&](glm::vec2 local) {
        glm::vec3 world = t.TransformPoint(glm::vec3(local * mirror, 0.0f));
        return glm::vec2(camera.WorldToScreenPoint(world));
    };
    // The texture's top-left texel, then one step right and one step down the picture.
    glm::vec2 topLeft = screen({lo.x, hi.y});
    // Three corners fix the parallelogram, so rotation and mirroring need no special case; with
    // FlipX alone, the right vector simply points the other way.
    ScreenQuad quad{topLeft, screen({hi.x, hi.y}) - topLeft, screen({lo.x, lo.y}) - topLeft};
    World& world = renderer.GetWorld();
    SpriteShading shading =
        renderer.SharedMaterial()->Shade(renderer.Color, MaterialLibrary::Of(world).Globals());
    // TexturePtr decodes a picture that is still pending, so a sprite's first draw pays that cost.
    list.Quad(quad, sprite->TexturePtr(), sprite->Rect(), shading);
}

void Renderer::DrawCamera(const Camera& camera) {
    IntRect viewport = ToIntRect(camera.GetPixelRect());
    if (camera.ClearFlags == Camera::ClearMode::SolidColor)
        list_.Clear(viewport, ToRgba8(camera.BackgroundColor));
    DrawList& list = list_;
    list.PushClip(viewport);
    for (SpriteRenderer* r : DrawOrder(camera, RenderList::Of(world_).Renderers())) {
        DrawSprite(list, camera, *r);
        ++stats_.sprites;
    }
    // Because of the copy, a pass removed during this loop still has its turn for this camera.
    std::vector<Pass> passes = passes_;  // a pass may add or remove passes
    for (const Pass& p : passes)
        if (p.camera) p.camera(camera, list);
    list.PopClip();
}

const DrawList& Renderer::Record() {
    glm::ivec2 size = world_.App().ScreenSize();
    list_.Reset({std::max(1, size.x), std::max(1, size.y)});
    list_.Clear({0, 0, list_.Size().x, list_.Size().y}, Rgba8(0, 0, 0, 255));
    // Cameras and sprites count one recording, while frames keeps growing.
    stats_.cameras = 0;
    stats_.sprites = 0;
    for (Camera* camera : Camera::AllCameras(world_)) {
        DrawCamera(*camera);
        ++stats_.cameras;
    }
    // Copied after the cameras are done, so an overlay added by a camera pass already runs in this
    // recording.
    std::vector<Pass> passes = passes_;
    for (const Pass& p : passes)
        if (p.overlay) p.overlay(list_);
    ++stats_.frames;
    return list_;
}

const Surface& Renderer::Render() {
    Rasterize(Record(), frame_);
    return frame_;
}

bool Renderer::SaveScreenshot(const std::filesystem::path& file, std::string* error) {
    return Render().SavePng(file, error);
}

int Renderer::AddPass(Pass pass) {
    int id = pass.id = nextPassId_++;
    // upper_bound lands after equal orders, which keeps ties in the order added: a new 0 among 0,
    // 0, 5 goes in third.
    auto at = std::upper_bound(passes_.begin(), passes_.end(), pass.order,
                               [](int order, const Pass& p) { return order < p.order; });
    passes_.insert(at, std::move(pass));
    return id;
}

int Renderer::AddOverlayPass(OverlayPass pass, int order) {
    // The id 0 is overwritten by AddPass, and the null function makes the camera loop skip this
    // entry.
    return AddPass({0, order, std::move(pass), nullptr});
}

int Renderer::AddCameraPass(CameraPass pass, int order) {
    return AddPass({0, order, nullptr, std::move(pass)});
}

void Renderer::RemovePass(int id) {
    std::erase_if(passes_, [id](const Pass& p) { return p.id == id; });
}

}  // namespace vg
