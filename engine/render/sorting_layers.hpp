#pragma once
// Sorting layers, back to front, by name: data/sorting_layers.json holds the ordered list
//   { "layers": ["Background", "Default", "Foreground"] }
// and without that file this default list applies. "Default" always exists (first, when the
// file leaves it out). An unknown name logs one error and sorts as "Default".
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

class World;

class SortingLayers {
  public:
    explicit SortingLayers(World& world);
    static SortingLayers& Of(World& world);

    // Position in the list (0 the back-most).
    int Index(std::string_view name);
    const std::vector<std::string>& Names() const { return names_; }

  private:
    std::vector<std::string> names_;
    std::map<std::string, int, std::less<>> unknown_;  // reported once each
};

}  // namespace vg
