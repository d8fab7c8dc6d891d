#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/clip_measure.hpp"

namespace vg {

namespace {

constexpr size_t kPageHeader = 27;  // fixed part, before the segment table

uint32_t Le32(const unsigned char* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
uint64_t Le64(const unsigned char* p) { return Le32(p) | uint64_t{Le32(p + 4)} << 32; }

struct Page {
    uint64_t granule = 0;
    uint32_t serial = 0;
    size_t bodyStart = 0;
    size_t end = 0;  // one past the last body byte
};

// The page starting at `at`, when a whole one fits in the data.
std::optional<Page> PageAt(const std::vector<unsigned char>& data, size_t at) {
    if (at + kPageHeader > data.size() || std::memcmp(&data[at], "OggS", 4) != 0 ||
        data[at + 4] != 0)
        return std::nullopt;
    const size_t segments = data[at + 26];
    if (at + kPageHeader + segments > data.size()) return std::nullopt;
    size_t body = 0;
    for (size_t i = 0; i < segments; ++i)
        body += data[at + kPageHeader + i];
    Page page;
    page.granule = Le64(&data[at + 6]);
    page.serial = Le32(&data[at + 14]);
    page.bodyStart = at + kPageHeader + segments;
    page.end = page.bodyStart + body;
    if (page.end > data.size()) return std::nullopt;
    return page;
}

}  // namespace

std::optional<ClipFormat> MeasureOggVorbis(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open the file";
        return std::nullopt;
    }
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());

    auto first = PageAt(data, 0);
    if (!first) {
        error = "not an Ogg stream";
        return std::nullopt;
    }
    // Identification header: type 1, "vorbis", version (4 bytes), channels (1), rate (4).
    const unsigned char* id = &data[first->bodyStart];
    if (first->end - first->bodyStart < 16 || id[0] != 1 || std::memcmp(id + 1, "vorbis", 6) != 0) {
        error = "no Vorbis identification header (only Ogg Vorbis is supported)";
        return std::nullopt;
    }
    ClipFormat format;
    format.channels = id[11];
    format.frequency = static_cast<int>(Le32(id + 12));
    if (format.channels == 0 || format.frequency <= 0) {
        error = "Vorbis header with no channels or no sample rate";
        return std::nullopt;
    }

    // The last whole page of this stream that ends a packet carries the total sample count.
    constexpr uint64_t kNoPosition = ~uint64_t{0};
    for (size_t at = data.size() >= 4 ? data.size() - 4 : 0; at > 0; --at) {
        if (data[at] != 'O') continue;
        auto page = PageAt(data, at);
        if (!page || page->serial != first->serial || page->granule == kNoPosition) continue;
        if (page->granule == 0) break;  // only header pages: no audio
        format.length = static_cast<double>(page->granule) / format.frequency;
        return format;
    }
    error = "no audio page with a sample position (is the file truncated?)";
    return std::nullopt;
}

}  // namespace vg
