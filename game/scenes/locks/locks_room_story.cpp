/*
 * Chooses the vault's caption from the state of its puzzles, testing from the end of the sequence
 * back to its start so that the latest progress wins. An unset reference counts as a step not
 * reached. Update() hands over the term every frame and keeps no memory of the last.
 */
#include "game/scenes/locks/locks_room_story.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/scene_object.hpp"
#include "game/puzzles/locks/alphabet_panel.hpp"
#include "game/puzzles/locks/coin_puzzle.hpp"
#include "game/puzzles/locks/symbol_box_check.hpp"
#include "game/puzzles/miniscene_starter.hpp"
#include "game/scenes/characters/story_caption.hpp"

namespace veldgrim {

const char* LocksRoomStory::Term() const {
    const AlphabetPanelController* letters = Letters.Get();
    const CoinPuzzle* coins = Coins.Get();
    const SymbolBoxCheck* symbols = Symbols.Get();
    const MinisceneStarter* starter = SymbolStarter.Get();
    if (symbols && symbols->Opened()) return "locks.out";
    if (starter && starter->IsActivated) return "locks.symbols";
    // Must come before the plain Solved() test: otherwise a solved plate that is still open would
    // already show the box's line.
    if (coins && coins->Open()) return coins->Solved() ? "locks.turned" : "locks.plate";
    if (coins && coins->Solved()) return "locks.box";
    if (letters && letters->DoneWell) return "locks.coins";
    // Reached only while the letters are not done, so a solved panel left on screen gives the
    // coins' line instead.
    const vg::SceneObject* panel = letters ? letters->Canvas.Get() : nullptr;
    if (panel && panel->ActiveSelf()) return "locks.panel";
    return "locks.word";
}

void LocksRoomStory::Update() {
    if (StoryCaption* caption = Caption.Get()) caption->Show(Term());
}

VG_COMPONENT(LocksRoomStory, vg::Component) {
    t.Field("Letters", &LocksRoomStory::Letters);
    t.Field("Coins", &LocksRoomStory::Coins);
    t.Field("Symbols", &LocksRoomStory::Symbols);
    t.Field("SymbolStarter", &LocksRoomStory::SymbolStarter);
    t.Field("Caption", &LocksRoomStory::Caption);
}

}  // namespace veldgrim
