/*
 * Tests writing records to JSON and reading them back, mostly with a SampleRecord that mixes
 * numbers, text, lists, maps, an enum and an instance reference. JsonEncode turns a record into
 * compact text, and JsonDecode fills a record and returns either ok or an error naming the member
 * at fault. Values the reader would refuse are adjusted on writing and logged, which LogCapture
 * makes visible. The last test compares writing through a JsonListMemo with writing afresh.
 */
#include <cfloat>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "tests/platform/json/JsonTestRecords.h"

namespace vb::test {
namespace {

// The members get values other than their defaults, so one lost on the way shows up. The route
// gets DARK before LIGHT and the expected text lists 2 before 0, so a map keeps the order of
// insertion and does not sort its keys.
SampleRecord Filled() {
    SampleRecord r;
    r._id = 7;
    r._name = "候選人\"A\"";
    r._flag = true;
    r._ratio = 0.1f;
    r._shade = Shade::DARK;
    r._crystals = 9;
    r._list = {1, -2};
    r._names = {"a", ""};
    r._seen = {false, true};
    r._tile.instanceID = 42;
    r._pos = {1.5f, -0.25f};
    r._route.Add(Shade::DARK, true);
    r._route.Add(Shade::LIGHT, false);
    r._moods.Add(3, Mood{0.5f, 2});
    return r;
}

// Must match byte for byte. Enums are written as numbers, maps as two parallel lists, and
// non-ASCII text stays unescaped.
constexpr std::string_view kFilledText =
    R"({"_id":7,"_name":"候選人\"A\"","_flag":true,"_ratio":0.1,"_shade":2,"_crystals":9,)"
    R"("_list":[1,-2],"_names":["a",""],"_seen":[false,true],"_tile":{"instanceID":42},)"
    R"("_pos":{"x":1.5,"y":-0.25},)"
    R"("_route":{"m_keys":[2,0],"m_values":[true,false]},)"
    R"("_moods":{"m_keys":[3],"m_values":[{"calm":0.5,"anger":2}]}})";

// Decodes one object made of the given members.
JsonResult DecodeMembers(std::string_view members, SampleRecord& r) {
    // The name given here is the prefix of the error and warning texts that the tests compare.
    return JsonDecode("{" + std::string(members) + "}", r, "Sample");
}

TEST(JsonCodec, WritesMembersInDeclarationOrderCompactlyBaseFirst) {
    EXPECT_EQ(JsonEncode(Filled()), kFilledText);
    // Members still at their defaults are written too, and empty lists and maps keep their
    // brackets.
    EXPECT_EQ(JsonEncode(SampleRecord{}),
              R"({"_id":0,"_name":"","_flag":false,"_ratio":0,"_shade":0,"_crystals":0,)"
              R"("_list":[],"_names":[],"_seen":[],"_tile":{"instanceID":0},"_pos":{"x":0,"y":0},)"
              R"("_route":{"m_keys":[],"m_values":[]},"_moods":{"m_keys":[],"m_values":[]}})");
}

TEST(JsonCodec, ReadsBackWhatItWroteApartFromInstanceIds) {
    SampleRecord read;
    ASSERT_TRUE(JsonDecode(kFilledText, read, "Sample").ok);
    SampleRecord expected = Filled();
    // The reader leaves this at 0 whatever the text says, so the 42 does not come back.
    expected._tile.instanceID = 0;
    EXPECT_EQ(read, expected);
    // Pretty-printed input with members in another order reads the same.
    SampleRecord spaced;
    // m_values comes before m_keys here, so the pairing cannot depend on the keys being read
    // first.
    ASSERT_TRUE(JsonDecode(" {\n \"_moods\" : {\"m_values\":[{\"anger\":2,\"calm\":0.5}],"
                           "\"m_keys\":[3]},\r\n\t\"_id\": 7 } ",
                           spaced, "Sample")
                    .ok);
    EXPECT_EQ(spaced._id, 7);
    EXPECT_EQ(spaced._moods, expected._moods);
}

TEST(JsonCodec, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    // Starting from a filled record shows that members missing from the text are reset to their
    // defaults rather than left as they were.
    SampleRecord r = Filled();
    ASSERT_TRUE(DecodeMembers(R"("_future":{"a":[1,null]},"_id":3)", r).ok);
    SampleRecord expected;
    expected._id = 3;
    EXPECT_EQ(r, expected);
}

// Comparing bits tells -0 from 0, which == on floats does not.
std::uint32_t Bits(float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

TEST(JsonCodec, FloatsTakeTheShortestTextThatReadsBackBitForBit) {
    // Just enough digits to get the same float back: the smallest subnormal, about 1.4e-45, needs
    // only 1e-45, while one third needs eight digits.
    const struct {
        float value;
        std::string_view text;
    } cases[] = {
        {0.1f, "0.1"},
        {1e-7f, "1e-07"},
        {16777216.0f, "16777216"},
        {FLT_MAX, "3.4028235e+38"},
        {-FLT_MAX, "-3.4028235e+38"},
        {-0.0f, "-0"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {FLT_MIN / 3, "3.918315e-39"},
        {1.0f / 3, "0.33333334"},
    };
    for (const auto& c : cases) {
        SampleRecord r;
        r._ratio = c.value;
        const std::string text = JsonEncode(r);
        // The member name in front and the comma behind make this match the whole number; 0.10
        // would not pass for 0.1.
        EXPECT_NE(text.find("\"_ratio\":" + std::string(c.text) + ","), std::string::npos) << text;
        SampleRecord back;
        ASSERT_TRUE(JsonDecode(text, back, "Sample").ok);
        EXPECT_EQ(Bits(back._ratio), Bits(c.value)) << c.text;
    }
}

TEST(JsonCodec, FloatsReadAnyJsonNumberThatFits) {
    // Extra digits are rounded to the nearest float, and a number too small for any float becomes
    // 0 instead of an error.
    const struct {
        std::string_view text;
        float value;
    } accepted[] = {
        {"1", 1.0f},
        {"-2.5E-3", -0.0025f},
        {"25e+1", 250.0f},
        {"0.1000000000000000055511151231257827", 0.1f},
        {"3.4028235e38", FLT_MAX},
        {"1e-50", 0.0f},
        {"0.0000000000000000000000000000000000000000000000000001", 0.0f},
    };
    for (const auto& c : accepted) {
        SampleRecord r;
        ASSERT_TRUE(DecodeMembers("\"_ratio\":" + std::string(c.text), r).ok) << c.text;
        EXPECT_EQ(Bits(r._ratio), Bits(c.value)) << c.text;
    }
    SampleRecord r;
    ASSERT_TRUE(DecodeMembers(R"("_ratio":-1e-50)", r).ok);
    // A negative number that vanishes keeps its sign as -0, which a comparison with 0 could not
    // show.
    EXPECT_TRUE(std::signbit(r._ratio));

    // -3.4028236e38 lies more than half a step beyond the lowest float, so it would round to
    // infinity. The 1 with 400 zeros is too large even for a double.
    for (const std::string& text :
         std::vector<std::string>{"1e39", "-3.4028236e38", "1" + std::string(400, '0')}) {
        const JsonResult result = DecodeMembers("\"_ratio\":" + text, r);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find("too large for a float"), std::string::npos) << result.error;
    }
}

TEST(JsonCodec, IntegersMustBeWholeAndFitInt32) {
    // Both ends of the int32 range are accepted, and -0 reads as plain 0 because an integer has no
    // negative zero.
    for (std::string_view text : {"2147483647", "-2147483648", "-0"}) {
        SampleRecord r;
        ASSERT_TRUE(DecodeMembers("\"_id\":" + std::string(text), r).ok) << text;
        EXPECT_EQ(std::to_string(r._id), text == "-0" ? "0" : text);
    }
    // The first two miss the range by one. The last two have whole values but are refused for
    // their form, a fraction or an exponent.
    const struct {
        std::string_view text;
        std::string_view error;
    } rejected[] = {
        {"2147483648", "Sample: member \"_id\": 2147483648 is out of range for an integer"},
        {"-2147483649", "Sample: member \"_id\": -2147483649 is out of range for an integer"},
        {"1.0", "Sample: member \"_id\": expected an integer, found 1.0"},
        {"1e2", "Sample: member \"_id\": expected an integer, found 1e2"},
    };
    for (const auto& c : rejected) {
        SampleRecord r;
        EXPECT_EQ(DecodeMembers("\"_id\":" + std::string(c.text), r).error, c.error);
    }
}

TEST(JsonCodec, StringsReadRawAndEscapedUnicodeAlike) {
    const struct {
        std::string_view json;
        std::string_view value;
    } cases[] = {
        {R"("候選人")", "候選人"},
        {R"("\u5019\u9078\u4EBA")", "候選人"},
        {R"("\ud83d\ude00 \uD83D\uDE00")", "\U0001F600 \U0001F600"},
        {R"("\"\\\/\b\f\n\r\t\u0000")", std::string_view("\"\\/\b\f\n\r\t\0", 9)},
    };
    for (const auto& c : cases) {
        SampleRecord r;
        ASSERT_TRUE(DecodeMembers("\"_name\":" + std::string(c.json), r).ok) << c.json;
        EXPECT_EQ(r._name, c.value) << c.json;
    }
}

