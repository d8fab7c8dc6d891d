/*
 * Turns scene and template JSON into live objects. ReadFile parses the text, then BuildScene or
 * BuildTemplate checks the outer keys and opens a build on the world. BuildObject walks the
 * hierarchy, calling BuildOne for each object, which in turn applies the plain fields and the
 * components. One LoadContext travels through the whole build: it carries the ids declared on the
 * way and reports errors with a JSON pointer to the place. ResolveAll must come last, once every
 * id in the file has been declared.
 */
#include "engine/core/scene_io.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/json_pointer.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/text_position.hpp"
#include "engine/core/world.hpp"

namespace vg {
namespace {

// The full set of keys an object may have. BuildOne rejects any other key, so a new one must be
// added here as well as handled in the code that reads it.
const char* const kObjectKeys[] = {"id",         "name",     "tag",      "layer",
                                   "active",     "position", "rotation", "scale",
                                   "components", "children", "template"};

bool IsObjectKey(const std::string& key) {
    for (const char* k : kObjectKeys)
        if (key == k) return true;
    return false;
}

// Replays the parse without building anything to learn where it stops and on which token.
class FailureLocator : public nlohmann::json_sax<Json> {
  public:
    // Byte offset of the first character of the failing token; stays 0, with an empty token, when
    // the parse succeeds.
    size_t start = 0;
    std::string token;
    // Returning true tells the parser to go on, so each value is accepted and dropped.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string& lastToken,
                     const Json::exception&) override {
        // The position counts the bytes up to the end of the token, so subtracting its length
        // gives its start. In [1e999] the position is 6 and the token has 5 characters, which
        // gives offset 1. The test keeps the unsigned subtraction from wrapping.
        start = position >= lastToken.size() ? position - lastToken.size() : 0;
        token = lastToken;
        return false;
    }
};

}  // namespace

Json SceneIO::ReadFile(const std::filesystem::path& file, const std::string& displayName) {
    // Binary mode keeps the bytes as they are on disk, so an offset in the text is also an offset
    // in the file. An empty file opens normally and then fails in the parser as a syntax error.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw LoadError(displayName + ": cannot open file");
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& e) {
        // e.byte counts the bytes read, the offending one included.
        std::string what = e.what();
        // Drops the library's own prefix, with its error number and position, because the message
        // already has a position from TextPosition. If the phrase is not found, the whole text is
        // kept.
        auto colon = what.find("syntax error");
        throw LoadError(displayName + ": " + TextPosition(text, e.byte > 0 ? e.byte - 1 : 0) +
                        ": " + (colon == std::string::npos ? what : what.substr(colon)));
    } catch (const Json::exception&) {
        // A number too large for a double: the parser throws it without a place.
        FailureLocator locator;
        // Parses the same text a second time, only on this error path, to get the place that the
        // exception lacks.
        Json::sax_parse(text, &locator);
        throw LoadError(displayName + ": " + TextPosition(text, locator.start) +
                        ": number too large: " + locator.token);
    }
}

void SceneIO::ApplyObjectFields(World& world, SceneObject& o, const Json& j, const std::string& p,
                                LoadContext& ctx) {
    // Leaves the output as it was when the key is absent, so the caller's starting value serves as
    // the default.
    auto str = [&](const char* key, std::string& out) {
        if (!j.contains(key)) return;
        if (!j[key].is_string())
            ctx.Fail(p + "/" + key, "expected string, got " + JsonKindName(j[key]));
        out = j[key].get<std::string>();
    };
    // Starting from the current name and tag lets an object cloned from a template keep them
    // unless the file gives new ones.
    std::string name = o.Name(), tag = o.Tag(), layer;
    str("name", name);
    str("tag", tag);
    str("layer", layer);
    o.SetName(name);
    o.SetTag(tag);
    if (j.contains("layer")) {
        if (j["layer"].is_number_integer())
            o.SetLayer(j["layer"].get<int>());
        else
            o.SetLayer(world.LayerIndex(layer));
    }
    if (j.contains("active")) {
        bool active = true;
        FieldTraits<bool>::Read(j["active"], active, ctx, p + "/active");
        // Written straight to the field, so no setter runs while the object is still being built.
        o.activeSelf_ = active;
    }
    Transform& t = o.GetTransform();
    if (j.contains("position")) {
        const Json& v = j["position"];
        glm::vec3 pos(0.0f);
        // Two numbers set x and y and put z at 0, even on a clone whose template had another z.
        if (v.is_array() && v.size() == 2) {
            glm::vec2 p2;
            FieldTraits<glm::vec2>::Read(v, p2, ctx, p + "/position");
            pos = glm::vec3(p2, 0.0f);
        } else {
            FieldTraits<glm::vec3>::Read(v, pos, ctx, p + "/position");
        }
        t.SetLocalPosition(pos);
    }
    if (j.contains("rotation")) {
        const Json& v = j["rotation"];
        glm::vec3 euler(0.0f);
        // A single number is a turn about z: 90 becomes the Euler angles (0, 0, 90).
        if (v.is_number())
            euler.z = v.get<float>();
        else
            FieldTraits<glm::vec3>::Read(v, euler, ctx, p + "/rotation");
        t.SetLocalEulerAngles(euler);
    }
    if (j.contains("scale")) {
        const Json& v = j["scale"];
        glm::vec3 s(1.0f);
        // A single number scales all three axes, while a pair leaves z at 1: 2 gives (2, 2, 2) and
        // [2, 3] gives (2, 3, 1).
        if (v.is_number())
            s = glm::vec3(v.get<float>());
        else if (v.is_array() && v.size() == 2) {
            glm::vec2 s2;
            FieldTraits<glm::vec2>::Read(v, s2, ctx, p + "/scale");
            s = glm::vec3(s2, 1.0f);
        } else
            FieldTraits<glm::vec3>::Read(v, s, ctx, p + "/scale");
        t.SetLocalScale(s);
    }
}

