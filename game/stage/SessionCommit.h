#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vb {

// The commit record of a set of session files: which texts the last completed save wrote.
// Once it is on the disk the save counts as made, even if its files still wait to be renamed.
struct SessionCommit {
    int generation = 0;
    std::vector<std::string> files;   // file names, in the set's order
    std::vector<std::string> hashes;  // content hash of each file's text

    template <class V>
    void Visit(V& v) {
        v("generation", generation);
        v("files", files);
        v("hashes", hashes);
    }

    // FNV-1a over the text, as 16 hex digits.
    static std::string Hash(std::string_view text);
    // Hash of each text, worked out side by side.
    static std::vector<std::string> Hashes(const std::vector<std::string>& texts);
};

}  // namespace vb
