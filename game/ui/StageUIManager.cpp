#include "game/ui/StageUIManager.h"

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace vb {

StageUIManager::StageUIManager(Scheduler& scheduler, const Resources& resources)
    : resources_(resources), handles_(scheduler) {}

StageUIManager::~StageUIManager() = default;

bool StageUIManager::PlayOpeningDialogue(const std::string& filepath, std::function<void()> onEnd) {
    if (!resources_.LoadText(filepath)) {
        Log::Error("Failed to load story");
        return false;
    }
    handles_.NextFrame(std::move(onEnd));
    return true;
}

void StageUIManager::SkipOpponentTurn(bool skip) {
    _skip = skip;
    _OnSkipOpponent.Invoke(skip);
}

}  // namespace vb
