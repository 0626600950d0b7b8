/*
 * Checks how script text is cut into lines, then into columns, and how a column is read as a whole
 * number. Each test compares the returned values with literals.
 */
#include "game/story/StoryScript.h"

#include <gtest/gtest.h>

namespace vb {
namespace {

using Lines = std::vector<std::string>;

TEST(StoryScript, SplitsLinesAtEveryKindOfBreakKeepingEmptyOnes) {
    struct Case {
        std::string_view text;
        Lines lines;
    };
    const Case cases[] = {
        {"a\nb\n\nc", {"a", "b", "", "c"}},
        {"a\r\nb\r\n\r\nc\r\n", {"a", "b", "", "c"}},  // CR LF is one break
        {"a\rb\r\rc", {"a", "b", "", "c"}},
        {"a\n\r\nb", {"a", "", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\n", {"a"}},  // the breaks at the very end open no lines
        {"a\r\n\r\n\n", {"a"}},
        {"\n", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        // PrintToString writes the breaks as escapes, so a failure shows whether the text held CR
        // or LF.
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        EXPECT_EQ(StoryScript::SplitLines(c.text), c.lines);
    }
}

TEST(StoryScript, ColumnsAreTakenAsWritten) {
    // Three commas make four columns, and the spaces round a name stay.
    EXPECT_EQ(StoryScript::SplitColumns(",, 甲 ,"), (Lines{"", "", " 甲 ", ""}));
    EXPECT_EQ(StoryScript::SplitColumns(""), (Lines{""}));
    EXPECT_EQ(StoryScript::Split("$博魯多$村長的兒子", '$'), (Lines{"", "博魯多", "村長的兒子"}));
}

TEST(StoryScript, ParsesWholeDecimalNumbersOnly) {
    EXPECT_EQ(StoryScript::ParseInt("12"), 12);
    EXPECT_EQ(StoryScript::ParseInt("-1"), -1);
    // 99999999999 does not fit a 32-bit int, so it yields no value, not a wrapped one.
    for (std::string_view bad : {"", " 1", "1 ", "+1", "1.0", "x", "99999999999", "-"}) {
        EXPECT_EQ(StoryScript::ParseInt(bad), std::nullopt) << bad;
    }
}

}  // namespace
}  // namespace vb
