/*
 * Borrows the story caption for a sign's line, counts game time down in Update, and then returns
 * the saved line.
 */
#include "game/scenes/props/sign_script.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "game/scenes/characters/story_caption.hpp"

namespace veldgrim {

void SignScript::Use() {
    UsableItem::Use();
    HandToHero("ReadyUp", "");
    StoryCaption* caption = Caption.Get();
    if (!caption) return;
    // Saved only when no line of this sign is running, or a second tap would save the sign's own
    // term. That tap still restarts the full time.
    if (!Showing()) _Before = caption->Term;
    caption->Show(Term);
    _Left = Seconds;
}

void SignScript::Update() {
    if (!Showing()) return;
    _Left -= GetWorld().GetTime().deltaTime;
    StoryCaption* caption = Caption.Get();
    // Back to the line it covered, unless the story moved on meanwhile.
    if (!Showing() && caption && caption->Term == Term) caption->Show(_Before);
}

VG_COMPONENT(SignScript, UsableItem) {
    t.Field("Term", &SignScript::Term);
    t.Field("Caption", &SignScript::Caption);
    t.Field("Seconds", &SignScript::Seconds);
    t.Method("Use", &SignScript::Use);
}
VG_COMPONENT(SignPostScript, SignScript) {}

}  // namespace veldgrim
