#include "platform/json/JsonWriter.h"

#include <charconv>
#include <string>

#include <gtest/gtest.h>

namespace vb {
namespace {

// Plain text is scanned eight bytes at a time: a byte that needs care must be found at every
// position of a word and of the bytes after the last whole word.
TEST(JsonWriter, FindsEveryByteThatNeedsCareWhereverItSits) {
    const struct {
        std::string bytes;
        std::string written;
        bool valid;
    } cases[] = {
        {"\"", "\\\"", true},      {"\\", "\\\\", true}, {"\n", "\\n", true},
        {"\x1f", "\\u001f", true}, {"選", "選", true},   {"\xff", "\xEF\xBF\xBD", false},
        {"\x7f", "\x7f", true},    {" ", " ", true},
    };
    for (const auto& c : cases) {
        for (std::size_t at = 0; at <= 17; ++at) {
            const std::string before(at, 'a'), after(17 - at, 'z');
            JsonWriter writer;
            EXPECT_EQ(writer.String(before + c.bytes + after), c.valid) << at;
            EXPECT_EQ(writer.Text(), "\"" + before + c.written + after + "\"") << at;
        }
    }
}

TEST(JsonWriter, KeysAreEscapedLikeStrings) {
    JsonWriter writer;
    writer.BeginObject();
    writer.Key("_level_money_value");
    writer.Int(1);
    writer.Key("a\"b");
    writer.Bool(true);
    // Names known to need no escape go out as they stand, however long.
    const std::string longName(70, 'n');
    writer.PlainKey(longName);
    writer.Int(2);
    writer.PlainKey("_x");
    writer.Int(3);
    writer.EndObject();
    EXPECT_EQ(writer.Text(),
              R"({"_level_money_value":1,"a\"b":true,")" + longName + R"(":2,"_x":3})");
}

// Whole numbers take a shortcut past the shortest-text search; the text must not change.
TEST(JsonWriter, FloatsAreTheShortestTextAlsoForWholeNumbers) {
    auto shortest = [](float value) {
        char buffer[32];
        return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
    };
    auto written = [](float value) {
        JsonWriter writer;
        writer.Float(value);
        return writer.Take();
    };
    for (int n = -120000; n <= 120000; ++n) {
        const auto value = static_cast<float>(n);
        ASSERT_EQ(written(value), shortest(value)) << n;
    }
    for (float value : {-0.0f, 0.5f, -1.25f, 99999.5f, 1e5f, 3e7f, 1e-7f, 16777217.0f})
        EXPECT_EQ(written(value), shortest(value)) << value;
}

}  // namespace
}  // namespace vb
