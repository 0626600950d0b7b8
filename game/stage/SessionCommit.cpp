#include "game/stage/SessionCommit.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include <fmt/format.h>

namespace vb {

namespace {

constexpr std::uint64_t kBasis = 14695981039346656037ull;
constexpr std::uint64_t kPrime = 1099511628211ull;

std::uint64_t Step(std::uint64_t hash, unsigned char c) {
    return (hash ^ c) * kPrime;
}

std::string Hex(std::uint64_t hash) {
    return fmt::format("{:016x}", hash);
}

}  // namespace

std::string SessionCommit::Hash(std::string_view text) {
    std::uint64_t hash = kBasis;
    for (unsigned char c : text)
        hash = Step(hash, c);
    return Hex(hash);
}

// Each hash is a chain of dependent multiplies. Three chains side by side overlap in the
// processor, so a set of files costs little more than its longest one.
std::vector<std::string> SessionCommit::Hashes(const std::vector<std::string>& texts) {
    std::vector<std::string> hashes;
    for (std::size_t first = 0; first < texts.size(); first += 3) {
        const std::size_t lanes = std::min<std::size_t>(3, texts.size() - first);
        std::array<std::string_view, 3> t{};
        for (std::size_t k = 0; k < lanes; ++k)
            t[k] = texts[first + k];
        std::array<std::uint64_t, 3> h{kBasis, kBasis, kBasis};
        const std::size_t common = std::min({t[0].size(), t[1].size(), t[2].size()});
        for (std::size_t p = 0; p < common; ++p) {
            h[0] = Step(h[0], static_cast<unsigned char>(t[0][p]));
            h[1] = Step(h[1], static_cast<unsigned char>(t[1][p]));
            h[2] = Step(h[2], static_cast<unsigned char>(t[2][p]));
        }
        for (std::size_t k = 0; k < lanes; ++k) {
            for (std::size_t p = common; p < t[k].size(); ++p)
                h[k] = Step(h[k], static_cast<unsigned char>(t[k][p]));
            hashes.push_back(Hex(h[k]));
        }
    }
    return hashes;
}

}  // namespace vb
