// The system speaker for real: espeak-ng synthesises each line on its worker thread, in the
// line's language (Chinese through its Mandarin voice).
#include <gtest/gtest.h>

#include <chrono>

#include "engine/speech/system_speaker.hpp"

#if VG_HAVE_ESPEAK_NG

namespace vg {
namespace {

TEST(SystemSpeaker, SynthesisesEachLineInItsLanguageOffTheCallersThread) {
    SystemSpeaker speaker(SystemSpeaker::Output::SynthesiseOnly);
    long long before = 0;
    for (const Utterance& line :
         {Utterance{"The door is locked.", "en"}, Utterance{"Die Tür ist verschlossen.", "de"},
          Utterance{"门锁着。", "zh"}}) {
        SCOPED_TRACE(line.language);
        speaker.Say(line);
        ASSERT_TRUE(speaker.WaitUntilIdle(std::chrono::seconds(20)));
        EXPECT_GT(speaker.Samples(), before) << "the line made sound";
        before = speaker.Samples();
    }
    EXPECT_EQ(speaker.Spoken(), 3);
}

}  // namespace
}  // namespace vg

#endif
