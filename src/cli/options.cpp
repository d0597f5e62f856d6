/*
 * Turns the command line into GenOptions in two passes. First split matches each argument to an
 * OptionSpec and keeps its raw text under its Key. Then check converts the values and checks them
 * against each other, so one option's error does not depend on where it was typed. --help and
 * --version stop the split and return their text with status 0, and every failure is written to
 * err with status 2. --from fills the map size, seed, density and flags from the file before
 * checkmap, checknames and checkplayers read opts.map. runmapof then builds the map those options
 * describe.
 */
#include "cli/options.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <limits>
#include <string_view>

#include <sys/stat.h>

#include "cli/formats.h"
#include "cli/mapnames.h"
#include "cli/markdownoptions.h"
#include "cli/namecheck.h"
#include "cli/quote.h"
#include "cli/usage.h"
#include "mapfile/keptmap.h"
#include "mapfile/mapread.h"
#include "region/playersmap.h"

namespace orrinth {

namespace {

// This is the upper bound for --seed and --continue, which accept any 64-bit value, and for
// --count.
constexpr std::uint64_t kMaxUnsigned = std::numeric_limits<std::uint64_t>::max();
constexpr std::size_t kShownValue = 40;  // characters of a bad value quoted back
constexpr std::uint64_t kMaxReach = 6;   // parsecs: past it a hex's line lists half a subsector

bool playersformat(OutputFormat format) {
    return format == OutputFormat::text || format == OutputFormat::json ||
           format == OutputFormat::svg || format == OutputFormat::markdown ||
           format == OutputFormat::pdf;
}

// Each Key indexes RawValues::values. There are 19 named keys before regionflag, one for each
// entry of kOwnOptions, so region box b lands at slot 19+b, inside an array sized kOptions.size().
enum class Key {
    name,
    seed,
    again,
    count,
    format,
    layout,
    paper,
    jobs,
    output,
    map,
    density,
    from,
    sectorname,
    subsectorname,  // repeatable: its values are gathered apart
    intoexisting,
    replaceedited,
    players,
    reach,
    decimalcomma,
    regionflag  // the first box's option; the others follow in kRegionFlags' order
};

// Box 2 gives the Key whose value is regionflag+2, past the named enumerators. An enum class can
// hold that value because its underlying type is int.
constexpr Key flagkey(std::size_t box) {
    return static_cast<Key>(static_cast<std::size_t>(Key::regionflag) + box);
}

struct OptionSpec {
    std::string_view flag;
    Key key;
    std::string_view value;  // empty: a flag that takes no value
};
// clang-format off
// option,       key,          value
constexpr std::array<OptionSpec, 19> kOwnOptions = {{
    {"--name",     Key::name,   "NAME"},
    {"--seed",     Key::seed,   "N"},
    {"--continue", Key::again,  "N"},
    {"--count",    Key::count,  "N"},
    {"--format",   Key::format, "FORMAT"},
    {"--layout",   Key::layout, "LAYOUT"},
    {"--paper",    Key::paper,  "PAPER"},
    {"--jobs",     Key::jobs,   "N"},
    {"--output",   Key::output, "FILE"},
    {"--map",      Key::map,     "SIZE"},
    {"--density",  Key::density, "DENSITY"},
    {"--from",     Key::from,    "FILE"},
    {"--sector-name",    Key::sectorname,    "NAME"},
    {"--subsector-name", Key::subsectorname, "L=NAME"},
    {"--into-existing", Key::intoexisting, ""},
    {"--replace-edited", Key::replaceedited, ""},
    {"--players",  Key::players, ""},
    {"--reach",    Key::reach,   "N"},
    {"--decimal-comma", Key::decimalcomma, ""},
}};
// clang-format on

// The options above and a box's option for each surroundings flag, taking no value.
constexpr auto kOptions = [] {
    // Built at compile time: the own options come first, then one valueless spec per region flag,
    // so split finds both kinds with one search.
    std::array<OptionSpec, kOwnOptions.size() + kRegionFlags.size()> all{};
    std::copy(kOwnOptions.begin(), kOwnOptions.end(), all.begin());
    for (std::size_t box = 0; box < kRegionFlags.size(); ++box)
        all[kOwnOptions.size() + box] = {kRegionFlags[box].option, flagkey(box), ""};
    return all;
}();

struct LayoutName {
    std::string_view name;
    DiagramLayout layout;
};
// clang-format off
// name,     layout
constexpr std::array<LayoutName, 2> kLayouts = {{
    {"screen", DiagramLayout::screen},
    {"print",  DiagramLayout::print},
}};
// clang-format on

// The values as typed, by option; checked once the whole line is split. A
// repeatable option's values are gathered in `repeated`, its own slot holding
// the last.
struct RawValues {
    // An empty slot means the option was not given, and "" means a valueless flag was given.
    std::array<std::optional<std::string>, kOptions.size()> values;
    std::vector<std::string> subsectornames;
};

std::optional<std::string>& rawvalue(RawValues& raw, Key key) {
    return raw.values[static_cast<std::size_t>(key)];
}

struct Failure {
    std::string message;
};

// The status is 2 and no options are returned, so the caller runs nothing.
ParsedOptions bad(std::ostream& err, const std::string& message) {
    err << "orrinth-gen: " << message << '\n';
    return {std::nullopt, {}, 2};
}

bool startswith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Digits only: no sign, no blanks, no hex or exponent forms.
std::optional<std::uint64_t> wholenumber(std::string_view text, std::uint64_t minimum,
                                         std::uint64_t maximum) {
    // An empty text fails here. from_chars still refuses a value past the 64-bit range:
    // "18446744073709551616" gives result_out_of_range.
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || value < minimum ||
        value > maximum) {
        return std::nullopt;
    }
    return value;
}

std::optional<Failure> number(const std::optional<std::string>& raw, std::string_view flag,
                              std::uint64_t minimum, std::uint64_t maximum,
                              std::optional<std::uint64_t>& value) {
    // An absent option leaves the target untouched, so a default already in opts survives.
    if (!raw) return std::nullopt;
    // On a failure the target is left empty. "--count 0" fails against minimum 1, and the message
    // names the range 1 to the largest 64-bit value.
    value = wholenumber(*raw, minimum, maximum);
    if (value) return std::nullopt;
    return Failure{std::string(flag) + " must be a whole number from " + std::to_string(minimum) +
                   " to " + std::to_string(maximum) + ", not " + quoted(*raw, kShownValue)};
}

enum class Asked { run, help, version };

// The value of the option at args[i], as --option=VALUE or as the next
// argument unless that starts with --; moves `i` past what it takes.
std::optional<Failure> takevalue(const OptionSpec& known, const std::vector<std::string>& args,
                                 std::size_t& i, std::optional<std::string>& value) {
    const std::string& arg = args[i];
    const std::size_t equals = arg.find('=');
    const std::string flag(known.flag);
    // For a flag without a value, "" records only that it was given. "--players=yes" is refused.
    if (known.value.empty()) {
        if (equals == std::string::npos) {
            value = "";
            return std::nullopt;
        }
        return Failure{flag + " takes no value, not " +
                       quoted(arg.substr(equals + 1), kShownValue)};
    }
    // "--seed=12" takes "12". "--seed 12" takes the next argument and moves i past it. "--seed
    // --count 3" fails because the next argument starts with "--". "--output=" gives an empty
    // value, which is checked later.
    if (equals != std::string::npos) {
        value = arg.substr(equals + 1);
    } else if (i + 1 < args.size() && !startswith(args[i + 1], "--")) {
        value = args[++i];
    } else {
        return Failure{flag + " needs a value: " + flag + " " + std::string(known.value)};
    }
    return std::nullopt;
}

// Splits the line into option values, each option at most once. Stops at
// --help or --version.
std::optional<Failure> split(const std::vector<std::string>& args, RawValues& raw, Asked& asked) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Arguments before this one have already been checked, so an error before --help is still
        // reported. Arguments after it are never looked at.
        if (arg == "--help" || arg == "-h" || arg == "--version") {
            asked = arg == "--version" ? Asked::version : Asked::help;
            return std::nullopt;
        }
        // A bare "--" and any argument that is not an option are refused.
        if (!startswith(arg, "--") || arg == "--") {
            return Failure{"unexpected argument " + quoted(arg, kShownValue) +
                           ": orrinth-gen takes only options (see --help)"};
        }
        // The lookup uses the text up to '=': "--seed=5" looks up "--seed".
        const std::string_view flag = std::string_view(arg).substr(0, arg.find('='));
        const auto* known = std::find_if(kOptions.begin(), kOptions.end(),
                                         [&](const OptionSpec& o) { return o.flag == flag; });
        if (known == kOptions.end()) {
            return Failure{"unknown option " + quoted(flag, kShownValue) + " (see --help)"};
        }
        std::optional<std::string>& value = rawvalue(raw, known->key);
        const bool repeatable = known->key == Key::subsectorname;
        // The repeatable option skips this check. takevalue overwrites its slot, so the slot holds
        // the last value while each value is appended in order.
        if (value && !repeatable) return Failure{std::string(flag) + " is given more than once"};
        if (auto failure = takevalue(*known, args, i, value)) return failure;
        if (repeatable) raw.subsectornames.push_back(*value);
    }
    return std::nullopt;
}

