#include "cli/systemwriter.h"

#include "readout/plaintext.h"
#include "readout/rtf.h"

namespace orrinth {

std::string_view runheader(OutputFormat format) {
    return format == OutputFormat::rtf ? rtfheader() : std::string_view();
}

std::string_view runfooter(OutputFormat format) {
    return format == OutputFormat::rtf ? rtffooter() : std::string_view();
}

void appendsystem(OutputFormat format, const GeneratedSystem& system, std::uint64_t index,
                  std::string& out) {
    const bool first = index == 0;
    switch (format) {
        case OutputFormat::text:
            if (!first) out += kSystemSeparator;
            // Text that is CR LF throughout already is its own plain-text form.
            if (system.crlfonly) {
                appendcombinedtext(out, system.texts);
            } else {
                out += plaintextdocument(combinedtext(system.texts));
            }
            break;
        case OutputFormat::rtf:
            if (!first) out += rtfbody(kSystemSeparator);
            out += rtfbody(system.combined);
            break;
        case OutputFormat::json:
            out += system.json;
            out += '\n';
            break;
        case OutputFormat::svg:
            out += system.svg;  // one picture per output: filepersystem() runs
            break;
        case OutputFormat::markdown:
            break;  // notes have runs of their own (cli/markdownrun.h)
    }
}

}  // namespace orrinth
