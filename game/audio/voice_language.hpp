#pragma once
// The voice-clip table: the narration of cutscenes 1 to 5 in each voice language. A data asset
// (data/assets/<path>.json); scene fields name it by resource path.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/data_asset.hpp"
#include "engine/core/fields.hpp"
#include "game/core/speech_language.hpp"

namespace veldgrim {

class VoiceLanguage : public vg::DataAsset {
  public:
    struct Language {
        SpeechLanguage::LanguageType Type = SpeechLanguage::LanguageType::English;
        vg::AudioClipPtr CutScene1, CutScene2, CutScene3, CutScene4, CutScene5;
    };

    std::vector<Language> _Languages;

    // None for an index outside 1..5 or a language without a record.
    vg::AudioClipPtr LoadClipFromLanguage(SpeechLanguage::LanguageType language, int index) const;
};

using VoiceLanguagePtr = std::shared_ptr<const VoiceLanguage>;

}  // namespace veldgrim

template <>
struct vg::HasOwnFieldTraits<veldgrim::VoiceLanguagePtr> : std::true_type {};
template <>
struct vg::FieldTraits<veldgrim::VoiceLanguagePtr> {
    static std::string Kind() { return "voice-clip table"; }
    static void Read(const Json& v, veldgrim::VoiceLanguagePtr& out, LoadContext& ctx,
                     const std::string& p);
    static Json Write(const veldgrim::VoiceLanguagePtr& v, const DumpContext&);
    static void Copy(const veldgrim::VoiceLanguagePtr& s, veldgrim::VoiceLanguagePtr& d,
                     const CloneMap&) {
        d = s;
    }
};
