#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "audio_files.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/clip_measure.hpp"
#include "engine/core/log.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/world.hpp"

using namespace vg;
using namespace vg::test;

namespace {

const std::filesystem::path kFixtures = std::filesystem::path(VELDGRIM_TEST_DIR) / "fixtures/audio";

// The expected length is frames over frequency, as in 4000 / 8000 = 0.5 s; the label only marks
// the case in a failure message.
struct WavCase {
    const char* label;
    WavFormat format;
    double seconds;
};

TEST(AudioClip, LengthComesFromTheDecodedSamplesOfEachWavFormat) {
    const WavCase cases[] = {
        {"8-bit mono", {8000, 1, 8, 4000}, 0.5},
        {"16-bit stereo", {22050, 2, 16, 5512}, 5512.0 / 22050},
        {"24-bit mono", {48000, 1, 24, 4800}, 0.1},
        {"float stereo", {44100, 2, 32, 44100}, 1.0},
    };
    // Declared before the world, so it is destroyed after it and the directory outlives its user.
    AudioDataDir data;
    World world(WorldConfig{data.Root()});
    for (const WavCase& c : cases) {
        SCOPED_TRACE(c.label);
        // The index comes from the address of c, so c must stay a reference into the array; a copy
        // would give a meaningless difference. Each case needs its own name, as a repeated one
        // would return the clip already loaded.
        const std::string name = std::string("clip") + std::to_string(&c - cases);
        WriteWav(data.Audio(name + ".wav"), c.format);
        AudioClipPtr clip = AudioSystem::Of(world).LoadClip(name);
        ASSERT_TRUE(clip);
        EXPECT_FALSE(clip->IsMissing());
        EXPECT_EQ(clip->Name(), name);
        EXPECT_NEAR(clip->Length(), c.seconds, 1e-9);
        EXPECT_EQ(clip->Frequency(), c.format.frequency);
        EXPECT_EQ(clip->Channels(), c.format.channels);
    }
}

TEST(AudioClip, OggVorbisLengthIsTheLastSamplePositionOverTheRate) {
    AudioDataDir data;
    std::filesystem::copy_file(kFixtures / "tone.ogg", data.Audio("tone.ogg"));
    World world(WorldConfig{data.Root()});
    AudioClipPtr clip = AudioSystem::Of(world).LoadClip("tone");
    ASSERT_FALSE(clip->IsMissing());
    EXPECT_NEAR(clip->Length(), 8268.0 / 11025, 1e-9);
    EXPECT_EQ(clip->Frequency(), 11025);
    EXPECT_EQ(clip->Channels(), 1);
}

TEST(AudioClip, ShippedSoundsAllLoad) {
    World world(WorldConfig{VELDGRIM_DATA_DIR});
    // Made after the world, so the check for an empty log below is about the loads.
    log::Capture capture;
    int count = 0;
    const std::filesystem::path root = VELDGRIM_DATA_DIR "/audio";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() ||
            (entry.path().extension() != ".wav" && entry.path().extension() != ".ogg"))
            continue;
        SCOPED_TRACE(entry.path().string());
        // Clips are named by their path under data/audio, without the extension.
        std::string name =
            std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
        AudioClipPtr clip = AudioSystem::Of(world).LoadClip(name);
        EXPECT_FALSE(clip->IsMissing());
        EXPECT_GT(clip->Length(), 0);
        ++count;
    }
    // Guards against a walk that finds next to nothing and so passes without testing anything.
    EXPECT_GE(count, 4);
    EXPECT_TRUE(capture.Lines().empty());
    // The menu loop is two bars at 96 beats a minute: its length is its tempo.
    EXPECT_NEAR(AudioSystem::Of(world).LoadClip("menu_music")->Length(), 5.0, 1e-9);
}

