#pragma once

#include <string>
#include <vector>

namespace vb {

// How a sheet lays its thumbnails out.
struct SheetLayout {
    int columns = 6;
    int thumbWidth = 320;
    int thumbHeight = 180;
};

// One picture of many: the PNGs as thumbnails in a grid, each with its name below.
// False (with the reason logged) when the sheet cannot be made or written.
bool WriteContactSheet(const std::vector<std::string>& pngs, const std::vector<std::string>& names,
                       const std::string& path, SheetLayout layout = {});

}  // namespace vb
