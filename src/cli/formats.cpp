#include "cli/formats.h"

#include <algorithm>

#include "cli/keptmaprun.h"
#include "cli/markdownrun.h"
#include "flow/diagramof.h"
#include "mapfile/booklet.h"
#include "mapfile/t5writers.h"
#include "print/systempdf.h"
#include "readout/plaintext.h"
#include "readout/rtf.h"
#include "systemfile/jsonout.h"
#include "systemfile/systemjson.h"

namespace orrinth {

namespace {

// Exactly what the results window saves as a .txt file; systems on pages of
// their own.
class TextWriter final : public SystemWriter {
  public:
    void system(const Generation& g, std::uint64_t index, std::string& out) override {
        if (index > 0) out += kSystemSeparator;
        // The name is the only text from outside; the readout itself writes CR LF,
        // and text that is CR LF throughout is its own plain-text form.
        if (crlfonly(g.starname)) {
            appendcombinedtext(out, g.texts);
        } else {
            out += plaintextdocument(combinedtext(g.texts));
        }
    }
};

// One document: rtfdocument() of what the text format writes.
class RtfWriter final : public SystemWriter {
  public:
    void header(std::string& out) override { out += rtfheader(); }
    void system(const Generation& g, std::uint64_t index, std::string& out) override {
        if (index > 0) out += rtfbody(kSystemSeparator);
        combined_.clear();
        appendcombinedtext(combined_, g.texts);
        out += rtfbody(combined_);
    }
    void footer(std::string& out) override { out += rtffooter(); }

  private:
    std::string combined_;
};

// JSON Lines: one object per system.
class JsonWriter final : public SystemWriter {
  public:
    void system(const Generation& g, std::uint64_t, std::string& out) override {
        appendsystemjson(out, g, &numbers_);
        out += '\n';
    }

  private:
    JsonNumberCache numbers_;
};

// The orbit diagram; several pictures go to a folder, one file each.
class SvgWriter final : public SystemWriter {
  public:
    SvgWriter(DiagramLayout layout, NumFormat fmt) : layout_(layout), fmt_(std::move(fmt)) {}
    void system(const Generation& g, std::uint64_t, std::string& out) override {
        out += systemsvg(g, fmt_, layout_);
    }

  private:
    DiagramLayout layout_;
    NumFormat fmt_;
};

// A document of pages to print: the readout, then the diagram.
class PdfWriter final : public SystemWriter {
  public:
    PdfWriter(DiagramLayout layout, Paper paper, NumFormat fmt)
        : layout_(layout), paper_(paper), fmt_(std::move(fmt)) {}
    void system(const Generation& g, std::uint64_t, std::string& out) override {
        out += systempdf(g, fmt_, paper_, layout_);
    }

  private:
    DiagramLayout layout_;
    Paper paper_;
    NumFormat fmt_;
};

template <typename Writer>
std::unique_ptr<SystemWriter> make(const GenOptions&) {
    return std::make_unique<Writer>();
}
std::unique_ptr<SystemWriter> makesvg(const GenOptions& opts) {
    return std::make_unique<SvgWriter>(opts.layout, numformat(opts));
}
std::unique_ptr<SystemWriter> makepdf(const GenOptions& opts) {
    return std::make_unique<PdfWriter>(opts.layout, opts.paper, numformat(opts));
}

// A map's writers take no options but the booklet's paper.
template <std::unique_ptr<MapWriter> (*writer)(RegionMap&)>
std::unique_ptr<MapWriter> mapof(RegionMap& map, const GenOptions&) {
    return writer(map);
}
std::unique_ptr<MapWriter> makebooklet(RegionMap& map, const GenOptions& opts) {
    return mapbooklet(map, opts.paper);
}

// clang-format off
// format                   bytes  name uses  writer            map writer              own run
constexpr std::array<FormatInfo, 9> kFormats = {{
    {OutputFormat::text,      4800, 13,        make<TextWriter>, mapof<maplisting>,      nullptr},
    {OutputFormat::rtf,       5600, 13,        make<RtfWriter>,  nullptr,                nullptr},
    {OutputFormat::json,     21000, 29,        make<JsonWriter>, mapof<mapjsonlines>,    nullptr},
    {OutputFormat::svg,      13500,  7,        makesvg,          mapof<mappicture>,      nullptr},
    {OutputFormat::markdown, 40000, 20,        nullptr,          nullptr,                runmarkdown},
    {OutputFormat::orrmap,     200,  1,        nullptr,          nullptr,                runkeptmap},
    {OutputFormat::t5,          90,  1,        nullptr,          mapof<mapt5>,           nullptr},
    {OutputFormat::t5metadata,   0,  0,        nullptr,          mapof<mapt5metadata>,   nullptr},
    {OutputFormat::pdf,      70000,  3,        makepdf,          makebooklet,            nullptr},
}};
// clang-format on

}  // namespace

const FormatInfo& formatinfo(OutputFormat format) {
    return *std::find_if(kFormats.begin(), kFormats.end(),
                         [&](const FormatInfo& f) { return f.format == format; });
}

std::optional<std::string> terminalrefusal(OutputFormat format, bool terminal) {
    if (!terminal || !binary(format)) return std::nullopt;
    return "--format " + std::string(fileformat(format).name) +
           " is not for a terminal: give --output FILE or redirect the output";
}

std::string formatnames(bool maps) {
    std::vector<std::string_view> names;
    for (const FileFormatRow& row : fileformats())
        if (!row.name.empty() && (!maps || row.map)) names.push_back(row.name);
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
        text += names[i];
    }
    return text;
}

}  // namespace orrinth