TEST(JsonCodec, StringsEscapeOnlyWhatJsonRequires) {
    SampleRecord r;
    r._name = "q\"b\\s/\b\f\n\r\t\x01\x1f\x7f 選";
    const std::string text = JsonEncode(r);
    EXPECT_NE(text.find(R"("_name":"q\"b\\s/\b\f\n\r\t\u0001\u001f)"
                        "\x7f 選\""),
              std::string::npos)
        << text;
    std::string every_byte;
    // Runs through the ASCII range except zero, so each escape is also read back.
    for (int c = 1; c < 0x80; ++c)
        every_byte += static_cast<char>(c);
    r._name = every_byte + "選";
    SampleRecord back;
    ASSERT_TRUE(JsonDecode(JsonEncode(r), back, "Sample").ok);
    EXPECT_EQ(back._name, r._name);
}

TEST(JsonCodec, InstanceRefsAreObjectsWhoseNumberIsIgnored) {
    SampleRecord r;
    ASSERT_TRUE(DecodeMembers(R"("_tile":{"instanceID":-17214})", r).ok);
    EXPECT_EQ(r._tile.instanceID, 0);
    EXPECT_EQ(DecodeMembers(R"("_tile":5)", r).error,
              "Sample: member \"_tile\": expected an object, found a number");
}

