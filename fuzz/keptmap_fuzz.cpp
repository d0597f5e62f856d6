// Arbitrary bytes as a kept map file: the reader never crashes or throws,
// refuses in one line, and a map it accepts writes bytes that read back to
// the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "mapfile/keptmap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orrinth;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const KeptMapRead read = readkeptmap(input);
    if (!read.map) {
        if (read.error.empty() || read.error.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    const std::string file = keptmapbytes(*read.map);
    const KeptMapRead again = readkeptmap(file);
    if (!again.map || keptmapbytes(*again.map) != file) std::abort();
    return 0;
}
