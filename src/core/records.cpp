#include "core/records.h"

#include <array>

namespace orrinth {

namespace {
constexpr std::array<const char*, 12> kClassLetters = {"",  "D", "F", "G", "H", "J",
                                                       "K", "L", "M", "T", "Y", "Asteroid Belt"};
}

const char* classletter(int classno) {
    if (classno < 1 || classno >= static_cast<int>(kClassLetters.size())) return "";
    return kClassLetters[static_cast<std::size_t>(classno)];
}

}  // namespace orrinth
