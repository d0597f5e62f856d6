#include "ui/mapsave.h"

#include <array>

#include <QAbstractButton>
#include <QMessageBox>

#include "ui/diagramwindow.h"

namespace orrinth {

namespace {

struct MapExtension {
    const char* suffix;
    MapFormat format;
};
// clang-format off
// suffix     format
constexpr std::array kMapExtensions{
    MapExtension{".svg",   MapFormat::Svg},
    MapExtension{".jsonl", MapFormat::JsonLines},
    MapExtension{".json",  MapFormat::JsonLines},
};
// clang-format on

}  // namespace

QString jsonlinesfilter() {
    return QStringLiteral("JSON Lines (*.jsonl *.json)");
}
QString notesfilter() {
    return QStringLiteral("Folder of Markdown notes (*)");
}
QStringList mapfilters() {
    return {svgfilter(), jsonlinesfilter(), notesfilter()};
}

MapTarget maptarget(const SaveChoice& choice) {
    for (const MapExtension& e : kMapExtensions) {
        if (choice.path.endsWith(QLatin1String(e.suffix), Qt::CaseInsensitive))
            return {choice.path, e.format};
    }
    if (choice.filter == notesfilter()) return {choice.path, MapFormat::Notes};
    if (choice.filter == jsonlinesfilter())
        return {choice.path + QStringLiteral(".jsonl"), MapFormat::JsonLines};
    return {choice.path + QStringLiteral(".svg"), MapFormat::Svg};
}

ReplaceAsker intofolderquestion() {
    return [](QWidget* parent, const QString& shown) {
        QMessageBox box(QMessageBox::Warning, parent->windowTitle(),
                        QStringLiteral("%1 holds files already.\n\nWrite the map's notes into "
                                       "it? Notes and pictures of the same names are replaced.")
                            .arg(shown),
                        QMessageBox::Yes | QMessageBox::No, parent);
        box.setTextFormat(Qt::PlainText);  // a path is never markup
        box.button(QMessageBox::Yes)->setText(QStringLiteral("Write into it"));
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    };
}

}  // namespace orrinth
