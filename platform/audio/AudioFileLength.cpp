/*
 * Works out a sound's duration from container headers alone. Read loads the whole file and passes
 * it to Measure, which picks the WAV or Ogg parser by the first four bytes and prefixes the file
 * name to whatever error comes back. Both parsers walk the file block by block, checking bounds
 * before each read, and finish with one division by a rate they have checked against zero.
 */
#include "platform/audio/AudioFileLength.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>

#include <fmt/format.h>

namespace vb {

namespace {

// Little-endian unsigned integer of n bytes; the caller has checked the bounds.
std::uint64_t Le(std::string_view bytes, size_t at, int n) {
    std::uint64_t value = 0;
    for (int i = n - 1; i >= 0; --i) {
        // The highest byte goes in first: 44 AC 00 00 (hex) becomes 0xAC44, or 44100. The unsigned
        // cast keeps bytes above 127 from being sign-extended.
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    }
    return value;
}

AudioFileLength::Result Fail(std::string error) {
    return {0, std::move(error)};
}

struct WavFormat {
    std::uint64_t tag, sample_rate, byte_rate, block_align;
};

// Formats whose data is whole frames of block_align bytes.
bool IsFramed(std::uint64_t tag) {
    return tag == 1 || tag == 3 || tag == 6 || tag == 7 || tag == 0xFFFE;
}

}  // namespace

AudioFileLength::Result AudioFileLength::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Fail(fmt::format("{}: cannot read", file.string()));
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return Measure(bytes, file.string());
}

AudioFileLength::Result AudioFileLength::Measure(std::string_view bytes, std::string_view name) {
    Result result = bytes.starts_with("RIFF")   ? FromWav(bytes)
                    : bytes.starts_with("OggS") ? FromOgg(bytes)
                                                : Fail("not a WAV or Ogg Vorbis file");
    if (!result.error.empty()) result.error = fmt::format("{}: {}", name, result.error);
    return result;
}

AudioFileLength::Result AudioFileLength::FromWav(std::string_view bytes) {
    if (bytes.size() < 12 || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") {
        return Fail("not a WAV file");
    }
    std::optional<WavFormat> format;
    std::optional<std::uint64_t> data_size;
    // The loop condition guarantees a full chunk header, so body never exceeds the file size and
    // the subtraction for held cannot wrap.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint64_t size = Le(bytes, at + 4, 4);
        const size_t body = at + 8;
        // A streamed or cut file claims more data than it holds.
        const std::uint64_t held = std::min<std::uint64_t>(size, bytes.size() - body);
        if (id == "fmt ") {
            // The last field read below covers bytes 14 and 15 counted from 12 onward within the
            // chunk, hence the minimum of 16.
            if (held < 16) return Fail("fmt chunk too short");
            format = WavFormat{Le(bytes, body, 2), Le(bytes, body + 4, 4), Le(bytes, body + 8, 4),
                               Le(bytes, body + 12, 2)};
        } else if (id == "data") {
            data_size = held;
        }
        // Steps by the claimed size, not by held, so a cut chunk moves past the end and stops the
        // loop. A chunk of size 5 with its body at 20 puts the next header at 26.
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    if (!format) return Fail("no fmt chunk");
    if (!data_size) return Fail("no data chunk");
    if (format->sample_rate == 0) return Fail("sample rate 0");
    if (IsFramed(format->tag)) {
        if (format->block_align == 0) return Fail("block align 0");
        // Integer division drops an incomplete last frame: 1003 bytes at 4 per frame count as 250
        // frames.
        const std::uint64_t frames = *data_size / format->block_align;
        return {static_cast<double>(frames) / static_cast<double>(format->sample_rate), {}};
    }
    // For other formats the data is not counted in frames, so the length comes from the byte rate:
    // 32000 bytes at 16000 per second give 2 seconds.
    if (format->byte_rate == 0) return Fail("byte rate 0");
    return {static_cast<double>(*data_size) / static_cast<double>(format->byte_rate), {}};
}

AudioFileLength::Result AudioFileLength::FromOgg(std::string_view bytes) {
    constexpr size_t kHeader = 27;  // page header before the segment table
    std::optional<std::uint64_t> serial;
    std::uint64_t sample_rate = 0;
    std::int64_t granule = 0;
    for (size_t at = 0; at < bytes.size();) {
        // Pages must follow each other without gaps, so stray bytes between or after them fail the
        // whole file.
        if (bytes.size() - at < kHeader || bytes.substr(at, 4) != "OggS") {
            return Fail(fmt::format("no Ogg page at byte {}", at));
        }
        const size_t segments = static_cast<unsigned char>(bytes[at + 26]);
        const size_t body = at + kHeader + segments;
        if (body > bytes.size()) return Fail(fmt::format("Ogg page at byte {} is cut", at));
        size_t body_size = 0;
        // The body size is the sum of the segment table's bytes. Entries 255 and 45 give a body of
        // 300, and the page takes 27 + 2 + 300 = 329 bytes.
        for (size_t i = 0; i < segments; ++i) {
            body_size += static_cast<unsigned char>(bytes[at + kHeader + i]);
        }
        if (body + body_size > bytes.size()) {
            return Fail(fmt::format("Ogg page at byte {} is cut", at));
        }
        const bool first_of_stream = (bytes[at + 5] & 0x02) != 0;
        const std::uint64_t page_serial = Le(bytes, at + 14, 4);
        const std::string_view packet = bytes.substr(body, body_size);
        // The first Vorbis stream found is the one measured; pages with another serial are stepped
        // over. The 16-byte minimum covers the sample rate at offset 12.
        if (!serial && first_of_stream && packet.size() >= 16 && packet.starts_with("\x01vorbis")) {
            serial = page_serial;
            sample_rate = Le(packet, 12, 4);
        } else if (serial == page_serial) {
            // -1 marks a page on which no packet ends.
            const auto position = static_cast<std::int64_t>(Le(bytes, at + 6, 8));
            // Later pages overwrite earlier ones, so the last valid position remains: 88200 at a
            // rate of 44100 is 2 seconds.
            if (position >= 0) granule = position;
        }
        at = body + body_size;
    }
    // A stream whose pages carry no valid position is not an error; it measures 0 seconds.
    if (!serial) return Fail("no Vorbis stream");
    if (sample_rate == 0) return Fail("sample rate 0");
    return {static_cast<double>(granule) / static_cast<double>(sample_rate), {}};
}

}  // namespace vb
