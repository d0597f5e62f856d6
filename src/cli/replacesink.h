#pragma once

#include <memory>
#include <string>

#include "cli/outputsink.h"
#include "cli/outputtarget.h"

namespace orrinth {

// Writes a regular file whole before it replaces `target`. The new content
// lives in an unnamed file of the target's folder (O_TMPFILE), so a run that
// is killed outright leaves nothing; where the filesystem has no unnamed
// files, in a hidden ".orrinth-gen.XXXXXX" that an interrupt removes.
// `shown` is the path as the user gave it, for messages.
enum class TempFile { unnamedwherepossible, named };
std::unique_ptr<OutputSink> replacesink(const OutputTarget& target, const std::string& shown,
                                        std::string& error,
                                        TempFile kind = TempFile::unnamedwherepossible);

}  // namespace orrinth