// Finds or adds the component named by "type", then passes each remaining key to the reader
// registered for that field. With merge set, an existing component of the same type is changed
// instead of a second one being added, and fields the file omits keep their values.
void SceneIO::BuildComponent(SceneObject& o, const Json& j, const std::string& p, LoadContext& ctx,
                             bool merge) {
    if (!j.is_object()) ctx.Fail(p, "expected component object, got " + JsonKindName(j));
    if (!j.contains("type") || !j["type"].is_string())
        ctx.Fail(p + "/type", "missing component type");
    const std::string typeName = j["type"].get<std::string>();
    const TypeInfo* type = Registry::Global().Find(typeName);
    if (!type || type->category != TypeCategory::Component)
        ctx.Fail(p + "/type", "unknown component type \"" + typeName + "\"");
    if (!type->createComponent)
        ctx.Fail(p + "/type", "component type \"" + typeName + "\" is abstract");
    Component* c = nullptr;
    // Compares registry entries by address, so a component of a derived type does not match. There
    // is no break: with several of the same type the last one is taken, and two entries of one
    // type in the file both land on that component.
    if (merge)
        for (const auto& existing : o.Components())
            if (&existing->Type() == type) c = existing.get();
    if (!c) c = o.AddComponent(typeName);
    // Json keeps object keys sorted, so fields are read in alphabetical order and not in the order
    // of the file. A field reader must not count on another field having been read first.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const std::string fp = JsonPointerChild(p, key);
        if (key == "type") continue;
        if (key == "id") {
            if (!it->is_string()) ctx.Fail(fp, "expected string, got " + JsonKindName(*it));
            ctx.Declare(it->get<std::string>(), &o, c, fp);
            continue;
        }
        if (key == "enabled") {
            bool enabled = true;
            FieldTraits<bool>::Read(*it, enabled, ctx, fp);
            c->enabled_ = enabled;
            continue;
        }
        const FieldInfo* f = type->FindField(key);
        if (!f) ctx.Fail(fp, "unknown field \"" + key + "\" of " + typeName);
        // The reader gets a bare void pointer, so it must be made from a Component pointer, the
        // type that the reader casts back to.
        f->read(static_cast<void*>(c), *it, ctx, fp);
    }
}

namespace {

// Levels of a hierarchy below and including `root`.
int HeightOf(const SceneObject& root) {
    int height = 0;
    std::vector<std::pair<const SceneObject*, int>> stack{{&root, 1}};
    while (!stack.empty()) {
        auto [o, level] = stack.back();
        stack.pop_back();
        height = std::max(height, level);
        for (const SceneObject* child : o->GetTransform().Children())
            stack.emplace_back(child, level + 1);
    }
    return height;
}

}  // namespace

// Makes a single object without its children, which BuildObject handles. The object comes first,
// as a clone or a new one, and the file's fields and components are applied on top, so they
// override what the template supplied.
SceneObject& SceneIO::BuildOne(World& world, const Json& j, const std::string& p,
                               SceneObject* parent, int depth, LoadContext& ctx, bool asTemplate) {
    if (!j.is_object()) ctx.Fail(p, "expected object, got " + JsonKindName(j));
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!IsObjectKey(it.key()))
            ctx.Fail(JsonPointerChild(p, it.key()), "unknown object key \"" + it.key() + "\"");

    SceneObject* o = nullptr;
    if (j.contains("template")) {
        if (!j["template"].is_string()) ctx.Fail(p + "/template", "expected resource path string");
        const std::string path = j["template"].get<std::string>();
        SceneObject* original = world.GetResources().LoadTemplate(path);
        if (!original) ctx.Fail(p + "/template", "template \"" + path + "\" is missing or broken");
        // Templates inside templates stack their levels: the limit holds for the whole.
        if (depth + HeightOf(*original) - 1 > kMaxDepth)
            ctx.Fail(p + "/template", "template \"" + path + "\" nests objects deeper than " +
                                          std::to_string(kMaxDepth) + " levels here");
        o = &world.CloneUnactivated(*original, parent);
        if (asTemplate) world.MarkTemplate(*o);
    } else {
        std::string name = "Object";
        // A name that is not a string is passed over here and rejected by ApplyObjectFields just
        // below.
        if (j.contains("name") && j["name"].is_string()) name = j["name"].get<std::string>();
        o = asTemplate ? &world.CreateTemplateObject(name, parent)
                       : &world.CreateObject(name, parent);
    }
    ApplyObjectFields(world, *o, j, p, ctx);
    if (j.contains("id")) {
        if (!j["id"].is_string())
            ctx.Fail(p + "/id", "expected string, got " + JsonKindName(j["id"]));
        ctx.Declare(j["id"].get<std::string>(), o, nullptr, p + "/id");
    }
    if (j.contains("components")) {
        const Json& comps = j["components"];
        if (!comps.is_array())
            ctx.Fail(p + "/components", "expected array, got " + JsonKindName(comps));
        // Merging applies only to objects made from a template. On a plain object, two entries of
        // the same type give two components.
        for (size_t i = 0; i < comps.size(); ++i)
            BuildComponent(*o, comps[i], p + "/components/" + std::to_string(i), ctx,
                           j.contains("template"));
    }
    return *o;
}

