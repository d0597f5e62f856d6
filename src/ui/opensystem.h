#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include <QString>

#include "flow/session.h"

class QWidget;

namespace orrinth {

// A system read from a file, ready for a results window, which owns its session.
struct OpenedSystem {
    std::unique_ptr<Session> session;
    ResultsTexts texts;      // shown in the boxes, as the person left them
    ResultsTexts generated;  // kept beside them when the system is saved again
    std::optional<std::uint64_t> seed;
};

// The system a file holds, or why it holds none, as a sentence.
struct OpenOutcome {
    std::optional<OpenedSystem> system;
    QString error;
};

OpenOutcome opensystemfile(const QString& path, const NumFormat& fmt);

// Asks which file to open, starting in `folder`. Empty when cancelled. The
// window's real dialog is one such chooser; tests hand in their own.
using OpenChooser = std::function<QString(QWidget* parent, const QString& folder)>;

OpenChooser filedialogopener();

}  // namespace orrinth
