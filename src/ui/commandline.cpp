/*
 * Turns the program's arguments into a Launch: help, version, a mistake, a file to open or a
 * seeded start, along with the Qt options to pass on. split walks the arguments once and sorts
 * each one into files, Qt options or a Values slot chosen by Key, stopping at the first early
 * answer. parseLaunch then checks which options were combined, and seeded converts the values.
 * launchHelp builds the usage text from the same kRegionFlags table that supplies the boxes'
 * options.
 */
#include "ui/commandline.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "core/namelimit.h"
#include "core/utf8.h"

namespace orrinth {

namespace {

// Each Key's value indexes Values; regionflag stays last because flagKey adds a box's index to it,
// giving slots 3 up to 2 plus the box count, which fit within the kOptions.size() slots of Values.
enum class Key {
    seed,
    name,
    again,
    regionflag  // the first box's option; the others follow in kRegionFlags' order
};

constexpr std::size_t kHelpIndent = 19;  // where the help's descriptions start

// Box 0 gives Key::regionflag itself; box 2 gives the key two past it.
constexpr Key flagKey(std::size_t box) {
    return static_cast<Key>(static_cast<std::size_t>(Key::regionflag) + box);
}

// flag is compared with the argument's text before any =; an option whose takesvalue is false is a
// switch that stores an empty string when given.
struct OptionSpec {
    std::string_view flag;
    Key key;
    bool takesvalue;
};
// clang-format off
// option,       key,       value
constexpr std::array kOwnOptions{
    OptionSpec{"--seed",     Key::seed,  true},
    OptionSpec{"--name",     Key::name,  true},
    OptionSpec{"--continue", Key::again, true},
};
// clang-format on

// The boxes' options between --name and --continue, as the help lists them:
// the first one missing its --seed is the one the mistake names.
constexpr auto kOptions = [] {
    // kFlagsAt counts the own options placed before the boxes, --seed and --name; the remaining
    // own option, --continue, is copied after the last box.
    constexpr std::size_t kFlagsAt = 2;
    std::array<OptionSpec, kOwnOptions.size() + kRegionFlags.size()> all{};
    std::copy(kOwnOptions.begin(), kOwnOptions.begin() + kFlagsAt, all.begin());
    for (std::size_t box = 0; box < kRegionFlags.size(); ++box)
        all[kFlagsAt + box] = {kRegionFlags[box].option, flagKey(box), false};
    std::copy(kOwnOptions.begin() + kFlagsAt, kOwnOptions.end(),
              all.begin() + kFlagsAt + kRegionFlags.size());
    return all;
}();

struct QtOption {
    std::string_view flag;
    bool takesvalue;
};
// clang-format off
// Qt's options that still reach it; -name and -title are left out, so that a
// mistyped -name is refused rather than opening another system.
// option,                  value
constexpr std::array kQtOptions{
    QtOption{"-platform",            true},
    QtOption{"-platformpluginpath",  true},
    QtOption{"-platformtheme",       true},
    QtOption{"-plugin",              true},
    QtOption{"-display",             true},
    QtOption{"-geometry",            true},
    QtOption{"-qwindowgeometry",     true},
    QtOption{"-qwindowicon",         true},
    QtOption{"-qwindowtitle",        true},
    QtOption{"-session",             true},
    QtOption{"-style",               true},
    QtOption{"-stylesheet",          true},
    QtOption{"-reverse",             false},
    QtOption{"-sync",                false},
    QtOption{"-nograb",              false},
    QtOption{"-dograb",              false},
    QtOption{"-widgetcount",         false},
};
// clang-format on

using Values = std::array<std::optional<std::string>, kOptions.size()>;

std::optional<std::string>& valueOf(Values& values, Key key) {
    return values[static_cast<std::size_t>(key)];
}

Launch bad(std::string message) {
    Launch launch;
    launch.action = Launch::Action::bad;
    launch.message = std::move(message);
    return launch;
}

Launch answer(Launch::Action action) {
    Launch launch;
    launch.action = action;
    return launch;
}

bool beginsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Digits only, as orrinth-gen takes them.
std::optional<std::uint64_t> wholeNumber(std::string_view text) {
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number above 18446744073709551615 passes the digit check, but from_chars then fails with a
    // range error, so 18446744073709551616 gives no value.
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool isControl(char32_t cp) {
    // C0 controls below the space, DEL and the C1 range up to U+009F, so a tab or a newline in
    // --name is refused.
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
}

// The name as orrinth-gen takes it: bytes that are not UTF-8 become U+FFFD; a
// control character is refused.
std::optional<std::string> cleanName(std::string_view raw, std::string& error) {
    std::string name;
    // nextcodepoint moves pos forward itself, which is what ends the loop.
    for (std::size_t pos = 0; pos < raw.size();) {
        const char32_t cp = nextcodepoint(raw, pos);
        if (isControl(cp)) {
            error = "--name holds a control character; remove it from the name";
            return std::nullopt;
        }
        appendutf8(name, cp);
    }
    // The length is checked on the cleaned name, so a replaced byte is measured as its replacement
    // character.
    if (auto problem = namelengthproblem(name, "--name")) {
        error = std::move(*problem);
        return std::nullopt;
    }
    return name;
}

// Once early is set, split stops and parseLaunch ignores the rest of the Split.
struct Split {
    Values values;
    std::vector<std::string> files;
    std::vector<std::string> qt;
    std::optional<Launch> early;  // help, version or a mistake
};

const QtOption* qtOption(std::string_view arg) {
    // Only the text before = is matched, so -style=Fusion finds -style.
    const std::string_view flag = arg.substr(0, arg.find('='));
    const auto* known = std::find_if(kQtOptions.begin(), kQtOptions.end(),
                                     [&](const QtOption& o) { return o.flag == flag; });
    return known == kQtOptions.end() ? nullptr : known;
}

// A Qt option at args[i] and its value, as -style=Fusion or -style Fusion.
std::optional<Launch> takeQt(const QtOption& option, const std::vector<std::string>& args,
                             std::size_t& i, std::vector<std::string>& qt) {
    qt.push_back(args[i]);
    // A value after = stays in the same argument, and a switch such as -reverse takes nothing
    // more.
    if (!option.takesvalue || args[i].find('=') != std::string::npos) return std::nullopt;
    // For example, -style as the last argument has no value to take.
    if (i + 1 == args.size()) return bad(std::string(option.flag) + " needs a value");
    qt.push_back(args[++i]);
    return std::nullopt;
}

// One option at args[i], with its value as --option=VALUE or as the next
// argument unless that starts with --.
std::optional<Launch> takeOption(const std::vector<std::string>& args, std::size_t& i,
                                 Values& values) {
    const std::string& arg = args[i];
    const std::size_t equals = arg.find('=');
    const std::string flag = arg.substr(0, equals);
    const auto* spec = std::find_if(kOptions.begin(), kOptions.end(),
                                    [&](const OptionSpec& o) { return o.flag == flag; });
    if (spec == kOptions.end()) return bad("unknown option " + flag + " (see --help)");
    std::optional<std::string>& value = valueOf(values, spec->key);
    // A second --seed is refused even when its value is the same, because the slot is already
    // filled.
    if (value) return bad(flag + " is given more than once");
    if (!spec->takesvalue) {
        if (equals != std::string::npos) return bad(flag + " takes no value");
        // An empty string marks the switch as given; seeded only asks has_value.
        value = "";
    } else if (equals != std::string::npos) {
        value = arg.substr(equals + 1);
    } else if (i + 1 < args.size() && !beginsWith(args[i + 1], "--")) {
        value = args[++i];
    } else {
        return bad(flag + " needs a value");
    }
    return std::nullopt;
}

Split split(const std::vector<std::string>& args) {
    Split out;
    bool optionsdone = false;
    // The loop ends at the first early answer, so later arguments go unexamined: an unknown option
    // followed by --help gives the mistake, not the help.
    for (std::size_t i = 0; i < args.size() && !out.early; ++i) {
        const std::string& arg = args[i];
        // Arguments without a leading dash, and a lone -, are files; after -- every argument is a
        // file, even --seed.
        if (optionsdone || !beginsWith(arg, "-") || arg == "-") {
            out.files.push_back(arg);
        } else if (arg == "--") {
            optionsdone = true;
        } else if (arg == "--help" || arg == "-h") {
            out.early = answer(Launch::Action::help);
        } else if (arg == "--version" || arg == "-v") {
            out.early = answer(Launch::Action::version);
        } else if (const QtOption* qt = qtOption(arg)) {
            out.early = takeQt(*qt, args, i, out.qt);
        } else {
            out.early = takeOption(args, i, out.values);
        }
    }
    return out;
}

Launch seeded(Values& values) {
    SeedStart start;
    // parseLaunch calls this only when --seed holds a value, so there is a string to dereference.
    const std::optional<std::uint64_t> seed = wholeNumber(*valueOf(values, Key::seed));
    if (!seed) return bad("--seed must be a whole number from 0 to 18446744073709551615");
    start.seed = *seed;
    if (const auto& again = valueOf(values, Key::again)) {
        const std::optional<std::uint64_t> n = wholeNumber(*again);
        if (!n) return bad("--continue must be a whole number from 0 to 18446744073709551615");
        start.again = *n;
    }
    if (const auto& name = valueOf(values, Key::name)) {
        std::string error;
        start.name = cleanName(*name, error);
        if (!start.name) return bad(error);
    }
    for (std::size_t box = 0; box < kRegionFlags.size(); ++box)
        start.flags.*kRegionFlags[box].member = valueOf(values, flagKey(box)).has_value();
    Launch launch;
    launch.seeded = std::move(start);
    return launch;
}

}  // namespace

Launch parseLaunch(const std::vector<std::string>& args) {
    Split parts = split(args);
    if (parts.early) return std::move(*parts.early);
    if (parts.files.size() > 1) return bad("only one file can be opened at a time");
    const bool hasseed = valueOf(parts.values, Key::seed).has_value();
    // Any option other than --seed given without it is a mistake, reported for the first one in
    // kOptions order, so --name is named before --continue.
    for (const OptionSpec& spec : kOptions) {
        if (spec.key != Key::seed && valueOf(parts.values, spec.key) && !hasseed)
            return bad(std::string(spec.flag) + " needs --seed N");
    }
    if (hasseed && !parts.files.empty()) return bad("open a file or give --seed, not both");
    Launch launch;
    if (hasseed) {
        launch = seeded(parts.values);
    } else if (!parts.files.empty()) {
        launch.file = parts.files.front();
    }
    // Qt options are passed on with every outcome that is not an early answer, including a mistake
    // returned by seeded.
    launch.qt = std::move(parts.qt);
    return launch;
}

std::string launchHelp() {
    std::string boxes, lines;
    for (const RegionFlagNames& f : kRegionFlags) {
        boxes += " [" + std::string(f.option) + "]";
        std::string option = "  " + std::string(f.option);
        // The option is padded with spaces to kHelpIndent characters, so every label starts in the
        // same column.
        option.resize(kHelpIndent, ' ');
        lines += option + std::string(f.label) + "\n";
    }
    return R"(Usage: orrinth [FILE.json]
       orrinth --seed N [--name NAME])" +
           boxes + R"( [--continue N]
Generates random fictional star systems in windows.

  FILE.json        Open a saved Orrinth system (or a line of orrinth-gen's JSON)
  FILE.orrmap      Open a kept map (or a map's JSON Lines) in the map window
  --seed N         Open the windows on the system that orrinth-gen --seed N makes
                   with the same options (0 to 18446744073709551615)
  --name NAME      The star's name (default: the one rolled for the seed)
)" + lines +
           R"(  --continue N     The planets of "Continue" pressed N more times (default 0)
  -h, --help       Show this help and exit
  -v, --version    Show the version and exit

Qt's own options keep their single dash: -platform, -display, -style, ...
)";
}

}  // namespace orrinth
