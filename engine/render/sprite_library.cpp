/*
 * Turns sprite names into shared sprites and keeps the results for the life of the library. Load()
 * answers from the map or calls LoadFile(), which finds and decodes the picture, then applies the
 * sidecar, whose rectangle can be checked only once the picture's size is known. Failed pictures
 * become placeholders and Add() ignores null, so Load() does not return null. Since results are
 * kept, a picture added on disk after its name was first asked for is not picked up.
 */
#include "engine/render/sprite_library.hpp"

#include <filesystem>
#include <optional>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/world.hpp"

namespace vg {

namespace {

constexpr int kPlaceholderPixels = 64;
constexpr Rgba8 kMagenta{255, 0, 255, 255};
constexpr Rgba8 kPlaceholderEdge{128, 0, 128, 255};

struct SpriteSettings {
    float pixelsPerUnit = 100.0f;
    glm::vec2 pivot{0.5f};
    // Empty means the whole picture, whose size the defaults cannot know.
    std::optional<IntRect> rect;
};

// Reads the sidecar; throws LoadError naming the file and the place.
SpriteSettings ReadSettings(const Json& doc, const std::string& file, const Surface& texture) {
    LoadContext ctx(file, nullptr);
    // Keys absent from the sidecar keep these defaults.
    SpriteSettings s;
    if (!doc.is_object()) ctx.Fail("", "expected an object, got " + JsonKindName(doc));
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const std::string& key = it.key();
        const Json& v = it.value();
        std::string p = "/" + key;
        if (key == "pixelsPerUnit") {
            if (!v.is_number() || v.get<float>() <= 0)
                ctx.Fail(p, "expected a positive number, got " + v.dump());
            s.pixelsPerUnit = v.get<float>();
        } else if (key == "pivot") {
            FieldTraits<glm::vec2>::Read(v, s.pivot, ctx, p);
        } else if (key == "rect") {
            if (!v.is_array() || v.size() != 4)
                ctx.Fail(p, "expected [x, y, width, height], got " + v.dump());
            int n[4];
            for (size_t i = 0; i < 4; ++i) {
                // Checked before the conversion, which would otherwise cut 2.5 to 2 without a
                // word.
                if (!v[i].is_number_integer())
                    ctx.Fail(p + "/" + std::to_string(i), "expected an integer");
                n[i] = v[i].get<int>();
            }
            IntRect r{n[0], n[1], n[2], n[3]};
            // Sprite would clamp a bad rectangle silently; this check reports it instead. In a
            // 64x64 picture [32, 0, 32, 64] just fits, since 32 + 32 = 64, while [40, 0, 32, 64]
            // reaches 72 and fails.
            if (r.x < 0 || r.y < 0 || r.width <= 0 || r.height <= 0 ||
                r.x + r.width > texture.Width() || r.y + r.height > texture.Height())
                ctx.Fail(p, "rectangle " + v.dump() + " is not inside the " +
                                std::to_string(texture.Width()) + "x" +
                                std::to_string(texture.Height()) + " picture");
            s.rect = r;
        } else {
            ctx.Fail(p, "unknown sprite setting \"" + key + "\"");
        }
    }
    return s;
}

}  // namespace

SpriteLibrary& SpriteLibrary::Of(World& world) {
    if (auto* s = world.Service<SpriteLibrary>()) return *s;
    return world.SetService(std::make_shared<SpriteLibrary>(world));
}

SpritePtr SpriteLibrary::Load(std::string_view name) {
    // The map's transparent comparison looks up the string_view without building a string; one is
    // made only on a miss.
    auto it = sprites_.find(name);
    if (it != sprites_.end()) return it->second;
    SpritePtr sprite = LoadFile(std::string(name));
    sprites_.emplace(std::string(name), sprite);  // placeholders too: one error per name
    return sprite;
}

void SpriteLibrary::Add(SpritePtr sprite) {
    // Replaces an entry of the same name. Holders of the earlier sprite keep it alive and go on
    // using it, so add generated sprites before scene data asks for them.
    if (sprite) sprites_[sprite->Name()] = std::move(sprite);
}

SpritePtr SpriteLibrary::Placeholder(std::string name) {
    auto texture = std::make_shared<Surface>(kPlaceholderPixels, kPlaceholderPixels, kMagenta);
    // Draws a border two pixels thick: e takes 0, 1, 62 and 63, once as a row and once as a
    // column. At 100 pixels per unit the box measures 0.64 units.
    for (int i = 0; i < kPlaceholderPixels; ++i)
        for (int e : {0, 1, kPlaceholderPixels - 2, kPlaceholderPixels - 1}) {
            texture->SetPixel(i, e, kPlaceholderEdge);
            texture->SetPixel(e, i, kPlaceholderEdge);
        }
    return std::make_shared<Sprite>(std::move(name), texture,
                                    IntRect{0, 0, kPlaceholderPixels, kPlaceholderPixels},
                                    glm::vec2(0.5f), 100.0f, true);
}

SpritePtr SpriteLibrary::LoadFile(const std::string& name) {
    Resources& resources = world_.GetResources();
    std::string relative = "sprites/" + name + ".png";
    // An empty name is not resolved, as it would ask for "sprites/.png"; it takes the missing-file
    // path below.
    auto file = name.empty() ? std::nullopt : resources.Resolve(relative);
    if (!file || !std::filesystem::exists(*file)) {
        log::Error("Missing sprite \"" + name + "\": no file " + relative +
                   " in the data directory; drawing a magenta placeholder");
        return Placeholder(name);
    }
    std::string error;
    std::shared_ptr<const Surface> texture = Surface::LoadPng(*file, &error);
    // A picture that decodes to zero size counts as unreadable, as it would draw nothing and hide
    // the problem.
    if (!texture || texture->Empty()) {
        log::Error("Sprite \"" + name + "\": cannot read " + file->string() + ": " + error +
                   "; drawing a magenta placeholder");
        return Placeholder(name);
    }
    SpriteSettings settings;
    std::string sidecar = "sprites/" + name + ".json";
    auto sidecarFile = resources.Resolve(sidecar);
    if (sidecarFile && std::filesystem::exists(*sidecarFile)) {
        try {
            // One bad key discards the whole sidecar: a valid pixelsPerUnit of 50 beside a broken
            // pivot still gives 100.
            settings = ReadSettings(resources.ReadJson(sidecar), sidecarFile->string(), *texture);
        } catch (const LoadError& e) {
            log::Error(std::string(e.what()) + " (sprite \"" + name + "\" uses its defaults)");
            settings = {};
        }
    }
    IntRect rect = settings.rect.value_or(IntRect{0, 0, texture->Width(), texture->Height()});
    return std::make_shared<Sprite>(name, texture, rect, settings.pivot, settings.pixelsPerUnit);
}

}  // namespace vg
