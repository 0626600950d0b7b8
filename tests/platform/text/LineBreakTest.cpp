#include "platform/text/LineBreak.h"

#include <gtest/gtest.h>

#include "platform/text/Utf8.h"

namespace vb {
namespace {

// Every character one unit wide, so widths count characters.
int Characters(std::string_view text) {
    int n = 0;
    for (std::size_t pos = 0; pos < text.size(); ++n) {
        if (Utf8::Decode(text, pos) < 0) ++pos;
    }
    return n;
}

TEST(LineBreakTest, BreaksLikeChineseText) {
    struct Case {
        const char* text;
        int width;
        const char* lines;
    } cases[] = {
        // Between any two Chinese characters, not only at spaces.
        {"對手拔你的樁要多付經費", 4, "對手拔你\n的樁要多\n付經費"},
        // A figure stays whole, and the space it breaks at goes.
        {"費用減少 20%；對手", 6, "費用減少\n20%；對手"},
        // Closing punctuation takes the character before it to the next line.
        {"往事，越講越像", 2, "往\n事，\n越講\n越像"},
        {"他說：「好。」", 4, "他說：\n「好。」"},
        // Latin words break at spaces; a word wider than the line keeps a line of its own.
        {"NEXT：贏得選舉！", 5, "NEXT：\n贏得選舉！"},
        {"a verylongword b", 4, "a\nverylongword\nb"},
        // A last line is never a lone character under a longer one: it takes one more.
        {"要需很多資金。", 6, "要需很多\n資金。"},
        {"搬酒桶記住名字。", 7, "搬酒桶記住\n名字。"},
        // The text's own breaks stay; a text that fits is left as it is.
        {"一二三\n四五", 2, "一二\n三\n四五"},
        {"短句。", 8, "短句。"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LineBreak::Lines(c.text, c.width, Characters), c.lines) << c.text;
}

}  // namespace
}  // namespace vb
