/*
 * Replaces the active scene, either at once or spread over two frames through handles_. Both ways
 * unload the old scene first, then Build asks the factory for the new one and announces it. The
 * newest operation is owned by loading_, and callers may share it to watch isDone.
 */
#include "game/app/SceneManager.h"

#include "platform/log/Log.h"

namespace vb {

thread_local SceneManager* SceneManager::self_ = nullptr;

SceneManager* SceneManager::self() {
    return self_;
}

SceneManager::SceneManager(Scheduler& scheduler, Factory factory)
    : handles_(scheduler), factory_(std::move(factory)) {
    self_ = this;
}

SceneManager::~SceneManager() {
    Close();
    // A newer manager may have registered itself on this thread; its entry must stay.
    if (self_ == this) self_ = nullptr;
}

const std::string& SceneManager::ActiveSceneName() const {
    static const std::string kNone;
    // The result is a reference, so the empty name needs storage that outlives the call.
    return active_ ? active_->Name() : kNone;
}

std::shared_ptr<const SceneManager::LoadOperation> SceneManager::LoadSceneAsync(
    const std::string& name) {
    // An operation given up here keeps isDone false, so nobody should wait on it without an end.
    handles_.CancelAll();
    loading_ = std::make_shared<LoadOperation>(LoadOperation{name, false});
    std::weak_ptr<LoadOperation> op = loading_;
    handles_.NextFrame([this, op] {
        Unload();
        handles_.NextFrame([this, op] {
            if (auto live = op.lock()) Build(*live);
        });
    });
    return loading_;
}

void SceneManager::LoadScene(const std::string& name) {
    handles_.CancelAll();
    Unload();
    loading_ = std::make_shared<LoadOperation>(LoadOperation{name, false});
    Build(*loading_);
}

void SceneManager::Close() {
    handles_.CancelAll();
    loading_.reset();
    active_.reset();
}

void SceneManager::Unload() {
    if (!active_) return;
    // The old scene is still active here, so listeners can reach it before it is destroyed.
    sceneUnloading.Invoke(active_->Name());
    active_.reset();
}

void SceneManager::Build(LoadOperation& op) {
    active_ = factory_ ? factory_(op.scene) : nullptr;
    // Set on failure too: isDone means finished, and ActiveScene tells whether there is a scene.
    op.isDone = true;
    if (!active_) {
        Log::Errorf("Scene {} could not be loaded", op.scene);
        return;
    }
    sceneLoaded.Invoke(op.scene);
}

}  // namespace vb
