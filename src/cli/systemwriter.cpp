#include "cli/systemwriter.h"

#include "readout/plaintext.h"
#include "readout/rtf.h"

namespace orrinth {

void SystemWriter::begin() {
    if (format_ == OutputFormat::rtf) sink_.write(rtfheader());
}

void SystemWriter::write(const GeneratedSystem& system) {
    const bool first = first_;
    first_ = false;
    switch (format_) {
        case OutputFormat::text:
            if (!first) sink_.write(kSystemSeparator);
            if (crlfonly(system.combined)) {
                sink_.write(system.combined);
            } else {
                sink_.write(plaintextdocument(system.combined));
            }
            break;
        case OutputFormat::rtf:
            if (!first) sink_.write(rtfbody(kSystemSeparator));
            sink_.write(rtfbody(system.combined));
            break;
        case OutputFormat::json:
            sink_.write(system.json);
            sink_.write("\n");
            break;
    }
}

void SystemWriter::end() {
    if (format_ == OutputFormat::rtf) sink_.write(rtffooter());
}

}  // namespace orrinth
