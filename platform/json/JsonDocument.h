#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vb {

enum class JsonKind : std::uint8_t { Null, False, True, Number, String, Array, Object };

// A parsed JSON text as one flat list of nodes in document order. An array node is followed
// by its elements, an object node by key, value, key, value...; every node knows where its
// subtree ends, so siblings are found without walking the children. The root is node 0.
class JsonDocument {
  public:
    using Index = std::uint32_t;

    JsonKind Kind(Index node) const { return nodes_[node].kind; }
    // A string's decoded contents or a number's text as written.
    std::string_view Text(Index node) const {
        return std::string_view(text_).substr(nodes_[node].text_pos, nodes_[node].text_len);
    }
    // A number written without fraction or exponent.
    bool IsInteger(Index node) const { return nodes_[node].integer; }
    // Elements of an array, members of an object.
    std::uint32_t Count(Index node) const { return nodes_[node].count; }
    // First element of an array, first key of an object.
    static Index FirstChild(Index node) { return node + 1; }
    // The node after node's subtree: its next sibling.
    Index Next(Index node) const { return nodes_[node].end; }
    // The value of an object's member.
    std::optional<Index> Member(Index object, std::string_view key) const;
    // The same, searching from cursor (a key of object, or its end) round to the start, and
    // moving cursor past the member found: members read in the order they were written are
    // each found at the first try.
    std::optional<Index> Member(Index object, std::string_view key, Index& cursor) const;

    void Clear();

  private:
    friend class JsonParser;

    struct Node {
        JsonKind kind;
        bool integer;
        std::uint32_t end;
        std::uint32_t count;
        std::uint32_t text_pos;
        std::uint32_t text_len;
    };

    std::vector<Node> nodes_;
    std::string text_;
};

}  // namespace vb