// What SDL makes of the whole file: the measure must agree with it without decoding.
std::optional<ClipFormat> DecodedBySdl(const std::filesystem::path& file) {
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &spec, &buffer, &bytes)) return std::nullopt;
    // Only the byte count is needed from here on, so SDL's buffer is released at once.
    SDL_FreeWAV(buffer);
    // Bytes of one decoded frame, 4 for 16-bit stereo. The byte count and spec.format both
    // describe the decoded buffer, so it does not matter that SDL widens 24-bit samples to 32. The
    // double keeps the division below from being an integer one.
    const double frame = double(spec.channels) * (SDL_AUDIO_BITSIZE(spec.format) / 8);
    return ClipFormat{bytes / (spec.freq * frame), spec.freq, spec.channels};
}

// Writes the low `bytes` bytes of v in little-endian order, as RIFF files store numbers: Le(11025,
// 2) gives 0x11, 0x2b. Higher bytes are dropped. At most 4 may be asked for, since shifting a
// uint32_t by 32 is undefined.
std::string Le(uint32_t v, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    return out;
}

// 16-bit stereo PCM: an odd-sized chunk (padded) before the data, whose last frame is cut short.
std::string PaddedPcmWithAPartFrame() {
    // The fields in order: chunk size 16, format 1 (PCM), 2 channels, the rate, bytes per second,
    // 4 bytes per frame, 16 bits per sample.
    const std::string fmt = "fmt " + Le(16, 4) + Le(1, 2) + Le(2, 2) + Le(11025, 4) +
                            Le(11025 * 4, 4) + Le(4, 2) + Le(16, 2);
    // The size says 5, but chunks start at even offsets, so a pad byte follows that the size
    // leaves out. A reader that skips only 5 bytes misses the data chunk. The pad is built as a
    // std::string because appending the literal "\0" would add nothing.
    const std::string list = "LIST" + Le(5, 4) + "INFOx" + std::string(1, '\0');
    // 403 bytes are 100 frames of 4 bytes and 3 bytes of a frame that never completes.
    const std::string data = "data" + Le(4 * 100 + 3, 4) + std::string(4 * 100 + 3, '\x11');
    // The RIFF size counts everything after itself, so it covers "WAVE" and the chunks but not the
    // 8 bytes before them.
    const std::string body = "WAVE" + fmt + list + data;
    return "RIFF" + Le(static_cast<uint32_t>(body.size()), 4) + body;
}

TEST(AudioClip, WavMeasuresAgreeWithSdlsDecodingOfTheWholeFile) {
    AudioDataDir data;
    std::vector<std::filesystem::path> files;
    const WavFormat formats[] = {
        {8000, 1, 8, 4000}, {22050, 2, 16, 5512}, {48000, 1, 24, 4800}, {44100, 2, 32, 44100}};
    for (const WavFormat& f : formats) {
        files.push_back(data.Audio("made" + std::to_string(files.size()) + ".wav"));
        WriteWav(files.back(), f);
    }
    files.push_back(data.Audio("padded.wav"));
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is measured.
    std::ofstream(files.back(), std::ios::binary) << PaddedPcmWithAPartFrame();
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(VELDGRIM_DATA_DIR "/audio"))
        if (entry.path().extension() == ".wav") files.push_back(entry.path());
    // Five files are made here, so this needs at least six shipped WAV files to have been found.
    ASSERT_GT(files.size(), 10u);
    for (const auto& file : files) {
        SCOPED_TRACE(file.string());
        const std::optional<ClipFormat> expected = DecodedBySdl(file);
        ASSERT_TRUE(expected);
        std::string error;
        const std::optional<ClipFormat> measured = MeasureWav(file, error);
        ASSERT_TRUE(measured) << error;
        // Compared exactly, with no tolerance: the measure must arrive at the very same double.
        EXPECT_EQ(measured->length, expected->length);
        EXPECT_EQ(measured->frequency, expected->frequency);
        EXPECT_EQ(measured->channels, expected->channels);
    }
    std::string error;
    // Checked against a fixed value too, since agreeing with SDL does not say what the length is.
    // Counting the cut frame would give 100.75 frames.
    EXPECT_NEAR(MeasureWav(data.Audio("padded.wav"), error)->length, 100.0 / 11025, 1e-12)
        << "whole frames only";
}

