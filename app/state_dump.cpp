/*
 * Turns a running world into one ordered JSON value. DumpState walks the roots of each loaded
 * scene, DumpObject appends an entry per object and recurses into its children, and DumpComponent
 * adds the fields that the type information lists for each component. All objects land in one flat
 * array that is passed down by reference, so children follow their parent instead of being nested
 * in it. One DumpContext is shared by the field writers of a whole dump. Ordered JSON keeps keys
 * in insertion order, so the order of the initialisers is the order of the output.
 */
#include "app/state_dump.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"

namespace vg::app {
namespace {

nlohmann::ordered_json Vec(const glm::vec3& v) { return {v.x, v.y, v.z}; }

nlohmann::ordered_json DumpComponent(const Component& c, const DumpContext& names) {
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    // Fields of each type in the chain go into one flat object. If two types in the chain use the
    // same field name, the later value replaces the earlier one but keeps its place.
    for (const TypeInfo* t : c.Type().Chain())
        for (const FieldInfo& f : t->fields)
            fields[f.name] = nlohmann::ordered_json(f.write(static_cast<const void*>(&c), names));
    return {{"type", c.Type().name}, {"enabled", c.Enabled()}, {"fields", fields}};
}

// Where the object draws on the screen, in pixels from the top left: [left, top, right, bottom] of
// its own shown widget or of its own shown sprite through the main camera; null when it draws
// nothing itself. What a script reads to tap what the player sees.
nlohmann::ordered_json ScreenBox(const SceneObject& o) {
    if (!o.ActiveInHierarchy()) return nullptr;
    // A disabled or fully transparent graphic, or one without a RectTransform, does not end the
    // search: control falls through to the sprite check below.
    if (const auto* graphic = o.GetComponent<Graphic>(); graphic && graphic->Enabled()) {
        if (const auto* rect = o.GetComponent<RectTransform>(); rect && graphic->Color.a > 0.0f) {
            const ScreenRectF b = rect->ScreenBounds();
            return {b.x, b.y, b.x + b.width, b.y + b.height};
        }
    }
    const auto* sprite = o.GetComponent<SpriteRenderer>();
    const Camera* camera = Camera::Main(o.GetWorld());
    if (!sprite || !sprite->Enabled() || !sprite->Sprite || sprite->Color.a <= 0.0f || !camera)
        return nullptr;
    const Bounds b = sprite->GetBounds();
    const glm::vec3 p = camera->WorldToScreenPoint(b.Min());
    const glm::vec3 q = camera->WorldToScreenPoint(b.Max());
    // Taking the smaller and larger value per axis keeps left <= right and top <= bottom even when
    // world y and screen y run in opposite directions: corners projected to (100, 400) and (180,
    // 320) give [100, 320, 180, 400].
    return {std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y)};
}

// Nothing is filtered by active state, so hidden objects are listed too, with a null "screen".
void DumpObject(const SceneObject& o, const DumpContext& names, nlohmann::ordered_json& out) {
    nlohmann::ordered_json comps = nlohmann::ordered_json::array();
    for (const auto& c : o.Components())
        comps.push_back(DumpComponent(*c, names));
    out.push_back({{"path", o.Path()},
                   {"name", o.Name()},
                   {"tag", o.Tag()},
                   {"layer", o.LayerName()},
                   {"activeSelf", o.ActiveSelf()},
                   {"activeInHierarchy", o.ActiveInHierarchy()},
                   {"position", Vec(o.GetTransform().Position())},
                   {"localScale", Vec(o.GetTransform().LocalScale())},
                   {"screen", ScreenBox(o)},
                   {"components", comps}});
    for (const SceneObject* child : o.GetTransform().Children())
        DumpObject(*child, names, out);
}

}  // namespace

nlohmann::ordered_json DumpState(World& world,
                                 const std::map<std::string, std::string>& preferences) {
    const Time& t = world.GetTime();
    // May be null; the "scene" entry then stays in the output with index -1 and an empty name.
    Scene* active = world.ActiveScene();
    DumpContext names;
    nlohmann::ordered_json objects = nlohmann::ordered_json::array();
    for (const auto& scene : world.LoadedScenes())
        for (const SceneObject* root : scene->roots)
            DumpObject(*root, names, objects);
    nlohmann::ordered_json logLines = nlohmann::ordered_json::array();
    for (const log::Line& l : log::RecentLines(50))
        logLines.push_back({{"level", std::string(log::LevelName(l.level))}, {"text", l.text}});
    return {{"frame", t.frameCount},
            {"time", t.time},
            {"unscaledTime", t.unscaledTime},
            {"timeScale", t.timeScale},
            {"scene",
             {{"index", active ? active->buildIndex : -1}, {"name", active ? active->name : ""}}},
            {"objects", objects},
            {"preferences", nlohmann::ordered_json(preferences)},
            {"log", logLines}};
}

}  // namespace vg::app
