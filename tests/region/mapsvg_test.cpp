// The map picture as a real XML parser and a real renderer read it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include <QImage>
#include <QXmlStreamReader>

#include "maptestutil.h"
#include "region/hexseeds.h"

namespace orrinth {
namespace {

namespace fs = std::filesystem;

struct Parsed {
    QString error;
    std::vector<std::string> hexes;  // the titles of the hex groups, in order
    // Counts hex groups whose first child element is not a title.
    int untitled = 0;
};

// Makes one pass over the start elements. A hex group sets pending, and the next start element,
// whatever it is, decides whether that group is titled.
Parsed parse(const std::string& svg) {
    Parsed out;
    QXmlStreamReader xml(QByteArray::fromStdString(svg));
    bool pending = false;  // a hex group waiting for its first child
    while (!xml.atEnd()) {
        // End elements and text are skipped, so the next child is the next start element after the
        // group's start.
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QString name = xml.name().toString();
        if (pending) {
            if (name == QStringLiteral("title")) {
                // readElementText moves past the title's end element.
                out.hexes.push_back(xml.readElementText().toStdString());
            } else {
                ++out.untitled;
            }
            pending = false;
        }
        // pending is reset at every start element, so only the element right after a hex group's
        // start is examined.
        pending = name == QStringLiteral("g") &&
                  xml.attributes().value(QStringLiteral("class")) == QStringLiteral("hex");
    }
    // An XML error also makes atEnd true, which ends the loop; the message is kept here.
    if (xml.hasError()) out.error = xml.errorString();
    return out;
}

TEST(MapSvg, WellFormedWithATitledGroupPerOccupiedHex) {
    for (const char* size : {"subsector", "sector"}) {
        const Parsed parsed = parse(
            test::mapof({"--map", size, "--seed", "21", "--density", "dense", "--format", "svg"}));
        EXPECT_TRUE(parsed.error.isEmpty()) << parsed.error.toStdString();
        EXPECT_EQ(parsed.untitled, 0);
        std::vector<std::string> expected;
        const MapSize map = *mapsizenamed(size);
        // The expected titles are the hex code and name of each occupied hex, in the order
        // occupiedhexes gives them.
        for (const HexSite& s : occupiedhexes(21, map, Density::dense))
            expected.push_back(hexcode(s.hex) + " " + s.name);
        EXPECT_EQ(parsed.hexes, expected) << size;
    }
}

// A hex group's description and how its name, the group's first text, is drawn.
struct HexName {
    std::string desc;
    bool bold = false;
    bool haloed = false;  // a paper-white stroke painted under the glyphs
};

std::vector<HexName> hexnames(const std::string& svg) {
    std::vector<HexName> out;
    QXmlStreamReader xml(QByteArray::fromStdString(svg));
    // depth counts open elements, and hexdepth is the depth of the open hex group, or 0 outside
    // one.
    int depth = 0, hexdepth = 0;  // inside a hex group while depth >= hexdepth > 0
    bool named = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // The post-decrement compares the depth before closing, so closing the hex group's own
        // element sets hexdepth back to 0.
        if (token == QXmlStreamReader::EndElement && depth-- == hexdepth) hexdepth = 0;
        if (token != QXmlStreamReader::StartElement) continue;
        ++depth;
        const QXmlStreamAttributes a = xml.attributes();
        const QString name = xml.name().toString();
        if (name == QStringLiteral("g") &&
            a.value(QStringLiteral("class")) == QStringLiteral("hex")) {
            // Starts a new record for each hex group; later desc and text elements fill it while
            // the group is open.
            out.emplace_back(), hexdepth = depth, named = false;
        } else if (hexdepth > 0 && name == QStringLiteral("desc")) {
            out.back().desc = xml.readElementText().toStdString();
            // readElementText also consumed the desc's end element, which the end-element test
            // never sees, so depth is lowered here.
            --depth;
        } else if (hexdepth > 0 && name == QStringLiteral("text") && !named) {
            out.back().bold = a.value(QStringLiteral("font-weight")) == QStringLiteral("bold");
            out.back().haloed =
                a.value(QStringLiteral("paint-order")) == QStringLiteral("stroke") &&
                a.value(QStringLiteral("stroke")) == QStringLiteral("#ffffff");
            named = true;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return out;
}

int breathableworlds(const std::string& desc) {
    constexpr std::string_view kFact = "Breathable worlds: ";
    const std::size_t at = desc.find(kFact);
    EXPECT_NE(at, std::string::npos) << desc;
    // atoi reads the digits after the fact. A missing fact fails the test and counts as 0.
    return at == std::string::npos ? 0 : std::atoi(desc.c_str() + at + kFact.size());
}

// Among a sector's hundreds of hexes, those with breathable air or intellect
// are the ones a game master looks for: their names alone are bold on a halo.
TEST(MapSvg, OnlyHexesWithBreathableAirOrIntellectHaveBoldHaloedNames) {
    const std::vector<HexName> hexes =
        hexnames(test::mapof({"--map", "sector", "--seed", "7", "--format", "svg"}));
    std::size_t standing = 0;
    for (const HexName& hex : hexes) {
        // One rule decides both bold and halo, so both are checked against it.
        const bool expected = breathableworlds(hex.desc) > 0 ||
                              hex.desc.find("Most advanced life: Intellect") != std::string::npos;
        EXPECT_EQ(hex.bold, expected) << hex.desc;
        EXPECT_EQ(hex.haloed, expected) << hex.desc;
        standing += expected;
    }
    EXPECT_GT(standing, 0u);
    // There must be more than ten hexes for every standing one, so the emphasis stays rare.
    EXPECT_GT(hexes.size(), standing * 10) << "a few hexes stand out, not most";
}

QImage rendered(const std::string& svgtext) {
    // The tool's path comes from the build, and an empty value or one ending in NOTFOUND means it
    // was not found.
    const std::string rsvg = ORRINTH_RSVG_CONVERT;
    EXPECT_FALSE(rsvg.empty() || rsvg.ends_with("NOTFOUND"))
        << "rsvg-convert is missing: bash scripts/deps.sh test";
    // A folder per process id keeps parallel runs apart.
    const fs::path dir = fs::temp_directory_path() / ("orrinth-map-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path svg = dir / "map.svg", png = dir / "map.png";
    std::ofstream(svg, std::ios::binary) << svgtext;
    // Paths are single-quoted so the shell passes each one as a single word.
    const std::string command = "'" + rsvg + "' -o '" + png.string() + "' '" + svg.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
    // RGB32 gives every pixel one format for the comparisons below.
    QImage image =
        QImage(QString::fromStdString(png.string())).convertToFormat(QImage::Format_RGB32);
    // The image is already loaded when the folder is removed.
    fs::remove_all(dir);
    return image;
}

TEST(MapSvg, RsvgDrawsIt) {
    const QImage drawn =
        rendered(test::mapof({"--map", "subsector", "--seed", "42", "--format", "svg"}));
    ASSERT_FALSE(drawn.isNull());
    EXPECT_EQ(drawn.width(), 718);
    // The pixel near the top-left corner is taken as the paper colour.
    const QRgb paper = drawn.pixel(2, 2);
    std::set<QRgb> colours;
    qint64 inked = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            colours.insert(drawn.pixel(x, y));
            inked += drawn.pixel(x, y) != paper;
        }
    }
    // Hex outlines, numbers, names and marks: a few percent of the page.
    EXPECT_GT(inked, qint64{drawn.width()} * drawn.height() / 25);
    EXPECT_GT(colours.size(), 100u) << "too few colours for stars, marks and text";
}

}  // namespace
}  // namespace orrinth
