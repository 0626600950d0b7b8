#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Tiny WAV and Ogg files made byte by byte, for the audio tests.
namespace vb::sound_files {

inline void PutLe(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

struct WavSpec {
    std::uint16_t tag = 1;  // PCM
    std::uint16_t channels = 1;
    std::uint32_t rate = 8000;
    std::uint16_t bits = 16;
    std::uint32_t data_bytes = 0;
    std::string extra = {};     // a whole chunk put before the data
    std::uint32_t claimed = 0;  // the data size the header claims, if not data_bytes
    bool no_format = false;
};

inline std::string Wav(const WavSpec& spec) {
    std::string body = "WAVE";
    if (!spec.no_format) {
        const std::uint32_t align = spec.channels * spec.bits / 8;
        body += "fmt ";
        PutLe(body, 16, 4);
        PutLe(body, spec.tag, 2);
        PutLe(body, spec.channels, 2);
        PutLe(body, spec.rate, 4);
        PutLe(body, spec.rate * align, 4);
        PutLe(body, align, 2);
        PutLe(body, spec.bits, 2);
    }
    body += spec.extra;
    body += "data";
    PutLe(body, spec.claimed ? spec.claimed : spec.data_bytes, 4);
    body += std::string(spec.data_bytes, '\0');
    std::string file = "RIFF";
    PutLe(file, body.size(), 4);
    return file + body;
}

// One Ogg page holding one packet (the CRC is not checked, so it stays 0).
inline std::string OggPage(std::uint8_t flags, std::int64_t granule, std::uint32_t serial,
                           std::string_view packet) {
    std::string page = "OggS";
    page.push_back('\0');
    page.push_back(static_cast<char>(flags));
    PutLe(page, static_cast<std::uint64_t>(granule), 8);
    PutLe(page, serial, 4);
    PutLe(page, 0, 4);  // sequence
    PutLe(page, 0, 4);  // CRC
    const size_t full = packet.size() / 255;
    page.push_back(static_cast<char>(full + 1));
    page.append(full, static_cast<char>(255));
    page.push_back(static_cast<char>(packet.size() % 255));
    return page.append(packet);
}

// A Vorbis identification header for a mono stream at the given rate.
inline std::string VorbisId(std::uint32_t rate) {
    std::string packet = "\x01vorbis";
    PutLe(packet, 0, 4);  // version
    packet.push_back('\x01');
    PutLe(packet, rate, 4);
    packet.append(4 * 3 + 2, '\0');  // bitrates, block sizes, framing
    return packet;
}

}  // namespace vb::sound_files
