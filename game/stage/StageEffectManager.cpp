/*
 * Shows short-lived effects over board squares and takes them down again once their particles have
 * played. The on-tile calls go through ShowOnTile, which adds a child to the root object, places
 * it and schedules Remove by id. The root's children and the list of effects must change together,
 * since the list points at those children.
 */
#include "game/stage/StageEffectManager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/board/Tile.h"
#include "game/stage/EffectTemplates.h"
#include "game/stage/PlayerSessionDataManager.h"

namespace vb {

namespace {

// The particles of the square effects, as they are authored.
constexpr std::array<std::pair<std::string_view, double>, 4> kParticleSeconds{{
    {StageEffectManager::kOccupy, 1.5},
    {StageEffectManager::kUpgrade, 2.0},
    {StageEffectManager::kGrab, 1.5},
    {StageEffectManager::kPassBy, 0.8},
}};
constexpr double kDefaultParticleSeconds = 1.0;

}  // namespace

StageEffectManager::StageEffectManager(Scheduler& scheduler, EffectTemplates& templates)
    : templates_(templates), handles_(scheduler) {}

// Names outside the table get the default, so "PassTileEffect" gives 0.8 and an unlisted name 1.0.
double StageEffectManager::ParticleDuration(std::string_view fx_name) {
    for (const auto& [name, seconds] : kParticleSeconds)
        if (name == fx_name) return seconds;
    return kDefaultParticleSeconds;
}

// Schedules no removal itself; ShowOnTile does that for the square effects.
BoardObject& StageEffectManager::ShowEffect(std::string_view fx_name) {
    templates_.Has(fx_name);
    BoardObject& fx = root_.AddChild(std::string(fx_name));
    effects_.push_back(&fx);
    return fx;
}

BoardObject* StageEffectManager::FindEffect(std::string_view effectName) const {
    for (BoardObject* fx : effects_)
        if (fx->name() == effectName) return fx;
    return nullptr;
}

// The subscription keeps a reference to pm, so pm must outlive its use. Following the same pm
// twice would give two bursts per pass.
void StageEffectManager::FollowPasses(PlayerSessionDataManager& pm) {
    passes_.push_back(pm.OnSetCurrentTileEvent.Subscribe([this, &pm](Tile* tile) {
        if (tile == nullptr || pm.Steps_to_go() <= 0) return;
        const TileType type = tile->GetTileType();
        if (type == TileType::CORE || type == TileType::HEADQUARTER) PassTile(*tile);
    }));
}

void StageEffectManager::ShowOnTile(std::string_view fx_name, const Tile& tile) {
    BoardObject& fx = ShowEffect(fx_name);
    // Over the square, at the effect's own height.
    fx.localPosition.x = tile.LocalPosition().x;
    fx.localPosition.z = tile.LocalPosition().z;
    // Captures the id, not the pointer, so the callback never touches the object directly.
    handles_.After(ParticleDuration(fx_name), [this, id = fx.id()] { Remove(id); });
}

void StageEffectManager::Remove(std::uint64_t id) {
    // The list goes first: its predicate reads each object, which must still exist.
    std::erase_if(effects_, [id](const BoardObject* fx) { return fx->id() == id; });
    root_.DestroyChild(id);
}

}  // namespace vb
