/*
 * Reads a system file into what a results window needs and gives the dialog that picks a file to
 * open. The origin records whether the star's name is the one its seed rolls, and the file's path
 * is kept only when it holds a single system.
 */
#include "ui/opensystem.h"

#include <filesystem>

#include <QFileDialog>

#include "naming/starname.h"
#include "systemfile/systemread.h"
#include "ui/fileerror.h"
#include "ui/look.h"
#include "ui/savereadout.h"

namespace orrinth {

namespace {

// orrinth-gen without --name rolls the name on the seed's dice first; the file
// does not say which, but the name does.
bool rolledName(const std::string& name, std::uint64_t seed) {
    // Fresh dice from the seed, drawn as for the first roll, so a differing name means one was
    // given.
    Dice dice = Dice::seeded(seed);
    std::string rolled;
    return makestarname(dice, rolled) == name;
}

}  // namespace

OpenOutcome openSystemFile(const std::string& path) {
    SystemRead read = readsystemfile(std::filesystem::path(path));
    if (!read.system) return {std::nullopt, sentence(read.error)};
    OpenedSystem opened;
    opened.generation = std::move(read.system->generation);
    if (auto& origin = opened.generation.origin)
        origin->namerolled = rolledName(opened.generation.starname, origin->seed);
    opened.texts = std::move(read.system->texts);
    // With more systems, no path is kept, so saving asks for a file instead of cutting the run
    // down to one.
    if (!read.more) opened.file = path;
    return {std::move(opened), {}};
}

OpenChooser fileDialogOpener() {
    return [](QWidget* parent, const QString& folder) {
        QFileDialog dialog(
            parent, QStringLiteral("Open"), folder,
            jsonFilter() + QStringLiteral(";;Orrinth maps (*.orrmap *.jsonl);;All files (*)"));
        dialog.setFileMode(QFileDialog::ExistingFile);
        fitToScreen(dialog);
        // Cancelling, or accepting with nothing chosen, gives the empty string, which means
        // cancelled.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    };
}

}  // namespace orrinth
