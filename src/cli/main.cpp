#include <unistd.h>

#include <csignal>
#include <exception>
#include <iostream>

#include "cli/gen.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    // Past a file size limit, a write fails with EFBIG and the run ends with
    // that reason instead of a bare "File size limit exceeded".
    std::signal(SIGXFSZ, SIG_IGN);
    orrinth::GenEnvironment env;
    env.stderrterminal = ::isatty(STDERR_FILENO) == 1;
    try {
        return orrinth::rungen(argc, argv, std::cout, std::cerr, env);
    } catch (const std::exception& e) {
        // Out of memory, or no thread to be had: still one line, and no output put in place.
        std::cerr << "orrinth-gen: " << e.what() << '\n';
        return 1;
    }
}
