/*
 * Numbers the tutorial lessons and ties each number to its bounds and its log name. The enum, the
 * EnumRange specialisation and the name array describe the same values, 0 to 23, so a new lesson
 * has to be added to all three together. UserDataManager keeps finished lessons as a list of these
 * values inside UserData.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/json/EnumRange.h"

namespace vb {

// The tutorial lessons; a finished lesson is kept in the user's tutorial record.
enum class TutorialType : std::int32_t {
    // The values run from 0 without a gap, which lets a value serve directly as the index into
    // kTutorialTypeNames: ROLL_DICE is 4, and element 4 of the array is its name.
    COUNTDOWN = 0,
    POPULATARITY = 1,
    MONEY = 2,
    STORY = 3,
    ROLL_DICE = 4,
    INFORM_ABILITY = 5,
    INFORM_USE_ABILITY = 6,
    USE_ABILITY = 7,
    ELE_OCCUPY = 8,
    ELE_TRESPASS = 9,
    ELE_INFORMUPGRADE = 10,
    GEN_UPGRADE = 11,
    ELE_GRAB = 12,
    WATCH_AD = 13,
    CORE_ROUTE_RECORD = 14,
    CORE_ALLY = 15,
    CORE_INFORMALLY = 16,
    CORE_INFORMUPGRADE = 17,
    HQ_ROUTE_COMPLETE = 18,
    HQ_INFORMUPGRADE_TILE = 19,
    HQ_UPGRADE_ABILITY = 20,
    DESTINY = 21,
    DV_ENCOUNTER_SOMETHING = 22,
    // The last value fixes the array length below, 23 + 1 = 24. An array given too few names still
    // compiles and ends in empty ones, so count them when adding a lesson.
    STARTING_SKILLS = 23,
};

// Has to be visible before any code uses the range of TutorialType, so it stays next to the enum.
template <>
struct EnumRange<TutorialType> {
    // Both ends are real lessons, COUNTDOWN and STARTING_SKILLS; a lesson appended as 24 lies
    // outside until max is raised too.
    static constexpr int min = 0, max = 23;
};

// The lesson names as the log writes them, indexed by value.
inline constexpr std::array<std::string_view, 24> kTutorialTypeNames{"COUNTDOWN",
                                                                     "POPULATARITY",
                                                                     "MONEY",
                                                                     "STORY",
                                                                     "ROLL_DICE",
                                                                     "INFORM_ABILITY",
                                                                     "INFORM_USE_ABILITY",
                                                                     "USE_ABILITY",
                                                                     "ELE_OCCUPY",
                                                                     "ELE_TRESPASS",
                                                                     "ELE_INFORMUPGRADE",
                                                                     "GEN_UPGRADE",
                                                                     "ELE_GRAB",
                                                                     "WATCH_AD",
                                                                     "CORE_ROUTE_RECORD",
                                                                     "CORE_ALLY",
                                                                     "CORE_INFORMALLY",
                                                                     "CORE_INFORMUPGRADE",
                                                                     "HQ_ROUTE_COMPLETE",
                                                                     "HQ_INFORMUPGRADE_TILE",
                                                                     "HQ_UPGRADE_ABILITY",
                                                                     "DESTINY",
                                                                     "DV_ENCOUNTER_SOMETHING",
                                                                     "STARTING_SKILLS"};

}  // namespace vb
