#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QString>

#include "flow/session.h"

class QWidget;

namespace orrinth {

// A system read from a file, ready for a results window, which owns its session
// (with the seed, when the file has one) and, holding it alone, belongs to it.
struct OpenedSystem {
    std::unique_ptr<Session> session;
    ResultsTexts texts;      // shown in the boxes, as the person left them
    ResultsTexts generated;  // kept beside them when the system is saved again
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
OpenOutcome opensystemfile(const std::string& path, const NumFormat& fmt);

// Asks which file to open, starting in `folder`. Empty when cancelled. The
// window's real dialog is one such chooser; tests hand in their own.
using OpenChooser = std::function<QString(QWidget* parent, const QString& folder)>;

OpenChooser filedialogopener();

}  // namespace orrinth
