#pragma once

#include <utility>
#include <vector>

#include "game/progress/AccRejResults.h"
#include "game/progress/Results.h"

namespace vb {

// The destiny outcomes seen on one stage. Story events and the other events are numbered
// separately, each from 0 in the stage's list order.
class StageDestinyRecord {
  public:
    std::vector<Results> Destiny_story_record;
    std::vector<AccRejResults> Destiny_general_record;

    // The list position of a choice: 0 for accept, 1 for reject.
    static int AcceptOrReject(bool accept) { return accept ? 0 : 1; }

    // Marks one result as seen; a place outside the stored lists changes nothing.
    void Record(bool story, int event_num, bool accept, int result);
    bool GetRecord(bool story, int event_num, bool accept, int result) const;
    bool GetRecord(bool story, int event_num, int acc_rej, int result) const;
    // Appends an entry only when event_num is the next free position (see the rules inside).
    void AddNewRecord(bool story, int event_num, bool accept, int total_results);
    // Every result of every story event seen (also when there is none).
    bool CheckAllStoriesRecord() const;
    // (seen, total) of one event; a general event counts its accept and reject lists together.
    std::pair<int, int> GetEventProgress(bool story, int event_num) const;

    template <class V>
    void Visit(V& v) {
        v("Destiny_story_record", Destiny_story_record);
        v("Destiny_general_record", Destiny_general_record);
    }

    bool operator==(const StageDestinyRecord&) const = default;
};

}  // namespace vb
