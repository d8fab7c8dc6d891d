/*
 * Looks up narration clips in a data asset and teaches the field system to load and save
 * references to that asset. Read turns a resource path into a shared, read-only table,
 * LoadClipFromLanguage serves clips from it, and Write turns the table back into its path.
 */
#include "game/audio/voice_language.hpp"

#include <algorithm>

#include "engine/core/resources.hpp"
#include "engine/core/world.hpp"

namespace veldgrim {

vg::AudioClipPtr VoiceLanguage::LoadClipFromLanguage(SpeechLanguage::LanguageType language,
                                                     int index) const {
    // Guards the array access below, where index - 1 picks the slot: 1 gives CutScene1 and 5 gives
    // CutScene5, while 0 would read before the start.
    if (index < 1 || index > 5) return nullptr;
    // The first match wins, so a second record for the same language is ignored.
    auto record = std::find_if(_Languages.begin(), _Languages.end(),
                               [language](const Language& l) { return l.Type == language; });
    if (record == _Languages.end()) return nullptr;
    // Pointers to the fields avoid copying five clip handles to return one.
    const vg::AudioClipPtr* clips[] = {&record->CutScene1, &record->CutScene2, &record->CutScene3,
                                       &record->CutScene4, &record->CutScene5};
    return *clips[index - 1];
}

}  // namespace veldgrim

void vg::FieldTraits<veldgrim::VoiceLanguagePtr>::Read(const Json& v,
                                                       veldgrim::VoiceLanguagePtr& out,
                                                       LoadContext& ctx, const std::string& p) {
    if (v.is_null()) {
        out.reset();
        return;
    }
    if (!v.is_string())
        ctx.Fail(p, "expected a resource path string or null, got " + JsonKindName(v));
    const std::string path = v.get<std::string>();
    World* world = ctx.GetWorld();
    // The code below relies on Fail not returning, as world is dereferenced next.
    if (!world) ctx.Fail(p, "a voice-clip table cannot be loaded here");
    // The cast gives null for an asset of another type as well as for a null result, so one check
    // covers both.
    auto asset = std::dynamic_pointer_cast<const veldgrim::VoiceLanguage>(
        world->GetResources().LoadAsset(path));
    if (!asset) ctx.Fail(p, "\"" + path + "\" is not a VoiceLanguage asset");
    out = std::move(asset);
}

vg::Json vg::FieldTraits<veldgrim::VoiceLanguagePtr>::Write(const veldgrim::VoiceLanguagePtr& v,
                                                            const DumpContext&) {
    return v ? Json(v->ResourcePath()) : Json();
}

using veldgrim::VoiceLanguage;
using VoiceLanguageRecord = veldgrim::VoiceLanguage::Language;

VG_RECORD(VoiceLanguageRecord) {
    t.Field("Type", &VoiceLanguageRecord::Type);
    t.Field("CutScene1", &VoiceLanguageRecord::CutScene1);
    t.Field("CutScene2", &VoiceLanguageRecord::CutScene2);
    t.Field("CutScene3", &VoiceLanguageRecord::CutScene3);
    t.Field("CutScene4", &VoiceLanguageRecord::CutScene4);
    t.Field("CutScene5", &VoiceLanguageRecord::CutScene5);
}

VG_ASSET(VoiceLanguage, vg::DataAsset) { t.Field("_Languages", &VoiceLanguage::_Languages); }
