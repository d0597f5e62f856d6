/*
 * Decides what a re-run writes over a note that already exists. Both notes are cut into front
 * matter, markers and surrounding text. The old note counts as edited when the stored checksum of
 * its generated part no longer matches, or, for a note without markers, when it differs from the
 * new note's unmarked form. An edited note is either kept whole or rebuilt. A rebuilt note has the
 * merged front matter, then the old text outside the markers, then the new marked block.
 */
#include "mapfile/notemerge.h"

#include "mapfile/frontentries.h"
#include "mapfile/noteparts.h"

namespace orrinth {

namespace {

// These are the old entries whose keys the new note also writes, in the old order. Keys the game
// master added are left out of the checksum, so adding keys alone does not count as an edit.
std::vector<FrontEntry> ownentries(const std::vector<FrontEntry>& old,
                                   const std::vector<FrontEntry>& made) {
    std::vector<FrontEntry> own;
    for (const FrontEntry& entry : old)
        if (haskey(made, entry.key)) own.push_back(entry);
    return own;
}

bool edited(const NoteParts& old, const std::vector<FrontEntry>& oldentries, const NoteParts& made,
            const std::vector<FrontEntry>& madeentries, std::string_view oldbytes) {
    // A note written before notes had markers, as this run would write it.
    if (!old.checksum) return oldbytes != unmarkednote(made);
    // The checksum is recomputed over the old generated text and the old values of Orrinth's keys,
    // then compared with the one stored in the begin marker.
    return notechecksum(ownentries(oldentries, madeentries), old.generated) != *old.checksum;
}

}  // namespace

MergedNote mergenote(const std::optional<std::string>& old, std::string_view made,
                     bool replaceedited) {
    if (!old) return {std::string(made)};
    const NoteParts was = noteparts(*old), now = noteparts(made);
    const std::vector<FrontEntry> wasentries = frontentries(was.front);
    const std::vector<FrontEntry> nowentries = frontentries(now.front);
    MergedNote merged;
    merged.edited = edited(was, wasentries, now, nowentries, *old);
    if (merged.edited && !replaceedited) {
        merged.bytes = *old;
        merged.kept = true;
        return merged;
    }
    // The front block is written when either note had front matter, using the merged entries.
    if (was.hasfront || now.hasfront)
        merged.bytes.append("---\n").append(mergefront(wasentries, nowentries)).append("---\n");
    // The old text before and after the markers is kept only when the old note had both markers.
    // For an unmarked old note it is dropped, and only the added keys survive through the merged
    // front matter.
    if (was.checksum) merged.bytes.append(was.before);
    merged.bytes.append(now.marked);
    if (was.checksum) merged.bytes.append(was.after);
    return merged;
}

}  // namespace orrinth
