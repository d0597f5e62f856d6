#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QString>

#include "core/numformat.h"
#include "flow/generation.h"

class QWidget;

namespace orrinth {

// A system read from a file, ready for a results window, which, holding it
// alone, belongs to the file.
struct OpenedSystem {
    Generation generation;  // with the texts as generated, kept when saved again
    ResultsTexts texts;     // shown in the boxes, as the person left them
    // The name's bytes; none when the file holds more systems than this one
    // (a run of orrinth-gen), which saving back would cut down to one.
    std::optional<std::string> file;
};

// The system a file holds, or why it holds none, as a sentence.
struct OpenOutcome {
    std::optional<OpenedSystem> system;
    QString error;
};

// `path` holds the name's bytes, valid UTF-8 or not.
OpenOutcome openSystemFile(const std::string& path);

// Asks which file to open, starting in `folder`. Empty when cancelled. The
// window's real dialog is one such chooser; tests hand in their own.
using OpenChooser = std::function<QString(QWidget* parent, const QString& folder)>;

OpenChooser fileDialogOpener();

}  // namespace orrinth
