// Arbitrary bytes as a saved system: the reader never crashes or throws, and a
// system it accepts is written again and read back to the same file.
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
    Session session(Dice::seeded(0));
    restore(*read.system, session);
    const std::string file =
        savedsystemfile(session, read.system->texts, read.system->generated, read.system->seed);
    const SystemRead again = parsesystem(file);
    if (!again.system) std::abort();
    Session second(Dice::seeded(0));
    restore(*again.system, second);
    if (savedsystemfile(second, again.system->texts, again.system->generated, again.system->seed) !=
        file)
        std::abort();
    return 0;
}
