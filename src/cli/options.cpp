#include "cli/options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <string_view>

#include <sys/stat.h>

#include "cli/formats.h"
#include "cli/markdownoptions.h"
#include "cli/namecheck.h"
#include "cli/quote.h"
#include "cli/usage.h"

namespace orrinth {

namespace {

constexpr std::uint64_t kMaxUnsigned = std::numeric_limits<std::uint64_t>::max();
constexpr std::size_t kShownValue = 40;  // characters of a bad value quoted back

enum class Key {
    name,
    seed,
    again,
    count,
    format,
    layout,
    jobs,
    output,
    map,
    density,
    intoexisting,
    replaceedited,
    decimalcomma,
    regionflag  // the first box's option; the others follow in kRegionFlags' order
};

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
constexpr std::array<OptionSpec, 13> kOwnOptions = {{
    {"--name",     Key::name,   "NAME"},
    {"--seed",     Key::seed,   "N"},
    {"--continue", Key::again,  "N"},
    {"--count",    Key::count,  "N"},
    {"--format",   Key::format, "FORMAT"},
    {"--layout",   Key::layout, "LAYOUT"},
    {"--jobs",     Key::jobs,   "N"},
    {"--output",   Key::output, "FILE"},
    {"--map",      Key::map,     "SIZE"},
    {"--density",  Key::density, "DENSITY"},
    {"--into-existing", Key::intoexisting, ""},
    {"--replace-edited", Key::replaceedited, ""},
    {"--decimal-comma", Key::decimalcomma, ""},
}};
// clang-format on

// The options above and a box's option for each surroundings flag, taking no value.
constexpr auto kOptions = [] {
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

// The values as typed, by option; checked once the whole line is split.
using RawValues = std::array<std::optional<std::string>, kOptions.size()>;

std::optional<std::string>& rawvalue(RawValues& raw, Key key) {
    return raw[static_cast<std::size_t>(key)];
}

struct Failure {
    std::string message;
};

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
    if (!raw) return std::nullopt;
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
    if (known.value.empty()) {
        if (equals == std::string::npos) {
            value = "";
            return std::nullopt;
        }
        return Failure{flag + " takes no value, not " +
                       quoted(arg.substr(equals + 1), kShownValue)};
    }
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
        if (arg == "--help" || arg == "-h" || arg == "--version") {
            asked = arg == "--version" ? Asked::version : Asked::help;
            return std::nullopt;
        }
        if (!startswith(arg, "--") || arg == "--") {
            return Failure{"unexpected argument " + quoted(arg, kShownValue) +
                           ": orrinth-gen takes only options (see --help)"};
        }
        const std::string_view flag = std::string_view(arg).substr(0, arg.find('='));
        const auto* known = std::find_if(kOptions.begin(), kOptions.end(),
                                         [&](const OptionSpec& o) { return o.flag == flag; });
        if (known == kOptions.end()) {
            return Failure{"unknown option " + quoted(flag, kShownValue) + " (see --help)"};
        }
        std::optional<std::string>& value = rawvalue(raw, known->key);
        if (value) return Failure{std::string(flag) + " is given more than once"};
        if (auto failure = takevalue(*known, args, i, value)) return failure;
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
    struct stat info {};
    if (::stat(opts.output->c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return Failure{"--format " + format +
                       " with --count above 1 needs --output to name an existing folder, not " +
                       quoted(*opts.output, kShownValue)};
    }
    return std::nullopt;
}

// A map names its own stars, one system per occupied hex, and has one picture.
std::optional<Failure> checkmap(RawValues& raw, GenOptions& opts) {
    const auto& map = rawvalue(raw, Key::map);
    const auto& density = rawvalue(raw, Key::density);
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
    if (const FileFormatRow& format = fileformat(opts.format); !format.map) {
        return Failure{"--format " + std::string(format.name) + " does not go with --map: use " +
                       formatnames(true)};
    }
    return std::nullopt;
}

std::optional<Failure> check(RawValues& raw, GenOptions& opts) {
    if (const auto& name = rawvalue(raw, Key::name)) {
        CleanName clean = cleanname(*name);
        if (clean.error) return Failure{*clean.error};
        opts.name = std::move(clean.name);
    }
    for (std::size_t box = 0; box < kRegionFlags.size(); ++box)
        opts.flags.*kRegionFlags[box].member = rawvalue(raw, flagkey(box)).has_value();
    std::optional<std::uint64_t> again, count, jobs;
    if (auto f = number(rawvalue(raw, Key::seed), "--seed", 0, kMaxUnsigned, opts.seed)) return f;
    if (auto f = number(rawvalue(raw, Key::again), "--continue", 0, kMaxUnsigned, again)) return f;
    if (auto f = number(rawvalue(raw, Key::count), "--count", 1, kMaxUnsigned, count)) return f;
    if (auto f = number(rawvalue(raw, Key::jobs), "--jobs", 1, kMaxJobs, jobs)) return f;
    if (again) opts.again = *again;
    if (count) opts.count = *count;
    if (jobs) opts.jobs = static_cast<unsigned>(*jobs);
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
        if (!picture(opts.format)) return Failure{"--layout needs --format svg"};
        opts.layout = known->layout;
    }
    if (auto& output = rawvalue(raw, Key::output)) {
        if (output->empty()) return Failure{"--output needs a file name, not ''"};
        // "-" is the standard output, as for most tools; a file of that name is "./-".
        if (*output != "-") opts.output = std::move(*output);
    }
    opts.intoexisting = rawvalue(raw, Key::intoexisting).has_value();
    opts.replaceedited = rawvalue(raw, Key::replaceedited).has_value();
    opts.decimalcomma = rawvalue(raw, Key::decimalcomma).has_value();
    if (auto failure = checkmap(raw, opts)) return failure;
    if (auto why = markdownrefusal(opts)) return Failure{*why};
    return checkfolder(opts);
}

}  // namespace

ParsedOptions parseoptions(const std::vector<std::string>& args, std::ostream& err) {
    RawValues raw;
    GenOptions opts;
    Asked asked = Asked::run;
    if (auto failure = split(args, raw, asked)) return bad(err, failure->message);
    if (asked != Asked::run) {
        return {std::nullopt, asked == Asked::help ? std::string(helptext()) : versiontext(), 0};
    }
    if (auto failure = check(raw, opts)) return bad(err, failure->message);
    return {std::move(opts), {}, 0};
}

}  // namespace orrinth
