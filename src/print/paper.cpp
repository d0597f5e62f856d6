#include "print/paper.h"

#include <array>

namespace orrinth {

namespace {

struct PaperRow {
    Paper paper;
    std::string_view name;
    PaperSize size;
};

// clang-format off
// paper          word      points
constexpr std::array<PaperRow, 2> kPapers = {{
    {Paper::a4,     "a4",     {595.276, 841.89}},  // 210 x 297 mm
    {Paper::letter, "letter", {612, 792}},         // 8.5 x 11 in
}};
// clang-format on

}  // namespace

PaperSize papersize(Paper paper) {
    for (const PaperRow& row : kPapers)
        if (row.paper == paper) return row.size;
    return kPapers[0].size;
}

std::optional<Paper> papernamed(std::string_view name) {
    for (const PaperRow& row : kPapers)
        if (row.name == name) return row.paper;
    return std::nullopt;
}

}  // namespace orrinth