TEST(JsonCodec, MapsRebuildOnlyFromPairedKeysAndValues) {
    // Lists of different length, or a missing list, do not fail the decoding: the map is read as
    // empty and a warning is logged.
    const struct {
        std::string_view json;
        std::size_t count;
        bool warned;
    } cases[] = {
        {R"({"m_keys":[1,0],"m_values":[true,false]})", 2, false},
        {R"({"m_keys":[1,0],"m_values":[true]})", 0, true},
        {R"({"m_keys":[1]})", 0, true},
        {R"({})", 0, true},
    };
    for (const auto& c : cases) {
        LogCapture log;
        // The route has two entries beforehand, so a count of 0 proves that it was emptied and not
        // just left alone.
        SampleRecord r = Filled();
        ASSERT_TRUE(DecodeMembers("\"_route\":" + std::string(c.json), r).ok) << c.json;
        EXPECT_EQ(r._route.Count(), c.count) << c.json;
        EXPECT_EQ(log.Contains("Sample: member \"_route\": m_keys and m_values do not pair up; "
                               "read as an empty map"),
                  c.warned);
    }
    SampleRecord r;
    ASSERT_TRUE(DecodeMembers(R"("_route":{"m_keys":[1,0],"m_values":[true,false]})", r).ok);
    EXPECT_EQ(r._route.Keys(), (std::vector<Shade>{Shade::MEDIUM, Shade::LIGHT}));
    EXPECT_EQ(r._route.Values(), (std::vector<bool>{true, false}));
    // A repeated key is an error, unlike lists that do not pair up, and the index in the path
    // points at the second occurrence.
    EXPECT_EQ(DecodeMembers(R"("_route":{"m_keys":[1,1],"m_values":[true,false]})", r).error,
              "Sample: member \"_route.m_keys[1]\": a key that is already in the map");
}

