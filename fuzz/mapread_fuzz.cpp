// Arbitrary bytes as a map's JSON Lines: the reader never crashes or throws,
// and a map it accepts, written again, reads back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "mapfile/mapread.h"
#include "mapfile/mapwriters.h"

namespace {

std::string written(orrinth::MapRead& read) {
    const std::unique_ptr<orrinth::MapWriter> writer = orrinth::mapjsonlines(*read.map);
    std::string out;
    writer->header(out);
    for (std::size_t i = 0; i < read.systems.size(); ++i) writer->hex(i, read.systems[i], out);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orrinth;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    MapRead read = readmap(input);
    if (!read.map) {
        if (read.error.empty() || read.error.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    const std::string file = written(read);
    MapRead again = readmap(file);
    if (!again.map || written(again) != file) std::abort();
    return 0;
}