TEST(AudioClip, IsLoadedOncePerWorldAndWavWinsOverOgg) {
    AudioDataDir data;
    data.AddClip("both", 0.25);
    // The Ogg file lasts about 0.75 s and the WAV file 0.25 s, so the length tells which one was
    // loaded.
    std::filesystem::copy_file(kFixtures / "tone.ogg", data.Audio("both.ogg"));
    World world(WorldConfig{data.Root()});
    AudioClipPtr first = AudioSystem::Of(world).LoadClip("both");
    EXPECT_EQ(AudioSystem::Of(world).LoadClip("both"), first);
    EXPECT_NEAR(first->Length(), 0.25, 1e-9);
}

TEST(AudioClip, MissingClipLogsOneErrorNamingItAndPlaysAsSilenceThatEnds) {
    AudioDataDir data;
    World world(WorldConfig{data.Root()});
    log::Capture capture;
    AudioClipPtr clip = AudioSystem::Of(world).LoadClip("NoSuchSound");
    AudioSystem::Of(world).LoadClip("NoSuchSound");
    EXPECT_EQ(capture.Count("NoSuchSound"), 1u);
    EXPECT_TRUE(capture.Contains(log::Level::Error, "audio clip \"NoSuchSound\" not found"));
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->IsMissing());
    EXPECT_EQ(clip->Length(), 0);

    auto* source = world.CreateObject("Speaker").AddComponent<AudioSource>();
    source->Clip = clip;
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // A source with a missing clip counts as playing until the next step, so code that waits for a
    // sound to end still sees it start and stop.
    world.Step(0.1f);
    EXPECT_FALSE(source->IsPlaying());
    source->Loop = true;  // a silent loop would otherwise never end
    source->Play();
    world.Step(0.1f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(capture.Count("NoSuchSound"), 1u);
}

struct BrokenCase {
    const char* file;
    std::string bytes;
    const char* problem;
};

// The result is always `bytes` long: if the file is shorter, the rest stays zero.
std::string Prefix(const std::filesystem::path& file, size_t bytes) {
    std::ifstream in(file, std::ios::binary);
    std::string s(bytes, '\0');
    in.read(s.data(), static_cast<std::streamsize>(bytes));
    return s;
}

TEST(AudioClip, UnreadableFilesLogAnErrorNamingTheFileAndPlayAsSilence) {
    // The first Ogg page is 58 bytes: a 27-byte header, one segment size and the 30-byte Vorbis
    // identification packet. That packet starts at 28 with a type byte, so "vorbis" stands at 29
    // to 34. The new word is also six bytes long, which keeps the sizes in the page right.
    std::string notVorbis = Prefix(kFixtures / "tone.ogg", 58);
    notVorbis.replace(29, 6, "speex!");
    const BrokenCase cases[] = {
        {"junk.wav", "RIFF\x10\0\0\0WAVEjunkjunk", "not a readable WAV file"},
        {"empty.wav", "", "not a readable WAV file"},
        {"text.ogg", "hello, not audio", "not an Ogg stream"},
        {"headers.ogg", Prefix(kFixtures / "tone.ogg", 2640), "no audio page"},
        {"speex.ogg", notVorbis, "only Ogg Vorbis"},
    };
    AudioDataDir data;
    World world(WorldConfig{data.Root()});
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.file);
        std::ofstream(data.Audio(c.file), std::ios::binary) << c.bytes;
        // A fresh capture for each case, so that the count of one line is about this file alone.
        log::Capture capture;
        const std::string name = std::filesystem::path(c.file).stem().string();
        AudioClipPtr clip = AudioSystem::Of(world).LoadClip(name);
        EXPECT_TRUE(clip->IsMissing());
        EXPECT_EQ(clip->Length(), 0);
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_EQ(capture.Lines()[0].level, log::Level::Error);
        EXPECT_NE(capture.Lines()[0].text.find(data.Audio(c.file).string()), std::string::npos)
            << capture.Lines()[0].text;
        EXPECT_NE(capture.Lines()[0].text.find(c.problem), std::string::npos)
            << capture.Lines()[0].text;
    }
}

