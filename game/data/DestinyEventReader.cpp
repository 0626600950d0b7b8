/*
 * Reads a stage's destiny events in list order and reports whatever the draw could not handle.
 * ReadList() passes one Numbering through all elements, so an event's expected number depends on
 * the events before it. The members common to all kinds are read first, then those of the event's
 * kind, and last the result lists are checked against their possibilities. CheckBoard() is a
 * separate step because it needs a built board, and it expects the list to be filled already.
 */
#include "game/data/DestinyEventReader.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include <fmt/format.h>

#include "game/board/Board.h"
#include "game/board/CoreTile.h"
#include "game/data/ContentFile.h"
#include "game/data/ContentRanges.h"

namespace vb {

namespace {

constexpr Range<float> kSignedShare{-1.0f, 1.0f};

}  // namespace

void DestinyEventReader::ReadList(ContentObject& root, StageData& stage) {
    auto member = root.RequiredMember("_destiny_events");
    if (!member) return;
    auto elements = member->Elements();
    if (!elements) return;
    Numbering numbering;
    for (const ContentValue& element : *elements) {
        // A faulty event is still appended, so an event's index in the vector stays its index in
        // the JSON list. CheckBoard() builds its error paths from that index.
        stage._destiny_events.push_back(Read(element, stage, numbering));
    }
    // An empty list passes here, since it matters only on a board with destiny squares, which
    // CheckBoard() looks for.
    if (numbering.next_event == 0 && numbering.next_story > 0) {
        member->Error("needs at least one event that is not a story: the opponent never draws one");
    }
    // Story events must count up from 0, so equal totals mean that each story is played once. With
    // 3 stories and 2 story events, story 2 would be left without an event, and the mismatch is
    // reported at the stories' own list.
    if (numbering.next_story != stage.DestinyStoryEventCount()) {
        root.ErrorAt("_destiny_stories_events",
                     fmt::format("each destiny story needs one story event: {} stories, {} "
                                 "story events",
                                 stage.DestinyStoryEventCount(), numbering.next_story));
    }
}

void DestinyEventReader::CheckBoard(ContentFile& file, const StageData& stage, const Board& board) {
    const auto& events = stage._destiny_events;
    const auto& tiles = board.Tiles();
    const bool has_destiny = std::any_of(tiles.begin(), tiles.end(), [](const auto& tile) {
        return tile->GetTileType() == TileType::DESTINY;
    });
    // A list of stories only is reported with the list itself.
    if (has_destiny && events.empty()) {
        file.Error("/_destiny_events",
                   "the board has destiny squares, so it needs an event that is not a story");
    }
    const auto& cores = board.CoreTiles();
    const bool has_chamber = std::any_of(cores.begin(), cores.end(), [](const CoreTile* core) {
        return core->GetRegion() == Region::CHAMBER_OF_COMMERCE;
    });
    for (std::size_t i = 0; i < events.size(); ++i) {
        // One core in the chamber of commerce region is enough for all such events; without it,
        // each of them gets its own error.
        if (events[i]._special != DestinySpecialKind::SPECIAL_1_0 || has_chamber) continue;
        file.Error(fmt::format("/_destiny_events/{}/_special", i),
                   "Special_1_0 carries the candidate to the chamber of commerce's core, which "
                   "the board lacks");
    }
}

DestinyBaseEvent DestinyEventReader::Read(const ContentValue& value, const StageData& stage,
                                          Numbering& numbering) {
    DestinyBaseEvent event;
    ContentObject object(value);
    const bool has_type = object.RequiredEnum("_type", event._type, kDestinyTypeNames);
    object.Optional("event_title", event.event_title);
    object.Optional("_after_stage_story_num", event._after_stage_story_num,
                    Range{-1, std::numeric_limits<std::int32_t>::max()});
    object.Optional("_spend_money", event._spend_money, kMoney);
    object.Optional("_pre_message", event._pre_message);
    object.Optional("_accept_possibility", event._accept_possibility, kShare);
    // The result is false only for a missing or non-array list, which has its error already. An
    // empty array gives true and is turned down later by CheckResults().
    const bool has_accept = ReadResults(object, "AcceptResult", true, event.AcceptResult);
    object.Optional("_reject_possibility", event._reject_possibility, kShare);
    // Without a question the event is accepted at once, so it needs no reject results.
    const bool asks = !event._pre_message.empty();
    const bool has_reject = ReadResults(object, "RejectResult", asks, event.RejectResult);
    object.Optional("_choice", event._choice);
    if (has_type) {
        ReadKindMembers(object, stage, numbering, event);
        const bool user_only = event._type == DestinyType::STORY;
        if (has_accept) {
            CheckResults(object, "AcceptResult", event.AcceptResult, event._accept_possibility,
                         user_only);
        }
        // A reject list on an event without a question is still read, so errors inside its results
        // are reported, but its size and odds are not checked.
        if (asks && has_reject) {
            CheckResults(object, "RejectResult", event.RejectResult, event._reject_possibility,
                         user_only);
        }
    } else {
        // The type decides which of these members belong to the event. With the type unreadable
        // they are just marked as read, so that they don't show up as unknown members.
        for (auto key : {"_event_num", "_story", "_special"})
            object.Member(key);
    }
    object.ReportUnknownMembers();
    return event;
}

// Reads the members that only some kinds have. A member of another kind is not looked up here, so
// the caller's ReportUnknownMembers() flags it: "_story" on a general event, or "_event_num" on a
// story event.
void DestinyEventReader::ReadKindMembers(ContentObject& object, const StageData& stage,
                                         Numbering& numbering, DestinyBaseEvent& event) {
    if (event._type == DestinyType::STORY) {
        // The counter moves on before any check, so one wrong number does not shift the numbers
        // expected later. For stories numbered 0, 5, 2 only the 5 is reported.
        const int expected = numbering.next_story++;
        int story_num = 0;
        if (!object.Required("_story", story_num)) return;
        if (story_num != expected) {
            object.ErrorAt("_story", fmt::format("must be {}: story events play the destiny "
                                                 "stories 0, 1, 2, ... in list order",
                                                 expected));
            return;
        }
        const auto& stories = stage._destiny_stories_events;
        const auto story = std::find_if(stories.begin(), stories.end(),
                                        [&](const auto& s) { return s._story_num == story_num; });
        if (story == stories.end()) {
            object.ErrorAt("_story", fmt::format("no destiny story {}", story_num));
            return;
        }
        event._story = *story;
        // Story events have no "_event_num" of their own in the file; the story's number takes its
        // place.
        event._event_num = story_num;
        return;
    }
    const int expected = numbering.next_event++;
    if (object.Required("_event_num", event._event_num) && event._event_num != expected) {
        object.ErrorAt("_event_num", fmt::format("must be {}: general and special events are "
                                                 "numbered 0, 1, 2, ... in list order",
                                                 expected));
    }
    if (event._type == DestinyType::SPECIAL) {
        object.RequiredEnum("_special", event._special, kDestinySpecialKindNames);
    }
}

bool DestinyEventReader::ReadResults(ContentObject& event, std::string_view key, bool required,
                                     std::vector<DestinyResult>& results) {
    auto member = required ? event.RequiredMember(key) : event.Member(key);
    if (!member) return false;
    auto elements = member->Elements();
    if (!elements) return false;
    // Results are kept even when one of them has errors, so the count that CheckResults() sees is
    // the length of the list in the file.
    for (const ContentValue& element : *elements)
        results.push_back(ReadResult(element));
    return true;
}

DestinyResult DestinyEventReader::ReadResult(const ContentValue& value) {
    DestinyResult r;
    ContentObject object(value);
    object.Optional("Effective_target", r.Effective_target, Range{-1, 2});
    object.Optional("Only_for_player", r.Only_for_player, Range{-1, 1});
    object.Optional("Get_money_ratio", r.Get_money_ratio, kSignedShare);
    object.Optional("Get_money_default", r.Get_money_default, kMoney);
    // A share needs its bounds; without one the bounds are never read.
    if (r.Get_money_ratio != 0) {
        object.Required("Get_money_range", r.Get_money_range, Ordered{});
    } else {
        object.Optional("Get_money_range", r.Get_money_range, Ordered{});
    }
    object.Optional("Get_popularity_ratio", r.Get_popularity_ratio, kSignedShare);
    object.Optional("Get_popularity_default", r.Get_popularity_default, kPopularity);
    if (r.Get_popularity_ratio != 0) {
        object.Required("Get_popularity_range", r.Get_popularity_range, Ordered{});
    } else {
        object.Optional("Get_popularity_range", r.Get_popularity_range, Ordered{});
    }
    object.Required("Post_message", r.Post_message);
    object.Optional("Post_ad_multiplier", r.Post_ad_multiplier, kNonNegative);
    object.ReportUnknownMembers();
    return r;
}

// Makes sure that each candidate who can meet the event has a result to draw. The order of the
// checks matters: the size limit of two keeps the index into drawable within bounds further down.
void DestinyEventReader::CheckResults(ContentObject& event, std::string_view key,
                                      const std::vector<DestinyResult>& results, float possibility,
                                      bool user_only) {
    if (results.empty() || results.size() > 2) {
        event.ErrorAt(key, fmt::format("needs one or two results, not {}", results.size()));
        return;
    }
    // A single result is enough only when the possibility is 1. At 0.7, draws above 0.7 need
    // result 1; at 0, result 0 must still be present to hold its place, though it can't come up.
    if (possibility < 1 && results.size() != 2) {
        event.ErrorAt(key, "needs two results: its possibility is below 1");
        return;
    }
    // Result 0 comes up for draws up to the possibility, result 1 above it.
    const bool drawable[2] = {possibility > 0, possibility < 1};
    // Candidate 0 is the user, the only one checked for story events. Other events are checked for
    // candidate 1 as well.
    for (int player = 0; player < (user_only ? 1 : 2); ++player) {
        bool any = false;
        for (std::size_t i = 0; i < results.size(); ++i) {
            const int only = results[i].Only_for_player;
            // An Only_for_player of -1 admits both candidates. For example, with possibility 1 and
            // a result 0 limited to candidate 0, candidate 1 is left with nothing, even if a
            // result 1 would suit, because that one is not drawable.
            any = any || (drawable[i] && (only == -1 || only == player));
        }
        if (!any) {
            event.ErrorAt(key, fmt::format("no result can be drawn for candidate {}", player));
        }
    }
}

}  // namespace vb
