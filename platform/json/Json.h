#pragma once

#include <string>
#include <string_view>

#include "platform/json/JsonDecoder.h"
#include "platform/json/JsonEncoder.h"
#include "platform/json/JsonResult.h"

namespace vb {

// The save-file form of a record: one compact JSON object, members in declaration order.
// source names the record in log lines about values that had to be adjusted.
template <class T>
std::string JsonEncode(const T& record, std::string_view source = "JSON") {
    return JsonEncoder(source).Encode(record);
}

// The same, with the record's items of Item (a list's or a map's values) written through memo.
template <class T, class Item>
std::string JsonEncode(const T& record, std::string_view source, JsonListMemo<Item>& memo) {
    JsonEncoder encoder(source);
    encoder.Remember(memo);
    return encoder.Encode(record);
}

// Reads text (a whole file) into record. On failure record is untouched and the error names
// source (the file) and the member: UserSessionData: member "_money": expected an integer...
template <class T>
JsonResult JsonDecode(std::string_view text, T& record, std::string_view source) {
    return JsonDecoder(source).Decode(text, record);
}

}  // namespace vb
