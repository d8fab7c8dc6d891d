#pragma once
// The world's animator controllers by resource path, each read once and shared.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/anim/animator_controller.hpp"

namespace vg {

class World;

class AnimatorControllers {
  public:
    explicit AnimatorControllers(World& world) : world_(world) {}
    static AnimatorControllers& Of(World& world);

    // data/animators/<resourcePath>.json; nullptr when it is missing or broken, in which case
    // one error line names the file, the place and the problem (once per path).
    std::shared_ptr<const AnimatorController> Load(std::string_view resourcePath);

    // True the first time `key` is asked about in this world: messages that must appear once.
    bool FirstTime(const std::string& key) { return said_.insert(key).second; }

  private:
    World& world_;
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> loaded_;
    std::set<std::string> said_;
};

}  // namespace vg
