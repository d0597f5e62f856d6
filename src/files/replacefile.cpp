/*
 * Writes one whole file through a single-use openoutput with a fresh LeftoverSweep, requiring a
 * FIFO reader, and turns a failure into its reason text.
 */
#include "files/replacefile.h"

#include "files/fileoutput.h"

namespace orrinth {

std::optional<std::string> replacefile(const std::string& path, std::string_view bytes) {
    LeftoverSweep sweep;
    WriteFailure failure;
    const std::unique_ptr<FileOutput> out =
        openoutput(path, sweep, failure, TempFile::unnamedwherepossible, FifoReader::required);
    if (out) {
        out->write(bytes);
        if (out->finish(failure)) return std::nullopt;
    }
    return reasonof(failure);
}

}  // namespace orrinth
