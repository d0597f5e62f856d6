// orrinth-gen --format pdf, read back with poppler's tools (poppler-utils) as a
// reader of the file would see it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "clitestutil.h"
#include "popplertestutil.h"

namespace orrinth {
namespace {

namespace fs = std::filesystem;

class SystemPdf : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("orrinth-pdf-test-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(SystemPdf, PagesOfTheReadoutThenTheDiagramOnEitherPaper) {
    struct Case {
        std::vector<std::string> paper;
        const char* size;
    };
    // --paper, the page size pdfinfo reports
    const Case cases[] = {
        {{}, "595.276 x 841.89 pts (A4)"},
        {{"--paper", "letter"}, "612 x 792 pts (letter)"},
        {{"--paper=a4"}, "595.276 x 841.89 pts (A4)"},
    };
    const std::string readout = gen({"--seed", "651"}).out;
    const std::string star = "Xaulfot";  // the seed's star
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const fs::path pdf = dir_ / "system.pdf";
        std::vector<std::string> args{"--seed", "651", "--format", "pdf", "--output", pdf};
        args.insert(args.end(), c.paper.begin(), c.paper.end());
        const GenRun run = gen(args);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, "");

        const std::string info = poppler("pdfinfo", pdf);
        EXPECT_EQ(pdfinfofield(info, "Page size"), c.size);
        EXPECT_EQ(pdfinfofield(info, "Title"), star + " System Readout");
        EXPECT_EQ(pdfinfofield(info, "CreationDate"), "");

        // Each page headed by the star's name and numbered at its foot.
        std::vector<std::string> pages = lines(poppler("pdftotext -layout", pdf), '\f');
        const int count = std::stoi(pdfinfofield(info, "Pages"));
        ASSERT_GE(count, 2);
        ASSERT_EQ(pages.size(), static_cast<std::size_t>(count));
        for (int n = 1; n <= count; ++n) {
            const std::string page = words(pages[n - 1]);
            EXPECT_EQ(page.rfind(star + " System Readout ", 0), 0U) << n;
            const std::string foot = "Page " + std::to_string(n) + " of " + std::to_string(count);
            EXPECT_EQ(page.substr(page.size() - foot.size() - 1), foot + " ") << n;
        }
        // The diagram alone on the last page, its labels still text.
        EXPECT_NE(pages.back().find("Oort cloud"), std::string::npos);
        EXPECT_EQ(pages[count - 2].find("Oort cloud"), std::string::npos);

        // Every line of the readout, in order, over the pages before it.
        std::string text;
        for (int n = 0; n + 1 < count; ++n) text += pages[n];
        EXPECT_TRUE(inorder(readout, words(text)));
    }
}

// A reader sees the same picture and words on any machine with the fonts:
// every font travels in the file, and nothing is a picture of pixels.
TEST_F(SystemPdf, FontsEmbeddedAndNoRasterImages) {
    const fs::path pdf = dir_ / "system.pdf";
    ASSERT_EQ(gen({"--seed", "651", "--format", "pdf", "--output", pdf}).status, 0);
    const std::vector<std::string> fonts = lines(poppler("pdffonts", pdf));
    ASSERT_GT(fonts.size(), 2U) << "no fonts at all";
    const std::size_t emb = fonts[0].find("emb");
    for (std::size_t i = 2; i < fonts.size(); ++i)
        EXPECT_EQ(fonts[i].substr(emb, 3), "yes") << fonts[i];
    EXPECT_EQ(lines(poppler("pdfimages -list", pdf)).size(), 2U) << "only the table's header";
}

// No date or other run-dependent bytes; several systems make a file each, as
// several pictures do.
TEST_F(SystemPdf, ASeedGivesTheSameBytesEveryRun) {
    const fs::path first = dir_ / "first.pdf";
    const fs::path second = dir_ / "second.pdf";
    ASSERT_EQ(gen({"--seed", "651", "--format", "pdf", "--output", first}).status, 0);
    ASSERT_EQ(gen({"--seed", "651", "--format", "pdf", "--output", second}).status, 0);
    const std::string bytes = readbytes(first);
    EXPECT_EQ(bytes.rfind("%PDF-", 0), 0U);
    EXPECT_EQ(readbytes(second), bytes);

    const fs::path folder = dir_ / "folder";
    fs::create_directory(folder);
    const GenRun run = gen({"--seed", "650", "--count", "3", "--jobs", "2", "--format", "pdf",
                            "--output", folder.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"650.pdf", "651.pdf", "652.pdf"}));
    EXPECT_EQ(readbytes(folder / "651.pdf"), bytes);
}

// Refusals once the options are good: where the bytes would go.
TEST_F(SystemPdf, NotToATerminalNorHalfWritten) {
    struct Case {
        bool stdoutterminal;
        fs::path output;  // empty: the standard output
        int status;
        std::string message;
    };
    const fs::path missing = dir_ / "missing" / "system.pdf";
    // stdout a terminal, --output, exit status, the line on stderr after "orrinth-gen: "
    const Case cases[] = {
        {true,
         {},
         2,
         "--format pdf is not for a terminal: give --output FILE or redirect the output"},
        {false, missing, 1, "cannot write '" + missing.string() + "': No such file or directory"},
        {false, dir_, 1, "cannot write '" + dir_.string() + "': Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        GenEnvironment env;
        env.stdoutterminal = c.stdoutterminal;
        std::vector<std::string> args{"--seed", "651", "--format", "pdf"};
        if (!c.output.empty()) args.insert(args.end(), {"--output", c.output});
        const GenRun run = gen(args, env);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err, "orrinth-gen: " + c.message + "\n");
        EXPECT_EQ(run.out, "");
    }
    EXPECT_TRUE(fs::is_empty(dir_)) << "a temporary was left behind";
}

}  // namespace
}  // namespace orrinth
