#pragma once

#include <string>

namespace vb {

// One problem found in a content file.
struct ContentError {
    std::string file;
    int line = 0;      // 0 when unknown
    std::string path;  // JSON pointer of the member; empty for problems of the whole file
    std::string problem;

    // "file:line: path: problem", leaving out the parts that are unknown.
    std::string Text() const;
};

}  // namespace vb