TEST(JsonCodec, WritingAdjustsValuesTheReaderWouldRefuseAndSaysSo) {
    LogCapture log;
    SampleRecord r;
    r._ratio = std::numeric_limits<float>::quiet_NaN();
    r._crystals = 12;
    r._shade = static_cast<Shade>(7);
    // 0xC3 opens a two-byte character, but the bracket cannot continue it. Only the bad byte is
    // replaced and the bracket survives.
    r._name = "ok\xC3(";
    const std::string text = JsonEncode(r, "Sample");
    EXPECT_NE(text.find(R"("_name":"ok�(","_flag":false,"_ratio":0,"_shade":2,"_crystals":9,)"),
              std::string::npos)
        << text;
    // Warnings come in the order the members are written, not the order they were set above.
    EXPECT_EQ(log.texts(),
              (std::vector<std::string>{
                  "Sample: member \"_name\": holds invalid UTF-8; bad bytes "
                  "written as U+FFFD",
                  "Sample: member \"_ratio\": nan is not a finite number; written as 0",
                  "Sample: member \"_shade\": 7 is out of range 0 to 2; written as 2",
                  "Sample: member \"_crystals\": 12 is out of range 0 to 9; written as 9",
              }));
    // The adjusted text must be acceptable to the reader, otherwise a save could not be loaded
    // again.
    SampleRecord back;
    EXPECT_TRUE(JsonDecode(text, back, "Sample").ok);
}

// Holds both a list of records and a map, so that one memo type can be tried on list items and
// another on map values.
struct Shelf {
    int _day = 0;
    std::vector<SampleRecord> _items;
    SerializableMap<int, Mood> _moods;

    template <class V>
    void Visit(V& v) {
        // The order of these calls is the order of the members in the text.
        v("_day", _day);
        v("_items", _items);
        v("_moods", _moods);
    }
};

// A list written through a memo reads exactly as one written afresh, after any change, and an
// item that had to be adjusted is reported at every save, not only the first.
TEST(JsonCodec, AListWrittenThroughAMemoIsTheSameTextAsAFreshOne) {
    // One memo lives through all the edits, so text kept from before a change would show up as a
    // difference from the fresh encoding.
    JsonListMemo<SampleRecord> memo;
    Shelf shelf{1, {Filled(), SampleRecord{}, Filled()}, {}};
    // The first edit changes nothing and just fills the memo. Erasing the first item moves the
    // others to new positions, where text remembered by position alone would be wrong.
    const std::vector<std::function<void()>> edits = {
        [] {},
        [&] { shelf._items[1]._name = "改"; },
        [&] { shelf._day = 2; },
        [&] { shelf._items.push_back(SampleRecord{}); },
        [&] { shelf._items.erase(shelf._items.begin()); },
        [&] { shelf._items.clear(); },
        [&] { shelf._items = {Filled()}; },
    };
    for (std::size_t i = 0; i < edits.size(); ++i) {
        // The edits run in order and build on each other, so the list ends with one filled item.
        edits[i]();
        EXPECT_EQ(JsonEncode(shelf, "Shelf", memo), JsonEncode(shelf, "Shelf")) << i;
    }
    JsonListMemo<Mood> moods;
    for (float calm : {1.f, 1.f, 0.5f}) {
        // The current count serves as a key not yet in the map: 0, 1, 2. Set then changes the
        // first value in place, so the memo meets an addition and a change at once.
        shelf._moods.Add(static_cast<int>(shelf._moods.Count()), Mood{calm, 2});
        shelf._moods.Set(0, Mood{calm, 1});
        EXPECT_EQ(JsonEncode(shelf, "Shelf", moods), JsonEncode(shelf, "Shelf")) << calm;
    }
    // One above the upper limit of 9, so that writing this item has to adjust it and log a
    // warning.
    shelf._items[0]._crystals = 12;
    for (int save = 0; save < 2; ++save) {
        LogCapture log;
        EXPECT_EQ(JsonEncode(shelf, "Shelf", memo), JsonEncode(shelf, "Shelf"));
        // One warning from each of the two encodings. If the memo reused the item's text without
        // repeating the warning, the second save would log just one.
        EXPECT_EQ(log.texts().size(), 2u) << save;
    }
}

}  // namespace
}  // namespace vb::test
