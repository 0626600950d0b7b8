#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vb {

// What a resource path names; each kind has its own file extensions.
enum class ResourceKind { Text, Picture, Audio, Template };

// The packaged resources, addressed by resource path without extension
// ("StoryFiles/Stage0_1", "Sprites/Characters/Heads/Head_Sid"), under one assets root.
// Resource paths come from content and story files, so every one is checked: it can
// never name a file outside the root. A missing or rejected resource answers nullopt
// and logs an error that names the path.
class Resources {
  public:
    // Uses the installed assets beside the program, or else those it was built with.
    Resources();
    explicit Resources(std::filesystem::path root);
    ~Resources();
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    // The newest live instance on this thread.
    static Resources* self();

    const std::filesystem::path& root() const { return root_; }

    // The file's bytes (a leading UTF-8 byte order mark dropped). Text tries .txt,
    // .json, .lua and then the path as it stands; Template means Prefabs/<path>.json.
    std::optional<std::string> LoadText(std::string_view path,
                                        ResourceKind kind = ResourceKind::Text) const;
    // The .png file of a picture.
    std::optional<std::filesystem::path> ResolvePicture(std::string_view path) const;
    // The .ogg (or else .wav) file of a sound or piece of music.
    std::optional<std::filesystem::path> ResolveAudio(std::string_view path) const;
    std::optional<std::filesystem::path> Resolve(std::string_view path, ResourceKind kind) const;

    // Whether the resource is there; only a rejected path is logged.
    bool Exists(std::string_view path, ResourceKind kind) const;
    // The resource paths of the files of one kind right inside folder, in name order with
    // digit runs compared as numbers ("Sid_2" before "Sid_10"). A missing folder has none.
    std::vector<std::string> List(std::string_view folder, ResourceKind kind) const;

    // Why a resource path is refused (empty, absolute, "..", NUL, backslash), or nullopt.
    static std::optional<std::string> CheckPath(std::string_view path);

  private:
    // Logs a refused path.
    static bool Accepts(std::string_view path, ResourceKind kind);
    std::optional<std::filesystem::path> Find(std::string_view path, ResourceKind kind) const;

    std::filesystem::path root_;
    static thread_local Resources* self_;
};

}  // namespace vb
