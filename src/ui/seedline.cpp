/*
 * Builds the line that tells how to make a system again and gives its label a tooltip and a copy
 * menu. seedLine joins the seed, the --continue count and the ticked region words; remakeOptions
 * turns a Generation into the options of the remake command, and offerRemake renders those options
 * as the tooltip's two commands and as two context-menu actions that copy text to the clipboard.
 */
#include "ui/seedline.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QStringList>

namespace orrinth {

namespace {

void addCopy(QLabel& line, const char* name, const QString& title, const QString& text) {
    // Parented to the label, the action is deleted with it; the object name lets tests find it.
    auto* action = new QAction(title, &line);
    action->setObjectName(QLatin1String(name));
    QObject::connect(action, &QAction::triggered,
                     [text] { QGuiApplication::clipboard()->setText(text); });
    line.addAction(action);
}

}  // namespace

// With seed 42, again 2 and one flag ticked, this gives "Seed 42 · Continue 2 · " and that flag's
// word; an again of 0 is left out, and the words follow kRegionFlags's order.
QString seedLine(const std::optional<SystemSeed>& origin, const RegionFlags& flags) {
    if (!origin) return {};
    QStringList parts{QStringLiteral("Seed %1").arg(origin->seed)};
    if (origin->again > 0) parts << QStringLiteral("Continue %1").arg(origin->again);
    for (const RegionFlagNames& f : kRegionFlags)
        if (flags.*f.member)
            parts << QLatin1String(f.word.data(), static_cast<qsizetype>(f.word.size()));
    return parts.join(QStringLiteral(" \u00B7 "));
}

std::optional<RemakeOptions> remakeOptions(const Generation& g, const NumFormat& fmt) {
    if (!g.origin) return std::nullopt;
    RemakeOptions options{.seed = g.origin->seed,
                          .name = std::nullopt,
                          .again = g.origin->again,
                          .flags = g.flags,
                          .decimalcomma = fmt.decimal == ","};
    // A name the seed rolled comes back from the seed, so only a chosen name is passed on.
    if (!g.origin->namerolled) options.name = g.starname;
    return options;
}

void offerRemake(QLabel& line, const Generation& g, const NumFormat& fmt) {
    const std::optional<RemakeOptions> options = remakeOptions(g, fmt);
    if (!options) return;
    // This command keeps decimalcomma, which is true only when the separator is exactly ",".
    const QString gen = QString::fromUtf8(remakecommand("orrinth-gen", *options));
    // The windows take their separator from the locale, not from an option.
    RemakeOptions windows = *options;
    windows.decimalcomma = false;
    line.setToolTip(QStringLiteral("Made again by\n") + gen +
                    QStringLiteral("\nand opened in the windows by orrinth with the same "
                                   "options:\n") +
                    QString::fromUtf8(remakecommand("orrinth", windows)) +
                    QStringLiteral("\nRight-click to copy the seed or the command."));
    // Selectable, so the seed can be copied by hand as well.
    line.setTextInteractionFlags(Qt::TextSelectableByMouse);
    line.setContextMenuPolicy(Qt::ActionsContextMenu);
    addCopy(line, "copySeed", QStringLiteral("Copy seed"), QString::number(options->seed));
    addCopy(line, "copyCommand", QStringLiteral("Copy command"), gen);
}

}  // namespace orrinth
