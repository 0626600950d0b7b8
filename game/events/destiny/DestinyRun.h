#pragma once

#include <memory>

namespace vb {

struct DestinyBaseEvent;
struct DestinyResult;

// How the square's running destiny event ends: a plain one pays its result and ends the
// square's event; a special kind has a class of its own.
class DestinyRun {
  public:
    virtual ~DestinyRun() = default;

    // The run of content's kind: a Special_1_0 for that special kind, else a plain one.
    static std::unique_ptr<DestinyRun> For(const DestinyBaseEvent& content);

    // Pays the result to its candidate, then ends the square's event.
    virtual void DoDestinyResult(const DestinyResult& destinyResult, bool ad);
    // The square's event ends with the destiny.
    virtual void EndDestiny();
};

}  // namespace vb
