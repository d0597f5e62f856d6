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

namespace {

// Field by field: a whole fresh record would be built and moved for every slot
// of every star. Lists keep their entries and their storage.
struct Blanker {
    void text(int, const char*, std::string& s) { s.clear(); }
    void flag(int, const char*, bool& b) { b = false; }
    void whole(int, const char*, int& n, int = 0, int = 0) { n = 0; }
    void real(int, const char*, long double& x) { x = 0; }
    void exactreal(int, const char*, long double& x) { x = 0; }
    template <typename T>
    void list(int, const char*, std::vector<T>&, const char*, int&) {}
    void terrain(int, const char*, Terrain& t, BodyKind) { t = {}; }
};

}  // namespace

void blank(moon& m) {
    Blanker b;
    describe(m, b);
}

void blank(Planet& p) {
    Blanker b;
    describe(p, b);
}

}  // namespace orrinth
