#pragma once
// The hero's death (registered as "ChłopekIsDie"): before any checkpoint the level restarts;
// after one the screen fades out, hero and camera go back to the checkpoint and it fades in.
// The scene's checkpoints that name no handler are given this one when it starts.
#include "engine/core/component.hpp"
#include "game/walking/walking_links.hpp"

namespace veldgrim {

class PathMover;

class ChlopekIsDie : public vg::Component {
  public:
    vg::Ref<vg::SceneObject> Player;
    vg::Ref<vg::SceneObject> Camera;  // unset: the scene's main camera
    vg::Ref<vg::SceneObject> PlayerCheckPoint;
    vg::Ref<vg::SceneObject> CameraCheckpoint;
    bool FadingOut = false;
    bool CheckedPoint = false;
    vg::Ref<vg::SceneObject> UIScreen;     // its animator fades the screen
    vg::Ref<vg::SceneObject> BlackScreen;  // the full-screen black image
    bool achievementFail = false;          // the hero died in this scene

    void ChlopekDie();
    void RestartFromCheckPoint();
    void FadeScreenOut();
    void FadeScreenIn();
    void MovePlayerToCheckpoint();

    bool FadingIn() const { return _FadingIn; }
    bool RestartRunning() const { return _Done; }

    void Start() override;
    void Update() override;

  private:
    friend struct ChlopekIsDieDescription;
    PathMover* HeroMover() const;
    vg::SceneObject* CameraObject() const;
    float BlackAlpha() const;
    void BeginRestart();

    bool _FadingIn = false;
    vg::Ref<LevelRestart> _Finish;
    bool _Done = false;
};

}  // namespace veldgrim
