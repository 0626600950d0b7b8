#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/app/Scene.h"
#include "platform/clock/HandleGroup.h"
#include "platform/events/Event.h"

namespace vb {

// Holds the active scene and replaces it over frames: the old scene goes on one frame, the
// new one is built on the next and announced once it is the active one.
class SceneManager {
  public:
    // Builds the scene of a name; none (with the reason logged) when it cannot.
    using Factory = std::function<std::unique_ptr<Scene>(const std::string& name)>;

    // A load in flight; done once the scene is active (or could not be built).
    struct LoadOperation {
        std::string scene;
        bool isDone = false;
    };

    SceneManager(Scheduler& scheduler, Factory factory);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // The live instance of this thread.
    static SceneManager* self();

    // Starts replacing the active scene; a load still in flight is given up.
    std::shared_ptr<const LoadOperation> LoadSceneAsync(const std::string& name);
    // Builds the scene at once (the first scene of a run).
    void LoadScene(const std::string& name);

    // Drops the active scene and any load in flight.
    void Close();

    Scene* ActiveScene() const { return active_.get(); }
    // Empty while no scene is active.
    const std::string& ActiveSceneName() const;

    // Raised with the name of a scene that has just become the active one.
    Event<const std::string&> sceneLoaded;
    // Raised with the name of the active scene just before it goes.
    Event<const std::string&> sceneUnloading;

  private:
    void Unload();
    void Build(LoadOperation& op);

    HandleGroup handles_;
    Factory factory_;
    std::unique_ptr<Scene> active_;
    std::shared_ptr<LoadOperation> loading_;
    static thread_local SceneManager* self_;
};

}  // namespace vb
