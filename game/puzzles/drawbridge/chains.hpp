#pragma once
// The three chains the drawbridge hangs from, read as one grid: per chain how hard a weight on it
// tips the bridge, how much it lifts it, and how many weights hang there now.
#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class Chain;

class Chains : public vg::Component {
  public:
    static constexpr int kTilt = 0;
    static constexpr int kHeight = 1;
    static constexpr int kWeights = 2;
    using Grid = std::array<std::array<int, 3>, 3>;

    // In the order of the grid's rows.
    std::vector<vg::Ref<Chain>> ChainList;

    // The grid with each listed chain's present load in its row.
    Grid GetChainData();

    void Start() override;

  private:
    Grid _ChainValues{{{3, 1, 0}, {-4, 1, 0}, {2, 1, 0}}};
};

}  // namespace veldgrim
