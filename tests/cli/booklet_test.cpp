// orrinth-gen --map ... --format pdf: a map's booklet, read back with poppler's
// tools as the game master's PDF reader would see it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "clitestutil.h"
#include "popplertestutil.h"

namespace orrinth {
namespace {

namespace fs = std::filesystem;

struct Hex {
    std::string code;
    std::uint64_t seed;
    std::string name;
};

// The map's occupied hexes, from its JSON Lines.
std::vector<Hex> hexesof(std::vector<std::string> map) {
    map.insert(map.end(), {"--format", "json"});
    const GenRun run = gen(map);
    EXPECT_EQ(run.status, 0) << run.err;
    std::vector<Hex> hexes;
    const std::vector<std::string> all = lines(run.out);
    for (std::size_t i = 1; i < all.size(); ++i) {
        const nlohmann::json line = nlohmann::json::parse(all[i]);
        hexes.push_back({line["hex"], line["seed"], line["starname"]});
    }
    return hexes;
}

// A page's text between its heading and its page number, so a line the page
// break cut reads whole again.
std::string body(const std::string& page) {
    std::vector<std::string> all;
    for (const std::string& line : lines(page))
        if (words(line) != "" && words(line) != " ") all.push_back(line);
    std::string text;
    for (std::size_t i = 1; i + 1 < all.size(); ++i) text += all[i] + "\n";
    return text;
}

// The outline's titles, in order, from pdftohtml's XML.
std::vector<std::string> outline(const fs::path& pdf) {
    std::vector<std::string> titles;
    for (const std::string& line : lines(poppler("pdftohtml -xml -i -q -stdout", pdf))) {
        const std::size_t open = line.find("<item");
        if (open == std::string::npos) continue;
        const std::size_t from = line.find('>', open) + 1;
        titles.push_back(line.substr(from, line.find("</item>", from) - from));
    }
    return titles;
}

class MapBooklet : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("orrinth-booklet-test-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path make(std::vector<std::string> args, const std::string& name = "booklet.pdf") {
        const fs::path pdf = dir_ / name;
        args.insert(args.end(), {"--format", "pdf", "--output", pdf.string()});
        const GenRun run = gen(args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, "");
        return pdf;
    }
    fs::path dir_;
};

// The subsector's map on the cover, then each hex's sheet in hex order: its
// place and name at the head, its summary, its diagram and its whole readout,
// as text a reader can search; every hex linked from the map and listed in the outline.
TEST_F(MapBooklet, ASubsectorsMapThenASheetPerHexInOrder) {
    const std::vector<std::string> map{"--map", "subsector", "--seed", "177"};
    const std::vector<Hex> hexes = hexesof(map);
    ASSERT_EQ(hexes.size(), 45U);
    const fs::path pdf = make(map);

    const std::string info = poppler("pdfinfo", pdf);
    EXPECT_EQ(pdfinfofield(info, "Page size"), "595.276 x 841.89 pts (A4)");
    EXPECT_EQ(pdfinfofield(info, "Title"), "Subsector of seed 177");
    const std::vector<std::string> pages = lines(poppler("pdftotext -layout", pdf), '\f');
    ASSERT_EQ(pages.size(), static_cast<std::size_t>(std::stoi(pdfinfofield(info, "Pages"))));

    const std::string cover = words(pages[0]);
    std::size_t page = 1;
    for (const Hex& hex : hexes) {
        SCOPED_TRACE(hex.code);
        EXPECT_NE(cover.find(hex.name), std::string::npos);
        // The sheet's pages, up to the next sheet's head.
        const std::string head = "Hex " + hex.code + ": " + hex.name;
        ASSERT_LT(page, pages.size());
        EXPECT_EQ(words(pages[page]).rfind(head + " ", 0), 0U) << words(pages[page]).substr(0, 80);
        std::string sheet;
        do sheet += body(pages[page++]);
        while (page < pages.size() && words(pages[page]).rfind(head + " ", 0) == 0);
        EXPECT_NE(sheet.find("Oort cloud"), std::string::npos) << "the diagram";
        const std::string readout =
            gen({"--seed", std::to_string(hex.seed), "--name", hex.name}).out;
        EXPECT_TRUE(inorder(readout, words(sheet)));
    }
    EXPECT_EQ(page, pages.size()) << "pages after the last sheet";

    // Vectors and embedded fonts only, as a print shop wants them.
    const std::vector<std::string> fonts = lines(poppler("pdffonts", pdf));
    ASSERT_GT(fonts.size(), 2U);
    for (std::size_t i = 2; i < fonts.size(); ++i)
        EXPECT_EQ(fonts[i].substr(fonts[0].find("emb"), 3), "yes") << fonts[i];
    EXPECT_EQ(lines(poppler("pdfimages -list", pdf)).size(), 2U) << "only the table's header";

    std::vector<std::string> wanted{"Subsector of seed 177"};
    for (const Hex& hex : hexes) wanted.push_back(hex.code + " " + hex.name);
    EXPECT_EQ(outline(pdf), wanted);
    const std::string dests = poppler("pdfinfo -dests", pdf);
    for (const Hex& hex : hexes)
        EXPECT_NE(dests.find("\"hex" + hex.code + "\""), std::string::npos);
    EXPECT_EQ(readbytes(pdf).find("/Subtype /Link") != std::string::npos, true);
}

char subsectorof(const std::string& code) {
    const int column = std::stoi(code.substr(0, 2));
    const int row = std::stoi(code.substr(2));
    return static_cast<char>('A' + (row - 1) / 10 * 4 + (column - 1) / 8);
}

// A sector's cover, then a page per subsector in letter order, the outline by
// subsector with its hexes under it; the players' booklet keeps the map pages
// (place, name and primary star of every hex) but no sheet of a hex they have
// not been to, and no seed or command anywhere.
TEST_F(MapBooklet, ASectorHasAPagePerSubsectorAndThePlayersOnlyTheirHalf) {
    const std::vector<std::string> map{"--map", "sector", "--seed", "7", "--density", "rift"};
    const std::vector<Hex> hexes = hexesof(map);
    ASSERT_GT(hexes.size(), 20U);
    const fs::path pdf = make(map);
    const std::vector<std::string> pages = lines(poppler("pdftotext -layout", pdf), '\f');
    ASSERT_GT(pages.size(), 17U + hexes.size());
    std::vector<std::string> wanted{"Sector of seed 7"};
    for (char letter = 'A'; letter <= 'P'; ++letter) {
        const std::string title = std::string("Subsector ") + letter;
        wanted.push_back(title);
        const std::string page = words(pages[static_cast<std::size_t>(letter - 'A' + 1)]);
        EXPECT_EQ(page.rfind(title + " Sector of seed 7, hexes ", 0), 0U) << page.substr(0, 60);
        for (const Hex& hex : hexes) {
            if (subsectorof(hex.code) != letter) continue;
            wanted.push_back(hex.code + " " + hex.name);
            EXPECT_NE(page.find(hex.name), std::string::npos) << hex.code;
        }
    }
    EXPECT_EQ(outline(pdf), wanted);

    std::vector<std::string> players = map;
    players.insert(players.end(), {"--players", "--paper", "letter"});
    const fs::path theirs = make(players, "players.pdf");
    const std::string info = poppler("pdfinfo", theirs);
    EXPECT_EQ(pdfinfofield(info, "Page size"), "612 x 792 pts (letter)");
    EXPECT_EQ(pdfinfofield(info, "Pages"), "17") << "none visited: no sheets";
    const std::string text = words(poppler("pdftotext -layout", theirs));
    for (const Hex& hex : hexes) EXPECT_NE(text.find(hex.name), std::string::npos) << hex.code;
    for (const char* secret : {"seed", "orrinth-gen", "Planets:"})
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
}

// A PDF is not for a terminal; its pages have one layout; nothing half-made stays.
TEST_F(MapBooklet, RefusedOnATerminalAndWithALayout) {
    struct Case {
        std::vector<std::string> args;
        bool stdoutterminal;
        std::string message;
    };
    const Case cases[] = {
        {{"--map", "subsector", "--seed", "1", "--format", "pdf"},
         true,
         "--format pdf is not for a terminal: give --output FILE or redirect the output"},
        {{"--map", "subsector", "--format", "pdf", "--layout", "screen", "--output",
          (dir_ / "map.pdf").string()},
         false,
         "--layout does not go with --map: a map has one layout"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        GenEnvironment env;
        env.stdoutterminal = c.stdoutterminal;
        const GenRun run = gen(c.args, env);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "orrinth-gen: " + c.message + "\n");
        EXPECT_EQ(run.out, "");
    }
    EXPECT_TRUE(fs::is_empty(dir_));
}

}  // namespace
}  // namespace orrinth
