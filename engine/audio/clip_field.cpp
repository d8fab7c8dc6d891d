/*
 * Reads a clip field through the world's clip cache and writes it back as a name. A clip that
 * failed to load keeps its name, so dumping the scene doesn't lose it.
 */
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_system.hpp"

namespace vg {

void FieldTraits<AudioClipPtr>::Read(const Json& v, AudioClipPtr& out, LoadContext& ctx,
                                     const std::string& p) {
    if (v.is_null()) {
        out.reset();
        return;
    }
    if (!v.is_string()) ctx.Fail(p, "expected an audio clip name or null, got " + JsonKindName(v));
    // The cache belongs to a world's AudioSystem, so loading needs one.
    if (!ctx.GetWorld()) ctx.Fail(p, "audio clips load only into a world");
    const auto& name = v.get_ref<const std::string&>();
    if (name.empty()) ctx.Fail(p, "empty audio clip name (use null for none)");
    out = AudioSystem::Of(*ctx.GetWorld()).LoadClip(name);
}

Json FieldTraits<AudioClipPtr>::Write(const AudioClipPtr& v, const DumpContext&) {
    if (!v) return nullptr;
    return v->Name();
}

}  // namespace vg
