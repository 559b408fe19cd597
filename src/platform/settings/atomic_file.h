// Replaces a file so that a reader, or a crash at any moment, sees either the
// old contents or the new, never a mixture: a temporary file beside it is
// written and synced, then renamed over it, and the folder is synced.
#pragma once

#include <string>

namespace engine {

// Creates missing parent folders. Returns an error text naming the file, or "".
std::string write_file_atomically(const std::string& path, const std::string& contents);

}  // namespace engine
