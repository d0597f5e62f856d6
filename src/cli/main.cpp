#include <iostream>
#include <random>

#include "flow/session.h"
#include "readout/fillup.h"

int main() {
    std::random_device entropy;
    orrinth::Session session(orrinth::Dice::seeded((std::uint64_t{entropy()} << 32) | entropy()));
    orrinth::engage(session);
    const orrinth::SystemSummary summary = orrinth::newgeneration(session);
    std::cout << summary.systype << "\n";
    for (const auto& box : summary.sys) std::cout << box << "\n";
    return 0;
}
