/*
 * Installs a terminate handler. When the exception ending the program is bad_alloc, it drops the
 * guarded temporary, writes one line with a raw write call and exits with status 1. No exception,
 * or any other one, aborts.
 */
#include "cli/lastresort.h"

#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <new>
#include <string_view>

#include "files/tempguard.h"

namespace orrinth {

namespace {

// Nothing here allocates.
[[noreturn]] void ending() {
    if (const std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::bad_alloc&) {
            dropguardedtemporary();
            constexpr std::string_view kLine = "orrinth-gen: out of memory\n";
            [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, kLine.data(), kLine.size());
            ::_exit(1);
        } catch (...) {
        }
    }
    std::abort();
}

}  // namespace

void endoutofmemoryquietly() {
    std::set_terminate(ending);
}

}  // namespace orrinth
