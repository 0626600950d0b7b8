/*
 * Feeds malformed JSON text to ContentFile and checks that each fault comes back as exactly one
 * ContentError, written as file, line and problem, instead of as an exception.
 */
#include "game/data/ContentFile.h"

#include <gtest/gtest.h>

namespace vb {
namespace {

TEST(ContentFile, SyntaxErrorsNameTheirLineAndNeverThrow) {
    const std::pair<const char*, const char*> kCases[] = {
        {"{\n  \"a\": 1e999\n}", "f:2: number overflow parsing '1e999'"},
        // Broken UTF-8 quoted back from the file is not passed on.
        {"{\n\"a\": \"\xff\"}",
         "f:2: syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last "
         "read: '\"?'"},
        {"{\n  \"a\": [1,\n",
         "f:2: syntax error while parsing value - unexpected end of input; "
         "expected '[', '{', or a literal"},
        {"// nothing but a comment\n",
         "f:1: syntax error while parsing value - unexpected end "
         "of input; expected '[', '{', or a literal"},
        {"{\"a\": 1}\n{}",
         "f:2: syntax error while parsing value - unexpected '{'; expected end "
         "of input"},
    };
    for (auto [text, expected] : kCases) {
        std::vector<ContentError> errors;
        const ContentFile file("f", text, errors);
        EXPECT_FALSE(file.Parsed());
        // Stops the test before errors[0] is read from an empty list.
        ASSERT_EQ(errors.size(), 1u) << text;
        EXPECT_EQ(errors[0].Text(), expected);
    }
}

}  // namespace
}  // namespace vb
