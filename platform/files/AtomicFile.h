#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/files/FileSystem.h"

namespace vb {

// Replaces path with text so that a crash at any moment leaves either the complete old file
// or the complete new one: the text goes to path + ".tmp" in the same folder, is synced,
// renamed over path, and the folder is synced. The old file is never truncated first. On a
// failure the temp file is removed where possible, an error is logged and false answered;
// when only the final folder sync fails the new text is in place but not known to be durable,
// which is reported as a failure too.
bool WriteFileAtomic(FileSystem& fs, const std::string& path, std::string_view text);
bool WriteFileAtomic(const std::string& path, std::string_view text);

// Renames a damaged file out of the way, to the first free name of path + ".damaged",
// ".damaged-2", ".damaged-3"..., so that it is kept for inspection. Answers the new name, or
// nothing (logged) when it could not be moved.
std::optional<std::string> MoveAside(FileSystem& fs, const std::string& path);

}  // namespace vb
