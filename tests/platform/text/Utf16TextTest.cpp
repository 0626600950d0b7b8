/*
 * Checks the UTF-16 view of UTF-8 text: lengths and prefixes are counted in 16-bit units, while
 * the text returned stays UTF-8. Malformed input is turned into U+FFFD rather than rejected, and
 * the static helpers must agree with the object built from the same bytes.
 */
#include "platform/text/Utf16Text.h"

#include <gtest/gtest.h>

namespace vb {
namespace {

TEST(Utf16Text, PrefixGrowsOneUnitAtATime) {
    // "勝" (BMP, 3 bytes), "a", U+20BB7 "𠮷" (two units, 4 bytes), "!".
    Utf16Text line("勝a\xF0\xA0\xAE\xB7!");
    ASSERT_EQ(line.Length(), 5u);
    EXPECT_EQ(line.Prefix(0), "");
    EXPECT_EQ(line.Prefix(1), "勝");
    EXPECT_EQ(line.Prefix(2), "勝a");
    EXPECT_EQ(line.Prefix(3), "勝a");  // first half of the pair: nothing extra
    EXPECT_EQ(line.Prefix(4), "勝a\xF0\xA0\xAE\xB7");
    EXPECT_EQ(line.Prefix(5), line.Text());
    // A count past the end is clamped to the whole text.
    EXPECT_EQ(line.Prefix(99), line.Text());
    EXPECT_EQ(Utf16Text::ToUtf16("勝a\xF0\xA0\xAE\xB7"), u"勝a\U00020BB7");
}

TEST(Utf16Text, InvalidBytesBecomeOneReplacementUnitEach) {
    struct Case {
        const char* in;
        std::size_t units;
        const char* text;
    };
    // The literal after \xFF is split because a hex escape takes in following hex digits, and "b"
    // is one.
    for (Case c : {Case{"", 0, ""},
                   {"a\xFF"
                    "b",
                    3, "a\uFFFDb"},
                   {"\xE5\x8B", 2, "\uFFFD\uFFFD"},            // cut short
                   {"\xC0\xAF", 2, "\uFFFD\uFFFD"},            // overlong '/'
                   {"\xED\xA0\x80", 3, "\uFFFD\uFFFD\uFFFD"},  // a surrogate
                   {"\xF4\x90\x80\x80", 4, "\uFFFD\uFFFD\uFFFD\uFFFD"}}) {
        Utf16Text line(c.in);
        EXPECT_EQ(line.Length(), c.units) << c.in;
        EXPECT_EQ(line.Text(), c.text) << c.in;
        // Counting without building an object must treat bad bytes the same way.
        EXPECT_EQ(Utf16Text::Utf16Length(c.in), c.units) << c.in;
    }
}

}  // namespace
}  // namespace vb
