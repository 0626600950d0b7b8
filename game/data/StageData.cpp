/*
 * Answers lookups into one stage's lists, by position or by a key such as region, story number or
 * character name. Two small templates, At and FirstWhere, do the searching, and the methods differ
 * in whether they log a miss. The pointers handed out point into the stage's own vectors, so they
 * last only while the stage lives and those lists stay unchanged.
 */
#include "game/data/StageData.h"

#include <algorithm>
#include <cstddef>

#include "platform/log/Log.h"

namespace vb {

namespace {

constexpr std::string_view kNullRegion = "Failed to access null region.";

template <class T>
const T* At(const std::vector<T>& list, int idx) {
    // Valid positions run from 0 to size - 1; an empty list has none, so even 0 answers nullptr.
    if (idx < 0 || static_cast<std::size_t>(idx) >= list.size()) return nullptr;
    return &list[static_cast<std::size_t>(idx)];
}

template <class T, class Pred>
const T* FirstWhere(const std::vector<T>& list, Pred pred) {
    auto it = std::find_if(list.begin(), list.end(), pred);
    return it == list.end() ? nullptr : &*it;
}

}  // namespace

const RegionCharacteristics* StageData::GetRegionCharacteristics(int idx) const {
    const RegionCharacteristics* entry = At(_region_characteristics, idx);
    if (!entry) Log::Error(kNullRegion);
    return entry;
}

const RegionCharacteristics* StageData::FindRegion(Region r) const {
    const RegionCharacteristics* entry = FirstWhere(
        _region_characteristics, [r](const RegionCharacteristics& e) { return e._region == r; });
    // Logged here once, so GetRegionName and GetRegionCP pass the miss on without a log of their
    // own.
    if (!entry) Log::Error(kNullRegion);
    return entry;
}

const std::string* StageData::GetRegionName(Region r) const {
    const RegionCharacteristics* entry = FindRegion(r);
    return entry ? &entry->_region_name : nullptr;
}

std::optional<float> StageData::GetRegionCP(Region r) const {
    const RegionCharacteristics* entry = FindRegion(r);
    // An empty optional keeps a missing region apart from a region whose value is 0.
    if (!entry) return std::nullopt;
    return entry->_region_CP;
}

const StoryBaseEvent* StageData::GetStageStory(int idx) const {
    return At(_stage_stories, idx);
}

const StoryBaseEvent* StageData::GetDestinyStory(int find_storynum) const {
    // Matches the story's own number, not its position in the list; if two share a number, the
    // first is answered.
    const StoryBaseEvent* story = FirstWhere(
        _destiny_stories_events,
        [find_storynum](const StoryBaseEvent& s) { return s._story_num == find_storynum; });
    if (!story) Log::Errorf("Destiny Story{} not found!", find_storynum);
    return story;
}

const DestinyBaseEvent* StageData::GetDestinyEvent(int idx) const {
    return At(_destiny_events, idx);
}

const AllyBaseData* StageData::GetAlliesData(int idx) const {
    return At(_allies_data, idx);
}

const AllyBaseData* StageData::GetAllyData(std::string_view ally) const {
    return FirstWhere(_allies_data,
                      [ally](const AllyBaseData& a) { return a.character_name() == ally; });
}

// The destiny figure counts _destiny_events, not the separate list of destiny stories.
void StageData::ShowInfo() const {
    Log::Info(fmt::format("【第{0}關】倒數：{1}天 | 行程數：{2} | 主線：{3} | 命運劇情：{4}",
                          _stage_num, _countdown, GetRouteNum(), GetStageStoryCount(),
                          _destiny_events.size()) +
              fmt::format(" | 盟友：{0}人", _allies_data.size()) +
              fmt::format(" | 睡龍山麓：間隔{0}天 | 機率：{1} | 魔水晶/魔物數量：{2}",
                          _dv_spawn_interval, _dv_spawn_probability, _dv_things_num));
}

}  // namespace vb
