#pragma once

#include <optional>
#include <string_view>

namespace orrinth {

enum class Paper { a4, letter };

// A sheet in PostScript points (1/72 inch), upright.
struct PaperSize {
    double width;
    double height;
};

PaperSize papersize(Paper paper);
// The --paper word ("a4", "letter"); none for any other.
std::optional<Paper> papernamed(std::string_view name);

}  // namespace orrinth
