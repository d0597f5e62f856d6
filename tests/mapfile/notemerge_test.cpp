// A re-run's note merged over the file the game master kept: their words and
// keys outside Orrinth's markers stay, an edited generated part stays whole.
#include "mapfile/notemerge.h"

#include <gtest/gtest.h>

#include "mapfile/mapowner.h"
#include "mapfile/noteparts.h"

namespace orrinth {
namespace {

// A note as Orrinth writes it, with its markers.
std::string marked(const std::string& front, const std::string& body) {
    // The front matter goes between two "---" lines with a blank line before the body, and
    // marknote then rewrites the note in place. The NoteMarkers test below shows the result: front
    // matter first, a begin marker carrying a checksum, and an end marker closing the note.
    std::string note = "---\n" + front + "---\n\n" + body;
    marknote(note, 0);
    return note;
}

// The re-run changes both halves: it adds a sector key between seed and tags and rewrites the
// body, so the cases show where the new key lands beside the game master's keys.
const std::string kOldFront = "name: \"Iiefc\"\nseed: 12\ntags: [\"orrinth/hex\"]\n";
const std::string kNewFront =
    "name: \"Iiefc\"\nseed: 12\nsector: \"Spinward\"\ntags: [\"orrinth/hex\"]\n";
const std::string kOldBody = "# Iiefc\n\nTwo stars.\n";
const std::string kNewBody = "# Iiefc\n\nTwo stars, in the Spinward sector.\n";

// `from` with its first `what` replaced by `with`.
std::string swapped(std::string from, const std::string& what, const std::string& with) {
    // Only the first match is replaced. A missing pattern fails the test with the pattern printed,
    // but the unchanged string is still returned so the rest of the case table can be built and
    // run.
    const std::size_t at = from.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    return at == std::string::npos ? from : from.replace(at, what.size(), with);
}

TEST(NoteMerge, KeepsTheGameMastersWordsAndKeysAndReplacesOnlyAnUneditedGeneratedPart) {
    const std::string old = marked(kOldFront, kOldBody);
    const std::string made = marked(kNewFront, kNewBody);
    // The marked regions of the new and old notes are copied into strings so the cases can search
    // for them and splice text around them.
    const std::string newpart(noteparts(made).marked);
    const std::string oldpart(noteparts(old).marked);
    // The game master's additions, and the note they make around the new generated part.
    const std::string before = "Met the factor here.\n\n";
    const std::string after = "\n## GM notes\n\nThe pirates' base. <!-- secret -->\n";
    const std::string gmfirst = "# my own\nstatus: \"visited\"\n";
    const std::string gmtags = "faction:\n  - Aslan\n  - \"Vargr\"\n";
    // The new front matter without the blank line after it; each expected note that keeps words
    // around the markers starts with it.
    const std::string madefront = "---\n" + kNewFront + "---\n";

    // An absent old file means nothing is on disk yet; replaceedited asks for an edited generated
    // part to be overwritten anyway.
    struct Case {
        const char* what;
        std::optional<std::string> old;
        bool replaceedited;
        std::string want;
        bool edited;
    };
    // The expectations show the merge rules. A new key goes after the game master's keys that sit
    // between its neighbours, so sector follows the faction list. A key after Orrinth's last stays
    // last. Each of these counts as edited and keeps the file byte for byte unless replacing is
    // asked for: a changed body, a changed or reformatted key, a deleted end marker, or a damaged
    // checksum. A note without markers is unedited only when it matches this run's note without
    // markers.
    const std::vector<Case> cases = {
        {"no file yet", std::nullopt, false, made, false},
        {"an unedited note", old, false, made, false},
        {"words before and after the markers", swapped(old, oldpart, before + oldpart + after),
         false, madefront + before + newpart + after, false},
        {"the game master's keys, first, between and last",
         swapped(swapped(old, "name:", gmfirst + "name:"), "tags:", gmtags + "tags:") + "", false,
         "---\n" + gmfirst + "name: \"Iiefc\"\nseed: 12\n" + gmtags +
             "sector: \"Spinward\"\ntags: [\"orrinth/hex\"]\n---\n" + newpart,
         false},
        {"a key added after Orrinth's last", swapped(old, "]\n---", "]\nplayers: 3\n---"), false,
         "---\n" + kNewFront + "players: 3\n---\n" + newpart, false},
        {"an edited generated part", swapped(old, "Two stars.", "Three stars."), false,
         swapped(old, "Two stars.", "Three stars."), true},
        {"an edited generated part, replaced",
         swapped(old, oldpart, before + swapped(oldpart, "Two", "Three") + after), true,
         madefront + before + newpart + after, true},
        {"one of Orrinth's keys edited", swapped(old, "seed: 12", "seed: 13"), false,
         swapped(old, "seed: 12", "seed: 13"), true},
        {"a notes app's rewritten list",
         swapped(old, "tags: [\"orrinth/hex\"]", "tags:\n  - orrinth/hex"), false,
         swapped(old, "tags: [\"orrinth/hex\"]", "tags:\n  - orrinth/hex"), true},
        {"the markers deleted", swapped(old, "<!-- orrinth:end -->\n", ""), false,
         swapped(old, "<!-- orrinth:end -->\n", ""), true},
        {"the markers deleted, replaced: the added keys stay",
         swapped(swapped(old, "<!-- orrinth:end -->\n", ""), "seed: 12\n", "seed: 12\nmine: 1\n"),
         true,
         "---\nname: \"Iiefc\"\nseed: 12\nmine: 1\nsector: \"Spinward\"\ntags: "
         "[\"orrinth/hex\"]\n---\n" +
             newpart,
         true},
        {"a damaged checksum", swapped(old, "<!-- orrinth:begin ", "<!-- orrinth:begin 0"), false,
         swapped(old, "<!-- orrinth:begin ", "<!-- orrinth:begin 0"), true},
        {"a note written before markers, as this run writes it",
         "---\n" + kNewFront + "---\n\n" + kNewBody, false, made, false},
        {"a note written before markers, edited", "---\n" + kOldFront + "---\n\n" + kOldBody, false,
         "---\n" + kOldFront + "---\n\n" + kOldBody, true},
    };
    for (const Case& c : cases) {
        const MergedNote merged = mergenote(c.old, made, c.replaceedited);
        EXPECT_EQ(merged.bytes, c.want) << c.what;
        EXPECT_EQ(merged.edited, c.edited) << c.what;
        // kept is expected exactly when the note was edited and replacing was not asked for.
        EXPECT_EQ(merged.kept, c.edited && !c.replaceedited) << c.what;
        // A merged note is unedited to the next run: it changes nothing more.
        if (!merged.kept) {
            // Merging the result again with the same generated note must return it unchanged, so a
            // later run never rewrites a merged file.
            EXPECT_EQ(mergenote(merged.bytes, made, false).bytes, merged.bytes) << c.what;
        }
    }
}

TEST(NoteMarkers, FrontMatterStaysFirstAndTheMarkersEncloseTheRest) {
    const std::string note = marked(kOldFront, kOldBody);
    EXPECT_TRUE(note.starts_with("---\n" + kOldFront + "---\n<!-- orrinth:begin ")) << note;
    EXPECT_TRUE(note.ends_with("\n" + kOldBody + "\n<!-- orrinth:end -->\n")) << note;
    // unmarkednote strips the markers and restores the blank line after the front matter, giving
    // back the note exactly as it was before marknote.
    const NoteParts parts = noteparts(note);
    ASSERT_TRUE(parts.checksum.has_value());
    EXPECT_EQ(unmarkednote(parts), "---\n" + kOldFront + "---\n\n" + kOldBody);
}

// othermap returns an empty string when the old index belongs to the same map, otherwise the key,
// the old value, "not" and this run's value. A changed system count, a reformatted flag list, an
// extra key, an unquoted value or a file without these keys still counts as the same map.
TEST(MapOwner, AnIndexOfAnotherSeedSizeDensityOrBoxesIsAnotherMaps) {
    const std::string mine =
        "---\nmap: \"sector\"\nseed: 7\ndensity: \"standard\"\nflags: [\"core\"]\nsystems: "
        "630\n---\n";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {mine, ""},
        {swapped(mine, "systems: 630", "systems: 629"), ""},  // the GM emptied a hex
        {swapped(mine, "flags: [\"core\"]", "flags:\n  - core\nmine: 1"), ""},
        {swapped(mine, "map: \"sector\"", "map: sector"), ""},
        {"# my own index\n", ""},
        {swapped(mine, "seed: 7", "seed: 8"), "seed 8, not 7"},
        {swapped(mine, "\"sector\"", "\"subsector\""), "map subsector, not sector"},
        {swapped(mine, "\"standard\"", "\"dense\""), "density dense, not standard"},
        {swapped(mine, "[\"core\"]", "[]"), "flags none, not core"},
        {swapped(mine, "[\"core\"]", "[\"core\", \"nova\"]"), "flags core nova, not core"},
        // The players' half never goes into the game master's folder, nor back.
        {swapped(mine, "seed: 7\n", "audience: \"players\"\n"), "audience players, not gm"},
    };
    for (const auto& [old, want] : cases) EXPECT_EQ(othermap(old, mine), want) << old;
    const std::string players = swapped(mine, "seed: 7\n", "audience: \"players\"\n");
    // An index without an audience key reads as gm, so the game master's and the players' indexes
    // never match in either direction.
    EXPECT_EQ(othermap(mine, players), "audience gm, not players");
    EXPECT_EQ(othermap(players, players), "");
}

}  // namespace
}  // namespace orrinth
