#pragma once

#include "cli/generatesystem.h"
#include "cli/options.h"
#include "cli/outputsink.h"

namespace orrinth {

// Between two systems of a text or RTF run: a line holding only a form feed
// (a page break; \page in RTF), so each system starts on a page of its own.
inline constexpr const char* kSystemSeparator = "\r\n\f\r\n";

// Lays out a run of systems in one format. text: each system's combined text as
// the results window saves it as a text file; rtf: one document, so the output
// is rtfdocument() of what text would write; json: one line per system.
class SystemWriter {
  public:
    SystemWriter(OutputFormat format, OutputSink& sink) : format_(format), sink_(sink) {}
    void begin();
    void write(const GeneratedSystem& system);
    void end();

  private:
    OutputFormat format_;
    OutputSink& sink_;
    bool first_ = true;
};

}  // namespace orrinth
