/*
 * Loads the game-services configuration, checks it strictly and hands out the achievement ids it
 * holds. Parse walks the JSON and throws at the first bad value; Read turns that, or a syntax
 * error, into a message; Of keeps the outcome per directory and logs a failure. AchievementIds
 * builds on Of and keeps its own table of plain id strings, so a broken configuration reaches its
 * callers as empty ids and not as an error.
 */
#include "game/services/services_data.hpp"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/json_pointer.hpp"
#include "engine/core/log.hpp"
#include "engine/core/platform.hpp"
#include "engine/text/strict_json.hpp"

namespace veldgrim {
namespace {

// Thrown below Parse and caught in Read. An empty pointer stands for the root of the document.
struct BadValue {
    std::string pointer;
    std::string reason;
};

// The two failures point at different places: a missing key is reported at the object that lacks
// it, a wrong type at the member itself. If achievement 2 has no id the pointer is
// /achievements/2; if its id is a number, it is /achievements/2/id.
const nlohmann::json& Member(const nlohmann::json& object, const std::string& pointer,
                             const char* key, nlohmann::json::value_t kind, const char* kindName) {
    const auto it = object.find(key);
    if (it == object.end()) throw BadValue{pointer, std::string("missing \"") + key + "\""};
    if (it->type() != kind)
        throw BadValue{vg::JsonPointerChild(pointer, key), std::string("expected ") + kindName};
    return *it;
}

const std::string& Text(const nlohmann::json& object, const std::string& pointer, const char* key) {
    return Member(object, pointer, key, nlohmann::json::value_t::string, "a string")
        .get_ref<const std::string&>();
}

ServicesData Parse(const nlohmann::json& root) {
    if (!root.is_object()) throw BadValue{"", "expected an object"};
    ServicesData data;
    data.packageId = Text(root, "", "packageId");
    if (data.packageId.empty()) throw BadValue{"/packageId", "the package id is empty"};
    // Optional: without it the default from the struct stays. The address is only a prefix, so it
    // is checked with the package id appended, which is why the package id has to be read first.
    if (root.contains("storePage")) {
        data.storePage = Text(root, "", "storePage");
        if (!vg::IsOpenableUrl(data.storePage + data.packageId))
            throw BadValue{"/storePage", "not an address the game may open"};
    }
    const nlohmann::json& list =
        Member(root, "", "achievements", nlohmann::json::value_t::array, "an array");
    // Must come before the loop, which indexes the enumeration's names by position. GooglePlayIds
    // also relies on this exact count.
    if (list.size() != kAchievementCount)
        throw BadValue{"/achievements", "expected " + std::to_string(kAchievementCount) +
                                            " achievements, found " + std::to_string(list.size())};
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string pointer = vg::JsonPointerChild("/achievements", i);
        const nlohmann::json& entry = list[i];
        if (!entry.is_object()) throw BadValue{pointer, "expected an object"};
        ConsoleAchievement a{Text(entry, pointer, "name"), Text(entry, pointer, "id"),
                             Text(entry, pointer, "title")};
        // Ids are looked up by position alone, so two swapped entries would report the wrong
        // achievement. Comparing the name with the enumeration's at the same index rejects such a
        // file.
        const std::string_view expected = EnumNames<Achievement>::kNames[i];
        if (a.name != expected)
            throw BadValue{vg::JsonPointerChild(pointer, "name"),
                           "expected \"" + std::string(expected) + "\" at this position"};
        if (!AchievementIds::IsWellFormed(a.id))
            throw BadValue{vg::JsonPointerChild(pointer, "id"),
                           "\"" + a.id + "\" is not 18 letters, digits and hyphens"};
        data.achievements.push_back(std::move(a));
    }
    return data;
}

}  // namespace

std::optional<ServicesData> ServicesData::Read(const std::filesystem::path& file,
                                               std::string* error) {
    const auto fail = [&](const std::string& pointer, const std::string& reason) {
        if (error) *error = file.string() + ": " + (pointer.empty() ? "" : pointer + ": ") + reason;
        return std::nullopt;
    };
    std::ifstream in(file, std::ios::binary);
    if (!in) return fail("", "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    try {
        return Parse(vg::ParseJsonStrict(text.str()));
    } catch (const vg::JsonInputError& e) {
        return fail(e.Pointer(), e.Reason());
    } catch (const BadValue& e) {
        return fail(e.pointer, e.reason);
    }
}

const ServicesData* ServicesData::Of(const std::filesystem::path& dataDir) {
    // Kept for the whole run: the configuration does not change while the game runs.
    static std::map<std::filesystem::path, std::optional<ServicesData>> loaded;
    auto it = loaded.find(dataDir);
    if (it == loaded.end()) {
        std::string error;
        // A failed read is stored too, as an empty optional, so a broken file is neither read nor
        // logged again. Map entries stay put when others are added, which keeps the returned
        // pointers valid.
        it = loaded.emplace(dataDir, Read(dataDir / "services.json", &error)).first;
        if (!it->second) vg::log::Error("Game services configuration: " + error);
    }
    return it->second ? &*it->second : nullptr;
}

const std::array<std::string, kAchievementCount>& AchievementIds::GooglePlayIds(
    const std::filesystem::path& dataDir) {
    static std::map<std::filesystem::path, std::array<std::string, kAchievementCount>> ids;
    auto it = ids.find(dataDir);
    if (it == ids.end()) {
        std::array<std::string, kAchievementCount> list;
        if (const ServicesData* data = ServicesData::Of(dataDir))
            for (std::size_t i = 0; i < kAchievementCount; ++i)
                list[i] = data->achievements[i].id;
        it = ids.emplace(dataDir, std::move(list)).first;
    }
    return it->second;
}

const std::string& AchievementIds::Of(Achievement achievement,
                                      const std::filesystem::path& dataDir) {
    static const std::string none;
    // The unsigned cast turns a negative value into a huge index, so one comparison catches both
    // ends of the range.
    const auto index = static_cast<std::size_t>(achievement);
    return index < kAchievementCount ? GooglePlayIds(dataDir)[index] : none;
}

bool AchievementIds::IsWellFormed(const std::string& id) {
    if (id.size() != kIdLength) return false;
    // The cast to unsigned char matters: isalnum is undefined for negative values, which bytes
    // outside ASCII can be.
    for (char c : id)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-')) return false;
    return true;
}

}  // namespace veldgrim
