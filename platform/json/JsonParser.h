#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonDocument.h"
#include "platform/json/JsonResult.h"

namespace vb {

// A strict JSON (RFC 8259) reader for save files: no byte-order mark, no comments, no
// trailing commas, no duplicate member names, well-formed UTF-8 only, bounded nesting and size.
class JsonParser {
  public:
    static constexpr int kMaxDepth = 64;
    static constexpr std::size_t kMaxSize = std::size_t{4} << 20;

    // Reads the whole text into doc. An error tells what is wrong and at which byte.
    static JsonResult Parse(std::string_view text, JsonDocument& doc);

  private:
    using Index = JsonDocument::Index;

    struct Key {
        Index node;
        std::size_t offset;
    };

    JsonParser(std::string_view in, JsonDocument& doc) : in_(in), doc_(doc) {}

    bool ParseDocument();
    bool ParseValue(int depth);
    bool ParseObject(int depth);
    bool ParseMember(int depth);
    bool ParseArray(int depth);
    bool ParseString();
    bool ParseEscape();
    bool ParseHex4(std::uint32_t& value);
    bool ParseNumber();
    bool ParseLiteral(std::string_view word, JsonKind kind);
    bool CheckDuplicates(std::size_t first_key);

    Index AddNode(JsonKind kind);
    void Close(Index node, std::uint32_t count);
    void SkipSpace();
    bool AtEnd() const { return pos_ >= in_.size(); }
    bool Fail(std::string_view what) { return FailAt(pos_, what); }
    bool FailAt(std::size_t offset, std::string_view what);
    bool FailWhole(std::string_view what);
    bool FailUnexpected(std::string_view expected);

    std::string_view in_;
    JsonDocument& doc_;
    std::size_t pos_ = 0;
    std::vector<Key> keys_;
    std::string error_;
};

}  // namespace vb
