#include "game/stage/SessionCommit.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace vb {

namespace {

std::string Hex(std::uint64_t hash) {
    std::string hex(16, '0');
    for (std::size_t i = hex.size(); i-- > 0; hash >>= 4)
        hex[i] = "0123456789abcdef"[hash & 0xF];
    return hex;
}

// Up to eight bytes from at, the first one lowest, whatever the machine's byte order.
std::uint64_t Word(const char* at, std::size_t n) {
    std::uint64_t w = 0;
    if (n == sizeof w && std::endian::native == std::endian::little) {
        std::memcpy(&w, at, sizeof w);
        return w;
    }
    for (std::size_t k = n; k-- > 0;)
        w = (w << 8) | static_cast<unsigned char>(at[k]);
    return w;
}

std::uint64_t Mix(std::uint64_t h, std::uint64_t w) {
    constexpr std::uint64_t kMul = 0x9e3779b97f4a7c15ull;
    h = (h ^ w) * kMul;
    return h ^ (h >> 32);
}

}  // namespace

SessionCommit SessionCommit::Of(int generation, const std::vector<std::string>& texts) {
    SessionCommit commit;
    commit.generation = generation;
    commit.hash = kWordMix;
    for (const std::string& text : texts)
        commit.hashes.push_back(WordMix(text));
    return commit;
}

std::string SessionCommit::HashOf(std::string_view text) const {
    if (hash == kWordMix) return WordMix(text);
    if (hash == kFnv1a) return Fnv1a(text);
    return {};
}

std::string SessionCommit::Fnv1a(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text)
        hash = (hash ^ c) * 1099511628211ull;
    return Hex(hash);
}

// Four chains side by side, so the multiplies of one step overlap in the processor.
std::string SessionCommit::WordMix(std::string_view text) {
    std::uint64_t h[4] = {0x243f6a8885a308d3ull, 0x13198a2e03707344ull, 0xa4093822299f31d0ull,
                          0x082efa98ec4e6c89ull};
    std::size_t pos = 0;
    for (; pos + 32 <= text.size(); pos += 32) {
        for (std::size_t k = 0; k < 4; ++k)
            h[k] = Mix(h[k], Word(text.data() + pos + 8 * k, 8));
    }
    std::uint64_t all = Mix(Mix(Mix(h[0], h[1]), h[2]), h[3]);
    for (; pos + 8 <= text.size(); pos += 8)
        all = Mix(all, Word(text.data() + pos, 8));
    // The length goes in last, so texts that differ only by trailing zero bytes differ.
    all = Mix(all, Word(text.data() + pos, text.size() - pos));
    all = Mix(all, text.size());
    return Hex(Mix(all, all >> 29));
}

}  // namespace vb
