#pragma once
// Development builds: function keys set the game's time scale (F1 1x, F2 2x, F3 4x, F4 8x,
// F5 16x). Outside development builds the component removes itself.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/singletons/singletons.hpp"

namespace veldgrim {

class TimeScaleController : public PersistentSingleton<TimeScaleController> {
  public:
    void Init() {}
    // Keys are the engine's key names ("F1"). A key mapped already keeps its first value.
    void AssignTimeScaleValueToKey(float timeScale, const std::string& keyCode);
    // The value a key sets; none when it is not mapped.
    std::optional<float> ValueOf(const std::string& keyCode) const;

    void Start() override;
    void Update() override;

  private:
    // In the order mapped; made on first use.
    std::optional<std::vector<std::pair<std::string, float>>> _LocalDictionary;
};

}  // namespace veldgrim
