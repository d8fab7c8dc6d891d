#pragma once
// The escape's restart panel: its buttons start the run again from the first stage, or from the
// stage that was lost.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class Gameloop;

class MiniUI_Controller : public vg::Component {
  public:
    static constexpr int kFirstStageScene = 19;
    static constexpr int kSecondStageScene = 20;
    static constexpr int kFinalStageScene = 21;

    void Start() override;

    // Button handlers.
    void Restart();
    void RestartFromLast();

    // The copy of the escape that RestartFromLast loads for the loop's state; -1 for none.
    static int RestartScene(const Gameloop& loop);

  private:
    friend struct MiniUIControllerDescription;
    vg::Ref<vg::SceneObject> _GameMenager;
    vg::Ref<Gameloop> _Gameloop;
};

}  // namespace veldgrim
