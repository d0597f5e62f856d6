// The table of formats against what reads it: orrinth-gen's options and
// writers, and the save dialogs' filters and extensions.
#include "formats/fileformats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/formats.h"
#include "cli/options.h"

namespace orrinth {
namespace {

std::optional<GenOptions> parsed(const std::vector<std::string>& args) {
    std::ostringstream err;
    return parseoptions(args, err).options;
}

TEST(FileFormats, EveryFormatWordRunsItsRowsWritersAndOptions) {
    const std::string notes = testing::TempDir() + "orrinth-notes-not-made/";
    for (const FileFormatRow& row : fileformats()) {
        if (row.name.empty()) continue;
        const std::string name(row.name);
        SCOPED_TRACE(name);
        // A format that holds a map alone needs one.
        const bool maponly = row.holds == Holds::map;
        const auto alone = parsed({"--format", name});
        ASSERT_EQ(alone.has_value(), !maponly);
        if (alone) {
            EXPECT_EQ(alone->format, row.format);
        }

        const FormatInfo& info = formatinfo(row.format);
        EXPECT_EQ(info.format, row.format);
        // A folder is written by a run of its own; a map alone by its own run or
        // its map writer; anything else system by system.
        if (row.holds == Holds::folder) {
            EXPECT_NE(info.run, nullptr);
        } else if (!maponly) {
            EXPECT_EQ(info.run, nullptr);
        }
        EXPECT_EQ(info.writer != nullptr, row.holds != Holds::folder && !maponly);
        EXPECT_EQ(row.map, info.mapwriter != nullptr || info.run != nullptr);

        std::vector<std::string> map{"--map", "subsector", "--format", name};
        if (row.holds == Holds::folder) map.insert(map.end(), {"--output", notes});
        EXPECT_EQ(parsed(map).has_value(), row.map);
        EXPECT_EQ(parsed({"--format", name, "--layout", "print"}).has_value(),
                  row.holds == Holds::one);
    }
    EXPECT_FALSE(parsed({"--format", ""}));
}

// The shell offers each --format word when one is completed.
TEST(FileFormats, BashCompletionOffersEveryFormatWord) {
    std::ifstream completion(ORRINTH_FIXTURES_DIR "/../../packaging/completion/orrinth-gen");
    ASSERT_TRUE(completion);
    std::string line;
    while (std::getline(completion, line) && line.find("--format)") == std::string::npos) {
    }
    ASSERT_TRUE(std::getline(completion, line));
    const std::size_t open = line.find('\'');
    std::string words;
    for (const FileFormatRow& row : fileformats())
        if (!row.name.empty()) words += (words.empty() ? "" : " ") + std::string(row.name);
    EXPECT_EQ(line.substr(open + 1, line.find('\'', open + 1) - open - 1), words) << line;
}

// Each dialog's filters name exactly the extensions that decide its content, one
// type is first, and no name could end in the extensions of two types.
TEST(FileFormats, EachDialogsFiltersNameItsExtensions) {
    for (const SaveDialog dialog : {SaveDialog::readout, SaveDialog::diagram, SaveDialog::map}) {
        SCOPED_TRACE(static_cast<int>(dialog));
        const std::vector<DialogOffer> offers = dialogoffers(dialog);
        ASSERT_FALSE(offers.empty());
        EXPECT_TRUE(offers.front().type->first);
        std::vector<std::string_view> extensions;
        for (const DialogOffer& offer : offers) {
            const DialogType& type = *offer.type;
            SCOPED_TRACE(type.filter);
            EXPECT_EQ(type.dialog, dialog);
            EXPECT_EQ(type.first, &offer == &offers.front());
            std::string patterns;
            for (const std::string_view extension : type.extensions) {
                if (extension.empty()) continue;
                EXPECT_EQ(extension.front(), '.');
                patterns += (patterns.empty() ? "*" : " *") + std::string(extension);
                extensions.push_back(extension);
            }
            EXPECT_EQ(type.extensions[0].empty(), offer.row->holds == Holds::folder);
            const std::string shown = " (" + (patterns.empty() ? "*" : patterns) + ")";
            EXPECT_TRUE(type.filter.ends_with(shown)) << shown;
        }
        for (const std::string_view a : extensions) {
            EXPECT_EQ(std::count_if(extensions.begin(), extensions.end(),
                                    [&](std::string_view b) { return b.ends_with(a); }),
                      1)
                << a;
        }
    }
}

}  // namespace
}  // namespace orrinth
