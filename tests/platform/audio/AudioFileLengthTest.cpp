/*
 * Checks the length in seconds that is worked out from the bytes of WAV and Ogg Vorbis files,
 * using small files built in memory. For WAV the length comes from the format and data chunks, for
 * Ogg from the last valid granule position of the Vorbis stream. Measure takes bytes and a name
 * for its errors, Read takes a path, and both report failure in the result's error text, which is
 * empty on success.
 */
#include "platform/audio/AudioFileLength.h"

#include <gtest/gtest.h>

#include "tests/platform/audio/SoundFiles.h"

namespace vb {
namespace {

using sound_files::OggPage;
using sound_files::VorbisId;
using sound_files::Wav;

TEST(AudioFileLength, WavLengthFromFormatAndData) {
    struct Case {
        const char* what;
        std::string bytes;
        double seconds;
    };
    // For PCM and float, whole frames are divided by the rate: 8000 bytes of 16-bit mono are 4000
    // frames, at 8000 Hz 0.5 s. The compressed case divides by the byte rate instead, 4000 / 16000
    // = 0.25 s.
    const Case cases[] = {
        {"16-bit mono", Wav({.rate = 8000, .data_bytes = 8000}), 0.5},
        {"16-bit stereo", Wav({.channels = 2, .rate = 44100, .data_bytes = 44100 * 4}), 1.0},
        {"32-bit float", Wav({.tag = 3, .rate = 1000, .bits = 32, .data_bytes = 1000}), 0.25},
        // An odd-sized chunk before data is padded to an even size.
        {"odd LIST chunk first",
         Wav({.rate = 100, .data_bytes = 100, .extra = std::string("LIST\x03\0\0\0abc\0", 12)}),
         0.5},
        // A half frame at the end does not count.
        {"partial frame", Wav({.rate = 10, .data_bytes = 21}), 1.0},
        // A streamed or cut file claims more data than it holds.
        {"claims too much", Wav({.rate = 100, .data_bytes = 100, .claimed = 0xFFFFFFFF}), 0.5},
        {"compressed: byte rate", Wav({.tag = 2, .rate = 8000, .data_bytes = 4000}), 0.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AudioFileLength::Result result = AudioFileLength::Measure(c.bytes, "x.wav");
        EXPECT_EQ(result.error, "");
        EXPECT_DOUBLE_EQ(result.seconds, c.seconds);
    }
}

TEST(AudioFileLength, OggLengthFromLastGranuleOfTheVorbisStream) {
    const std::string other_stream = OggPage(0x02, 0, 9, "\x80theora-ish header");
    // Stream 7 is the Vorbis one and its last granule gives 36000 / 48000 = 0.75 s. The 96000 of
    // stream 9 must not count, nor the -1, which marks a page on which no packet ends.
    const std::string bytes =
        other_stream + OggPage(0x02, 0, 7, VorbisId(48000)) +
        OggPage(0, 0, 7, "\x03vorbis comments") + OggPage(0, 24000, 7, std::string(300, 'a')) +
        OggPage(0, 96000, 9, "other stream's audio") + OggPage(0, -1, 7, "no packet ends here") +
        OggPage(0x04, 36000, 7, "last");
    const AudioFileLength::Result result = AudioFileLength::Measure(bytes, "x.ogg");
    EXPECT_EQ(result.error, "");
    EXPECT_DOUBLE_EQ(result.seconds, 0.75);
}

TEST(AudioFileLength, BadFilesAreNamedErrors) {
    const std::string vorbis = OggPage(0x02, 0, 1, VorbisId(44100));
    // Literals with zero bytes need their length spelled out, or the string would stop at the
    // first zero. The file without a data chunk also has a rate of 0, so the missing chunk must be
    // reported first.
    const std::pair<std::string, std::string> cases[] = {
        {"ID3 mp3", "x: not a WAV or Ogg Vorbis file"},
        {std::string("RIFF\0\0\0\0AVI ", 12), "x: not a WAV file"},
        {Wav({.rate = 8000, .data_bytes = 10, .no_format = true}), "x: no fmt chunk"},
        {Wav({.rate = 0, .data_bytes = 10}), "x: sample rate 0"},
        {std::string("RIFF\0\0\0\0WAVEfmt \x10\0\0\0", 20) + std::string(16, '\0'),
         "x: no data chunk"},
        {OggPage(0x02, 0, 1, "OpusHead........"), "x: no Vorbis stream"},
        {vorbis + "junk", "x: no Ogg page at byte " + std::to_string(vorbis.size())},
        {vorbis.substr(0, vorbis.size() - 1), "x: Ogg page at byte 0 is cut"},
        {OggPage(0x02, 0, 1, VorbisId(0)), "x: sample rate 0"},
    };
    for (const auto& [bytes, error] : cases) {
        SCOPED_TRACE(error);
        EXPECT_EQ(AudioFileLength::Measure(bytes, "x").error, error);
    }
    EXPECT_EQ(AudioFileLength::Read("/nonexistent/a.wav").error, "/nonexistent/a.wav: cannot read");
}

}  // namespace
}  // namespace vb
