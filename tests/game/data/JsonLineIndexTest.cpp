/*
 * Checks that JsonLineIndex maps JSON pointers to source lines, and lists repeated members, in
 * text with comments and misleading punctuation.
 */
#include "game/data/JsonLineIndex.h"

#include <gtest/gtest.h>

namespace vb {
namespace {

constexpr std::string_view kText = R"({
  // a comment with "quotes", { braces and [ brackets
  "a": {"b": 1,
        "c/d": [10,
                "x // not a comment }",
                {"e\"f": 2}]},
  /* a block comment
     over two lines */ "g": true,
  "a": 3
})";

TEST(JsonLineIndex, FindsEveryMemberPastCommentsAndStrings) {
    const JsonLineIndex index(kText);
    // In a pointer "~1" stands for a slash inside a name. A path that does not exist gets the line
    // of its nearest existing parent.
    const std::pair<const char*, int> kCases[] = {
        {"", 1},
        {"/a", 3},
        {"/a/b", 3},
        {"/a/c~1d", 4},
        {"/a/c~1d/0", 4},
        {"/a/c~1d/1", 5},
        {"/a/c~1d/2/e\"f", 6},
        {"/g", 8},
        {"/a/missing", 3},
        {"/nothing/deep", 1},
    };
    for (auto [pointer, line] : kCases)
        EXPECT_EQ(index.LineOf(pointer), line) << pointer;
}

TEST(JsonLineIndex, NotesMembersGivenTwice) {
    const JsonLineIndex index(kText);
    // The second "a" is listed with its own line, 9, while LineOf keeps answering 3, the first.
    EXPECT_EQ(index.Duplicates(), (std::vector<std::pair<std::string, int>>{{"/a", 9}}));
}

}  // namespace
}  // namespace vb
