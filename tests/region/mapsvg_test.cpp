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
    int untitled = 0;
};

Parsed parse(const std::string& svg) {
    Parsed out;
    QXmlStreamReader xml(QByteArray::fromStdString(svg));
    bool pending = false;  // a hex group waiting for its first child
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QString name = xml.name().toString();
        if (pending) {
            if (name == QStringLiteral("title")) {
                out.hexes.push_back(xml.readElementText().toStdString());
            } else {
                ++out.untitled;
            }
            pending = false;
        }
        pending = name == QStringLiteral("g") &&
                  xml.attributes().value(QStringLiteral("class")) == QStringLiteral("hex");
    }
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
        for (const HexSite& s : occupiedhexes(21, map, Density::Dense))
            expected.push_back(hexcode(s.hex) + " " + s.name);
        EXPECT_EQ(parsed.hexes, expected) << size;
    }
}

QImage rendered(const std::string& svgtext) {
    const std::string rsvg = ORRINTH_RSVG_CONVERT;
    EXPECT_FALSE(rsvg.empty() || rsvg.ends_with("NOTFOUND"))
        << "rsvg-convert is missing: bash scripts/deps.sh test";
    const fs::path dir = fs::temp_directory_path() / ("orrinth-map-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path svg = dir / "map.svg", png = dir / "map.png";
    std::ofstream(svg, std::ios::binary) << svgtext;
    const std::string command = "'" + rsvg + "' -o '" + png.string() + "' '" + svg.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
    QImage image =
        QImage(QString::fromStdString(png.string())).convertToFormat(QImage::Format_RGB32);
    fs::remove_all(dir);
    return image;
}

TEST(MapSvg, RsvgDrawsIt) {
    const QImage drawn =
        rendered(test::mapof({"--map", "subsector", "--seed", "42", "--format", "svg"}));
    ASSERT_FALSE(drawn.isNull());
    EXPECT_EQ(drawn.width(), 718);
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
