#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vb {

// The commit record of a set of session files: which texts the last completed save wrote.
// Once it is on the disk the save counts as made, even if its files still wait to be renamed.
struct SessionCommit {
    // The hashes a record can name. Records written before the hash was named used FNV-1a.
    static constexpr std::string_view kFnv1a = "fnv1a64";
    static constexpr std::string_view kWordMix = "wordmix64";

    int generation = 0;
    std::string hash{kFnv1a};
    std::vector<std::string> files;   // file names, in the set's order
    std::vector<std::string> hashes;  // content hash of each file's text
    // What the set's owner keeps about the save beside its files; empty in older records.
    std::string note;

    template <class V>
    void Visit(V& v) {
        v("generation", generation);
        v("hash", hash);
        v("files", files);
        v("hashes", hashes);
        v("note", note);
    }

    // A record for a new save, with the hash of each of its texts.
    static SessionCommit Of(int generation, const std::vector<std::string>& texts);
    // The text's hash by the record's kind, as 16 hex digits; empty for a kind this build
    // does not know, which matches no stored hash.
    std::string HashOf(std::string_view text) const;

    // FNV-1a over the bytes: a chain of one multiply per byte.
    static std::string Fnv1a(std::string_view text);
    // Eight bytes at a time, each mixed in with a multiply and a fold: what new saves use, as
    // a save hashes every file at every turn.
    static std::string WordMix(std::string_view text);
};

}  // namespace vb
