/*
 * Checks that JsonDecode refuses damaged text as a whole: it returns an error that starts with the
 * file name it was given, and the caller's record stays as it was. The tests fill a record with
 * Before(), decode a faulty text into it and compare it with a fresh Before(). One test walks a
 * table of faults and expected messages, the next cuts a valid text at each length, and the last
 * puts a fault behind members that read well. ValidText() supplies the text for these last two by
 * encoding a filled SampleRecord.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/json/Json.h"
#include "tests/platform/json/JsonTestRecords.h"

namespace vb::test {
namespace {

// What a reader's record holds before a damaged file is read into it.
SampleRecord Before() {
    SampleRecord r;
    // These values differ from the member defaults, so a decoder that clears the record before it
    // fails is caught as well as one that overwrites it.
    r._id = 11;
    r._names = {"kept"};
    r._route.Add(Shade::MEDIUM, true);
    return r;
}

// Starts from Before() and also fills _name, _list, _pos and _moods, which Before() leaves at
// their defaults. A partial read of this text would therefore show up when the record is compared
// with Before().
std::string ValidText() {
    SampleRecord r = Before();
    r._name = "候選人";
    r._list = {1, 2, 3};
    r._pos = {0.5f, 2};
    r._moods.Add(0, Mood{0.25f, 1.5f});
    return JsonEncode(r);
}

// The text is an owned string because some cases build theirs at run time; the two views point at
// string literals, which outlive the table.
struct DamagedCase {
    std::string_view what;
    std::string text;
    std::string_view error;  // the whole message, or a part of it
};

TEST(JsonDamagedInput, EachIsRefusedWithFileAndPlaceAndLeavesTheRecordAlone) {
    // Bytes are counted from 0, lines and columns from 1. In the duplicate "_id" case the first
    // member ends after byte 8 and "_name" with its comma takes 11 more, so the second "_id"
    // starts at byte 20, which is column 21.
    const DamagedCase cases[] = {
        // Wrong types and null, named by member path.
        {"string for int", R"({"_id":"7"})",
         "Sample: member \"_id\": expected an integer, found a string"},
        {"null member", R"({"_name":null})",
         "Sample: member \"_name\": expected a string, found null"},
        {"number for bool", R"({"_flag":1})",
         "Sample: member \"_flag\": expected true or false, found a number"},
        {"object for list", R"({"_list":{}})",
         "Sample: member \"_list\": expected a list, found an object"},
        {"bad list element", R"({"_names":["a",2]})",
         "Sample: member \"_names[1]\": expected a string, found a number"},
        {"deep member", R"({"_moods":{"m_keys":[0,1],"m_values":[{},{"anger":"x"}]}})",
         "Sample: member \"_moods.m_values[1].anger\": expected a number, found a string"},
        {"bad map key", R"({"_route":{"m_keys":[5],"m_values":[true]}})",
         "Sample: member \"_route.m_keys[0]\": 5 is out of range 0 to 2"},
        {"root not an object", "[1]", "Sample: expected an object, found a list"},
        // Values out of the field's range.
        {"declared range", R"({"_crystals":10})",
         "Sample: member \"_crystals\": 10 is out of range 0 to 9"},
        {"negative range", R"({"_crystals":-1})", "-1 is out of range 0 to 9"},
        {"enumeration", R"({"_shade":3})", "Sample: member \"_shade\": 3 is out of range 0 to 2"},
        {"beyond int32", R"({"_id":99999999999999999999})", "is out of range for an integer"},
        // Syntax, with the place.
        {"duplicate member", R"({"_id":1,"_name":"","_id":2})",
         "Sample: duplicate member \"_id\" at byte 20 (line 1, column 21)"},
        {"nested duplicate", R"({"_pos":{"x":1,"x":1}})", "duplicate member \"x\" at byte 15"},
        {"many members, one twice", R"({"a":0,"b":0,"c":0,"d":0,"e":0,"f":0,"c":0})",
         "duplicate member \"c\" at byte 37"},
        {"40 members, one twice",
         [] {
             // i % 39 makes m0 to m38 and then m0 again at i = 39. The repeat lies after the brace
             // (1 byte), ten members of 7 bytes and 29 of 8, so at byte 1 + 70 + 232 = 303.
             std::string text = "{";
             for (int i = 0; i < 40; ++i)
                 text += "\"m" + std::to_string(i % 39) + "\":0,";
             // Closing with a member that has no comma after it keeps the repeated name as the one
             // fault in the text.
             return text + "\"_id\":0}";
         }(),
         "duplicate member \"m0\" at byte 303"},
        {"trailing comma", R"({"_list":[1,2,]})", "trailing comma before ']' at byte 14"},
        {"trailing comma in object", R"({"_id":1,})", "trailing comma before '}' at byte 9"},
        {"leading zero", R"({"_id":012})", "number with a leading zero at byte 7"},
        {"bare decimal point", R"({"_ratio":.5})", "expected a value, found '.'"},
        {"plus sign", R"({"_id":+1})", "expected a value, found '+'"},
        {"NaN", R"({"_ratio":NaN})", "expected a value, found 'N'"},
        {"missing exponent digits", R"({"_ratio":1e})", "expected a digit in the exponent"},
        {"single quotes", R"({'_id':1})", "expected a member name, found '''"},
        {"comment", "{/*x*/}", "expected a member name, found '/'"},
        {"trailing garbage", R"({"_id":1}x)",
         "Sample: expected the end of the file, found 'x' at byte 9 (line 1, column 10)"},
        {"second object", "{}\n{}", "expected the end of the file, found '{' at byte 3 (line 2"},
        {"missing colon", R"({"_id" 1})", "expected ':' after the member name, found '1'"},
        {"empty file", "", "Sample: the file is empty"},
        {"only spaces", "  ", "unexpected end of the file"},
        {"byte-order mark", "\xEF\xBB\xBF{}",
         "Sample: starts with a byte-order mark; save files are UTF-8 without one"},
        // Strings.
        {"raw control character", "{\"_name\":\"a\nb\"}", "unescaped control character"},
        {"unknown escape", R"({"_name":"\x41"})", "invalid escape in a string at byte 10"},
        {"short \\u escape", R"({"_name":"\u12"})", "expected four hex digits after \\u"},
        {"lone high surrogate", R"({"_name":"\ud83d"})", "lone surrogate escape at byte 10"},
        {"high then not low", R"({"_name":"\ud83d\u0041"})", "lone surrogate escape"},
        {"lone low surrogate", R"({"_name":"\ude00\ud83d"})", "lone surrogate escape"},
        {"stray continuation byte", "{\"_name\":\"\x80\"}", "invalid UTF-8 in a string"},
        {"truncated sequence", "{\"_name\":\"\xE5\x80\"}", "invalid UTF-8 in a string"},
        {"overlong slash", "{\"_name\":\"\xC0\xAF\"}", "invalid UTF-8 in a string"},
        {"encoded surrogate", "{\"_name\":\"\xED\xA0\x80\"}", "invalid UTF-8 in a string"},
        {"beyond U+10FFFF", "{\"_name\":\"\xF4\x90\x80\x80\"}", "invalid UTF-8 in a string"},
        {"non-ASCII outside a string", "{\"_id\":\xEF\xBC\x91}",
         "expected a value, found byte 0xEF"},
        // Size and nesting.
        {"too large", "{\"_name\":\"" + std::string(5 << 20, 'a') + "\"}",
         "Sample: larger than 4194304 bytes"},
        {"100000 nested lists",
         "{\"_list\":" + std::string(100000, '[') + std::string(100000, ']') + "}",
         "nested deeper than 64 levels at byte 72"},
        {"100000 nested objects",
         [] {
             // Each level adds the 5 bytes {"a": and so 64 levels fill bytes 0 to 319, and the
             // brace at byte 320 is one too many. In the list case the outer object is the first
             // level: 9 bytes of opening plus 63 brackets put the refused bracket at byte 72.
             std::string text;
             for (int i = 0; i < 100000; ++i)
                 text += "{\"a\":";
             return text + "0" + std::string(100000, '}');
         }(),
         "nested deeper than 64 levels at byte 320"},
    };
    for (const DamagedCase& c : cases) {
        // A new record per case keeps a change made by one case from showing up in the next.
        SampleRecord r = Before();
        const JsonResult result = JsonDecode(c.text, r, "Sample");
        EXPECT_FALSE(result.ok) << c.what;
        EXPECT_TRUE(result.error.starts_with("Sample: ")) << c.what << ": " << result.error;
        // A search rather than a comparison, since many cases give just the part of the message
        // that matters to them.
        EXPECT_NE(result.error.find(c.error), std::string::npos) << c.what << ": " << result.error;
        EXPECT_EQ(r, Before()) << c.what;
    }
}

