/*
 * Pins down the text that saved records become and the text they can be read from, by comparing
 * Serialize output with fixture files and literal strings and by feeding Deserialize hand-written
 * input. A read has three outcomes that the tests keep apart: a value, nullopt for a bare null,
 * and a SaveFormatError whose Path() leads to the offending member. Number and string spellings
 * are checked on the formatting functions directly and again through whole records, where the
 * value must also survive the way back. The rest sets the line between input that is tolerated,
 * such as missing or unknown members, and input that fails the read as a whole. The tests share
 * helpers but no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iomanip>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "game/core/game_state.hpp"
#include "game/core/local_settings.hpp"
#include "game/core/progress_table.hpp"
#include "game/core/save_text_format.hpp"
#include "game/core/string_serialization_api.hpp"
#include "game/core/user_progress.hpp"
#include "tests/game/core/save_fixtures.hpp"

namespace veldgrim {
namespace {

using Api = StringSerializationAPI;
using test::ReadSaveFixture;

// Each value in the table is itself a serialized record held as a string, so the table's text
// carries one save text escaped inside another.
ProgressTable TwoPlayerTable() {
    ProgressTable table;
    table.Set("", Api::Serialize(UserProgress()));
    table.Set("12345", Api::Serialize(test::Progress12345()));
    return table;
}

// Expects reading `text` as T to fail, naming `path` in the message.
template <class T>
void ExpectReadFails(const std::string& text, const std::string& path) {
    // Callers run this over tables of inputs, so the trace is what tells which text a failure
    // belongs to.
    SCOPED_TRACE(text);
    try {
        (void)Api::Deserialize<T>(text);
        // ADD_FAILURE records the failure without returning, so the caller's remaining cases still
        // run.
        ADD_FAILURE() << "read did not fail";
    } catch (const SaveFormatError& error) {
        // Both the exception type and the path are checked. Another exception type is not caught
        // here and would reach the test runner.
        EXPECT_EQ(error.Path(), path) << error.what();
    }
}

// Writing and reading are each compared with a stored text, not just with each other: a change
// made to writer and reader alike would survive a round trip but not this.
TEST(SaveFormat, WritesTheGoldenTextsAndReadsThemBack) {
    LocalSettings settings;
    EXPECT_EQ(Api::Serialize(settings), ReadSaveFixture("local_settings_default.json"));
    EXPECT_EQ(Api::Deserialize<LocalSettings>(ReadSaveFixture("local_settings_default.json")),
              settings);

    const std::pair<const char*, UserProgress> progresses[] = {
        {"user_progress_default.json", UserProgress()},
        {"user_progress_full.json", test::FullProgress()},
        {"progress_12345.json", test::Progress12345()},
    };
    for (const auto& [file, progress] : progresses) {
        SCOPED_TRACE(file);
        const std::string golden = ReadSaveFixture(file);
        // Against an empty text the two comparisons below would say nothing useful about the
        // format, so the test stops here.
        ASSERT_FALSE(golden.empty());
        EXPECT_EQ(Api::Serialize(progress), golden);
        EXPECT_EQ(Api::Deserialize<UserProgress>(golden), progress);
    }

    const std::string table = ReadSaveFixture("progress_table_two_players.json");
    EXPECT_EQ(Api::Serialize(TwoPlayerTable()), table);
    EXPECT_EQ(Api::Deserialize<ProgressTable>(table), TwoPlayerTable());
}

// Settings saved before captions could be read aloud or enlarged keep every value they had and
// take the defaults for the rest.
TEST(SaveFormat, OlderSettingsLoadWithTheNewMembersAtTheirDefaults) {
    const auto older =
        Api::Deserialize<LocalSettings>(ReadSaveFixture("local_settings_before_captions.json"));
    ASSERT_TRUE(older.has_value());
    LocalSettings expected;
    // The six members set here are the ones expected to come from the older text. All others, the
    // caption members among them, are compared with a default-constructed LocalSettings.
    expected.MusicEnabled = false;
    expected.MusicVolume = 0.6f;
    expected.SpeechVolume = 0.35f;
    expected.CurrentLanguage = SpeechLanguage::LanguageType::German;
    expected.TextCurrentLanguage = TextLanguage::LanguageType::Polish;
    expected.TutorialWasPlayed = false;
    EXPECT_EQ(*older, expected);
    // The comparison above would follow along if the defaults changed. These two lines fix the
    // defaults themselves, which is what players with older settings get.
    EXPECT_FALSE(older->CaptionsReadAloud);
    EXPECT_EQ(older->CaptionTextSize, CaptionSize::Normal);
}

TEST(SaveFormat, RecordMembersUseTheirNumberForms) {
    LocalSettings settings;
    // 0.7f is not exactly 0.7: widened to double it would print as 0.699999988079071 at fifteen
    // digits. The expected "0.7" therefore needs the float form, not the double one.
    settings.MusicVolume = 0.7f;
    settings.SoundVolume = 0.0f;
    settings.SpeechVolume = 0.25f;
    settings.CurrentLanguage = SpeechLanguage::LanguageType::German;
    settings.TextCurrentLanguage = TextLanguage::LanguageType::Polish;
    settings.TutorialWasPlayed = false;
    // The whole text is compared, so member order, the absence of spaces, enum values written by
    // name and the ".0" on a whole float are all part of the format.
    EXPECT_EQ(Api::Serialize(settings),
              "{\"MusicEnabled\":true,\"SoundEnabled\":true,\"SpeechEnabled\":true,"
              "\"MusicVolume\":0.7,\"SoundVolume\":0.0,\"SpeechVolume\":0.25,"
              "\"CurrentLanguage\":\"German\",\"TextCurrentLanguage\":\"Polish\","
              "\"TutorialWasPlayed\":false,\"CaptionsReadAloud\":false,"
              "\"CaptionTextSize\":\"Normal\"}");
    EXPECT_EQ(Api::Deserialize<LocalSettings>(Api::Serialize(settings)), settings);
    // Both caption members now differ from their defaults, so a reader that ignored them would
    // fail here although it could pass the read above.
    settings.CaptionsReadAloud = true;
    settings.CaptionTextSize = CaptionSize::Largest;
    EXPECT_EQ(Api::Deserialize<LocalSettings>(Api::Serialize(settings)), settings);

    GameState state;
    state.SetTimePlayed(12.0);
    state.SetGameRuns(-4);
    const std::string text = Api::Serialize(state);
    // The comma is part of the searched text so that the number must end there: "-4," does not
    // match a value such as -40.
    EXPECT_NE(text.find("\"TimePlayed\":12.0,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"GameRuns\":-4,"), std::string::npos) << text;
    // rfind with position 0 can match at the very start or not at all, which makes this a
    // starts-with check. It also fixes _LocalSettings as the first member.
    EXPECT_EQ(text.rfind("{\"_LocalSettings\":{\"MusicEnabled\":true,", 0), 0u) << text;
}

// The cases show the rules together: at most fifteen significant digits, at least one digit after
// the point in plain form, and an exponent with a sign and two or more digits. The exponent form
// takes over below 0.0001 and from 1e15 up, so 123456789012345 stays plain while 1234567890123456
// is rounded to 1.23456789012346E+15.
TEST(SaveFormat, DoubleForms) {
    const std::pair<double, const char*> cases[] = {
        {0.0, "0.0"},
        {-0.0, "-0.0"},
        {1.0, "1.0"},
        {12.0, "12.0"},
        {-3.5, "-3.5"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.333333333333333"},
        {0.0001, "0.0001"},
        {1e-5, "1E-05"},
        {-2.5e-7, "-2.5E-07"},
        {1e-300, "1E-300"},
        {123456789012345.0, "123456789012345.0"},
        {1e15, "1E+15"},
        {1234567890123456.0, "1.23456789012346E+15"},
        {86400.125, "86400.125"},
        {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(FormatSaveDouble(value), expected) << "value " << value;
}

// Floats get at most seven significant digits, and places beyond them are filled with zeros:
// 16777216 becomes 1.677722 times ten to the seventh, written 16777220.0. The written number can
// thus differ from the stored one, which is why ExpectReadsBack works with a tolerance.
TEST(SaveFormat, FloatForms) {
    const std::pair<float, const char*> cases[] = {
        {0.0f, "0.0"},
        {1.0f, "1.0"},
        {0.7f, "0.7"},
        {0.1f, "0.1"},
        {-0.25f, "-0.25"},
        {1.0f / 3.0f, "0.3333333"},
        {1e-5f, "1E-05"},
        {9.59999e-07f, "9.59999E-07"},  // not 9.599991E-07: six digits already read back
        {16777216.0f, "16777220.0"},
        {123456789.0f, "123456800.0"},
        {1e15f, "1E+15"},
        {std::numeric_limits<float>::max(), "3.402823E+38"},
        {std::numeric_limits<float>::denorm_min(), "1E-45"},  // shortest: no need for 7 digits
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(FormatSaveFloat(value), expected) << "value " << value;
}

// Whatever the writer writes, the reader takes back: the value within the written precision, its
// sign, and the same text when written again.
template <class Record, class Number>
void ExpectReadsBack(Number Record::*member, Number value, double relativePrecision) {
    // Seventeen significant digits are enough to tell any two doubles apart, so the trace
    // identifies the exact value that failed.
    SCOPED_TRACE(::testing::Message() << std::setprecision(17) << value);
    Record record;
    record.*member = value;
    const std::string text = Api::Serialize(record);
    // Declared outside the macro because ASSERT_NO_THROW runs its statement in a block of its own,
    // and the result is needed afterwards.
    std::optional<Record> read;
    ASSERT_NO_THROW(read = Api::Deserialize<Record>(text)) << text;
    ASSERT_TRUE(read.has_value());
    const Number back = (*read).*member;
    // The sign needs its own check: -0.0 equals 0.0, so the difference below would be zero even if
    // the minus were lost.
    EXPECT_EQ(std::signbit(back), std::signbit(value)) << text;
    // The tolerance scales with the value, but for the smallest doubles that product underflows to
    // zero. The floor of one denorm_min keeps the bound usable there.
    EXPECT_LE(std::fabs(static_cast<double>(back) - static_cast<double>(value)),
              std::max(relativePrecision * std::fabs(static_cast<double>(value)),
                       static_cast<double>(std::numeric_limits<Number>::denorm_min())))
        << text;
    // Precision may be lost on the first write but not on later ones: the value read back must
    // give the same text, so repeated loading and saving cannot drift.
    EXPECT_EQ(Api::Serialize(*read), text);
}

// The values at the edges of a floating-point type, and `more`.
template <class Number>
std::vector<Number> Extremes(std::initializer_list<Number> more) {
    using L = std::numeric_limits<Number>;
    // lowest() is the most negative value, while min() is the smallest positive normal one, hence
    // the separate negated entries. One plus epsilon is the nearest neighbour above 1 and
    // collapses to 1 within the written digits, so it exercises the tolerance.
    std::vector<Number> values = {L::max(),
                                  L::lowest(),
                                  Number(-0.0),
                                  Number(0.0),
                                  L::denorm_min(),
                                  -L::denorm_min(),
                                  L::min(),
                                  -L::min(),
                                  L::epsilon(),
                                  Number(1) + L::epsilon(),
                                  std::nextafter(L::max(), Number(0))};
    values.insert(values.end(), more);
    return values;
}

TEST(SaveFormat, EveryWrittenNumberReadsBack) {
    // Besides the range limits, the list holds values that rounding pushes over a change of form:
    // at fifteen digits 999999999999999.9 becomes 1e15 and 9.999999999999999e-6 becomes 1e-5.
    const auto doubles = Extremes<double>({
        1.797693134862315e308,  // about the first doubles whose 15 digits round past the range
        -1.797693134862315e308,
        999999999999999.9,
        9.999999999999999e-6,
        1.0 / 3.0,
        86400.125,
        1e300,
    });
    // Rounding to fifteen significant digits is off by at most half a unit in the last one, which
    // relative to the value is largest near a leading 1: 5e-15. The same reasoning for seven
    // digits gives the 5e-7 used for floats below.
    for (const double value : doubles)
        ExpectReadsBack(&UserProgress::TimePlayed, value, 5e-15);
    using D = std::numeric_limits<double>;
    // This is what the writer produces for the largest double, about 1.79769313486231571E+308, and
    // rounding up has put it past the range. The reader has to bring it back to the limit instead
    // of refusing it, or a text it wrote itself could not be loaded. The negative end mirrors
    // this.
    EXPECT_EQ(Api::Deserialize<UserProgress>("{\"TimePlayed\":1.79769313486232E+308}")->TimePlayed,
              D::max());
    EXPECT_EQ(Api::Deserialize<UserProgress>("{\"TimePlayed\":-1.79769313486232E+308}")->TimePlayed,
              D::lowest());

    // 16777217 has no float of its own and is stored as 16777216. It is written as 16777220.0, and
    // the difference of 4 lies within the allowed 16777216 * 5e-7, about 8.4.
    for (const float value : Extremes<float>({0.7f, 1.0f / 3.0f, 16777217.0f}))
        ExpectReadsBack(&LocalSettings::MusicVolume, value, 5e-7);
}

TEST(SaveFormat, NonFiniteNumbersAndUnnamedValuesAreNotWritten) {
    UserProgress progress;
    progress.TimePlayed = std::nan("");
    try {
        (void)Api::Serialize(progress);
        ADD_FAILURE() << "NaN was written";
    } catch (const SaveFormatError& error) {
        // Errors from writing carry the same kind of path as errors from reading: record type,
        // then member.
        EXPECT_EQ(error.Path(), "UserProgress.TimePlayed");
    }

    LocalSettings settings;
    settings.MusicVolume = std::numeric_limits<float>::infinity();
    EXPECT_THROW((void)Api::Serialize(settings), SaveFormatError);

    // Starts from fresh settings because the infinite volume set above would make the write fail
    // on its own and hide which member caused it.
    settings = LocalSettings();
    // Enum members are written by name, so a number without a name has no text form. Writing it
    // must fail instead of producing something the reader would refuse later.
    settings.TextCurrentLanguage = static_cast<TextLanguage::LanguageType>(42);
    try {
        (void)Api::Serialize(settings);
        ADD_FAILURE() << "an unnamed value was written";
    } catch (const SaveFormatError& error) {
        EXPECT_EQ(error.Path(), "LocalSettings.TextCurrentLanguage");
    }
}

TEST(SaveFormat, StringEscapes) {
    const std::pair<std::string, const char*> cases[] = {
        {"plain text 0-9 {}[]:,", R"("plain text 0-9 {}[]:,")"},
        {"q\"b\\s/", R"("q\"b\\s/")"},
        {"\a\b\f\n\r\t", R"("\a\b\f\n\r\t")"},
        {std::string("a\0b", 3), R"("a\0b")"},
        // Other control characters and DEL are written as they are.
        {"\x01\x0b\x1f\x7f", "\"\x01\x0b\x1f\x7f\""},
        {"\xC3\xA9", R"("\u00e9")"},                // é: two bytes, one unit
        {"\xE2\x82\xAC", R"("\u20ac")"},            // €: three bytes
        {"\xEF\xBF\xBF", R"("\uffff")"},            // last BMP character
        {"\xF0\x9F\x8E\xAE", R"("\ud83c\udfae")"},  // beyond the BMP: a surrogate pair
        {"\xF4\x8F\xBF\xBF", R"("\udbff\udfff")"},  // U+10FFFF
        // Bytes that are not UTF-8 become U+FFFD, one per byte, and the rest survives.
        {"a\xFF"
         "b",
         R"("a\ufffdb")"},
        {"\xC0\x80", R"("\ufffd\ufffd")"},                      // overlong NUL
        {"\xED\xA0\x80", R"("\ufffd\ufffd\ufffd")"},            // an encoded surrogate
        {"\xE2\x82", R"("\ufffd\ufffd")"},                      // cut short
        {"\xF4\x90\x80\x80", R"("\ufffd\ufffd\ufffd\ufffd")"},  // above U+10FFFF
    };
    for (const auto& [input, expected] : cases) {
        // AppendSaveString adds to the end of its output, so each case needs an empty string of
        // its own.
        std::string out;
        AppendSaveString(out, input);
        EXPECT_EQ(out, expected) << "input " << ::testing::PrintToString(input);
    }
}

TEST(SaveFormat, StringsReadBackUnchanged) {
    // Kept as an array so that sizeof sees past the embedded NUL. The count includes the
    // terminator, which the "- 1" below takes off again.
    static constexpr char kEscapes[] = "every escape \"\\\a\b\f\n\r\t\0 and raw \x01\x7f";
    const std::string values[] = {
        "",
        std::string(kEscapes, sizeof kEscapes - 1),
        "Zaż\xC3\xB3\xC5\x82\xC4\x87 \xD0\xA1\xD1\x8A\xD0\xB5\xD1\x88\xD1\x8C \xE4\xB8\xAD"
        " \xF0\x9F\x8E\xAE",
        "12345",
    };
    for (const std::string& value : values) {
        UserProgress progress;
        progress.PlayerId = value;
        const auto read = Api::Deserialize<UserProgress>(Api::Serialize(progress));
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->PlayerId, value) << ::testing::PrintToString(value);
    }

    // An absent id is written as an explicit null, not left out, and reads back as nullopt. That
    // holds for this optional member; LastVisitedScene refuses null, as the wrong-kind cases show.
    UserProgress absent;
    absent.PlayerId.reset();
    const std::string text = Api::Serialize(absent);
    EXPECT_NE(text.find("\"PlayerId\":null,"), std::string::npos) << text;
    EXPECT_EQ(Api::Deserialize<UserProgress>(text)->PlayerId, std::nullopt);
}

TEST(SaveFormat, ReadsEscapesOtherWritersUse) {
    // The reader accepts more spellings than the writer produces. Half of a surrogate pair becomes
    // U+FFFD (EF BF BD) and the character after it is kept. The last expected string is split
    // because A is a hex digit and would otherwise be taken into the \xBD escape.
    const std::pair<const char*, std::string> cases[] = {
        {R"("\u00C9\u00e9")", "\xC3\x89\xC3\xA9"},   // either hex case
        {R"("a\/b")", "a/b"},                        // escaped slash
        {"\"raw \xC5\x81\tt\"", "raw \xC5\x81\tt"},  // raw UTF-8 and a raw tab
        {R"("\ud83c\udfae")", "\xF0\x9F\x8E\xAE"},   // a pair joins
        {R"("\ud83cx")", "\xEF\xBF\xBDx"},           // a lone high surrogate
        {R"("\udfae")", "\xEF\xBF\xBD"},             // a lone low surrogate
        {R"("\ud83c\u0041")",
         "\xEF\xBF\xBD"
         "A"},  // high surrogate, then no low one
    };
    for (const auto& [playerId, expected] : cases) {
        // The cases bring their own quotes, so they are inserted as they stand.
        const std::string text = std::string("{\"PlayerId\":") + playerId + "}";
        const auto read = Api::Deserialize<UserProgress>(text);
        ASSERT_TRUE(read.has_value()) << text;
        EXPECT_EQ(read->PlayerId, expected) << text;
    }
}

TEST(SaveFormat, TableKeysAreWrittenUnchangedUnlessTheyWouldBreakTheText) {
    ProgressTable table;
    table.Set("12345", "{}");
    table.Set(
        "\xC5\x81\xC3\xB3"
        "d\xC5\xBA",
        "a");  // Łódź: kept as raw UTF-8
    table.Set("say \"hi\" \\", "b");
    // Setting an existing key changes its value and keeps its position, so "12345" still comes
    // first in the text.
    table.Set("12345", "replaced in place");
    const std::string text = Api::Serialize(table);
    EXPECT_EQ(text,
              "{\"12345\":\"replaced in place\",\"\xC5\x81\xC3\xB3"
              "d\xC5\xBA\":\"a\","
              "\"say \\\"hi\\\" \\\\\":\"b\"}");
    EXPECT_EQ(Api::Deserialize<ProgressTable>(text), table);
}

TEST(SaveFormat, MissingMembersKeepDefaultsAndExtraOnesAreIgnored) {
    std::string progressText = ReadSaveFixture("user_progress_full.json");
    const std::string popUps = "\"PopUpDisplayedTimes\":2,";
    // Guards the erase below: given npos as its position, std::string::erase would throw.
    ASSERT_NE(progressText.find(popUps), std::string::npos);
    // The searched text includes the trailing comma, so what remains is still well-formed and the
    // test meets a missing member, not a syntax error.
    progressText.erase(progressText.find(popUps), popUps.size());
    auto progress = Api::Deserialize<UserProgress>(progressText);
    ASSERT_TRUE(progress.has_value());
    EXPECT_EQ(progress->PopUpDisplayedTimes, 0);
    EXPECT_EQ(progress->GameRuns, 41);
    EXPECT_EQ(progress->LastScene(), 9);

    // The unknown member holds nested objects and arrays, so skipping it means walking over a
    // whole value. MusicEnabled is true by default and must stay so, because "musicenabled" counts
    // as just another unknown name.
    const auto settings = Api::Deserialize<LocalSettings>(
        "{\"MusicVolume\":0.5,\"Unknown\":{\"deep\":[1,{\"x\":null}]},\"$type\":\"x\","
        "\"musicenabled\":false,\"TextCurrentLanguage\":\"Chinese\"}");
    ASSERT_TRUE(settings.has_value());
    LocalSettings expected;
    expected.MusicVolume = 0.5f;
    expected.TextCurrentLanguage = TextLanguage::LanguageType::Chinese;
    EXPECT_EQ(*settings, expected) << "names are case-sensitive; unknown members are skipped";

    // An empty object is a present record made of defaults, unlike null, which reads as no record
    // at all.
    EXPECT_EQ(Api::Deserialize<UserProgress>("{}"), UserProgress());
}

TEST(SaveFormat, ArraysTakeTheSavedLength) {
    auto older = Api::Deserialize<UserProgress>("{\"Achievements\":[true,false,true]}");
    ASSERT_TRUE(older.has_value());
    // The saved array replaces the default one outright: three saved flags give three entries,
    // neither padded nor merged with what a new record holds.
    EXPECT_EQ(older->Achievements, (std::vector<bool>{true, false, true}));

    auto none = Api::Deserialize<UserProgress>("{\"Achievements\":[],\"Collectables\":[]}");
    EXPECT_TRUE(none->Achievements.empty());

    auto collected = Api::Deserialize<UserProgress>(
        "{\"Collectables\":[{\"ID\":4},{},{\"ID\":-2,\"Name\":\"x\"}]}");
    // Elements follow the same rules as records: the empty object keeps the default ID of 0, and
    // the unknown Name is skipped without disturbing the -2 beside it.
    EXPECT_EQ(collected->Collectables, (std::vector<Collectable>{{4}, {0}, {-2}}));
}

TEST(SaveFormat, NullReadsAsNone) {
    EXPECT_EQ(Api::Deserialize<UserProgress>("null"), std::nullopt);
    EXPECT_EQ(Api::Deserialize<LocalSettings>(" null "), std::nullopt);

    // Records that are always present keep their defaults under null.
    const auto state = Api::Deserialize<GameState>(
        "{\"_LocalSettings\":{\"SoundEnabled\":false},\"_UserProgress\":null}");
    // A null for a nested record does not make the outer one nullopt: the state exists, with
    // _UserProgress at its defaults and the sound switch taken from the text.
    ASSERT_TRUE(state.has_value());
    EXPECT_FALSE(state->GetSoundFXOn());
    EXPECT_EQ(state->GetUserProgress(), UserProgress());
    const auto progress =
        Api::Deserialize<UserProgress>("{\"Collectables\":null,\"Achievements\":null}");
    EXPECT_EQ(progress, UserProgress());
}

TEST(SaveFormat, WholeNumbersReadIntoIntegers) {
    // What counts is the value, not the spelling: 4.0 and 2E1 are whole and are taken as 4 and 20,
    // while 1.5 is refused in the test below. 2147483647 is the largest value a 32-bit int holds.
    const auto progress = Api::Deserialize<UserProgress>(
        "{\"GameRuns\":4.0,\"PopUpDisplayedTimes\":2E1,\"LastVisitedScene\":-0,"
        "\"_LastScene\":2147483647,\"TimePlayed\":7}");
    ASSERT_TRUE(progress.has_value());
    EXPECT_EQ(progress->GameRuns, 4);
    EXPECT_EQ(progress->PopUpDisplayedTimes, 20);
    EXPECT_EQ(progress->LastVisitedScene, 0);
    EXPECT_EQ(progress->LastScene(), 2147483647);
    EXPECT_EQ(progress->TimePlayed, 7.0);
}

TEST(SaveFormat, WrongKindsFailTheWholeReadNamingTheMember) {
    // Nothing is converted between kinds: 1 is not true and "1.0" is not a number. 1e39 is a valid
    // number but exceeds the float range of about 3.4e38. "Polish" is refused for CurrentLanguage
    // although TextCurrentLanguage accepts it, since each enum has its own set of names.
    const std::pair<const char*, const char*> settingsCases[] = {
        {"{\"MusicEnabled\":1}", "LocalSettings.MusicEnabled"},
        {"{\"MusicEnabled\":\"true\"}", "LocalSettings.MusicEnabled"},
        {"{\"MusicVolume\":\"1.0\"}", "LocalSettings.MusicVolume"},
        {"{\"MusicVolume\":1e39}", "LocalSettings.MusicVolume"},
        {"{\"SoundVolume\":null}", "LocalSettings.SoundVolume"},
        {"{\"CurrentLanguage\":\"Polish\"}", "LocalSettings.CurrentLanguage"},
        {"{\"CaptionTextSize\":\"Huge\"}", "LocalSettings.CaptionTextSize"},
        {"{\"CaptionsReadAloud\":0}", "LocalSettings.CaptionsReadAloud"},
        {"{\"CurrentLanguage\":\"english\"}", "LocalSettings.CurrentLanguage"},
        {"{\"TextCurrentLanguage\":1}", "LocalSettings.TextCurrentLanguage"},
        {"[true]", "LocalSettings"},
        {"\"settings\"", "LocalSettings"},
    };
    for (const auto& [text, path] : settingsCases)
        ExpectReadFails<LocalSettings>(text, path);

    // Array positions in paths count from zero, and the path goes down to the innermost culprit,
    // as in Collectables[1].ID. The largest double's own rounded text is accepted, but one unit
    // more in the fifteenth digit, ...233E+308, is out of range.
    const std::pair<const char*, const char*> progressCases[] = {
        {"{\"Achievements\":[true,1,false]}", "UserProgress.Achievements[1]"},
        {"{\"Achievements\":{\"0\":true}}", "UserProgress.Achievements"},
        {"{\"Collectables\":[{\"ID\":1},{\"ID\":1.5}]}", "UserProgress.Collectables[1].ID"},
        {"{\"Collectables\":[7]}", "UserProgress.Collectables[0]"},
        {"{\"GameRuns\":3000000000}", "UserProgress.GameRuns"},
        {"{\"GameRuns\":99999999999999999999}", "UserProgress.GameRuns"},
        {"{\"LastVisitedScene\":null}", "UserProgress.LastVisitedScene"},
        {"{\"PlayerId\":12345}", "UserProgress.PlayerId"},
        {"{\"TimePlayed\":1e400}", "UserProgress.TimePlayed"},
        {"{\"TimePlayed\":1.79769313486233E+308}", "UserProgress.TimePlayed"},  // past rounding
        {"{\"TimePlayed\":-1.8E+308}", "UserProgress.TimePlayed"},
        {"{\"TimePlayed\":true}", "UserProgress.TimePlayed"},
        // An early valid member does not rescue the read.
        {"{\"LastVisitedScene\":5,\"IsRated\":\"yes\"}", "UserProgress.IsRated"},
    };
    for (const auto& [text, path] : progressCases)
        ExpectReadFails<UserProgress>(text, path);

    // Table entries are named by their quoted key. The value must be a string holding the player's
    // text, so an object put there directly is refused.
    ExpectReadFails<ProgressTable>("{\"1\":\"{}\",\"2\":{}}", "ProgressTable[\"2\"]");
    ExpectReadFails<ProgressTable>("[]", "ProgressTable");
    // Inside an outer record the path uses the member name, _UserProgress, where a direct read
    // would start with the type name.
    ExpectReadFails<GameState>("{\"_UserProgress\":{\"IsRated\":0}}",
                               "GameState._UserProgress.IsRated");
}

TEST(SaveFormat, WrongKindErrorsNameTheKindsAndThePlace) {
    try {
        (void)Api::Deserialize<UserProgress>("{\n  \"GameRuns\": \"many\"\n}");
        FAIL() << "read did not fail";
    } catch (const SaveFormatError& error) {
        // Lines and columns count from 1 and point at the start of the value: two spaces, ten
        // characters of quoted name, a colon and a space put "many" at column 15.
        EXPECT_STREQ(error.what(),
                     "UserProgress.GameRuns: expected number, found string at line 2, column 15");
    }
}

TEST(SaveFormat, SyntaxErrorsFailTheWholeRead) {
    // The brackets balance, so this text can fail for its depth alone. The limit applies even
    // though the member holding it is unknown and would be skipped.
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    // Ignoring an unknown member does not excuse its syntax: a bad escape or a mismatched bracket
    // inside it still fails the read. So does anything but whitespace after the closing brace, and
    // an empty text is an error, not a null.
    const std::string cases[] = {
        "",
        "   ",
        "{",
        "{\"MusicEnabled\":true",
        "{\"MusicEnabled\":true,}",
        "{\"MusicEnabled\" true}",
        "{'MusicEnabled':true}",
        "{MusicEnabled:true}",
        "{\"MusicEnabled\":tru}",
        "{\"MusicEnabled\":True}",
        "{\"MusicVolume\":01}",
        "{\"MusicVolume\":1.}",
        "{\"MusicVolume\":.5}",
        "{\"MusicVolume\":+1}",
        "{\"MusicVolume\":1e}",
        "{\"MusicVolume\":NaN}",
        "{\"Unknown\":\"unclosed}",
        "{\"Unknown\":\"bad escape \\x\"}",
        "{\"Unknown\":\"short \\u12\"}",
        "{\"Unknown\":[1,2}",
        "{\"Unknown\":" + deep + "}",
        "{} {}",
        "{}x",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        EXPECT_THROW((void)Api::Deserialize<LocalSettings>(text), SaveFormatError);
    }

    try {
        (void)Api::Deserialize<LocalSettings>("{\"MusicEnabled\":true,\n\"SoundEnabled\":fals}");
        FAIL() << "read did not fail";
    } catch (const SaveFormatError& error) {
        // The column starts again after the line break and marks where the bad word begins:
        // fourteen characters of quoted name and a colon put "fals" at column 16. Unlike a wrong
        // kind, a syntax error is reported without a member path.
        EXPECT_STREQ(error.what(), "syntax error at line 2, column 16: expected a value");
    }
}

TEST(SaveFormat, WhitespaceBetweenTokensIsAllowed) {
    const auto settings = Api::Deserialize<LocalSettings>(
        "\r\n{ \"MusicEnabled\" :\tfalse ,\n  \"MusicVolume\" : 0.5 }\n");
    ASSERT_TRUE(settings.has_value());
    EXPECT_FALSE(settings->MusicEnabled);
    EXPECT_EQ(settings->MusicVolume, 0.5f);
}

TEST(SaveFormat, RepeatedMembersTakeTheLastValue) {
    const auto settings =
        Api::Deserialize<LocalSettings>("{\"MusicVolume\":0.1,\"MusicVolume\":0.9}");
    EXPECT_EQ(settings->MusicVolume, 0.9f);
    const auto table = Api::Deserialize<ProgressTable>("{\"a\":\"1\",\"b\":\"2\",\"a\":\"3\"}");
    ASSERT_TRUE(table.has_value());
    // The repeated key takes the last value but keeps its first position, the same result as
    // calling Set twice.
    EXPECT_EQ(table->Entries(), (std::vector<ProgressTable::Entry>{{"a", "3"}, {"b", "2"}}));
}

}  // namespace
}  // namespace veldgrim
