#pragma once
// A sound by name: data/audio/<name>.wav or .ogg. Clips are shared and immutable; a scene field
// names its clip as a string and the world's AudioSystem loads (and caches) it.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/fields.hpp"

struct Mix_Chunk;

namespace vg {

class AudioClip {
  public:
    // A clip read from a file; `length` in seconds.
    AudioClip(std::string name, std::filesystem::path file, double length, int frequency,
              int channels);
    // The stand-in for a clip that could not be loaded: zero length, plays silence and ends.
    static std::shared_ptr<const AudioClip> Silent(std::string name);

    const std::string& Name() const { return name_; }
    double Length() const { return length_; }
    int Frequency() const { return frequency_; }
    int Channels() const { return channels_; }
    const std::filesystem::path& File() const { return file_; }
    bool IsMissing() const { return file_.empty(); }

  private:
    friend class MixerDevice;
    std::string name_;
    std::filesystem::path file_;
    double length_ = 0;
    int frequency_ = 0;
    int channels_ = 0;
    // Decoded for the sound device on first real playback.
    mutable std::shared_ptr<Mix_Chunk> chunk_;
    mutable bool decodeTried_ = false;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// Scene data names a clip by string (null for none); the dump writes the name back.
template <>
struct HasOwnFieldTraits<AudioClipPtr> : std::true_type {};
template <>
struct FieldTraits<AudioClipPtr> {
    static std::string Kind() { return "audio clip"; }
    static void Read(const Json& v, AudioClipPtr& out, LoadContext& ctx, const std::string& p);
    static Json Write(const AudioClipPtr& v, const DumpContext&);
    static void Copy(const AudioClipPtr& s, AudioClipPtr& d, const CloneMap&) { d = s; }
};

}  // namespace vg
