#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/dice/RecordedThrow.h"
#include "platform/resources/Resources.h"

namespace vb {

// Every recorded throw of the packaged resources, by the face it ends on: the files of
// "Animations/Dice/1" to "Animations/Dice/6", in file name order. Bad files are logged
// and left out, as are throws filed under the wrong face.
class RecordedThrowLibrary {
  public:
    explicit RecordedThrowLibrary(const Resources& resources);

    // The resource folder of a face's throws.
    static std::string Folder(int face);
    // Empty for a face outside 1 to 6.
    const std::vector<RecordedThrow>& ForFace(int face) const;

  private:
    void LoadFace(const Resources& resources, int face);

    std::array<std::vector<RecordedThrow>, 7> throws_;
};

}  // namespace vb
