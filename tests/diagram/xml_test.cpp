// The SVG as a real XML parser reads it: well-formed, and one titled group per
// body, named exactly as the readout names it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string_view>

#include <QXmlStreamReader>

#include "diagram/textfit.h"
#include "diagramtestutil.h"
#include "flow/diagramof.h"
#include "stars/geometry.h"

namespace orrinth {
namespace {

const std::set<QString> kBodies = {QStringLiteral("star"), QStringLiteral("planet"),
                                   QStringLiteral("belt"), QStringLiteral("moons")};

struct Parsed {
    QString error;
    QString root, viewbox, width, height;
    std::vector<std::string> bodies;  // "class: title", in document order
    int untitled = 0;                 // body groups whose first child is no <title>
};

Parsed parse(const std::string& svg) {
    Parsed out;
    QXmlStreamReader xml(QByteArray::fromStdString(svg));
    QString pending;  // a body group waiting for its first child
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QString name = xml.name().toString();
        if (out.root.isEmpty()) {
            out.root = name;
            out.viewbox = xml.attributes().value(QStringLiteral("viewBox")).toString();
            out.width = xml.attributes().value(QStringLiteral("width")).toString();
            out.height = xml.attributes().value(QStringLiteral("height")).toString();
        }
        if (!pending.isEmpty()) {
            if (name == QStringLiteral("title")) {
                out.bodies.push_back(
                    (pending + QStringLiteral(": ") + xml.readElementText()).toStdString());
            } else {
                ++out.untitled;
            }
            pending.clear();
        }
        if (name == QStringLiteral("g")) {
            const QString cls = xml.attributes().value(QStringLiteral("class")).toString();
            if (kBodies.contains(cls)) pending = cls;
        }
    }
    if (xml.hasError())
        out.error = xml.errorString() + QStringLiteral(" at line %1").arg(xml.lineNumber());
    return out;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = std::min(text.find("\r\n", pos), text.size());
        out.push_back(text.substr(pos, end - pos));
        pos = end + 2;
    }
    return out;
}

// The bodies as the readout names them, read back from the readout's text.
std::vector<std::string> readoutbodies(const Generation& s) {
    std::vector<std::string> out;
    constexpr std::string_view kLetters = "?ABCD";
    for (int k = 1; k <= s.sys.numstars; ++k) {
        out.push_back("star: " +
                      cleantext(s.sys.numstars == 1
                                    ? s.starname
                                    : s.starname + " " + kLetters[static_cast<std::size_t>(k)]));
    }
    const GeometryInfo& info = geometryinfo(s.sys.geometry);
    for (int n = 0; n < info.numsystems; ++n) {
        const auto k =
            static_cast<std::size_t>(info.groups[static_cast<std::size_t>(n)].members[0]);
        if (k - 1 >= s.passes.size()) continue;
        std::string planet;
        int moons = 0;
        auto flush = [&] {
            if (moons > 0)
                out.push_back("moons: " + cleantext(planet) + " moons (" + std::to_string(moons) +
                              ")");
            moons = 0;
        };
        for (const std::string& line : lines(s.planettexts[k])) {
            if (line.starts_with("Planet Name: ")) {
                flush();
                planet = line.substr(13);
                out.push_back("planet: " + cleantext(planet));
            } else if (!planet.empty() && line.starts_with(planet + " Moon Number: ")) {
                ++moons;
            } else if (line.starts_with("Asteroid Belt in orbit of ")) {
                out.push_back("belt: " + line);
            }
        }
        flush();
    }
    std::sort(out.begin(), out.end());
    return out;
}

void expectreadable(const Generation& s) {
    const std::string svg = systemsvg(s);
    Parsed p = parse(svg);
    ASSERT_TRUE(p.error.isEmpty()) << p.error.toStdString();
    EXPECT_EQ(p.root, QStringLiteral("svg"));
    EXPECT_EQ(p.viewbox, QStringLiteral("0 0 ") + p.width + QStringLiteral(" ") + p.height);
    EXPECT_TRUE(svg.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\""));
    EXPECT_EQ(p.untitled, 0);
    std::sort(p.bodies.begin(), p.bodies.end());
    EXPECT_EQ(p.bodies, readoutbodies(s));
}

TEST(DiagramXml, SeededSystemsParseWithOneTitledGroupPerBody) {
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        expectreadable(
            test::generated(seed, std::nullopt, {seed % 2 == 0, seed % 3 == 0, seed % 5 == 0}));
        if (HasFailure()) break;
    }
}

TEST(DiagramXml, ExtremeSystemsParseWithOneTitledGroupPerBody) {
    for (const test::ExtremeCase& c : test::extremecases()) {
        SCOPED_TRACE(c.name);
        expectreadable(c.make());
    }
}

}  // namespace
}  // namespace orrinth
