#include <unistd.h>

#include <csignal>
#include <iostream>

#include "cli/gen.h"
#include "cli/lastresort.h"

int main(int argc, char** argv) {
    orrinth::endoutofmemoryquietly();
    std::ios::sync_with_stdio(false);
    // Past a file size limit, a write fails with EFBIG and the run ends with
    // that reason instead of a bare "File size limit exceeded".
    std::signal(SIGXFSZ, SIG_IGN);
    orrinth::GenEnvironment env;
    env.stderrterminal = ::isatty(STDERR_FILENO) == 1;
    env.stdoutterminal = ::isatty(STDOUT_FILENO) == 1;
    return orrinth::rungen(argc, argv, std::cout, std::cerr, env);
}
