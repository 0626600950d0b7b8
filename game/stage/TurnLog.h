#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/events/Event.h"

namespace vb {

// The stage's record of what both candidates did, in words, kept with the session's save so
// that a resumed stage shows it as it was at the turn's start. Only the newest entries stay.
class TurnLog {
  public:
    static constexpr std::size_t kKept = 30;
    // The file's name in the save folder, beside the session's files.
    static constexpr const char* kFileName = "TurnLog";

    // Adds an entry, dropping the oldest beyond kKept.
    void Add(std::string line);
    void Clear();
    // Oldest first.
    const std::vector<std::string>& Lines() const { return data_._lines; }
    std::vector<std::string> NewestFirst() const;

    std::string Encode() const;
    // False, with the log left as it was, for a text that is not a log.
    bool Decode(std::string_view text);

    // An entry was added or the log was replaced.
    Event<> OnChanged;

  private:
    struct Data {
        std::vector<std::string> _lines;

        template <class V>
        void Visit(V& v) {
            v("_lines", _lines);
        }
    };
    Data data_;
};

}  // namespace vb
