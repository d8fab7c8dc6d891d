#pragma once
// Captions and hover names read aloud, when the player turned it on in the settings: the shown
// text, without its markup, goes to the world's speaker in the current text language.
namespace vg {
class Text;
}

namespace veldgrim {

// True when the line went to the speaker.
bool ReadAloud(const vg::Text& shown);

}  // namespace veldgrim
