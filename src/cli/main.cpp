#include <unistd.h>

#include <iostream>

#include "cli/gen.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    orrinth::GenEnvironment env;
    env.stderrterminal = ::isatty(STDERR_FILENO) == 1;
    return orrinth::rungen(argc, argv, std::cout, std::cerr, env);
}
