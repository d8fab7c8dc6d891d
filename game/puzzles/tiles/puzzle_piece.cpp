/*
 * Passes a tap on the tile to the board's manager and reports the end of a walk back to it. Update
 * picks the material from the collider's state, so the manager controls both the tap and the glow
 * with one switch.
 */
#include "game/puzzles/tiles/puzzle_piece.hpp"

#include "engine/core/fields.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/puzzles/tiles/puzzle_manager.hpp"
#include "game/puzzles/tiles/puzzle_position.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

void PuzzlePiece::Use() {
    UsableItem::Use();
    // A locked tile still runs the base Use; only the slide is left out.
    if (Lock) return;
    if (PuzzleManager* manager = Manager.Get()) manager->MoveStuff(&Object());
}

void PuzzlePiece::StopOnEdge(const std::string& /*edgeName*/) {
    // Both tiles of a swap may report here. The manager does nothing on the first report while the
    // other tile is still walking.
    if (PuzzleManager* manager = Manager.Get()) manager->EnableColliders();
}

vg::Collider2D* PuzzlePiece::Collider() {
    // The lookup is kept once it succeeds; while it finds nothing, it is tried again on the next
    // call.
    if (!_Collider2D) _Collider2D.Reset(GetComponent<vg::Collider2D>());
    return _Collider2D.Get();
}

vg::SpriteRenderer* PuzzlePiece::Renderer() {
    if (!_SpriteRenderer) _SpriteRenderer.Reset(GetComponent<vg::SpriteRenderer>());
    return _SpriteRenderer.Get();
}

PuzzlePosition* PuzzlePiece::CurrentPosition() const {
    vg::SceneObject* place = MyCurrentPosition.Get();
    return place ? place->GetComponent<PuzzlePosition>() : nullptr;
}

bool PuzzlePiece::Walking() const {
    // A tile without a mover counts as standing, so it cannot keep the board waiting for an
    // arrival.
    const auto* mover = GetComponent<PathMover>();
    return mover && !mover->Stopped();
}

void PuzzlePiece::Update() {
    if (IAmTheEmptyOne) return;
    vg::SpriteRenderer* renderer = Renderer();
    if (!renderer) return;
    const vg::Collider2D* collider = Collider();
    const vg::MaterialPtr& wanted =
        collider && collider->Enabled() ? _HighlightMaterial : _DefaultMaterial;
    // An unset material leaves the current one in place, and the comparison avoids setting the
    // same material again each frame.
    if (wanted && renderer->SharedMaterial() != wanted) renderer->SetSharedMaterial(wanted);
}

struct PuzzlePieceDescription {
    static void Describe(vg::TypeBuilder<PuzzlePiece>& t) {
        using P = PuzzlePiece;
        t.Field("MyCurrentPosition", &P::MyCurrentPosition);
        t.Field("IAmTheEmptyOne", &P::IAmTheEmptyOne);
        t.Field("Lock", &P::Lock);
        t.Field("TempPosition", &P::TempPosition);
        t.Field("Manager", &P::Manager);
        t.Field("_HighlightMaterial", &P::_HighlightMaterial);
        t.Field("_DefaultMaterial", &P::_DefaultMaterial);
        t.Field("_Collider2D", &P::_Collider2D);
        t.Field("_SpriteRenderer", &P::_SpriteRenderer);
        t.Method("Use", &P::Use);
        t.Method("StopOnEdge", &P::StopOnEdge);
    }
};
VG_COMPONENT(PuzzlePiece, UsableItem) { PuzzlePieceDescription::Describe(t); }

}  // namespace veldgrim
