#pragma once

#include <string>

#include <QString>

#include "print/paper.h"
#include "region/regionmap.h"
#include "ui/bookletprogress.h"

namespace orrinth {

// The save dialog's one type for "Save booklet…".
QString bookletFilter();

// A booklet's name as the dialog proposes it, in the map's last folder.
QString bookletName(const MapRequest& map);

// The name with .pdf added when it has no such ending.
QString withPdfEnding(const QString& path);

// Letter where the person's locale measures in inches, A4 elsewhere.
Paper localPaper();

struct BookletWrite {
    enum class Outcome { written, stopped, failed };
    Outcome outcome = Outcome::written;
    QString reason;  // failed: the operating system's or cairo's
};

// The map's booklet on `paper`, the bytes of orrinth-gen --from --format pdf,
// streamed into `path` (the name's bytes) as the windows' other saves write:
// failed or stopped by `going`, no half-written file stays and an old one is
// left as it was.
BookletWrite writeBooklet(const std::string& path, const RegionMap& map, Paper paper,
                          const BookletGoing& going = {});

}  // namespace orrinth
