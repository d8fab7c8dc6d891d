/*
 * Combines two progress texts into one. Resolve reads both into records, Merge builds a third from
 * them without changing either, and the result is turned back into text.
 */
#include "game/core/conflict_resolver.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "game/core/saved_records.hpp"
#include "game/core/string_serialization_api.hpp"

namespace veldgrim::ConflictResolver {

UserProgress Merge(const UserProgress& local, const UserProgress& cloud) {
    UserProgress merged;
    merged.LastVisitedScene = local.LastVisitedScene;
    merged.IsRated = local.IsRated || cloud.IsRated;
    merged.IsRatingDeclined = local.IsRatingDeclined || cloud.IsRatingDeclined;
    merged.GameRuns = local.GameRuns;
    merged.PopUpDisplayedTimes = local.PopUpDisplayedTimes;
    merged.PlayerId = local.PlayerId;
    merged.TimePlayed = local.TimePlayed;
    // A device at scene 4 and a cloud copy at 7 give 7, while LastVisitedScene above stays the
    // device's.
    merged.SetLastScene(std::max(local.LastScene(), cloud.LastScene()));
    merged.Collectables = local.Collectables;
    // Device items keep their order and unknown cloud items follow: ids 1, 2 merged with 2, 3 give
    // 1, 2, 3.
    for (const Collectable& item : cloud.Collectables)
        if (std::find(merged.Collectables.begin(), merged.Collectables.end(), item) ==
            merged.Collectables.end())
            merged.Collectables.push_back(item);
    // Flags beyond either side's array count as not set.
    const auto flag = [](const UserProgress& p, std::size_t i) {
        return i < p.Achievements.size() && p.Achievements[i];
    };
    // The length comes from the newly made record, so the sides may have arrays of different
    // lengths.
    for (std::size_t i = 0; i < merged.Achievements.size(); ++i)
        merged.Achievements[i] = flag(local, i) || flag(cloud, i);
    return merged;
}

std::string Resolve(const std::string& local, const std::string& cloud) {
    vg::log::Warning("Resolving conflict!");
    return StringSerializationAPI::Serialize(
        Merge(ReadUserProgress(local), ReadUserProgress(cloud)));
}

}  // namespace veldgrim::ConflictResolver