SceneObject& SceneIO::BuildObject(World& world, const Json& j, const std::string& pointer,
                                  SceneObject* parent, LoadContext& ctx, bool asTemplate) {
    // Depth first with a list of its own rather than the call stack, so no file can exhaust it;
    // objects are made in the order of the file, as a recursive walk would make them.
    struct Pending {
        // Points into the caller's document, which must stay alive and unchanged until the walk
        // ends.
        const Json* json;
        std::string pointer;
        SceneObject* parent;
        int depth;
    };
    std::vector<Pending> pending{{&j, pointer, parent, 1}};
    SceneObject* root = nullptr;
    while (!pending.empty()) {
        // Moved out before the pop, since pushing children below may reallocate the vector and
        // would leave a reference into it dangling.
        Pending next = std::move(pending.back());
        pending.pop_back();
        SceneObject& o =
            BuildOne(world, *next.json, next.pointer, next.parent, next.depth, ctx, asTemplate);
        if (!root) root = &o;
        if (!next.json->contains("children")) continue;
        const Json& children = (*next.json)["children"];
        const std::string at = next.pointer + "/children";
        if (!children.is_array()) ctx.Fail(at, "expected array, got " + JsonKindName(children));
        // An empty children array is still allowed at the deepest level. The error points at the
        // first child, the first object that would be too deep.
        if (!children.empty() && next.depth >= kMaxDepth)
            ctx.Fail(at + "/0",
                     "objects nest deeper than " + std::to_string(kMaxDepth) + " levels");
        // Pushed in reverse because the last entry is taken first. If A has children B and C, and
        // B has child D, the objects are made as A, B, D, C.
        for (size_t i = children.size(); i-- > 0;)
            pending.push_back({&children[i], at + "/" + std::to_string(i), &o, next.depth + 1});
    }
    return *root;
}

void SceneIO::BuildScene(World& world, const Json& doc, const std::string& file, Scene& scene) {
    LoadContext ctx(file, &world);
    if (!doc.is_object()) ctx.Fail("", "expected a scene object, got " + JsonKindName(doc));
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "name" && it.key() != "objects")
            ctx.Fail(JsonPointerChild("", it.key()), "unknown scene key \"" + it.key() + "\"");
    if (doc.contains("name")) {
        if (!doc["name"].is_string())
            ctx.Fail("/name", "expected string, got " + JsonKindName(doc["name"]));
        scene.name = doc["name"].get<std::string>();
    }
    if (!doc.contains("objects") || !doc["objects"].is_array())
        ctx.Fail("/objects", "missing array of objects");
    // Remembered for the failure path only: after a successful build the new scene stays active.
    Scene* previousActive = world.ActiveScene();
    world.SetActiveScene(scene);
    world.BeginBuild();
    try {
        const Json& objects = doc["objects"];
        for (size_t i = 0; i < objects.size(); ++i)
            BuildObject(world, objects[i], "/objects/" + std::to_string(i), nullptr, ctx, false);
        // Runs after the last object is built, so a reference may name an id that appears later in
        // the file.
        ctx.ResolveAll();
    } catch (...) {
        // EndBuild is called on both paths, so each BeginBuild is matched even when an object
        // fails to load.
        world.EndBuild();
        world.UnloadScene(scene);  // nothing half-built stays behind
        if (previousActive && previousActive != &scene) world.SetActiveScene(*previousActive);
        throw;
    }
    world.EndBuild();
}

SceneObject& SceneIO::BuildTemplate(World& world, const Json& doc, const std::string& file) {
    LoadContext ctx(file, &world);
    if (!doc.is_object() || !doc.contains("object")) ctx.Fail("", "expected {\"object\": {...}}");
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "object")
            ctx.Fail(JsonPointerChild("", it.key()), "unknown template key \"" + it.key() + "\"");
    world.BeginBuild();
    // A pointer, because a reference could not be declared here and bound inside the try block.
    SceneObject* root = nullptr;
    try {
        root = &BuildObject(world, doc["object"], "/object", nullptr, ctx, true);
        ctx.ResolveAll();
    } catch (...) {
        world.EndBuild();
        throw;  // a half-built hidden original is harmless: it is never activated or found
    }
    world.EndBuild();
    return *root;
}

}  // namespace vg
