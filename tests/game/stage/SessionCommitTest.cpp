#include "game/stage/SessionCommit.h"

#include <gtest/gtest.h>

namespace vb {
namespace {

// Saved commit records name these hashes, so their digits must never change.
TEST(SessionCommit, HashesKeepTheirDigits) {
    EXPECT_EQ(SessionCommit::Fnv1a(""), "cbf29ce484222325");
    EXPECT_EQ(SessionCommit::Fnv1a("a"), "af63dc4c8601ec8c");
    EXPECT_EQ(SessionCommit::WordMix(""), "fadc8fc1c35e0fb6");
    EXPECT_EQ(SessionCommit::WordMix(R"({"_money":5300})"), "fa6041251a49881d");
    EXPECT_EQ(SessionCommit::WordMix(R"({"_current_countdown":5,"electoral_tiles":[]})"),
              "885edbca4e09ab4b");
}

// Damage a save can suffer: a changed byte anywhere, a cut-off end, bytes added.
TEST(SessionCommit, WordMixTellsNearTextsApart) {
    const std::string text = std::string(9000, 'a') + "選" + R"({"_money":5300})";
    const std::string hash = SessionCommit::WordMix(text);
    for (std::size_t pos : {std::size_t{0}, std::size_t{7}, std::size_t{8}, text.size() - 1}) {
        std::string changed = text;
        changed[pos] ^= 1;
        EXPECT_NE(SessionCommit::WordMix(changed), hash) << pos;
    }
    for (std::size_t cut = 1; cut <= 9; ++cut)
        EXPECT_NE(SessionCommit::WordMix(text.substr(0, text.size() - cut)), hash) << cut;
    EXPECT_NE(SessionCommit::WordMix(text + '\0'), hash);
    EXPECT_NE(SessionCommit::WordMix(std::string(8, '\0')), SessionCommit::WordMix(""));
}

// A record names its hash; one from before the name was kept (no "hash" member) is FNV-1a,
// and a hash this build does not know matches nothing.
TEST(SessionCommit, ARecordHashesByTheKindItNames) {
    const SessionCommit made = SessionCommit::Of(3, {"one", "two"});
    EXPECT_EQ(made.hash, SessionCommit::kWordMix);
    EXPECT_EQ(made.hashes, (std::vector<std::string>{SessionCommit::WordMix("one"),
                                                     SessionCommit::WordMix("two")}));
    SessionCommit old;
    EXPECT_EQ(old.HashOf("a"), "af63dc4c8601ec8c");
    old.hash = "sha3-512";
    EXPECT_EQ(old.HashOf("a"), "");
}

}  // namespace
}  // namespace vb
