#include "ui/look.h"

#include <algorithm>
#include <array>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QProxyStyle>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QTextDocument>

namespace orrinth {

namespace {

struct FaceRow {
    Face face;
    const char* family;
    int stretch;  // percent of DejaVu Sans's width that matches the face
};

// face                   family              stretch
constexpr std::array kFaces{
    FaceRow{Face::tahoma, "Tahoma", 92},
    FaceRow{Face::agencyfb, "Agency FB", 66},
    FaceRow{Face::swiss911ucm, "Swiss911 UCm BT", 50},
    FaceRow{Face::swiss911xcm, "Swiss911 XCm BT", 58},
};

constexpr const char* kFallback = "DejaVu Sans";

const FaceRow& faceRow(Face face) {
    for (const FaceRow& row : kFaces)
        if (row.face == face) return row;
    return kFaces.front();
}

QFont withFallback(const FaceRow& row, QFont font) {
    const QString family = QLatin1String(row.family);
    font.setFamilies({family, QLatin1String(kFallback)});
    // Narrow only the stand-in: the real face already has its width.
    if (QFontInfo(font).family() != family) font.setStretch(row.stretch);
    return font;
}

}  // namespace

QFont faceFont(Face face, int pixels, bool bold) {
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return withFallback(faceRow(face), font);
}

QFont tahoma8() {
    QFont font;
    font.setPointSize(8);
    return withFallback(faceRow(Face::tahoma), font);
}

void setColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(role, colour);
    widget.setPalette(palette);
}

namespace {

// Fusion fills a scroll bar's handle lighter than its groove: a long handle
// reads as the groove, and the rest of the groove, at the far end, as the
// handle. The handle here is the darker part, as it is in most styles.
class HandleStyle : public QProxyStyle {
  public:
    HandleStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || !bar || !(bar->subControls & SC_ScrollBarSlider)) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        QStyleOptionSlider rest = *bar;
        rest.subControls &= ~SC_ScrollBarSlider;
        QProxyStyle::drawComplexControl(control, &rest, painter, widget);
        const QRect handle = subControlRect(control, option, SC_ScrollBarSlider, widget);
        if (handle.isEmpty()) return;
        const bool held =
            (bar->state & State_Sunken) && (bar->activeSubControls & SC_ScrollBarSlider);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(option->palette.color(QPalette::Dark));
        painter->setBrush(option->palette.color(held ? QPalette::Dark : QPalette::Mid));
        painter->drawRoundedRect(QRectF(handle).adjusted(1.5, 1.5, -1.5, -1.5), 2, 2);
        painter->restore();
    }
};

}  // namespace

void blackWindow(QWidget& window, QSize client) {
    window.setAutoFillBackground(true);
    setColour(window, QPalette::Window, Qt::black);
    auto* style = new HandleStyle;
    style->setParent(&window);
    for (QScrollBar* bar : window.findChildren<QScrollBar*>()) bar->setStyle(style);
    window.resize(client);
    fitToScreen(window);
}

namespace {

const QScreen* screenOf(const QWidget& window) {
    const QScreen* screen = window.screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

// The frame around the client area: the real one once the window manager has
// drawn it, before that the style's title bar and borders.
QSize frameAround(const QWidget& window) {
    const QSize real = window.frameGeometry().size() - window.size();
    if (window.isVisible() && !real.isEmpty()) return real;
    const QStyle* style = window.style();
    const int border = 2 * style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
    return {border, border + style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window)};
}

}  // namespace

void centreOnScreen(QWidget& window) {
    const QScreen* screen = screenOf(window);
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    const QSize frame = frameAround(window);
    QPoint at = available.center() - QPoint(window.width() / 2, window.height() / 2);
    // The title bar and the close box stay on the screen, whatever the size.
    at.setX(std::max(at.x(), available.left() + frame.width() / 2));
    at.setY(std::max(at.y(), available.top() + frame.height() - frame.width() / 2));
    window.move(at);
}

void fitToScreen(QWidget& window) {
    const QScreen* screen = screenOf(window);
    if (!screen) return;
    if (!window.testAttribute(Qt::WA_Resized)) window.resize(window.sizeHint());
    const QSize room = screen->availableGeometry().size() - frameAround(window);
    window.setMinimumSize(window.minimumSize().boundedTo(room));
    window.resize(window.size().boundedTo(room));
    centreOnScreen(window);
}

void squeezeToFit(QLabel& label) {
    constexpr int kNarrowest = 36;
    QFont font = label.font();
    int stretch = font.stretch() > 0 ? font.stretch() : 100;
    while (stretch > kNarrowest &&
           QFontMetrics(font).horizontalAdvance(label.text()) > label.width()) {
        stretch -= 2;
        font.setStretch(stretch);
    }
    label.setFont(font);
}

void elideToFit(QLabel& label, const QString& full) {
    const QString shown = label.fontMetrics().elidedText(full, Qt::ElideMiddle, label.width());
    label.setText(shown);
    // A tooltip that looks like markup is shown as markup: a star name never is.
    const QString tip = Qt::mightBeRichText(full) ? Qt::convertFromPlainText(full) : full;
    label.setToolTip(shown == full ? QString() : tip);
}

void growToFit(QLabel& label) {
    const int needed = label.heightForWidth(label.width());
    if (needed > label.height()) label.resize(label.width(), needed);
}

QString inTitle(QString text) {
    return text.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

}  // namespace orrinth
