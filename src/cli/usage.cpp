/*
 * Builds the program's help and version texts. Most of the help is fixed blocks already laid out
 * to the help's width, while the lines that depend on tables (one per region box, plus the
 * --format and --map descriptions that embed the format names) are wrapped at run time by
 * optionlines to the same width and indent. helptext() joins the pieces in a fixed order: head,
 * box options, seed options, --format, the middle block, --map, tail.
 */
#include "cli/usage.h"

#include <sstream>

#include "cli/formats.h"
#include "planets/regionflags.h"

#include "version.h"

namespace orrinth {

namespace {

// The wrap limit counts every character of a line, including the option column or the continuation
// indent.
constexpr std::size_t kWidth = 85;                           // the help's widest line
// Nineteen spaces, the same column where every description starts in the fixed blocks, so wrapped
// and fixed lines align.
constexpr std::string_view kIndent = "                   ";  // under the descriptions

// An option and its description, the words wrapped under the description as
// the help's other lines are. Two take the format lists from the table of
// formats, so a new format shows in them.
std::string optionlines(std::string_view option, const std::string& description) {
    // The option text is the start of the first line, so its width counts against kWidth before
    // any word is added.
    std::string text(option), word;
    std::size_t linestart = 0;
    std::istringstream words(description);
    for (bool first = true; words >> word; first = false) {
        // A word goes on the current line only if the line so far, a space and the word stay
        // within kWidth. For example, a line of 80 characters and a 5-letter word give 80 + 1 + 5
        // = 86, so the word moves to a new indented line. The first word never wraps, even if it
        // is long.
        if (!first && text.size() - linestart + 1 + word.size() > kWidth) {
            text += '\n';
            // linestart marks where the new line begins, so the indent counts toward that line's
            // length.
            linestart = text.size();
            text += kIndent;
        } else if (!first) {
            text += ' ';
        }
        text += word;
    }
    // An empty description leaves only the option and this newline.
    return text + '\n';
}

// Each fixed block ends with a newline, so the blocks and generated lines join without separators.
constexpr std::string_view kHead = R"(Usage: orrinth-gen [OPTIONS]
Generates random star systems, as the results window would save them.

Options:
  --name NAME      The star's name (default: a generated one); no control characters
)";

constexpr std::string_view kSeedOptions =
    R"(  --seed N         Master seed, 0 to 18446744073709551615: system i (from 0) uses
                   seed N + i (default: drawn below 2^53, reported on stderr)
  --continue N     The planets of "Continue" pressed N more times around the same
                   stars, as the desktop program rolls them (default 0)
  --count N        Number of systems (default 1)
)";

constexpr std::string_view kMiddle =
    R"(  --layout LAYOUT  The svg picture: screen, a wide strip (default), or print, a
                   portrait page 190 mm wide for A4 or US Letter, text 8 pt or more;
                   the diagram page of a pdf (default print)
  --paper PAPER    The pdf's paper: a4 (default) or letter
  --decimal-comma  Numbers for people with a decimal comma (2,5), as the windows
                   write them in such a locale: text, rtf, markdown, the texts of
                   svg and of json; JSON's numbers keep the point. Not with --map
  --jobs N         Systems made on N threads, 1 to 256 (default: one per core);
                   the output is the same for every N
  --output FILE    Write to FILE instead of stdout ('-': stdout); a regular file is
                   replaced only when the run completes, a device or FIFO is
                   written straight
  --into-existing  Let markdown, or svg with --count above 1, write into an
                   --output folder that holds files; unchanged files stay untouched
  --replace-edited Re-running notes with --into-existing, also rewrite the parts
                   of notes the game master edited (their own words stay)
)";

constexpr std::string_view kTail =
    R"(  --density D      How many hexes of a map hold a system: rift (1 in 36), sparse
                   (1 in 6), scattered (1 in 3), standard (1 in 2, the default) or
                   dense (2 in 3)
  --from FILE      The map of a map file (.orrmap, or a map's JSON Lines) instead of
                   --map, with the game master's names, hexes and marks; not with
                   --map, --seed, --density or the boxes, which the file holds
  --sector-name NAME
                   The sector's name, with --map sector or --from
  --subsector-name L=NAME
                   The name of subsector L (A to P; A on a subsector map), with
                   --map or --from; repeatable
  --players        Write a map's players' half: each hex's place, name and primary
                   star, the whole system only where they have visited; no seed,
                   command or game master's note
  --reach N        In a map's text listing, each hex's neighbours within N parsecs
                   (1 to 6); one hex is one parsec (3.26 light years)
  --help           Show this help and exit
  --version        Show the version and exit

Examples:
  orrinth-gen --seed 7 --name Kalora --core
  orrinth-gen --count 1000 --format json --output systems.jsonl
)";

// A line for each box's option, worded as its box.
std::string flaglines() {
    std::string lines;
    for (const RegionFlagNames& f : kRegionFlags) {
        std::string option = "  " + std::string(f.option);
        // Pads a shorter option name with spaces to the indent width, so the label starts in the
        // description column.
        option.resize(kIndent.size(), ' ');
        lines += optionlines(option, std::string(f.label));
    }
    return lines;
}

}  // namespace

std::string helptext() {
    std::string help(kHead);
    help += flaglines();
    help += kSeedOptions;
    // The format list comes from the formats table at run time, so this description is wrapped
    // here rather than written as a fixed block.
    help += optionlines("  --format FORMAT  ",
                        formatnames(false) +
                            " (default text); svg with --count above 1 writes FOLDER/<seed>.svg "
                            "for each system into the --output folder; markdown writes a note for "
                            "a notes app, and with an --output folder also its diagram, or a "
                            "map's folder of notes");
    help += kMiddle;
    // Built the same way as the --format line, with the format names joined into the middle of the
    // sentence.
    help += optionlines("  --map SIZE       ",
                        "A region map instead of --count systems: subsector (8 x 10 hexes) or "
                        "sector (32 x 40, subsectors A-P); every occupied hex is the system of "
                        "its own seed and name; formats " +
                            formatnames(true) + " (a folder: --output FOLDER)");
    help += kTail;
    return help;
}

std::string versiontext() {
    // A single line ending in a newline, like each help line.
    return std::string("orrinth-gen ") + kVersion + "\n";
}

}  // namespace orrinth
