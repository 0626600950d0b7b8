/*
 * Remembers which results of the destiny events have been seen, as lists of flags. A story event
 * has one list, a general event one for accepting and possibly a second for rejecting.
 * AddNewRecord has to create the lists first, in event order and with accept before reject; Record
 * and GetRecord then reach a single flag through FlagsOf. CheckAllStoriesRecord and
 * GetEventProgress sum the flags up.
 */
#include "game/progress/StageDestinyRecord.h"

#include <algorithm>
#include <cstddef>

#include "platform/log/Log.h"

namespace vb {

namespace {

bool Inside(int idx, std::size_t size) {
    // The sign is tested before the cast, which would turn -1 into a huge number.
    return idx >= 0 && static_cast<std::size_t>(idx) < size;
}

Results AllUnseen(int total_results) {
    // A negative total gives an empty list; cast directly, it would ask for an enormous one.
    return Results{std::vector<bool>(static_cast<std::size_t>(std::max(total_results, 0)), false)};
}

std::pair<int, int> Count(const std::vector<bool>& flags) {
    auto seen = std::count(flags.begin(), flags.end(), true);
    return {static_cast<int>(seen), static_cast<int>(flags.size())};
}

// The flag list of one event and choice, or none outside the stored lists.
template <class R>
auto FlagsOf(R& r, bool story, int event_num, int acc_rej)
    -> decltype(&r.Destiny_story_record.front().results) {
    // R may be const or not, so Record gets a writable list and GetRecord a read-only one through
    // the same checks. A story has a single list, so acc_rej plays no part in it.
    if (story) {
        if (!Inside(event_num, r.Destiny_story_record.size())) return nullptr;
        return &r.Destiny_story_record[static_cast<std::size_t>(event_num)].results;
    }
    if (!Inside(event_num, r.Destiny_general_record.size())) return nullptr;
    auto& lists = r.Destiny_general_record[static_cast<std::size_t>(event_num)].acc_rej_results;
    // An event stored without reject results ends here when its reject list is asked for.
    if (!Inside(acc_rej, lists.size())) return nullptr;
    return &lists[static_cast<std::size_t>(acc_rej)].results;
}

}  // namespace

void StageDestinyRecord::Record(bool story, int event_num, bool accept, int result) {
    // A stored file may hold shorter lists than the content; such a record is left alone.
    auto* flags = FlagsOf(*this, story, event_num, AcceptOrReject(accept));
    if (flags == nullptr || !Inside(result, flags->size())) return;
    (*flags)[static_cast<std::size_t>(result)] = true;
}

bool StageDestinyRecord::GetRecord(bool story, int event_num, bool accept, int result) const {
    // The choice becomes a list position for the overload below. Callers must pass a real bool
    // here, since an int selects that overload directly.
    return GetRecord(story, event_num, AcceptOrReject(accept), result);
}

bool StageDestinyRecord::GetRecord(bool story, int event_num, int acc_rej, int result) const {
    const auto* flags = FlagsOf(*this, story, event_num, acc_rej);
    // Unlike Record, a miss is logged here, and it reads as unseen.
    if (flags == nullptr || !Inside(result, flags->size())) {
        Log::Error("Destiny record out of bound");
        return false;
    }
    return (*flags)[static_cast<std::size_t>(result)];
}

void StageDestinyRecord::AddNewRecord(bool story, int event_num, bool accept, int total_results) {
    if (story) {
        // Only the next story in order is added. With 3 stored, event 3 is appended, while 2 and 4
        // change nothing, so a repeated call does no harm.
        if (static_cast<std::size_t>(event_num) == Destiny_story_record.size() && event_num >= 0) {
            Destiny_story_record.push_back(AllUnseen(total_results));
        }
        return;
    }
    if (total_results <= 0 || event_num < 0) return;
    auto count = Destiny_general_record.size();
    // With 2 events stored, accepting event 2 appends it and makes the count 3. Rejecting event 2
    // then matches 2 + 1 and adds to that last entry, so a reject list can only join the newest
    // event.
    if (accept && static_cast<std::size_t>(event_num) == count) {
        Destiny_general_record.push_back(AccRejResults{{AllUnseen(total_results)}});
    } else if (!accept && count == static_cast<std::size_t>(event_num) + 1) {
        auto& lists = Destiny_general_record.back().acc_rej_results;
        // A second reject list for the same event would make a third position.
        if (lists.size() == 1) lists.push_back(AllUnseen(total_results));
    }
}

bool StageDestinyRecord::CheckAllStoriesRecord() const {
    // With no stories stored, or only empty lists, the answer is true.
    return std::all_of(Destiny_story_record.begin(), Destiny_story_record.end(), [](const auto& r) {
        return std::all_of(r.results.begin(), r.results.end(), [](bool seen) { return seen; });
    });
}

std::pair<int, int> StageDestinyRecord::GetEventProgress(bool story, int event_num) const {
    if (story) {
        if (!Inside(event_num, Destiny_story_record.size())) return {0, 0};
        return Count(Destiny_story_record[static_cast<std::size_t>(event_num)].results);
    }
    if (!Inside(event_num, Destiny_general_record.size())) return {0, 0};
    // Both choices are added up: 1 of 3 seen for accept and 2 of 2 for reject give {3, 5}.
    std::pair<int, int> total{0, 0};
    for (const auto& list :
         Destiny_general_record[static_cast<std::size_t>(event_num)].acc_rej_results) {
        auto [seen, all] = Count(list.results);
        total.first += seen;
        total.second += all;
    }
    return total;
}

}  // namespace vb
