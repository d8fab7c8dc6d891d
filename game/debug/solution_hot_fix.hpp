#pragma once
// The tower scene's watchdog: once the tower puzzle is solved the scene must change. If the
// scene's finish has not started the load 8 seconds later, it marks the finish itself; if that
// has not helped 8 seconds further on, it loads the next scene directly.
#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class FinishScript;
class HanoiMiniScene;

class SolutionHotFix : public vg::Component {
  public:
    static constexpr float kWaitSeconds = 8.0f;

    vg::Ref<HanoiMiniScene> _HanoiMiniScene;
    vg::Ref<FinishScript> _FinishScript;
    bool _ForceCheck = false;
    bool _SceneLoading = false;

    void Update() override;
    void OnDisable() override;

  private:
    vg::Routine Check();
    bool SceneIsChanging() const;
    void StopListening();

    vg::Event<>::Id _Listener = 0;
    bool _Listening = false;
};

}  // namespace veldgrim