TEST(JsonDamagedInput, EveryTruncationFailsAndLeavesTheRecordAlone) {
    const std::string text = ValidText();
    // The lengths run from 0, the empty text, to one byte short of the end. The last byte is the
    // brace that closes the root object, so none of these prefixes is a complete document.
    for (std::size_t length = 0; length < text.size(); ++length) {
        SampleRecord r = Before();
        const JsonResult result = JsonDecode(std::string_view(text).substr(0, length), r, "Sample");
        ASSERT_FALSE(result.ok) << "length " << length;
        ASSERT_EQ(r, Before()) << "length " << length;
    }
    // Without this check the loop would also pass if the uncut text were itself refused, and would
    // then prove nothing about the cuts.
    SampleRecord whole;
    EXPECT_TRUE(JsonDecode(text, whole, "Sample").ok);
}

TEST(JsonDamagedInput, ALateFaultDiscardsEverythingReadBeforeIt) {
    // Every member before the bad one reads fine; none of it may reach the record.
    std::string text = ValidText();
    // Replacing zero characters inserts the new member in front of "_moods", near the end of the
    // text.
    text.replace(text.find("\"_moods\""), 0, R"("_pos":{"x":1,"y":true},)");
    SampleRecord r = Before();
    EXPECT_FALSE(JsonDecode(text, r, "Sample").ok);
    EXPECT_EQ(r, Before());
}

}  // namespace
}  // namespace vb::test
