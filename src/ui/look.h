#pragma once

#include <QColor>
#include <QFont>
#include <QLatin1String>
#include <QRect>
#include <QWidget>

class QLabel;

namespace orrinth {

// The faces the windows were drawn with. None ships with Debian, so each falls
// back to DejaVu Sans, narrowed to about the width of the face it stands in for.
enum class Face { tahoma, agencyfb, swiss911ucm, swiss911xcm };

QFont faceFont(Face face, int pixels, bool bold = false);
// Tahoma 8 points: the windows' default font and the printed readout's.
QFont tahoma8();

inline const QColor kNavy{0x00, 0x00, 0x80};
inline const QColor kSilver{0xC0, 0xC0, 0xC0};

void setColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour);
// A window of the given client size, black, in the middle of its screen; the
// scroll bars it holds by now have a handle darker than their groove.
void blackWindow(QWidget& window, QSize client);
void centreOnScreen(QWidget& window);
// Shrinks a window to the free area of its screen, its frame allowed for, and
// centres it there, so that at a large scale or on a small screen every button
// and the close box stay reachable (a layout that cannot shrink scrolls).
void fitToScreen(QWidget& window);
// A one-line label narrows its face until the text fits its width: a stand-in
// face is wider than the face the window was drawn with.
void squeezeToFit(QLabel& label);
// A one-line label shows `full`, shortened in the middle when it does not fit
// its width ("Verylongn…ame B"), with the whole text as its tooltip.
void elideToFit(QLabel& label, const QString& full);
// A word-wrapped label grows downwards until every line shows, never shrinks.
void growToFit(QLabel& label);

// A name as a window's title shows it: Qt hides a "[*]" in a title unless it
// is doubled.
QString inTitle(QString text);

// Where a control sits: its name and its rectangle.
struct Spot {
    const char* name;
    int x, y, w, h;
    QRect rect() const { return {x, y, w, h}; }
};

// A control at a fixed place, named after the control it is, so tests find it.
template <typename W>
W* place(QWidget* parent, const char* name, const QRect& geometry) {
    auto* widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

}  // namespace orrinth
