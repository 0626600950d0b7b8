/*
 * Writes floats, strings and instance references through the JSON writer, logging values that had
 * to be adjusted.
 */
#include "platform/json/JsonEncoder.h"

#include <cmath>

#include "platform/log/Log.h"

namespace vb {

void JsonEncoder::Write(float value) {
    if (!std::isfinite(value))
        Complain(fmt::format("{} is not a finite number; written as 0", value));
    // The writer itself puts 0 for a non-finite value.
    writer_.Float(value);
}

void JsonEncoder::Write(const std::string& text) {
    if (!writer_.String(text)) Complain("holds invalid UTF-8; bad bytes written as U+FFFD");
}

void JsonEncoder::Write(const InstanceRef& ref) {
    writer_.BeginObject();
    writer_.PlainKey("instanceID");
    writer_.Int(ref.instanceID);
    writer_.EndObject();
}

void JsonEncoder::Complain(std::string_view what) {
    // WriteRemembered compares this count to spot an adjusted item.
    ++complaints_;
    Log::Errorf("{}: member \"{}\": {}", source_, path_.ToString(), what);
}

}  // namespace vb
