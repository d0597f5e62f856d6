#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "planets/regionflags.h"

namespace orrinth {

// The options that make one system again, as orrinth-gen and orrinth take them.
struct RemakeOptions {
    std::uint64_t seed = 0;
    std::optional<std::string> name{};  // none: the seed's dice roll it, no --name
    std::uint64_t again = 0;            // --continue
    RegionFlags flags{};
    bool decimalcomma = false;  // orrinth-gen's --decimal-comma
};

// `text` as one word of a POSIX shell: as it is when it holds only characters
// no shell reads (letters, digits, - . _ / , +), else in single quotes, which
// keep every byte but the quote itself. Never empty: '' for an empty text.
std::string shellword(std::string_view text);

// "orrinth-gen --seed 7 --name Kalora --continue 2 --core --decimal-comma": the
// command line that makes the system again, one line for a POSIX shell.
std::string remakecommand(std::string_view program, const RemakeOptions& options);

}  // namespace orrinth
