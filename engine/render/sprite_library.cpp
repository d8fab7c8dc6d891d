/*
 * Turns a sprite name into a sprite and keeps the result, so a later request for the same name
 * does not go back to the disk. Load asks the cache, then LoadFile, which reads the picture's
 * bytes, finds its size, applies the sidecar and builds the sprite. A PNG whose chunks look
 * complete gets a sprite with a decode callback that owns the file's bytes; other pictures are
 * decoded on the spot. A picture that cannot be decoded still yields a sprite, a placeholder that
 * is cached like the others.
 */
#include "engine/render/sprite_library.hpp"

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/world.hpp"

namespace vg {

namespace {

constexpr int kPlaceholderPixels = 64;
constexpr Rgba8 kMagenta{255, 0, 255, 255};
constexpr Rgba8 kPlaceholderEdge{128, 0, 128, 255};

// A key that the sidecar leaves out keeps the value given here. An unset rect stands for the whole
// picture.
struct SpriteSettings {
    float pixelsPerUnit = 100.0f;
    glm::vec2 pivot{0.5f};
    std::optional<IntRect> rect;
};

// Reads the sidecar; throws LoadError naming the file and the place.
SpriteSettings ReadSettings(const Json& doc, const std::string& file, glm::ivec2 size) {
    LoadContext ctx(file, nullptr);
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
                if (!v[i].is_number_integer())
                    ctx.Fail(p + "/" + std::to_string(i), "expected an integer");
                n[i] = v[i].get<int>();
            }
            IntRect r{n[0], n[1], n[2], n[3]};
            // Touching the far edge is allowed: in a 64x32 picture [32, 0, 32, 32] fits, as 32 +
            // 32 = 64, while [40, 0, 32, 32] ends at 72 and fails.
            if (r.x < 0 || r.y < 0 || r.width <= 0 || r.height <= 0 || r.x + r.width > size.x ||
                r.y + r.height > size.y)
                ctx.Fail(p, "rectangle " + v.dump() + " is not inside the " +
                                std::to_string(size.x) + "x" + std::to_string(size.y) + " picture");
            s.rect = r;
        } else {
            ctx.Fail(p, "unknown sprite setting \"" + key + "\"");
        }
    }
    return s;
}

// Where char is signed, a byte of 0x80 or more would sign-extend and spoil the higher bytes
// without the cast to unsigned char. The bytes 00 00 01 00 give 256. The caller must make sure
// that four bytes exist at the offset.
uint32_t BigEndian32(const std::string& bytes, size_t at) {
    auto byte = [&](size_t i) { return uint32_t(static_cast<unsigned char>(bytes[at + i])); };
    return (byte(0) << 24) | (byte(1) << 16) | (byte(2) << 8) | byte(3);
}

// The picture's size from the header of a whole PNG: its signature, an IHDR first, and chunks
// that fit the file up to an IEND. Only such a file is decoded when first used; anything else
// (another format, a cut-off file) is decoded at once, so its error comes at load as it always
// did. A fault deeper in the compressed pixels shows when they are decoded.
std::optional<glm::ivec2> WholePngSize(const std::string& bytes) {
    static constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
    constexpr size_t kSignatureSize = 8, kChunkFrame = 12, kHeaderSize = 13;
    // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte checksum, so 12 bytes frame
    // the data. Signature and IHDR take 8 + 12 + 13 = 33 bytes, which covers the fixed offsets
    // read below.
    if (bytes.size() < kSignatureSize + kChunkFrame + kHeaderSize ||
        bytes.compare(0, kSignatureSize, kSignature, kSignatureSize) != 0)
        return std::nullopt;
    if (BigEndian32(bytes, 8) != kHeaderSize || bytes.compare(12, 4, "IHDR") != 0)
        return std::nullopt;
    const uint32_t width = BigEndian32(bytes, 16), height = BigEndian32(bytes, 20);
    constexpr uint32_t kLargest = 1u << 15;
    if (width == 0 || height == 0 || width > kLargest || height > kLargest) return std::nullopt;
    for (size_t at = kSignatureSize; at + kChunkFrame <= bytes.size();) {
        const size_t length = BigEndian32(bytes, at);
        // The loop condition guarantees at + 12 <= size, so this subtraction cannot wrap below
        // zero. The checksums are not compared here.
        if (length > bytes.size() - at - kChunkFrame) return std::nullopt;
        if (bytes.compare(at + 4, 4, "IEND") == 0)
            return glm::ivec2(static_cast<int>(width), static_cast<int>(height));
        at += kChunkFrame + length;
    }
    return std::nullopt;
}

std::optional<std::string> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::string bytes(static_cast<size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), size)) return std::nullopt;
    return bytes;
}

std::string CannotRead(const std::string& name, const std::filesystem::path& file,
                       const std::string& error) {
    return "Sprite \"" + name + "\": cannot read " + file.string() + ": " + error +
           "; drawing a magenta placeholder";
}

