#include "cli/options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <string_view>

namespace orrinth {

namespace {

constexpr std::uint64_t kMaxUnsigned = std::numeric_limits<std::uint64_t>::max();

// A value the user typed, made safe to quote in a one-line message.
std::string shown(std::string_view value) {
    constexpr std::size_t kShown = 40;
    std::string out = "'";
    for (const char c : value.substr(0, kShown)) {
        out += (static_cast<unsigned char>(c) < 0x20) ? '?' : c;
    }
    if (value.size() > kShown) out += "...";
    return out + "'";
}

std::string oneline(std::string message) {
    std::replace_if(
        message.begin(), message.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    while (!message.empty() && message.back() == ' ') message.pop_back();
    return message;
}

// Digits only: no sign, no blanks, no hex or exponent forms.
std::optional<std::uint64_t> wholenumber(std::string_view text, std::uint64_t minimum) {
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || value < minimum) {
        return std::nullopt;
    }
    return value;
}

struct FormatName {
    std::string_view name;
    OutputFormat format;
};
// name, format
constexpr std::array<FormatName, 3> kFormats = {{
    {"text", OutputFormat::text},
    {"rtf", OutputFormat::rtf},
    {"json", OutputFormat::json},
}};

// The raw strings of the options, checked after CLI11 has split the line.
struct RawOptions {
    std::string name, seed, count = "1", format = "text", output;
};

ParsedOptions bad(std::ostream& err, const std::string& message) {
    err << "orrinth-gen: " << oneline(message) << '\n';
    return {std::nullopt, 2};
}

ParsedOptions check(const RawOptions& raw, GenOptions opts, bool hasseed, std::ostream& err) {
    if (hasseed) {
        opts.seed = wholenumber(raw.seed, 0);
        if (!opts.seed) {
            return bad(err, "--seed must be a whole number from 0 to " +
                                std::to_string(kMaxUnsigned) + ", not " + shown(raw.seed));
        }
    }
    const auto count = wholenumber(raw.count, 1);
    if (!count) {
        return bad(err, "--count must be a whole number from 1 to " + std::to_string(kMaxUnsigned) +
                            ", not " + shown(raw.count));
    }
    opts.count = *count;
    const auto* format = std::find_if(kFormats.begin(), kFormats.end(),
                                      [&](const FormatName& f) { return f.name == raw.format; });
    if (format == kFormats.end()) {
        return bad(err, "--format must be text, rtf or json, not " + shown(raw.format));
    }
    opts.format = format->format;
    return {std::move(opts), 0};
}

}  // namespace

ParsedOptions parseoptions(std::vector<std::string> args, std::ostream& out, std::ostream& err) {
    CLI::App app{"Generates random star systems, as the results window would save them.",
                 "orrinth-gen"};
    RawOptions raw;
    GenOptions opts;
    auto* name = app.add_option("--name", raw.name, "The star's name (default: a generated one)")
                     ->type_name("NAME");
    app.add_flag("--core", opts.flags.coreregion, "Core, cluster, or spiral arm interior");
    app.add_flag("--dark", opts.flags.darkregion, "Dark regions");
    app.add_flag("--nova", opts.flags.nearnova, "Nearby supernova or planetary nebula");
    auto* seed =
        app.add_option(
               "--seed", raw.seed,
               "Master seed: system i (from 0) uses seed + i (default: random, reported on stderr)")
            ->type_name("N");
    app.add_option("--count", raw.count, "Number of systems (default 1)")->type_name("N");
    app.add_option("--format", raw.format, "text, rtf or json (default text)")->type_name("FORMAT");
    auto* output = app.add_option("--output", raw.output,
                                  "Write to FILE (replaced only when complete) instead of stdout")
                       ->type_name("FILE");

    std::reverse(args.begin(), args.end());
    try {
        app.parse(args);
    } catch (const CLI::CallForHelp& e) {
        return {std::nullopt, app.exit(e, out, err)};
    } catch (const CLI::ParseError& e) {
        return bad(err, e.what());
    }
    if (name->count() > 0) opts.name = raw.name;
    if (output->count() > 0) opts.output = raw.output;
    return check(raw, std::move(opts), seed->count() > 0, err);
}

}  // namespace orrinth
