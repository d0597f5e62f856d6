#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/gen.h"
#include "cli/options.h"
#include "flow/generation.h"
#include "mapfile/mapwriters.h"

namespace orrinth {

// What a run of systems writes in one --format: its header, then each system's
// bytes in order, then its footer. Each thread of a run owns one writer, so a
// writer may keep storage and caches from one system to the next.
class SystemWriter {
  public:
    virtual ~SystemWriter() = default;
    virtual void header(std::string& out) { (void)out; }
    // System `index` (from 0) of the run, appended to `out`.
    virtual void system(const Generation& g, std::uint64_t index, std::string& out) = 0;
    virtual void footer(std::string& out) { (void)out; }
};

// How orrinth-gen writes a format of formats/fileformats.h, whose row says what
// it is called and what it holds.
struct FormatInfo {
    OutputFormat format;
    std::uint64_t systembytes;  // a system with a short name, on average
    std::uint64_t nameuses;     // times that system writes its name, on average
    std::unique_ptr<SystemWriter> (*writer)(const GenOptions& opts);  // null: a run of its own
    // null: not for --map, or its own run
    std::unique_ptr<MapWriter> (*mapwriter)(RegionMap& map, const GenOptions& opts);
    // A format whose output is a folder of files runs on its own, maps included;
    // returns the exit status, as rungen.
    int (*run)(const GenOptions& opts, std::uint64_t seed, unsigned jobs, std::ostream& out,
               std::ostream& err, const GenEnvironment& env);
};

// Every format with a --format word has one.
const FormatInfo& formatinfo(OutputFormat format);
// "text, rtf, json or svg": the formats a run (or a map) takes, for messages.
std::string formatnames(bool maps);

// One system a file, so --count > 1 needs a folder; takes --layout.
inline bool picture(OutputFormat format) {
    return fileformat(format).holds == Holds::one;
}

// Bytes that are no text: never sent to a terminal.
inline bool binary(OutputFormat format) {
    return format == OutputFormat::pdf;
}

// Why `format` may not go where it would, a terminal when `terminal`; none
// when it may.
std::optional<std::string> terminalrefusal(OutputFormat format, bool terminal);

// A run of several pictures writes one file per system into a folder.
inline bool filepersystem(const GenOptions& opts) {
    return picture(opts.format) && opts.count > 1;
}

// Between two systems of a text or RTF run: a line holding only a form feed
// (a page break; \page in RTF), so each system starts on a page of its own.
inline constexpr const char* kSystemSeparator = "\r\n\f\r\n";

}  // namespace orrinth
