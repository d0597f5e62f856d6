/*
 * Supplies the map window's four questions (rename, notes, place a system, names) as a MapAskers
 * bundle, along with the check on a world's name. The place and names dialogs share runChecked,
 * which keeps the dialog open and shows the problem until its check finds none. Rename and notes
 * use plain input dialogs. Each question returns nullopt when cancelled, else what was entered.
 */
#include "ui/mapdialogs.h"

#include <charconv>

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "core/namelimit.h"
#include "region/hexgrid.h"
#include "ui/look.h"

namespace orrinth {

namespace {

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The whole text must parse as an unsigned 64-bit number; empty text, trailing characters or
// overflow give nullopt. Example: "18446744073709551616" overflows and is refused.
std::optional<std::uint64_t> seedOf(const QString& text) {
    const std::string digits = text.toStdString();
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), seed);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return seed;
}

// A dialog whose OK is refused, with the reason shown, while `problem` finds one.
bool runChecked(QDialog& dialog, QDialogButtonBox& buttons, QLabel& why,
                const std::function<QString()>& problem) {
    // OK does not accept at once: the check runs first, and a problem is shown in `why` while the
    // dialog stays open.
    QObject::connect(&buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        const QString text = problem();
        why.setText(text);
        why.setVisible(!text.isEmpty());
        if (text.isEmpty()) dialog.accept();
    });
    QObject::connect(&buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    why.setWordWrap(true);
    why.hide();
    fitToScreen(dialog);
    // exec blocks, so the lambda's references to the caller's widgets and locals stay valid
    // whenever it can run.
    return dialog.exec() == QDialog::Accepted;
}

std::optional<QString> askRename(QWidget* parent, const QString& current) {
    bool ok = false;
    const QString name = QInputDialog::getText(parent, QStringLiteral("Rename world"),
                                               QStringLiteral("The system's new name (it keeps "
                                                              "its seed, so its dice):"),
                                               QLineEdit::Normal, current, &ok);
    // Cancel gives nullopt; an accepted empty name is returned as it is, for the caller to judge.
    if (!ok) return std::nullopt;
    return name;
}

std::optional<QString> askNotes(QWidget* parent, const QString& hex, const QString& current) {
    bool ok = false;
    const QString notes = QInputDialog::getMultiLineText(
        parent, QStringLiteral("Notes"),
        QStringLiteral("Your notes on hex %1 (never in the players' files):").arg(hex), current,
        &ok);
    if (!ok) return std::nullopt;
    return notes;
}

std::optional<HexSite> askPlace(QWidget* parent, Hex hex, std::uint64_t drawn) {
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Place system in hex %1").arg(fromUtf8(hexcode(hex))));
    // The field starts with the drawn seed. The validator allows 1 to 20 digits, which can still
    // exceed the 64-bit range, so seedOf checks again on OK.
    auto* seed = new QLineEdit(QString::number(drawn), &dialog);
    seed->setObjectName(QStringLiteral("PlaceSeed"));
    seed->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,20}")), seed));
    auto* name = new QLineEdit(&dialog);
    name->setObjectName(QStringLiteral("PlaceName"));
    name->setPlaceholderText(QStringLiteral("rolled on the seed's dice"));
    auto* why = new QLabel(&dialog);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Seed:"), seed);
    form->addRow(QStringLiteral("Name:"), name);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(why);
    layout->addWidget(buttons);
    const bool ok = runChecked(dialog, *buttons, *why, [&] {
        if (!seedOf(seed->text()))
            return QStringLiteral("The seed is a whole number from 0 to 18446744073709551615.");
        // An empty name is allowed and is rolled later; any other name must pass worldNameProblem.
        return name->text().isEmpty() ? QString() : worldNameProblem(name->text());
    });
    if (!ok) return std::nullopt;
    // The check already accepted the seed, so seedOf has a value here.
    return HexSite{hex, *seedOf(seed->text()), name->text().toUtf8().toStdString()};
}

std::optional<MapNames> askNames(QWidget* parent, const MapNames& current, MapSize size) {
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Names"));
    auto* form = new QFormLayout;
    const auto line = [&](const char* object, const QString& label, const std::string& text) {
        auto* edit = new QLineEdit(fromUtf8(text), &dialog);
        edit->setObjectName(QLatin1String(object));
        form->addRow(label, edit);
        return edit;
    };
    // A subsector map's one name is its own (a kept map holds no sector name for it).
    QLineEdit* sector = size == MapSize::sector
                            ? line("SectorName", QStringLiteral("Sector:"), current.sector)
                            : nullptr;
    // Slots past `letters` stay null and are never read.
    std::array<QLineEdit*, kSubsectorLetters> subsectors{};
    // A sector map names every subsector. A subsector map has one line, kept in slot 0.
    const int letters = size == MapSize::sector ? kSubsectorLetters : 1;
    for (int i = 0; i < letters; ++i) {
        const QString label = size == MapSize::sector
                                  ? QStringLiteral("Subsector %1:").arg(QChar(u'A' + i))
                                  : QStringLiteral("Subsector:");
        // The line is created with an empty object name, then named Subsector plus its letter; a
        // subsector map's only line is A.
        subsectors[i] = line("", label, current.subsectors[i]);
        subsectors[i]->setObjectName(QStringLiteral("Subsector%1").arg(QChar(u'A' + i)));
    }
    auto* why = new QLabel(&dialog);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Leave a line empty for no name."), &dialog));
    layout->addLayout(form);
    layout->addWidget(why);
    layout->addWidget(buttons);
    // Starting from `current` keeps the slots past `letters` as they were.
    MapNames names = current;
    const bool ok = runChecked(dialog, *buttons, *why, [&] {
        // With no sector line, the sector name is cleared, since a kept subsector map holds none.
        names.sector = sector ? sector->text().toUtf8().toStdString() : std::string();
        std::string problem = names.sector.empty()
                                  ? std::string()
                                  : mapnameproblem(names.sector, "The sector's name");
        for (int i = 0; i < letters; ++i) {
            names.subsectors[i] = subsectors[i]->text().toUtf8().toStdString();
            // Only the first problem is kept: the sector's, then the subsectors' in letter order.
            // Empty names are never checked.
            if (problem.empty() && !names.subsectors[i].empty())
                problem = mapnameproblem(names.subsectors[i],
                                         "Subsector " + std::string(1, char('A' + i)) + "'s name");
        }
        // An empty problem lets runChecked accept; `names` then holds what the last OK read.
        return fromUtf8(problem);
    });
    if (!ok) return std::nullopt;
    return names;
}

}  // namespace

MapAskers mapDialogs() {
    return {askRename, askNotes, askPlace, askNames};
}

// The checks run in order: some non-space character, no control character, then the length rule on
// the UTF-8 bytes. The first failure is returned, and an empty string means the name passes.
QString worldNameProblem(const QString& name) {
    if (name.trimmed().isEmpty()) return QStringLiteral("A world's name holds a character.");
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("A world's name holds no line break or other control character.");
    }
    const std::string bytes = name.toUtf8().toStdString();
    // The length rule's message gets a full stop added.
    if (const auto problem = namelengthproblem(bytes, "The name")) return fromUtf8(*problem) + u'.';
    return {};
}

}  // namespace orrinth
