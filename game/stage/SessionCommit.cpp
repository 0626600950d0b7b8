#include "game/stage/SessionCommit.h"

#include <cstdint>

#include <fmt/format.h>

namespace vb {

std::string SessionCommit::Hash(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return fmt::format("{:016x}", hash);
}

}  // namespace vb