TEST(AudioClip, NameLeavingTheDataDirectoryIsRefused) {
    AudioDataDir data;
    data.AddClip("inside", 0.1);
    World world(WorldConfig{data.Root() / "audio"});
    log::Capture capture;
    // Clips are looked up under audio/ in the data directory, here Root()/audio/audio. The name
    // climbs two levels to Root() and comes back down to audio/inside.wav, which exists, so the
    // refusal comes from the path and not from a missing file.
    AudioClipPtr clip = AudioSystem::Of(world).LoadClip("../../audio/inside");
    EXPECT_TRUE(clip->IsMissing());
    EXPECT_TRUE(capture.Contains(log::Level::Error, "leaves the data directory"));
}

class AudioClipField : public ::testing::Test {
  protected:
    // Writes a scene with one AudioSource and returns its path. clipJson goes in as raw JSON, so a
    // string must bring its own quotes, which lets the tests pass null, numbers or arrays too. A
    // second call overwrites the file. PlayOnAwake is off so that loading starts no sound.
    std::filesystem::path WriteScene(const std::string& clipJson) {
        auto file = data.Root() / "scene.json";
        std::ofstream(file) << R"({"name": "Clips", "objects": [{"id": "s", "name": "Speaker",
            "components": [{"type": "AudioSource", "Clip": )"
                            << clipJson << R"(, "PlayOnAwake": false}]}]})";
        return file;
    }
    AudioDataDir data;
};

TEST_F(AudioClipField, SceneNamesTheClipAndTheDumpWritesTheNameBack) {
    data.AddClip("beep", 0.5);
    World world(WorldConfig{data.Root()});
    ASSERT_TRUE(world.Scenes().LoadSceneFile(WriteScene("\"beep\"")));
    auto* source = world.Find("Speaker")->GetComponent<AudioSource>();
    ASSERT_TRUE(source->Clip);
    // The scene gets the same clip object as a direct load, so both go through the world's one
    // copy.
    EXPECT_EQ(source->Clip, AudioSystem::Of(world).LoadClip("beep"));
    EXPECT_NEAR(source->Clip->Length(), 0.5, 1e-9);
    const FieldInfo* field = Registry::Global().Find<AudioSource>()->FindField("Clip");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->write(static_cast<const Component*>(source), DumpContext{}), "beep");
}

TEST_F(AudioClipField, NullMeansNoClip) {
    World world(WorldConfig{data.Root()});
    ASSERT_TRUE(world.Scenes().LoadSceneFile(WriteScene("null")));
    EXPECT_FALSE(world.Find("Speaker")->GetComponent<AudioSource>()->Clip);
}

TEST_F(AudioClipField, WrongKindFailsTheLoadNamingFileAndPlace) {
    // A number, an empty name and an array: unlike a name with no file behind it, these make the
    // load itself fail.
    for (const char* bad : {"3", "\"\"", "[\"beep\"]"}) {
        SCOPED_TRACE(bad);
        World world(WorldConfig{data.Root()});
        log::Capture capture;
        std::string error;
        EXPECT_FALSE(world.Scenes().LoadSceneFile(WriteScene(bad), -1, &error));
        EXPECT_NE(error.find("scene.json"), std::string::npos) << error;
        EXPECT_NE(error.find("/objects/0/components/0/Clip"), std::string::npos) << error;
    }
}

TEST_F(AudioClipField, MissingClipInASceneStillLoadsTheScene) {
    World world(WorldConfig{data.Root()});
    log::Capture capture;
    ASSERT_TRUE(world.Scenes().LoadSceneFile(WriteScene("\"Gone\"")));
    // The field holds a clip marked as missing, not an empty pointer as for null, so the source
    // can still be played.
    EXPECT_TRUE(world.Find("Speaker")->GetComponent<AudioSource>()->Clip->IsMissing());
    EXPECT_EQ(capture.Count("\"Gone\""), 1u);
}

}  // namespace
