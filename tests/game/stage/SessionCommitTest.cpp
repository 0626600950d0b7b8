#include "game/stage/SessionCommit.h"

#include <gtest/gtest.h>

namespace vb {
namespace {

// The saved commit records name these hashes: the side-by-side hashing of a set must give
// each text's own FNV-1a, whatever the lengths and the number of files.
TEST(SessionCommit, HashesOfASetAreEachTextsOwnHash) {
    EXPECT_EQ(SessionCommit::Hash(""), "cbf29ce484222325");
    EXPECT_EQ(SessionCommit::Hash("a"), "af63dc4c8601ec8c");
    const std::vector<std::string> texts = {std::string(9000, 'a') + "選", R"({"_money":5300})", "",
                                            std::string(1800, 'z'), "x"};
    for (std::size_t n = 0; n <= texts.size(); ++n) {
        const std::vector<std::string> set(texts.begin(), texts.begin() + n);
        std::vector<std::string> one_by_one;
        for (const std::string& text : set)
            one_by_one.push_back(SessionCommit::Hash(text));
        EXPECT_EQ(SessionCommit::Hashes(set), one_by_one) << n;
    }
}

}  // namespace
}  // namespace vb
