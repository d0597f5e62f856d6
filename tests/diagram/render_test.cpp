// One picture drawn by a real SVG renderer, rsvg-convert: not blank, and close
// to the kept rendering (ORRINTH_REGENERATE=1 keeps a new one).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include <unistd.h>

#include <QImage>

#include "diagramtestutil.h"
#include "flow/diagramof.h"

namespace orrinth {
namespace {

namespace fs = std::filesystem;

std::string shellword(const fs::path& p) {
    return "'" + p.string() + "'";
}

TEST(DiagramRender, RsvgDrawsThePictureAsKept) {
    const std::string rsvg = ORRINTH_RSVG_CONVERT;
    ASSERT_FALSE(rsvg.empty() || rsvg.ends_with("NOTFOUND"))
        << "rsvg-convert is missing: bash scripts/deps.sh test";
    const fs::path dir =
        fs::temp_directory_path() / ("orrinth-render-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path svg = dir / "seed22.svg", png = dir / "seed22.png";
    std::ofstream(svg, std::ios::binary) << systemsvg(test::generated(22));
    ASSERT_EQ(
        std::system((shellword(rsvg) + " -o " + shellword(png) + " " + shellword(svg)).c_str()), 0);

    const QImage drawn =
        QImage(QString::fromStdString(png.string())).convertToFormat(QImage::Format_RGB32);
    fs::remove_all(dir);
    ASSERT_FALSE(drawn.isNull());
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
            const int d = std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                          std::abs(qBlue(a) - qBlue(b));
            total += d;
            far += d > 96;
        }
    }
    const double pixels = double(drawn.width()) * drawn.height();
    EXPECT_LT(total / pixels, 3.0) << "mean difference per pixel";
    EXPECT_LT(far / pixels, 0.005) << "share of pixels far from the kept picture";
}

}  // namespace
}  // namespace orrinth
