#pragma once
// A screen of the game services shown over the game (the achievements, the saved games): a title
// and lines of text on a dark full-screen panel that takes the pointer from the game. A tap or the
// back key closes it and reports the result to whoever opened it.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"

namespace vg {
class World;
}  // namespace vg

namespace veldgrim {

struct ScreenIntent;

class ServicesScreen : public vg::Component {
  public:
    // A new screen in the persistent scene, kept across scene loads until closed.
    static ServicesScreen& Show(vg::World& world, const ScreenIntent& intent,
                                std::function<void()> closed);

    const std::string& Title() const { return title_; }
    const std::vector<std::string>& Lines() const { return lines_; }

    // Removes the screen and reports the result, once.
    void Close();

    void Update() override;

  private:
    std::string title_;
    std::vector<std::string> lines_;
    std::function<void()> closed_;
    long long shownFrame_ = 0;
};

}  // namespace veldgrim
