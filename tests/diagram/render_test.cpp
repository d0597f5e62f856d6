// One picture drawn by a real SVG renderer, rsvg-convert: not blank, and close
// to the kept rendering (ORRINTH_REGENERATE=1 keeps a new one).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include <unistd.h>

#include <QImage>

#include "diagram/scene.h"
#include "diagramtestutil.h"
#include "flow/diagramof.h"

namespace orrinth {
namespace {

namespace fs = std::filesystem;

// Single quotes keep a path with spaces as one word for the shell.
std::string shellword(const fs::path& p) {
    return "'" + p.string() + "'";
}

// The picture as rsvg-convert draws it.
QImage rendered(const std::string& svgtext) {
    // A compile-time path. An empty or NOTFOUND value is only an EXPECT failure, so the run goes
    // on and the caller's isNull check ends the test.
    const std::string rsvg = ORRINTH_RSVG_CONVERT;
    EXPECT_FALSE(rsvg.empty() || rsvg.ends_with("NOTFOUND"))
        << "rsvg-convert is missing: bash scripts/deps.sh test";
    const fs::path dir =
        fs::temp_directory_path() / ("orrinth-render-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path svg = dir / "picture.svg", png = dir / "picture.png";
    std::ofstream(svg, std::ios::binary) << svgtext;
    const int status =
        std::system((shellword(rsvg) + " -o " + shellword(png) + " " + shellword(svg)).c_str());
    EXPECT_EQ(status, 0);
    // The PNG is read and converted before remove_all deletes it, so the returned image does not
    // depend on the file.
    QImage image =
        QImage(QString::fromStdString(png.string())).convertToFormat(QImage::Format_RGB32);
    fs::remove_all(dir);
    return image;
}

TEST(DiagramRender, RsvgDrawsThePictureAsKept) {
    const QImage drawn = rendered(systemsvg(test::generated(22)));
    ASSERT_FALSE(drawn.isNull());
    // Pixel (2, 2) is taken as the background colour that "inked" is measured against.
    const QRgb paper = drawn.pixel(2, 2);
    std::set<QRgb> colours;
    qint64 inked = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            colours.insert(drawn.pixel(x, y));
            inked += drawn.pixel(x, y) != paper;
        }
    }
    EXPECT_GT(inked, qint64{drawn.width()} * drawn.height() / 2) << "the panels are not drawn";
    EXPECT_GT(colours.size(), 200u) << "too few colours for discs, zones and text";

    const fs::path kept = fs::path(ORRINTH_FIXTURES_DIR) / "diagram-seed22.png";
    // With the variable set, the kept PNG is overwritten and the comparison is skipped, so the new
    // rendering is never checked against itself.
    if (std::getenv("ORRINTH_REGENERATE")) {
        ASSERT_TRUE(drawn.save(QString::fromStdString(kept.string())));
        GTEST_SKIP() << "rendering written to " << kept;
    }
    const QImage golden =
        QImage(QString::fromStdString(kept.string())).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(drawn.size(), golden.size());
    double total = 0;
    qint64 far = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb a = drawn.pixel(x, y), b = golden.pixel(x, y);
            // The difference summed over the three channels ranges from 0 to 765; a pixel counts
            // as far when its difference exceeds 96.
            const int d = std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                          std::abs(qBlue(a) - qBlue(b));
            total += d;
            far += d > 96;
        }
    }
    const double pixels = double(drawn.width()) * drawn.height();
    // The mean difference must be below 3 per pixel, and fewer than 0.5% of pixels may be far.
    EXPECT_LT(total / pixels, 3.0) << "mean difference per pixel";
    EXPECT_LT(far / pixels, 0.005) << "share of pixels far from the kept picture";
}

// Printed in black and white, every zone boundary is still a dark line and
// neighbouring bands are still different greys.
TEST(DiagramRender, ZonesReadInGrey) {
    const Generation s = test::generated(3704);
    const Scene scene = systemscene(s);
    const QImage grey = rendered(systemsvg(s)).convertToFormat(QImage::Format_Grayscale8);
    // The widths must match so that scene coordinates can index image pixels directly.
    ASSERT_EQ(grey.width(), qRound(scene.width));
    auto luma = [&](double x, double y) { return qGray(grey.pixel(int(x), int(y))); };

    const Group* zones = nullptr;
    test::eachgroup(scene.groups, [&](const Group& g) {
        if (!zones && g.kind == GroupKind::zone) zones = &g;
    });
    ASSERT_TRUE(zones);
    std::vector<const Rect*> bands;
    std::vector<const Line*> edges;
    for (const Shape& shape : zones->shapes) {
        const Rect* r = std::get_if<Rect>(&shape);
        // Bands are filled, unstroked rects taller than 100. Edges are vertical lines at full
        // opacity and at least 1 unit wide.
        if (r && r->paint.fill && !r->paint.stroke && r->h > 100) bands.push_back(r);
        const Line* l = std::get_if<Line>(&shape);
        if (l && l->x1 == l->x2 && l->paint.opacity == 1 && l->paint.width >= 1) edges.push_back(l);
    }
    ASSERT_EQ(bands.size(), 4u);  // hot, temperate, cold and frigid
    ASSERT_GE(edges.size(), 5u);
    // Every sample is taken a few rows below the top of the first edge.
    const double y = edges.front()->y1;
    // A band's grey: the most common one across it, whatever grid lines cross it.
    auto bandgrey = [&](const Rect& band) {
        std::vector<int> seen;
        // A 3-pixel margin on each side keeps the band's borders out, and nth_element picks the
        // median grey, so thin grid lines across the band do not decide it.
        for (double x = band.x + 3; x < band.x + band.w - 3; ++x) seen.push_back(luma(x, y + 4));
        std::nth_element(seen.begin(), seen.begin() + seen.size() / 2, seen.end());
        return seen[seen.size() / 2];
    };
    for (std::size_t i = 0; i + 1 < bands.size(); ++i) {
        // Neighbouring bands in listed order must differ by at least 8 of the 256 grey levels.
        EXPECT_GE(std::abs(bandgrey(*bands[i]) - bandgrey(*bands[i + 1])), 8)
            << "bands " << i + 1 << " and " << i + 2;
    }
    for (const Line* edge : edges) {
        int darkest = 255;
        for (double dy = 1; dy < 14; ++dy) {
            for (double dx = -1; dx <= 1; ++dx)
                darkest = std::min(darkest, luma(edge->x1 + dx, y + dy));
        }
        // The darker of the two points 6 px to either side; the darkest pixel in the 3-pixel-wide
        // strip down the first 13 rows of the edge must be at least 50 levels darker still.
        const int beside = std::min(luma(edge->x1 - 6, y + 4), luma(edge->x1 + 6, y + 4));
        EXPECT_LE(darkest, beside - 50) << "the edge at " << edge->x1;
    }
}

}  // namespace
}  // namespace orrinth
