#pragma once

#include <optional>
#include <string>

#include "cli/options.h"

namespace orrinth {

// Whether the notes go into a folder: always for a map; for one system when
// --output names an existing folder or ends in "/".
bool notesfolder(const GenOptions& opts);

// Whether the run writes into an --output folder: notes there, or pictures
// of --count.
bool writesfolder(const GenOptions& opts);

// The folder as given, without the slashes at its end ("/" stays "/").
std::string foldername(const std::string& path);

// Why the options cannot write notes, in one line, or none: --into-existing
// without a folder output (notes, or pictures of --count), --count above 1, a
// map without --output, or an output that is not a folder where one is
// needed. A folder that holds files is refused by the run (cli/outputsinks.h).
std::optional<std::string> markdownrefusal(const GenOptions& opts);

}  // namespace orrinth
