#pragma once
// One tile of a sliding tile board, the invisible empty one included. A tap slides it into the
// empty slot; it walks there on its own path mover and reports the end of the walk to the board.
// A tile that can be tapped glows.
#include <string>

#include "engine/core/ref.hpp"
#include "engine/render/material.hpp"
#include "game/interaction/usable_item.hpp"

namespace vg {
class Collider2D;
class SpriteRenderer;
}  // namespace vg

namespace veldgrim {

class PuzzleManager;
class PuzzlePosition;

class PuzzlePiece : public UsableItem {
  public:
    vg::Ref<vg::SceneObject> MyCurrentPosition;
    bool IAmTheEmptyOne = false;
    bool Lock = false;
    vg::Ref<vg::SceneObject> TempPosition;
    vg::Ref<PuzzleManager> Manager;
    vg::MaterialPtr _HighlightMaterial;
    vg::MaterialPtr _DefaultMaterial;

    void Use() override;
    // The end of a walk (a message of the tile's path mover).
    void StopOnEdge(const std::string& edgeName);

    vg::Collider2D* Collider();
    PuzzlePosition* CurrentPosition() const;
    // The tile's own path mover is on its way.
    bool Walking() const;

    void Update() override;

  private:
    friend struct PuzzlePieceDescription;
    vg::SpriteRenderer* Renderer();

    vg::Ref<vg::Collider2D> _Collider2D;
    vg::Ref<vg::SpriteRenderer> _SpriteRenderer;
};

}  // namespace veldgrim
