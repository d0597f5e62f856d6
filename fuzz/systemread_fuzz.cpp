// Arbitrary bytes as a saved system: the reader never crashes or throws, and a
// system it accepts is written again and read back to the same generation and
// the same file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "systemfile/systemread.h"
#include "systemfile/systemsave.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orrinth;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const SystemRead read = parsesystem(input);
    if (!read.system) {
        if (read.error.empty() || read.error.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    const std::string file = savedsystemfile(read.system->generation, read.system->texts);
    const SystemRead again = parsesystem(file);
    if (!again.system) std::abort();
    if (!(again.system->generation == read.system->generation)) std::abort();
    if (!(again.system->texts == read.system->texts)) std::abort();
    if (savedsystemfile(again.system->generation, again.system->texts) != file) std::abort();
    return 0;
}
