/*
 * Keeps ids unique by searching the entries from the front before storing, so Set and Find take
 * time in proportion to the table's size.
 */
#include "game/core/progress_table.hpp"

#include <algorithm>

namespace veldgrim {

void ProgressTable::Set(std::string id, std::string progress) {
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [&](const Entry& entry) { return entry.first == id; });
    if (it != entries_.end()) {
        // Only the text is replaced, so the entry keeps its place in the save order.
        it->second = std::move(progress);
    } else {
        entries_.emplace_back(std::move(id), std::move(progress));
    }
}

const std::string* ProgressTable::Find(std::string_view id) const {
    for (const Entry& entry : entries_)
        if (entry.first == id) return &entry.second;
    return nullptr;
}

}  // namespace veldgrim
