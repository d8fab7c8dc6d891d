#pragma once
// One row of the pipe board: its tiles (the first five children, columns 0-4) and its place
// among the board's rows.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class RowController : public vg::Component {
  public:
    static constexpr int kColumns = 5;

    std::vector<vg::Ref<vg::SceneObject>> MyPipes;
    int RowIndex = 0;

    // Collects the row's tiles and index; the board calls it for every row when it is made.
    void DoThings();
};

}  // namespace veldgrim
