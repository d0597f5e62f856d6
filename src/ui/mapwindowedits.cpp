// The game master's edits of the map window's map: the names, and the picked
// hex's world, notes, zone, visit, emptied or placed system, each one undone
// and redone on the window's stack.
#include <QActionGroup>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>
#include <QVBoxLayout>

#include "flow/systemmaker.h"
#include "mapfile/keptmap.h"
#include "region/reach.h"
#include "ui/mapview.h"
#include "ui/mapwindow.h"

namespace orrinth {

namespace {

constexpr double kLightYearsPerParsec = 3.26;  // the legend's scale, kMapScale

// Takes the length from the std::string, so the whole byte string is converted rather than
// stopping at a zero byte.
QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The hex's code as text, used in status lines, tooltips and undo texts.
QString code(Hex hex) {
    return fromUtf8(hexcode(hex));
}

// An action of the map whose key works while the map has the focus: a single
// key there would otherwise be taken from the seed being typed.
QAction* mapKey(QMenu* menu, QWidget* map, const QString& text, Qt::Key key) {
    QAction* action = menu->addAction(text);
    action->setShortcut(QKeySequence(key));
    // This context counts only the widgets the action was added to, so the action is also added to
    // the map: its key then fires while the map or a child has the focus, not while the seed field
    // is being typed in.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    map->addAction(action);
    return action;
}

// The default window context lets the key work anywhere in the window; it is used here only for
// Ctrl combinations, which typing a seed does not produce.
QAction* windowKey(QMenu* menu, const QString& text, const QKeySequence& key) {
    QAction* action = menu->addAction(text);
    action->setShortcut(key);
    return action;
}

}  // namespace

// Called by the constructor after buildControls, which has already made edits_, view_ and the
// window's QVBoxLayout; the cast to QVBoxLayout below and the undo actions rely on that order.
void MapWindow::buildMenus() {
    auto* bar = new QMenuBar(this);
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    connect(windowKey(file, QStringLiteral("&Open\u2026"), QKeySequence::Open), &QAction::triggered,
            this, &MapWindow::openMap);
    connect(windowKey(file, QStringLiteral("&Save"), QKeySequence::Save), &QAction::triggered, this,
            &MapWindow::save);
    connect(windowKey(file, QStringLiteral("Save &As\u2026"),
                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)),
            &QAction::triggered, this, &MapWindow::saveAs);
    connect(file->addAction(QStringLiteral("Save pla&yers' map\u2026")), &QAction::triggered, this,
            &MapWindow::savePlayersMap);
    connect(file->addAction(QStringLiteral("Save &booklet\u2026")), &QAction::triggered, this,
            &MapWindow::saveBooklet);
    file->addSeparator();
    connect(windowKey(file, QStringLiteral("&Print\u2026"), QKeySequence::Print),
            &QAction::triggered, this, &MapWindow::print);
    file->addSeparator();
    connect(file->addAction(QStringLiteral("&Close")), &QAction::triggered, this, &QDialog::close);

    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    // The stack enables and disables these actions itself and puts the top command's text after
    // the label, for example "Undo Rename …".
    QAction* undo = edits_->createUndoAction(this, QStringLiteral("&Undo"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* redo = edits_->createRedoAction(this, QStringLiteral("&Redo"));
    // Redo answers both Ctrl+Shift+Z and Ctrl+Y.
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    edit->addAction(undo);
    edit->addAction(redo);
    edit->addSeparator();
    connect(edit->addAction(QStringLiteral("&Names\u2026")), &QAction::triggered, this,
            &MapWindow::editNames);

    // hexMenu_ must be set before hexMenu() fills it; the same menu is also popped up as the hex's
    // context menu when the view asks for one.
    hexMenu_ = bar->addMenu(QStringLiteral("He&x"));
    hexMenu();
    static_cast<QVBoxLayout*>(layout())->setMenuBar(bar);
}

// The picked hex's edits, in the menu bar and as the hex's context menu.
QMenu* MapWindow::hexMenu() {
    // Fills hexMenu_ in place, so it must be called only once and after view_ exists, since each
    // key is added to the view.
    QMenu* menu = hexMenu_;
    QAction* rename = mapKey(menu, view_, QStringLiteral("&Rename world\u2026"), Qt::Key_F2);
    QAction* notes = mapKey(menu, view_, QStringLiteral("&Notes\u2026"), Qt::Key_N);
    QMenu* zones = menu->addMenu(QStringLiteral("Travel &zone"));
    // A QActionGroup is exclusive by default, so at most one zone shows as checked.
    auto* zonegroup = new QActionGroup(zones);
    const std::array<std::tuple<TravelZone, QString, Qt::Key>, 3> kinds{{
        {TravelZone::none, QStringLiteral("&None"), Qt::Key_0},
        {TravelZone::amber, QStringLiteral("&Amber"), Qt::Key_A},
        {TravelZone::red, QStringLiteral("&Red"), Qt::Key_R},
    }};
    std::array<QAction*, 3> zoneactions{};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const auto& [zone, text, key] = kinds[i];
        zoneactions[i] = mapKey(zones, view_, text, key);
        zoneactions[i]->setCheckable(true);
        zonegroup->addAction(zoneactions[i]);
        // Each zone's action carries its own zone into setZone.
        connect(zoneactions[i], &QAction::triggered, this, [this, z = zone] { setZone(z); });
    }
    QAction* visited = mapKey(menu, view_, QStringLiteral("&Visited"), Qt::Key_V);
    visited->setCheckable(true);
    menu->addSeparator();
    QAction* empty = mapKey(menu, view_, QStringLiteral("&Empty hex"), Qt::Key_Delete);
    QAction* place = mapKey(menu, view_, QStringLiteral("&Place system\u2026"), Qt::Key_Insert);
    connect(rename, &QAction::triggered, this, &MapWindow::renameWorld);
    connect(notes, &QAction::triggered, this, &MapWindow::editNotes);
    connect(visited, &QAction::triggered, this, &MapWindow::toggleVisited);
    connect(empty, &QAction::triggered, this, &MapWindow::emptyHex);
    connect(place, &QAction::triggered, this, &MapWindow::placeSystem);
    // What the picked hex allows, and how it stands, as the menu opens.
    connect(menu, &QMenu::aboutToShow, this, [=, this] {
        const bool any = picked_.has_value();
        const bool occupied = any && hexat(map_, *picked_);
        // marksat may give none for an unmarked hex; the menu then shows it unvisited and in no
        // zone.
        const HexMarks* marks = any ? marksat(map_, *picked_) : nullptr;
        for (QAction* a : {notes, visited}) a->setEnabled(any);
        zones->setEnabled(any);
        for (QAction* a : {rename, empty}) a->setEnabled(occupied);
        // Place applies only to an empty picked hex; rename and empty apply only to an occupied
        // one.
        place->setEnabled(any && !occupied);
        visited->setChecked(marks && marks->visited);
        const TravelZone zone = marks ? marks->zone : TravelZone::none;
        for (std::size_t i = 0; i < kinds.size(); ++i)
            zoneactions[i]->setChecked(std::get<0>(kinds[i]) == zone);
    });
    return menu;
}

void MapWindow::pickHex(Hex hex) {
    // picked_ stays until another hex is picked or setMap clears it with a new map.
    picked_ = hex;
    view_->setPicked(hex);
}

// "0506 lies 3 parsecs (9.78 light years) from 0304", while the mouse rests there.
void MapWindow::showHovered(Hex hex) {
    // With no picked hex, or with the mouse on the picked hex itself, the resting status comes
    // back.
    if (!picked_ || hex == *picked_) {
        status_->setText(statusText_);
        return;
    }
    const int parsecs = hexdistance(*picked_, hex);
    // QLocale writes the light years with the locale's decimal sign, so 9.78 may read "9,78".
    status_->setText(QStringLiteral("%1 lies %2 (%3 light years) from %4")
                         .arg(code(hex))
                         .arg(parsecs == 1 ? QStringLiteral("1 parsec")
                                           : QStringLiteral("%1 parsecs").arg(parsecs))
                         .arg(QLocale().toString(parsecs * kLightYearsPerParsec, 'f', 2))
                         .arg(code(*picked_)));
}

// The game master's zone, visit and notes on a hex, for its tooltip.
QString MapWindow::tipLines(Hex hex) const {
    QStringList lines;
    // A hex without marks gives only the distance line, if any.
    if (const HexMarks* marks = marksat(map_, hex)) {
        if (marks->zone == TravelZone::amber) lines << QStringLiteral("<b>Amber zone</b>");
        if (marks->zone == TravelZone::red) lines << QStringLiteral("<b>Red zone</b>");
        if (marks->visited) lines << QStringLiteral("Visited by the players");
        // The tooltip is rich text, so the note is escaped before the <b> and <br> markup is
        // added, and each of its newlines becomes a line break.
        if (!marks->note.empty())
            lines << QStringLiteral("<i>Notes:</i> ") +
                         fromUtf8(marks->note)
                             .toHtmlEscaped()
                             .replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    }
    // With nothing marked and no other hex picked, the result is empty.
    if (picked_ && hex != *picked_) {
        const int parsecs = hexdistance(*picked_, hex);
        lines << QStringLiteral("%1 %2 from %3")
                     .arg(parsecs)
                     .arg(parsecs == 1 ? QStringLiteral("parsec") : QStringLiteral("parsecs"))
                     .arg(code(*picked_));
    }
    return lines.join(QStringLiteral("<br>"));
}

void MapWindow::editHex(HexState after, const QString& text) {
    // QUndoStack::push runs the command's redo at once, so the map changes here; showMap is handed
    // over so the picture and status can be redrawn.
    edits_->push(new HexEdit(map_, std::move(after), text, [this] { showMap(); }));
}

// As the map summarises its hexes: the system of orrinth-gen --seed S --name N.
HexSummary MapWindow::summarised(const HexSite& site) const {
    // The summary is made again from the site's seed and name, so it is given the map's flags to
    // match the other hexes.
    GenerationRequest request;
    request.flags = map_.request.flags;
    SystemMaker maker(std::move(request));
    const Generation& g = maker.make(site.seed, site.name);
    return summarisehex(site, g.sys, g.passes);
}

void MapWindow::renameWorld() {
    if (!picked_ || !hexat(map_, *picked_)) return;
    HexState after = hexState(map_, *picked_);
    // Safe to dereference: the guard above makes sure the hex is occupied.
    const QString old = fromUtf8(after.system->site.name);
    const std::optional<QString> name = askers_.rename(this, old);
    // Cancel or an unchanged name pushes nothing, so no empty step lands on the undo stack.
    if (!name || *name == old) return;
    if (const QString problem = worldNameProblem(*name); !problem.isEmpty()) {
        status_->setText(problem + QStringLiteral(" The world keeps its name."));
        return;
    }
    HexSite site = after.system->site;
    site.name = name->toUtf8().toStdString();
    // The name is an input to the maker, so the summary is made again rather than only relabelled.
    after.system = summarised(site);
    editHex(std::move(after), QStringLiteral("Rename %1 to %2").arg(old, *name));
}

void MapWindow::editNotes() {
    if (!picked_) return;
    HexState after = hexState(map_, *picked_);
    const std::optional<QString> notes =
        askers_.notes(this, code(*picked_), fromUtf8(after.marks.note));
    if (!notes) return;
    std::string note = notes->toUtf8().toStdString();
    // An unchanged note pushes no edit.
    if (note == after.marks.note) return;
    // The limit counts UTF-8 bytes, not characters, so accented text reaches it sooner.
    if (note.size() > kMaxHexNoteBytes) {
        status_->setText(QStringLiteral("A hex's notes hold at most %1 bytes; these were not kept.")
                             .arg(kMaxHexNoteBytes));
        return;
    }
    after.marks.note = std::move(note);
    editHex(std::move(after), QStringLiteral("Notes on %1").arg(code(*picked_)));
}

void MapWindow::setZone(TravelZone zone) {
    if (!picked_) return;
    HexState after = hexState(map_, *picked_);
    // Choosing the zone a hex already has adds no undo step.
    if (after.marks.zone == zone) return;
    after.marks.zone = zone;
    editHex(std::move(after), QStringLiteral("Travel zone of %1").arg(code(*picked_)));
}

void MapWindow::toggleVisited() {
    if (!picked_) return;
    HexState after = hexState(map_, *picked_);
    // Unlike the other edits, a toggle always changes the hex, so it is always pushed.
    after.marks.visited = !after.marks.visited;
    editHex(std::move(after), QStringLiteral("Visited %1").arg(code(*picked_)));
}

void MapWindow::emptyHex() {
    if (!picked_ || !hexat(map_, *picked_)) return;
    HexState after = hexState(map_, *picked_);
    // Only the system goes; the hex keeps its notes, zone and visit.
    after.system.reset();
    editHex(std::move(after), QStringLiteral("Empty %1").arg(code(*picked_)));
}

void MapWindow::placeSystem() {
    if (!picked_ || hexat(map_, *picked_)) return;
    // The dialog is offered a freshly drawn seed; the hex is set from the pick afterwards,
    // whatever the dialog returned.
    std::optional<HexSite> site = askers_.place(this, *picked_, seeds_());
    if (!site) return;
    site->hex = *picked_;
    // An empty name is rolled from the seed; only a typed name is checked.
    if (site->name.empty()) {
        GenerationRequest rolled;
        rolled.seed = site->seed;
        site->name = generatestars(rolled).starname;
    } else if (const QString problem = worldNameProblem(fromUtf8(site->name)); !problem.isEmpty()) {
        status_->setText(problem + QStringLiteral(" No system was placed."));
        return;
    }
    HexState after = hexState(map_, *picked_);
    after.system = summarised(*site);
    editHex(std::move(after),
            QStringLiteral("Place %1 in %2").arg(fromUtf8(site->name), code(*picked_)));
}

void MapWindow::editNames() {
    std::optional<MapNames> names = askers_.names(this, map_.names, map_.request.size);
    if (!names) return;
    const auto problem = [](const std::string& name, const std::string& subject) {
        return name.empty() ? std::string() : mapnameproblem(name, subject);
    };
    std::string why = problem(names->sector, "The sector's name");
    // This message replaces any earlier problem with the sector's name.
    if (map_.request.size == MapSize::subsector && !names->sector.empty())
        why = "A subsector map has no sector name: name its subsector";
    // On a sector map the loop starts at kSubsectorLetters and clears nothing; on a subsector map
    // it clears every name after A, so only subsector A's name is checked and kept.
    for (int i = map_.request.size == MapSize::sector ? kSubsectorLetters : 1;
         i < kSubsectorLetters; ++i)
        names->subsectors[i].clear();
    // Stops at the first problem; for example, with i = 2 the subject reads "Subsector C's name".
    for (int i = 0; i < kSubsectorLetters && why.empty(); ++i)
        why = problem(names->subsectors[i],
                      "Subsector " + std::string(1, static_cast<char>('A' + i)) + "'s name");
    if (!why.empty()) {
        status_->setText(fromUtf8(why) + QStringLiteral("; the names were not changed."));
        return;
    }
    // Names the same as before push no edit.
    if (names->sector == map_.names.sector && names->subsectors == map_.names.subsectors) return;
    edits_->push(new NamesEdit(map_, std::move(*names), [this] { showMap(); }));
}

}  // namespace orrinth
