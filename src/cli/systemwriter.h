#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "cli/generatesystem.h"
#include "cli/options.h"

namespace orrinth {

// Between two systems of a text or RTF run: a line holding only a form feed
// (a page break; \page in RTF), so each system starts on a page of its own.
inline constexpr const char* kSystemSeparator = "\r\n\f\r\n";

// Lays out a run of systems in one format. text: each system's combined text as
// the results window saves it as a text file; rtf: one document, so the output
// is rtfdocument() of what text would write; json: one line per system.
// The output is runheader(), each system's bytes in order, runfooter().
std::string_view runheader(OutputFormat format);
std::string_view runfooter(OutputFormat format);

// Appends system `index` (from 0) of the run to `out` as the output holds it.
void appendsystem(OutputFormat format, const GeneratedSystem& system, std::uint64_t index,
                  std::string& out);

}  // namespace orrinth
