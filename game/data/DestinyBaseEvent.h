#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/DestinyResult.h"
#include "game/data/StoryBaseEvent.h"

namespace vb {

enum class DestinyType : std::int32_t { GENERAL = 0, SPECIAL = 1, STORY = 2 };

// Which special event class runs a SPECIAL destiny event.
enum class DestinySpecialKind : std::int32_t { NONE = 0, SPECIAL_1_0 = 1 };

inline constexpr std::array<std::string_view, 3> kDestinyTypeNames{"GENERAL", "SPECIAL", "STORY"};
// Content names the special kinds by their event class.
inline constexpr std::array<std::string_view, 2> kDestinySpecialKindNames{"", "Special_1_0"};

// One destiny event of a stage, as authored. The square runs a copy with the DestinyRun of
// its kind, which ends it.
struct DestinyBaseEvent {
    DestinyType _type = DestinyType::GENERAL;
    std::int32_t _event_num = 0;  // number in the stage's record book
    std::string event_title;
    std::int32_t _after_stage_story_num = -1;
    std::int32_t _spend_money = 0;
    std::string _pre_message;  // empty: no question, the event is accepted at once
    float _accept_possibility = 1;
    std::vector<DestinyResult> AcceptResult;
    float _reject_possibility = 1;
    std::vector<DestinyResult> RejectResult;
    std::optional<StoryBaseEvent> _story;
    std::array<std::string, 2> _choice{"接受", "拒絕"};
    DestinySpecialKind _special = DestinySpecialKind::NONE;  // set for SPECIAL events

    DestinyType Type() const { return _type; }
    std::int32_t Spend_money() const { return _spend_money; }
    float Accept_possibility() const { return _accept_possibility; }
    float Reject_possibility() const { return _reject_possibility; }
    const std::string& Choice_1() const { return _choice[0]; }
    const std::string& Choice_2() const { return _choice[1]; }
    const std::string& Pre_message() const { return _pre_message; }
    const std::optional<StoryBaseEvent>& Story() const { return _story; }
    int AcceptResultsCount() const { return static_cast<int>(AcceptResult.size()); }
    int RejectResultsCount() const { return static_cast<int>(RejectResult.size()); }
    std::int32_t After_stage_story_num() const { return _after_stage_story_num; }
    const std::string& Event_title() const { return _story ? _story->_title : event_title; }
    std::int32_t Event_num() const { return _story ? _story->_story_num : _event_num; }

    // Result result_idx of the accept or reject list; none outside the list.
    const DestinyResult* GetResult(bool accept, int result_idx) const {
        const auto& results = accept ? AcceptResult : RejectResult;
        if (result_idx < 0 || static_cast<std::size_t>(result_idx) >= results.size())
            return nullptr;
        return &results[static_cast<std::size_t>(result_idx)];
    }
    // The record book's form: choice 0 accepts, any other rejects.
    const DestinyResult* GetResult(int choice, int result_idx) const {
        return GetResult(choice == 0, result_idx);
    }
};

}  // namespace vb