// Also called with the size that a PNG header promised, which may be tiny. The range checks drop
// border lines outside the picture: with height 1 the rows are 0, 1, -1 and 0, and only 0 is
// drawn.
std::shared_ptr<Surface> PlaceholderTexture(int width, int height) {
    auto texture = std::make_shared<Surface>(width, height, kMagenta);
    for (int x = 0; x < width; ++x)
        for (int y : {0, 1, height - 2, height - 1})
            if (y >= 0 && y < height) texture->SetPixel(x, y, kPlaceholderEdge);
    for (int y = 0; y < height; ++y)
        for (int x : {0, 1, width - 2, width - 1})
            if (x >= 0 && x < width) texture->SetPixel(x, y, kPlaceholderEdge);
    return texture;
}

}  // namespace

SpriteLibrary& SpriteLibrary::Of(World& world) {
    if (auto* s = world.Service<SpriteLibrary>()) return *s;
    return world.SetService(std::make_shared<SpriteLibrary>(world));
}

SpritePtr SpriteLibrary::Load(std::string_view name) {
    auto it = sprites_.find(name);
    if (it != sprites_.end()) return it->second;
    SpritePtr sprite = LoadFile(std::string(name));
    sprites_.emplace(std::string(name), sprite);  // placeholders too: one error per name
    return sprite;
}

// Replaces an entry of the same name; a null sprite is ignored. std::move is only a cast, so
// Name() still reads a live sprite before the assignment takes it.
void SpriteLibrary::Add(SpritePtr sprite) {
    if (sprite) sprites_[sprite->Name()] = std::move(sprite);
}

SpritePtr SpriteLibrary::Placeholder(std::string name) {
    return std::make_shared<Sprite>(
        std::move(name), PlaceholderTexture(kPlaceholderPixels, kPlaceholderPixels),
        IntRect{0, 0, kPlaceholderPixels, kPlaceholderPixels}, glm::vec2(0.5f), 100.0f, true);
}

SpritePtr SpriteLibrary::LoadFile(const std::string& name) {
    Resources& resources = world_.GetResources();
    std::string relative = "sprites/" + name + ".png";
    auto file = name.empty() ? std::nullopt : resources.Resolve(relative);
    if (!file || !std::filesystem::exists(*file)) {
        log::Error("Missing sprite \"" + name + "\": no file " + relative +
                   " in the data directory; drawing a magenta placeholder");
        return Placeholder(name);
    }
    std::optional<std::string> bytes = ReadBytes(*file);
    std::optional<glm::ivec2> size = bytes ? WholePngSize(*bytes) : std::nullopt;
    std::shared_ptr<const Surface> texture;
    // No size means that the bytes could not be read or are not a whole PNG. Decoding now gives
    // the size, which the sidecar check needs, or the error to log.
    if (!size) {
        std::string error = "the file cannot be opened";
        if (bytes) texture = Surface::DecodeImage(bytes->data(), bytes->size(), &error);
        if (!texture || texture->Empty()) {
            log::Error(CannotRead(name, *file, error));
            return Placeholder(name);
        }
        size = texture->Size();
    }
    SpriteSettings settings;
    std::string sidecar = "sprites/" + name + ".json";
    auto sidecarFile = resources.Resolve(sidecar);
    if (sidecarFile && std::filesystem::exists(*sidecarFile)) {
        try {
            settings = ReadSettings(resources.ReadJson(sidecar), sidecarFile->string(), *size);
        } catch (const LoadError& e) {
            log::Error(std::string(e.what()) + " (sprite \"" + name + "\" uses its defaults)");
            // One bad key discards the whole sidecar, including the keys that were read without
            // trouble.
            settings = {};
        }
    }
    IntRect rect = settings.rect.value_or(IntRect{0, 0, size->x, size->y});
    if (texture)
        return std::make_shared<Sprite>(name, texture, rect, settings.pivot,
                                        settings.pixelsPerUnit);
    // Reached only when the size came from a PNG header, so bytes holds a value to move from. The
    // callback can outlive this call and therefore owns its name, path and bytes.
    auto decode = [name, path = *file, png = std::move(*bytes), promised = *size]() {
        std::string error;
        std::shared_ptr<const Surface> decoded =
            Surface::DecodeImage(png.data(), png.size(), &error);
        // The sprite's size and rect were fixed from the header, so pixels of another size cannot
        // be used.
        if (decoded && decoded->Size() == promised) return DecodedTexture{decoded, false};
        if (decoded) error = "its pixels do not match the size in its header";
        log::Error(CannotRead(name, path, error));
        // The placeholder takes the promised size, not 64x64, so the rect checked earlier still
        // lies inside the texture.
        return DecodedTexture{PlaceholderTexture(promised.x, promised.y), true};
    };
    return std::make_shared<Sprite>(name, *size, std::move(decode), rect, settings.pivot,
                                    settings.pixelsPerUnit);
}

}  // namespace vg