// Several pictures cannot share one file: they go into a folder, one per seed.
std::optional<Failure> checkfolder(const GenOptions& opts) {
    if (!filepersystem(opts)) return std::nullopt;
    const std::string format(fileformat(opts.format).name);
    if (!opts.output) {
        return Failure{"--format " + format +
                       " with --count above 1 writes one file per system: "
                       "name an existing folder with --output FOLDER"};
    }
    // The folder must already exist. A trailing "/" does not count here, as it does for markdown
    // notes.
    struct stat info {};
    if (::stat(opts.output->c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return Failure{"--format " + format +
                       " with --count above 1 needs --output to name an existing folder, not " +
                       quoted(*opts.output, kShownValue)};
    }
    return std::nullopt;
}

std::optional<Failure> mapformat(const GenOptions& opts, std::string_view option) {
    if (const FileFormatRow& format = fileformat(opts.format); !format.map) {
        return Failure{"--format " + std::string(format.name) + " does not go with " +
                       std::string(option) + ": use " + formatnames(true)};
    }
    return std::nullopt;
}

// The map file named by --from, a kept map or a map's JSON Lines, read whole:
// no larger than the largest map, and never a device or FIFO that could wait
// for ever or never end.
std::optional<Failure> readfrom(const std::string& path, GenOptions& opts) {
    const std::string shown = "--from " + quoted(path);
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return Failure{shown + ": " + std::strerror(errno)};
    // Only regular files are accepted, so devices, FIFOs and folders are refused before the file
    // is opened.
    if (!S_ISREG(info.st_mode)) return Failure{shown + ": not a file, so not a map"};
    // The size is checked before reading, so the buffer allocated below never exceeds
    // kMaxMapBytes.
    if (static_cast<std::uint64_t>(info.st_size) > kMaxMapBytes)
        return Failure{shown + ": it is larger than any Orrinth map (over " +
                       std::to_string(kMaxMapBytes >> 20) + " MB)"};
    std::ifstream in(path, std::ios::binary);
    // The buffer is sized from stat. If the file turns out shorter when read, the stream's failure
    // state reports it.
    std::string text(static_cast<std::size_t>(info.st_size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (!in) return Failure{shown + ": it could not be read to its end"};
    KeptMapRead read = readanymap(text);
    if (!read.map) return Failure{shown + ": " + read.error};
    // The file's request replaces size, seed, density and flags, so the later checks and runmapof
    // see a map.
    const MapRequest& request = read.map->request;
    opts.map = request.size;
    opts.seed = request.seed;
    opts.density = request.density;
    opts.flags = request.flags;
    // Once opts.from is set, runmapof copies this map instead of generating one.
    opts.from = std::move(read.map);
    return std::nullopt;
}

// A map file holds its map's request: the options that would make another
// map, or systems of their own, are refused beside it.
std::optional<Failure> checkfrom(RawValues& raw, GenOptions& opts) {
    const auto& from = rawvalue(raw, Key::from);
    if (!from) return std::nullopt;
    // "--from=" reaches here as an empty value.
    if (from->empty()) return Failure{"--from needs a map file's name, not ''"};
    // clang-format off
    // option             why it cannot go with --from
    constexpr std::array<std::pair<Key, std::string_view>, 8> kNotWithFrom = {{
        {Key::map,          "--map does not go with --from: the map file holds its size"},
        {Key::seed,         "--seed does not go with --from: the map file holds its seed"},
        {Key::density,      "--density does not go with --from: the map file holds its density"},
        {Key::count,        "--count does not go with --from: a map makes one system per occupied hex"},
        {Key::name,         "--name does not go with --from: every hex names its own star"},
        {Key::again,        "--continue does not go with --from: a hex is its seed's first Continue"},
        {Key::layout,       "--layout does not go with --from: a map has one layout"},
        {Key::decimalcomma, "--decimal-comma does not go with --from: a map's files write a decimal point"},
    }};
    // clang-format on
    for (const auto& [key, message] : kNotWithFrom) {
        // Being given is enough to refuse the option, whatever its value.
        if (rawvalue(raw, key)) return Failure{std::string(message)};
    }
    for (std::size_t box = 0; box < kRegionFlags.size(); ++box) {
        if (rawvalue(raw, flagkey(box)))
            return Failure{std::string(kRegionFlags[box].option) +
                           " does not go with --from: the map file holds its boxes"};
    }
    // The format is checked before the file is read, so a wrong format fails without any I/O.
    if (auto failure = mapformat(opts, "--from")) return failure;
    return readfrom(*from, opts);
}

// The names are given to a map, whose size says which letters it has.
std::optional<Failure> checknames(RawValues& raw, GenOptions& opts) {
    const auto& sector = rawvalue(raw, Key::sectorname);
    if (!sector && raw.subsectornames.empty()) return std::nullopt;
    if (!opts.map) {
        return Failure{std::string(sector ? "--sector-name" : "--subsector-name") +
                       " names a map: give it with --map or --from"};
    }
    // This runs after checkfrom and checkmap, so *opts.map is the size from --map or from the
    // file.
    MapNamesTaken taken = takemapnames(sector, raw.subsectornames, *opts.map);
    if (taken.error) return Failure{*taken.error};
    opts.names = std::move(taken.names);
    return std::nullopt;
}

// The players' half and the listing's neighbours are a map's.
std::optional<Failure> checkplayers(RawValues& raw, GenOptions& opts) {
    // --players takes no value, so its presence alone is the setting.
    opts.players = rawvalue(raw, Key::players).has_value();
    if (opts.players && !opts.map) {
        return Failure{"--players writes the players' half of a map: give it with --map or --from"};
    }
    if (opts.players && !playersformat(opts.format)) {
        return Failure{"--players writes a map's text, json, svg, markdown or pdf, not --format " +
                       std::string(fileformat(opts.format).name)};
    }
    std::optional<std::uint64_t> reach;
    // --reach must be from 1 to kMaxReach. An absent --reach leaves opts.reach as it was.
    if (auto f = number(rawvalue(raw, Key::reach), "--reach", 1, kMaxReach, reach)) return f;
    if (!reach) return std::nullopt;
    if (!opts.map || opts.format != OutputFormat::text) {
        return Failure{
            "--reach lists neighbours in a map's text listing: give it with --map or "
            "--from and --format text"};
    }
    opts.reach = static_cast<int>(*reach);
    return std::nullopt;
}

// A map names its own stars, one system per occupied hex, and has one picture.
std::optional<Failure> checkmap(RawValues& raw, GenOptions& opts) {
    const auto& map = rawvalue(raw, Key::map);
    const auto& density = rawvalue(raw, Key::density);
    // With --from, opts.map is already set, and --map and --density were refused in checkfrom.
    if (opts.from) return std::nullopt;
    if (!map) {
        if (density) return Failure{"--density needs --map"};
        return std::nullopt;
    }
    opts.map = mapsizenamed(*map);
    if (!opts.map)
        return Failure{"--map must be subsector or sector, not " + quoted(*map, kShownValue)};
    if (density) {
        const std::optional<Density> d = densitynamed(*density);
        if (!d) {
            return Failure{"--density must be rift, sparse, scattered, standard or dense, not " +
                           quoted(*density, kShownValue)};
        }
        opts.density = *d;
    }
    // clang-format off
    // option          why it cannot go with --map
    constexpr std::array<std::pair<Key, std::string_view>, 5> kNotWithMap = {{
        {Key::count,  "--count does not go with --map: a map makes one system per occupied hex"},
        {Key::name,   "--name does not go with --map: every hex names its own star"},
        {Key::again,  "--continue does not go with --map: a hex is its seed's first Continue"},
        {Key::layout, "--layout does not go with --map: a map has one layout"},
        {Key::decimalcomma,
         "--decimal-comma does not go with --map: a map's files write a decimal point, "
         "as the map window saves them"},
    }};
    // clang-format on
    for (const auto& [key, message] : kNotWithMap) {
        if (rawvalue(raw, key)) return Failure{std::string(message)};
    }
    return mapformat(opts, "--map");
}

std::optional<Failure> check(RawValues& raw, GenOptions& opts) {
    if (const auto& name = rawvalue(raw, Key::name)) {
        CleanName clean = cleanname(*name);
        if (clean.error) return Failure{*clean.error};
        opts.name = std::move(clean.name);
    }
    // Each region flag's presence sets its member through the pointer-to-member in kRegionFlags.
    for (std::size_t box = 0; box < kRegionFlags.size(); ++box)
        opts.flags.*kRegionFlags[box].member = rawvalue(raw, flagkey(box)).has_value();
    std::optional<std::uint64_t> again, count, jobs;
    // opts.seed is filled directly, so it stays empty without --seed.
    if (auto f = number(rawvalue(raw, Key::seed), "--seed", 0, kMaxUnsigned, opts.seed)) return f;
    if (auto f = number(rawvalue(raw, Key::again), "--continue", 0, kMaxUnsigned, again)) return f;
    if (auto f = number(rawvalue(raw, Key::count), "--count", 1, kMaxUnsigned, count)) return f;
    if (auto f = number(rawvalue(raw, Key::jobs), "--jobs", 1, kMaxJobs, jobs)) return f;
    if (again) opts.again = *again;
    if (count) opts.count = *count;
    if (jobs) opts.jobs = static_cast<unsigned>(*jobs);
    // --format is read before --layout and --paper, because both of those depend on the format.
    if (const auto& format = rawvalue(raw, Key::format)) {
        const FileFormatRow* known = fileformatnamed(*format);
        if (!known) {
            return Failure{"--format must be " + formatnames(false) + ", not " +
                           quoted(*format, kShownValue)};
        }
        opts.format = known->format;
    }
    if (const auto& layout = rawvalue(raw, Key::layout)) {
        const auto* known = std::find_if(kLayouts.begin(), kLayouts.end(),
                                         [&](const LayoutName& l) { return l.name == *layout; });
        if (known == kLayouts.end()) {
            return Failure{"--layout must be screen or print, not " + quoted(*layout, kShownValue)};
        }
        if (!picture(opts.format)) return Failure{"--layout needs --format svg or pdf"};
        opts.layout = known->layout;
    } else if (opts.format == OutputFormat::pdf) {
        opts.layout = DiagramLayout::print;  // a page's diagram is the one made for paper
    }
    if (const auto& paper = rawvalue(raw, Key::paper)) {
        const std::optional<Paper> known = papernamed(*paper);
        if (!known)
            return Failure{"--paper must be a4 or letter, not " + quoted(*paper, kShownValue)};
        if (opts.format != OutputFormat::pdf) return Failure{"--paper needs --format pdf"};
        opts.paper = *known;
    }
    if (auto& output = rawvalue(raw, Key::output)) {
        if (output->empty()) return Failure{"--output needs a file name, not ''"};
        // "-" is the standard output, as for most tools; a file of that name is "./-".
        if (*output != "-") opts.output = std::move(*output);
    }
    opts.intoexisting = rawvalue(raw, Key::intoexisting).has_value();
    opts.replaceedited = rawvalue(raw, Key::replaceedited).has_value();
    opts.decimalcomma = rawvalue(raw, Key::decimalcomma).has_value();
    // checkfrom runs first so that opts.map is set before checkmap returns early and before
    // checknames and checkplayers need a map.
    if (auto failure = checkfrom(raw, opts)) return failure;
    if (auto failure = checkmap(raw, opts)) return failure;
    if (auto failure = checknames(raw, opts)) return failure;
    if (auto failure = checkplayers(raw, opts)) return failure;
    // A format that holds only a map is refused when neither --map nor --from gave one.
    if (fileformat(opts.format).holds == Holds::map && !opts.map) {
        return Failure{"--format " + std::string(fileformat(opts.format).name) +
                       " writes a map: give --map or --from"};
    }
    if (auto why = markdownrefusal(opts)) return Failure{*why};
    return checkfolder(opts);
}

}  // namespace

RegionMap runmapof(const GenOptions& opts, std::uint64_t seed) {
    // Without --from, opts.map must hold a size, which check ensures for map runs. The names are
    // laid on before playersmap, and reach is set last, so the returned map keeps the value
    // whatever playersmap builds.
    RegionMap map = opts.from ? *opts.from : regionmap({*opts.map, seed, opts.density, opts.flags});
    laynames(map.names, opts.names);
    if (opts.players) map = playersmap(map);
    map.reach = opts.reach;
    return map;
}

ParsedOptions parseoptions(const std::vector<std::string>& args, std::ostream& err) {
    RawValues raw;
    GenOptions opts;
    Asked asked = Asked::run;
    if (auto failure = split(args, raw, asked)) return bad(err, failure->message);
    if (asked != Asked::run) {
        // Help and version return their text with status 0 and no options, so the caller prints
        // them and does not run.
        return {std::nullopt, asked == Asked::help ? std::string(helptext()) : versiontext(), 0};
    }
    if (auto failure = check(raw, opts)) return bad(err, failure->message);
    return {std::move(opts), {}, 0};
}

}  // namespace orrinth
