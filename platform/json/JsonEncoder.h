#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <fmt/format.h>

#include "platform/json/EnumRange.h"
#include "platform/json/InstanceRef.h"
#include "platform/json/JsonListMemo.h"
#include "platform/json/JsonName.h"
#include "platform/json/JsonPath.h"
#include "platform/json/JsonRecord.h"
#include "platform/json/JsonWriter.h"
#include "platform/json/Range.h"
#include "platform/json/SerializableMap.h"

namespace vb {

// Writes a record through its Visit declaration. A value that the reader would refuse (a float
// that is not finite, a number outside its declared range or enumeration, invalid UTF-8) is
// logged as an error and written in its nearest readable form: non-finite floats as 0,
// numbers clamped into range, bad bytes as U+FFFD. A save is never written that cannot be read.
class JsonEncoder {
  public:
    // source names the file in log lines.
    explicit JsonEncoder(std::string_view source) : source_(source) {}

    template <class T>
    std::string Encode(const T& record) {
        Write(record);
        return writer_.Take();
    }

    // The items of the record's list, or map's values, of Item (it should have one) are
    // written through memo.
    template <class Item>
    void Remember(JsonListMemo<Item>& memo) {
        // The items are most of such a record: its last size saves growing the text step by step.
        writer_.Reserve(memo.Bytes() * 5 / 4 + 256);
        memo_ = &memo;
        memo_type_ = &typeid(Item);
    }

    // The visitor calls of a record's Visit.
    template <class T>
    void operator()(JsonName name, const T& field) {
        BeginMember(name);
        Write(field);
        path_.Pop();
    }
    template <class T>
    void operator()(JsonName name, const T& field, Range<T> range) {
        BeginMember(name);
        Write(Clamped(field, range));
        path_.Pop();
    }
    template <class T>
    void operator()(JsonName name, const std::vector<T>& list, Range<T> range) {
        BeginMember(name);
        WriteList(list, [&](const T& item) { Write(Clamped(item, range)); });
        path_.Pop();
    }

  private:
    void BeginMember(JsonName name) {
        writer_.PlainKey(name.text());
        path_.PushMember(name.text());
    }

    void Write(bool value) { writer_.Bool(value); }
    void Write(int value) { writer_.Int(value); }
    void Write(float value);
    void Write(const std::string& text);
    void Write(const InstanceRef& ref);

    template <class E>
    requires std::is_enum_v<E>
    void Write(E value) {
        const auto raw = static_cast<int>(value);
        Write(Clamped(raw, Range{EnumRange<E>::min, EnumRange<E>::max}));
    }

    template <class T>
    void Write(const std::vector<T>& list) {
        std::size_t idx = 0;
        WriteList(list, [&](const T& item) { WriteItem(item, idx++); });
    }

    // Item idx of a list or of a map's values.
    template <class T>
    void WriteItem(const T& item, std::size_t idx) {
        if constexpr (std::equality_comparable<T>) {
            if (memo_type_ != nullptr && *memo_type_ == typeid(T))
                return WriteRemembered(item, idx, *static_cast<JsonListMemo<T>*>(memo_));
        }
        Write(item);
    }

    // An item whose text had to be adjusted is written afresh each time, so it is logged each time.
    template <class T>
    void WriteRemembered(const T& item, std::size_t idx, JsonListMemo<T>& memo) {
        if (const std::string* text = memo.Find(idx, item)) return writer_.Raw(*text);
        const std::size_t start = writer_.Text().size(), complaints = complaints_;
        Write(item);
        if (complaints_ != complaints) return memo.Forget(idx);
        std::string_view text = std::string_view(writer_.Text()).substr(start);
        if (text.starts_with(',')) text.remove_prefix(1);
        memo.Keep(idx, item, text);
    }

    template <class K, class V>
    void Write(const SerializableMap<K, V>& map) {
        writer_.BeginObject();
        BeginMember("m_keys");
        writer_.BeginArray();
        for (const auto& entry : map)
            Write(entry.first);
        writer_.EndArray();
        path_.Pop();
        BeginMember("m_values");
        writer_.BeginArray();
        std::size_t idx = 0;
        for (const auto& entry : map)
            WriteItem(entry.second, idx++);
        writer_.EndArray();
        path_.Pop();
        writer_.EndObject();
    }

    template <class T>
    requires JsonRecord<T, JsonEncoder>
    void Write(const T& record) {
        writer_.BeginObject();
        // Visit serves reading too, so it is not const; writing only reads the fields.
        const_cast<T&>(record).Visit(*this);
        writer_.EndObject();
    }

    template <class T, class WriteItem>
    void WriteList(const std::vector<T>& list, WriteItem write_item) {
        writer_.BeginArray();
        for (std::size_t i = 0; i < list.size(); ++i) {
            path_.PushIndex(i);
            write_item(list[i]);
            path_.Pop();
        }
        writer_.EndArray();
    }

    template <class T>
    T Clamped(T value, Range<T> range) {
        // NaN passes: the float writer reports it.
        if (!(value < range.min) && !(value > range.max)) return value;
        const T clamped = value < range.min ? range.min : range.max;
        Complain(fmt::format("{} is out of range {} to {}; written as {}", value, range.min,
                             range.max, clamped));
        return clamped;
    }

    void Complain(std::string_view what);

    std::string_view source_;
    JsonWriter writer_;
    JsonPath path_;
    std::size_t complaints_ = 0;
    void* memo_ = nullptr;
    const std::type_info* memo_type_ = nullptr;
};

}  // namespace vb
