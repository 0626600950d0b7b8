/*
 * Decode parses the text into doc_ and reads the top node into a fresh record. That record's Visit
 * calls back with each field's name, and the call finds the member and picks the Read overload for
 * the field's type; nested records and lists recurse in the same way. object_ and cursor_ say
 * where members are being looked up, and path_ follows along for messages. Once failed_ is set,
 * further members are skipped, so a Visit needs no checks of its own.
 */
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/json/EnumRange.h"
#include "platform/json/InstanceRef.h"
#include "platform/json/JsonDocument.h"
#include "platform/json/JsonPath.h"
#include "platform/json/JsonRecord.h"
#include "platform/json/JsonResult.h"
#include "platform/json/Range.h"
#include "platform/json/SerializableMap.h"

namespace vb {

// Reads a record through its Visit declaration. Members the record does not declare are
// ignored; declared members that are missing keep the record's default values; anything else
// that does not fit (wrong type, null, out of range) fails with the member's path. Reading
// goes into a fresh record, and the caller's record is replaced only when all of it succeeded.
class JsonDecoder {
  public:
    using Index = JsonDocument::Index;

    // source names the file in errors and log lines. One decoder reads one text.
    explicit JsonDecoder(std::string_view source) : source_(source) {}

    template <class T>
    JsonResult Decode(std::string_view text, T& record) {
        try {
            if (!Parse(text)) return JsonResult::Fail(std::move(error_));
            T fresh{};
            Read(0, fresh);
            if (failed_) return JsonResult::Fail(std::move(error_));
            record = std::move(fresh);
            return JsonResult::Ok();
        } catch (const std::exception& e) {
            // An exception skips the pops, so path_ still leads to the member being read and the
            // message can name it.
            return JsonResult::Fail(Message(e.what()));
        }
    }

    // The visitor calls of a record's Visit.
    template <class T>
    void operator()(std::string_view name, T& field) {
        ReadMember(name, [&](Index node) { Read(node, field); });
    }
    template <class T>
    void operator()(std::string_view name, T& field, Range<T> range) {
        ReadMember(name, [&](Index node) { ReadInRange(node, field, range); });
    }
    // The range applies to each item's value, not to the length of the list.
    template <class T>
    void operator()(std::string_view name, std::vector<T>& list, Range<T> range) {
        ReadMember(name, [&](Index node) {
            ReadList(node, list, [&](Index item, T& value) { ReadInRange(item, value, range); });
        });
    }

  private:
    bool Parse(std::string_view text);

    template <class ReadValue>
    void ReadMember(std::string_view name, ReadValue read_value) {
        // Skipping the remaining fields keeps the first failure in error_, which a later one would
        // overwrite.
        if (failed_) return;
        const std::optional<Index> node = doc_.Member(object_, name, cursor_);
        if (!node) return;
        path_.PushMember(name);
        read_value(*node);
        path_.Pop();
    }

    void Read(Index node, bool& value);
    void Read(Index node, int& value);
    void Read(Index node, float& value);
    void Read(Index node, std::string& value);
    void Read(Index node, InstanceRef& ref);

    template <class E>
    requires std::is_enum_v<E>
    void Read(Index node, E& value) {
        // Read as a plain int first, so that a number outside the enumeration is never cast to it:
        // with min 0 and max 2, a stored 3 fails and value keeps what it had.
        int raw = 0;
        ReadInRange(node, raw, Range{EnumRange<E>::min, EnumRange<E>::max});
        if (!failed_) value = static_cast<E>(raw);
    }

    template <class T>
    void Read(Index node, std::vector<T>& list) {
        ReadList(node, list, [&](Index item, T& value) { Read(item, value); });
    }

    template <class K, class V>
    void Read(Index node, SerializableMap<K, V>& map);

    template <class T>
    requires JsonRecord<T, JsonDecoder>
    void Read(Index node, T& record) {
        if (!Expect(node, JsonKind::Object, "an object")) return;
        // Saved because the nested Visit moves both; without restoring them, the outer record's
        // next field would be looked up inside the nested object. A failure does not leave early,
        // since Visit returns normally and the remaining fields do nothing.
        const Index outer = object_;
        const Index outer_cursor = cursor_;
        object_ = node;
        cursor_ = JsonDocument::FirstChild(node);
        record.Visit(*this);
        object_ = outer;
        cursor_ = outer_cursor;
    }

    template <class T, class ReadItem>
    void ReadList(Index node, std::vector<T>& list, ReadItem read_item) {
        if (!Expect(node, JsonKind::Array, "a list")) return;
        // Filled apart from list, which is replaced only after each item has been read.
        std::vector<T> items(doc_.Count(node));
        Index item = JsonDocument::FirstChild(node);
        for (std::size_t i = 0; i < items.size(); ++i, item = doc_.Next(item)) {
            path_.PushIndex(i);
            // A local is needed because std::vector<bool> has no real bool elements that could be
            // passed by reference.
            T value{};
            read_item(item, value);
            path_.Pop();
            if (failed_) return;
            items[i] = std::move(value);
        }
        list = std::move(items);
    }

    template <class T>
    void ReadInRange(Index node, T& value, Range<T> range) {
        // value is set only once the number has passed. Both limits are allowed: with a range of 0
        // to 5, 5 is accepted and 6 fails.
        T read{};
        Read(node, read);
        if (failed_) return;
        if (read < range.min || read > range.max) {
            Fail(fmt::format("{} is out of range {} to {}", read, range.min, range.max));
            return;
        }
        value = read;
    }

    bool Expect(Index node, JsonKind kind, std::string_view what);
    void Fail(std::string_view what);
    std::string Message(std::string_view what) const;
    void WarnUnequalMap() const;

    // Not a copy: the caller's text must outlive the decoder.
    std::string_view source_;
    JsonDocument doc_;
    Index object_ = 0;  // the object whose members are being read
    Index cursor_ = 1;  // where in it to look for the next member
    JsonPath path_;
    // Never cleared once set, so a decoder that has failed cannot be used again.
    bool failed_ = false;
    std::string error_;
};

// A map is stored as two parallel lists in which keys[i] belongs to values[i]. Both are read
// completely before the map is touched. Lists of different lengths, or a missing one, give an
// empty map and a warning, while a repeated key is a failure: the keys 1, 2, 1 fail at index 2.
template <class K, class V>
void JsonDecoder::Read(Index node, SerializableMap<K, V>& map) {
    if (!Expect(node, JsonKind::Object, "an object")) return;
    std::vector<K> keys;
    std::vector<V> values;
    // Looked up without cursor_, so the position in the enclosing record stays as it was.
    const std::optional<Index> keys_node = doc_.Member(node, "m_keys");
    const std::optional<Index> values_node = doc_.Member(node, "m_values");
    path_.PushMember("m_keys");
    if (keys_node) Read(*keys_node, keys);
    path_.Pop();
    path_.PushMember("m_values");
    // Not read after a failure in the keys, whose message would otherwise be at risk of being
    // replaced.
    if (values_node && !failed_) Read(*values_node, values);
    path_.Pop();
    if (failed_) return;
    // Entries the record's defaults put in the map are dropped, so stored entries replace them
    // instead of being merged in.
    map.Clear();
    if (!keys_node || !values_node || keys.size() != values.size()) {
        WarnUnequalMap();
        return;
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (map.Add(keys[i], std::move(values[i]))) continue;
        // Both steps go onto the path before Fail, which composes the message from it, so the
        // error points to the repeated key.
        path_.PushMember("m_keys");
        path_.PushIndex(i);
        Fail("a key that is already in the map");
        return;
    }
}

}  // namespace vb
