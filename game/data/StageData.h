#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/board/BoardTypes.h"
#include "game/data/AllyBaseData.h"
#include "game/data/CharacterDefinition.h"
#include "game/data/DestinyBaseEvent.h"
#include "game/data/OpponentAI_StageSettings.h"
#include "game/data/RegionCharacteristics.h"
#include "game/data/StoryBaseEvent.h"
#include "platform/math/Vector2.h"

namespace vb {

// The content of one stage: its characters, stories, events, allies, regions and every tuning
// number of its squares. Filled by the content loader and read-only afterwards; lookups that
// find nothing answer no record (nullptr), so the caller's action does nothing.
class StageData {
  public:
    std::string _stageName;
    std::int32_t _stage_num = 0;  // equals the stage's position in the game's stage list
    std::int32_t _countdown = 0;
    std::array<CharacterDefinition, 2> _playerDefinitions;  // per candidate index
    std::array<std::int32_t, 2> _player_init_money{};
    std::array<std::int32_t, 2> _player_init_pop{};
    std::string _opening_dialogue_filepath;
    std::vector<StoryBaseEvent> _stage_stories;
    std::vector<StoryBaseEvent> _destiny_stories_events;
    std::vector<DestinyBaseEvent> _destiny_events;
    std::vector<AllyBaseData> _allies_data;
    std::vector<RegionCharacteristics> _region_characteristics;
    std::int32_t _ability_upgrade_blackMarketPoints = 0;
    float _HQ_money_bonus_multiplier = 0;
    std::int32_t _HQ_subsidy_money = 0;
    float _core_money_bonus_multiplier = 0;
    std::int32_t _core_subsidy_money = 0;
    std::int32_t _dv_spawn_interval = 0;
    std::int32_t _dv_delete_interval = 0;
    float _dv_spawn_probability = 0;
    std::int32_t _dv_things_num = 0;
    std::int32_t _crystal_money = 0;
    float _monster_crusade_popularity_ratio = 0;
    std::int32_t _monster_crusade_popularity_earn = 0;
    Vector2 _monster_crusade_popularity_range;
    float _sv_cost_money_ratio = 0;
    float _sv_cost_popularity_ratio = 0;
    std::int32_t _sv_cost_money_default = 0;
    std::int32_t _sv_cost_popularity_default = 0;
    float _sv_reduce_multiplier = 0;
    OpponentAI_StageSettings _opponent_ai;

    // The stage file's "board" member, kept untouched for the board loader.
    nlohmann::json _board_json;

    const std::string& StageName() const { return _stageName; }
    std::int32_t Stage_num() const { return _stage_num; }
    std::int32_t Countdown() const { return _countdown; }
    const std::array<CharacterDefinition, 2>& PlayerDefinitions() const {
        return _playerDefinitions;
    }
    const std::array<std::int32_t, 2>& Player_init_money() const { return _player_init_money; }
    const std::array<std::int32_t, 2>& Player_init_pop() const { return _player_init_pop; }
    const std::string& Opening_dialogue_filepath() const { return _opening_dialogue_filepath; }
    std::int32_t Ability_upgrade_blackMarketPoints() const {
        return _ability_upgrade_blackMarketPoints;
    }
    float HQ_money_bonus_multiplier() const { return _HQ_money_bonus_multiplier; }
    std::int32_t HQ_subsidy_money() const { return _HQ_subsidy_money; }
    float Core_money_bonus_multiplier() const { return _core_money_bonus_multiplier; }
    std::int32_t Core_subsidy_money() const { return _core_subsidy_money; }
    std::int32_t Dv_spawn_interval() const { return _dv_spawn_interval; }
    std::int32_t Dv_delete_interval() const { return _dv_delete_interval; }
    float Dv_spawn_probability() const { return _dv_spawn_probability; }
    std::int32_t Dv_things_num() const { return _dv_things_num; }
    std::int32_t Crystal_money() const { return _crystal_money; }
    float Monster_crusade_popularity_ratio() const { return _monster_crusade_popularity_ratio; }
    std::int32_t Monster_crusade_popularity_earn() const {
        return _monster_crusade_popularity_earn;
    }
    const Vector2& Monster_crusade_popularity_range() const {
        return _monster_crusade_popularity_range;
    }
    float Sv_cost_money_ratio() const { return _sv_cost_money_ratio; }
    float Sv_cost_popularity_ratio() const { return _sv_cost_popularity_ratio; }
    std::int32_t Sv_cost_money_default() const { return _sv_cost_money_default; }
    std::int32_t Sv_cost_popularity_default() const { return _sv_cost_popularity_default; }
    float Sv_reduce_multiplier() const { return _sv_reduce_multiplier; }

    int GetRouteNum() const { return static_cast<int>(_region_characteristics.size()); }
    // Region lookups that find nothing log "Failed to access null region." and answer none:
    // regions and squares that disagree are a content error the caller gives up on.
    const RegionCharacteristics* GetRegionCharacteristics(int idx) const;
    const std::string* GetRegionName(Region r) const;
    std::optional<float> GetRegionCP(Region r) const;
    const std::vector<RegionCharacteristics>& GetAllRegionCharacteristics() const {
        return _region_characteristics;
    }

    // Index lookups answer none outside the list, without a log.
    const StoryBaseEvent* GetStageStory(int idx) const;
    int GetStageStoryCount() const { return static_cast<int>(_stage_stories.size()); }
    int DestinyStoryEventCount() const { return static_cast<int>(_destiny_stories_events.size()); }
    const StoryBaseEvent* GetDestinyStory(int find_storynum) const;
    const DestinyBaseEvent* GetDestinyEvent(int idx) const;
    const std::vector<DestinyBaseEvent>& GetAllDestinyEvents() const { return _destiny_events; }
    const AllyBaseData* GetAlliesData(int idx) const;
    // The first ally whose character name is exactly ally; none (and no log) otherwise.
    const AllyBaseData* GetAllyData(std::string_view ally) const;

    // Logs one line summing up the stage.
    void ShowInfo() const;

  private:
    const RegionCharacteristics* FindRegion(Region r) const;
};

}  // namespace vb
