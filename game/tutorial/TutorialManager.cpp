#include "game/tutorial/TutorialManager.h"

#include "game/progress/UserDataManager.h"
#include "platform/log/Log.h"

namespace vb {

thread_local TutorialManager* TutorialManager::self_ = nullptr;

TutorialManager* TutorialManager::self() {
    return self_;
}

TutorialManager::TutorialManager(Scheduler& scheduler, UserDataManager& user)
    : user_(user), handles_(scheduler) {
    self_ = this;
}

TutorialManager::~TutorialManager() {
    if (self_ == this) self_ = nullptr;
}

void TutorialManager::OnStageBegin() {
    handles_.NextFrame([this] {
        for (TutorialType t :
             {TutorialType::COUNTDOWN, TutorialType::POPULATARITY, TutorialType::MONEY}) {
            Log::Infof("DONE {}", kTutorialTypeNames[static_cast<std::size_t>(t)]);
            user_.RecordTutorial(t);
        }
        EndStageBeginTutorial();
    });
}

}  // namespace vb
