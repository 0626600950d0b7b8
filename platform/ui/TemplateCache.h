#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "platform/ui/Node.h"

namespace vb::ui {

// Parsed templates shared by several games, so that a batch of games reads and parses each
// layout file once, not once per game. Games on different threads may share one; entries
// are kept by assets folder and name, so games of different folders never mix.
class TemplateCache {
  public:
    // The prototype kept for the template, or none.
    std::shared_ptr<const Node> Find(const std::filesystem::path& root,
                                     std::string_view name) const;
    // Keeps a parsed prototype; when another game kept one first, that one is answered.
    std::shared_ptr<const Node> Keep(const std::filesystem::path& root, std::string_view name,
                                     std::shared_ptr<const Node> prototype);

  private:
    using Key = std::pair<std::string, std::string>;

    mutable std::mutex mutex_;
    std::map<Key, std::shared_ptr<const Node>, std::less<>> prototypes_;
};

}  // namespace vb::ui
