#pragma once

#include <optional>
#include <string>

#include "cli/options.h"

namespace orrinth {

// Whether the notes go into a folder: always for a map; for one system when
// --output names an existing folder or ends in "/".
bool notesfolder(const GenOptions& opts);

// The folder as given, without the slashes at its end ("/" stays "/").
std::string foldername(const std::string& path);

// Why the options cannot write notes, in one line, or none: --into-existing
// without notes in a folder, --count above 1, a map without --output, an
// output that is not a folder where one is needed, or a folder that holds
// files already without --into-existing.
std::optional<std::string> markdownrefusal(const GenOptions& opts);

}  // namespace orrinth
