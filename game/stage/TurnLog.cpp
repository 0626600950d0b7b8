/*
 * Keeps a bounded list of text lines, oldest first, and turns it into save text and back, telling
 * listeners after each change.
 */
#include "game/stage/TurnLog.h"

#include "platform/json/Json.h"
#include "platform/log/Log.h"

namespace vb {

void TurnLog::Add(std::string line) {
    auto& lines = data_._lines;
    lines.push_back(std::move(line));
    // Adding a 31st line to the 30 kept removes one from the front, where the oldest is.
    if (lines.size() > kKept)
        lines.erase(lines.begin(), lines.begin() + static_cast<long>(lines.size() - kKept));
    OnChanged.Invoke();
}

void TurnLog::Clear() {
    data_._lines.clear();
    OnChanged.Invoke();
}

std::vector<std::string> TurnLog::NewestFirst() const {
    return {data_._lines.rbegin(), data_._lines.rend()};
}

std::string TurnLog::Encode() const {
    return JsonEncode(data_, kFileName);
}

bool TurnLog::Decode(std::string_view text) {
    // The text is read into a separate record, so a failed read leaves the current lines alone and
    // raises no event.
    Data read;
    if (JsonResult result = JsonDecode(text, read, kFileName); !result) {
        Log::Warningf("The turn log is not kept: {}", result.error);
        return false;
    }
    // A saved text may hold more lines than are kept; 34 would lose the first 4.
    if (read._lines.size() > kKept)
        read._lines.erase(read._lines.begin(),
                          read._lines.begin() + static_cast<long>(read._lines.size() - kKept));
    data_ = std::move(read);
    OnChanged.Invoke();
    return true;
}

}  // namespace vb
