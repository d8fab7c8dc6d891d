#pragma once
// Player id -> that player's progress text. Entries keep the order in which their ids were first
// stored, which is the order they are saved in.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace veldgrim {

class ProgressTable {
  public:
    static constexpr std::string_view kSaveName = "ProgressTable";
    using Entry = std::pair<std::string, std::string>;

    // Replaces the entry of `id` in place, or appends a new one.
    void Set(std::string id, std::string progress);
    // The entry of `id`, or null; valid until the table changes.
    const std::string* Find(std::string_view id) const;
    bool Contains(std::string_view id) const { return Find(id) != nullptr; }

    const std::vector<Entry>& Entries() const { return entries_; }
    std::size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    void Clear() { entries_.clear(); }

    bool operator==(const ProgressTable&) const = default;

  private:
    std::vector<Entry> entries_;
};

}  // namespace veldgrim
