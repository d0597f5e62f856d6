/*
 * Shows a Scene in a scroll area, either fitted (zoom_ 0) or at a set scale. offset and scale turn
 * view pixels into map units and back, and hexAt, pointOf, painting and zooming all rest on them.
 * setScene rebuilds the tiles and a table from hex number to group. Until the user zooms or
 * scrolls, each resize opens the map again with open. Mouse events turn into hover, pick, click
 * and menu signals. Ctrl+wheel gathers turns into zoom steps.
 */
#include "ui/mapview.h"

#include <algorithm>
#include <cmath>

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>

#include "region/mapgrid.h"
#include "region/maplayout.h"
#include "region/mapscene.h"
#include "ui/mapzoom.h"
#include "ui/scenepainter.h"

namespace orrinth {

namespace {

constexpr QSize kSmallest{240, 180};
constexpr std::size_t kHexCode = 4;  // "0104" at the start of a hex's title
constexpr int kStep = 40;            // an arrow key's scroll, in pixels of the view
constexpr int kWheelStep = 120;      // a wheel's notch, in eighths of a degree

}  // namespace

MapView::MapView(QWidget* parent) : QAbstractScrollArea(parent) {
    setObjectName(QStringLiteral("MapView"));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(kSmallest);
    // Tracking lets mouseMoveEvent run with no button held, for hover signals and the pointing
    // cursor.
    viewport()->setMouseTracking(true);
    // Once the user scrolls, a resize no longer opens the map afresh.
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        bar->setSingleStep(kStep);
        // actionTriggered fires only on the user's own use of a bar. The setValue calls in open
        // and zoomAbout therefore leave opening_ as it is.
        connect(bar, &QAbstractSlider::actionTriggered, this, [this] { opening_ = false; });
    }
}

void MapView::setScene(Scene scene, MapSize size) {
    // A first scene or a new size opens afresh; a new scene of the same size keeps the zoom and
    // scroll.
    const bool fresh = scene_.groups.empty() || size != size_;
    scene_ = std::move(scene);
    size_ = size;
    tiles_ = SceneTiles(scene_);
    hexes_.clear();
    for (const Group& g : scene_.groups)
        if (g.kind == GroupKind::hex) hexes_[g.title.substr(0, kHexCode)] = &g;
    if (fresh) {
        opening_ = true;
        open();
    } else {
        placeBars();
    }
    viewport()->update();
}

// Fitted when the map's text reads there; else at the first zoom where it does,
// with subsector A in the middle: a game master reads the names, and Ctrl+0
// shows the whole map.
void MapView::open() {
    zoom_ = openingZoom(fitScale(), maplayout::kText);
    placeBars();
    const GridOrigin origin = gridorigin(size_);
    const Point first = hexcentre({1, 1}, origin);
    const Point last = hexcentre({kSubsectorColumns, kSubsectorRows}, origin);
    const double s = scale();
    // Scrolls so the midpoint between hex 0101 and subsector A's far hex sits at the view's
    // middle. For example, a midpoint x of 400 at scale 2 in a 600-wide view gives 800 − 300 =
    // 500. QScrollBar clamps the value to its range.
    horizontalScrollBar()->setValue(
        static_cast<int>(std::lround((first.x + last.x) / 2 * s - viewport()->width() / 2.0)));
    verticalScrollBar()->setValue(
        static_cast<int>(std::lround((first.y + last.y) / 2 * s - viewport()->height() / 2.0)));
    emit zoomChanged(zoom_);
}

void MapView::setZoom(double zoom) {
    zoomAbout(zoom, QRectF(viewport()->rect()).center());
}

void MapView::zoomIn() {
    // When there is no step above, the same scale comes back and nothing changes.
    const double next = zoomStepAbove(scale());
    if (next != scale()) setZoom(next);
}

void MapView::zoomOut() {
    const double next = zoomStepBelow(scale());
    if (next != scale()) setZoom(next);
}

// The point of the map under `anchor` stays there.
void MapView::zoomAbout(double zoom, QPointF anchor) {
    // Any zoom request ends the opening, even one that changes nothing.
    opening_ = false;
    if (zoom == zoom_) return;
    // The map point under the anchor is taken with the old scale and offset. Each bar is then set
    // so that at·s − bar equals the anchor. For example, anchor 100, offset −50 and scale 1 give
    // 150; at zoom 2 the bar becomes 300 − 100 = 200.
    const QPointF at = (anchor - offset()) / scale();
    zoom_ = zoom;
    placeBars();
    const double s = scale();
    horizontalScrollBar()->setValue(static_cast<int>(std::lround(at.x() * s - anchor.x())));
    verticalScrollBar()->setValue(static_cast<int>(std::lround(at.y() * s - anchor.y())));
    viewport()->update();
    emit zoomChanged(zoom_);
}

double MapView::fitScale() const {
    // An empty scene draws at scale 1, which avoids a division by zero.
    if (scene_.width <= 0 || scene_.height <= 0) return 1;
    // maximumViewportSize is the room with no bars shown, which is what a fitted map fills.
    const QSize room = maximumViewportSize();
    return std::min(room.width() / scene_.width, room.height() / scene_.height);
}

double MapView::scale() const {
    return zoom_ > 0 ? zoom_ : fitScale();
}

// Fitted, the map takes the room the bars would: they go.
void MapView::placeBars() {
    const QSize view = viewport()->size();
    // When fitted, s is 0, so both ranges are 0 and nothing scrolls.
    const double s = zoom_ > 0 ? zoom_ : 0;
    const auto place = [&](QScrollBar* bar, double length, int shown) {
        // For example, a width of 1000 at scale 1.5 in an 800-pixel view gives a range of 700.
        bar->setRange(0, std::max(0, static_cast<int>(std::ceil(length * s)) - shown));
        bar->setPageStep(std::max(kStep, shown - kStep));  // a page keeps a strip in sight
    };
    place(horizontalScrollBar(), scene_.width, view.width());
    place(verticalScrollBar(), scene_.height, view.height());
}

// A map narrower or lower than the view sits in its middle.
QPointF MapView::offset() const {
    const double s = scale();
    const QSize view = viewport()->size();
    const auto along = [](double length, int shown, const QScrollBar* bar) {
        // For example, a map 500 wide in an 800 view starts at 150. A larger map is shifted left
        // by the bar's value.
        return length <= shown ? (shown - length) / 2 : -static_cast<double>(bar->value());
    };
    return {along(scene_.width * s, view.width(), horizontalScrollBar()),
            along(scene_.height * s, view.height(), verticalScrollBar())};
}

QPoint MapView::pointOf(Hex hex) const {
    const Point centre = hexcentre(hex, gridorigin(size_));
    // This is the inverse of hexAt: map units times the scale, plus the offset.
    return (QPointF(centre.x, centre.y) * scale() + offset()).toPoint();
}

std::optional<Hex> MapView::hexAt(QPoint at) const {
    const QPointF p = (QPointF(at) - offset()) / scale();
    return hexat(mapshape(size_), gridorigin(size_), {p.x(), p.y()});
}

const Group* MapView::hexgroupAt(QPoint at, Hex* hex) const {
    const std::optional<Hex> found = hexAt(at);
    if (!found) return nullptr;
    // The lookup works only while hexcode gives the same four characters setScene took from the
    // titles.
    const auto it = hexes_.find(hexcode(*found));
    if (it == hexes_.end()) return nullptr;
    if (hex) *hex = *found;
    return it->second;
}

void MapView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), QColor::fromRgb(static_cast<QRgb>(scene_.background.rgb)));
    const QPointF at = offset();
    const double s = scale();
    // The transform scales by s, then moves by the offset, so the tiles follow the same mapping as
    // hexAt.
    tiles_.paint(painter, QTransform(s, 0, 0, s, at.x(), at.y()), event->rect());
    paintPicked(painter);
}

void MapView::setPicked(std::optional<Hex> hex) {
    picked_ = hex;
    viewport()->update();
}

// A ring just inside the hex's edge, blue: the zones are amber and red.
void MapView::paintPicked(QPainter& painter) const {
    if (!picked_) return;
    const Point centre = hexcentre(*picked_, gridorigin(size_));
    const double s = scale();
    const QPointF middle(centre.x, centre.y);
    // The corners are pulled toward the centre to 3 units inside the radius, and are scaled only
    // after that.
    constexpr double kInside = (maplayout::kRadius - 3) / maplayout::kRadius;
    QPolygonF hex;
    for (const Point& corner : hexcorners(centre))
        hex << (middle + (QPointF(corner.x, corner.y) - middle) * kInside) * s + offset();
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen is 4 map units wide, but never thinner than 2 view pixels.
    painter.setPen(QPen(QColor(0x1E, 0x90, 0xFF), std::max(2.0, 4 * s)));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(hex);
}

void MapView::scrollContentsBy(int dx, int dy) {
    // Only the pixels are shifted and the uncovered strip repainted. offset reads the bars, so the
    // next paint lines up with them.
    viewport()->scroll(dx, dy);
}

bool MapView::viewportEvent(QEvent* e) {
    // Only tooltips are handled here; every other event goes on to the base class.
    if (e->type() != QEvent::ToolTip) return QAbstractScrollArea::viewportEvent(e);
    auto* help = static_cast<QHelpEvent*>(e);
    const std::optional<Hex> hex = hexAt(help->pos());
    QString tip;
    if (const Group* group = hexgroupAt(help->pos())) tip = bodyTip(*group);
    if (hex && tiplines_) {
        const QString more = tiplines_(*hex);
        // The extra lines follow the summary after a rich-text break, or stand alone when the hex
        // has no group.
        if (!more.isEmpty()) tip += (tip.isEmpty() ? QString() : QStringLiteral("<br>")) + more;
    }
    if (!tip.isEmpty()) {
        QToolTip::showText(help->globalPos(), tip, viewport());
    } else {
        QToolTip::hideText();
        e->ignore();
    }
    return true;
}

void MapView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    viewport()->setCursor(hexgroupAt(at) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    const std::optional<Hex> hex = hexAt(at);
    // Signals fire only when the hex changes: moving within one hex sends nothing, and leaving the
    // map sends hexLeft once.
    if (hex != hovered_) {
        hovered_ = hex;
        if (hex) {
            emit hexHovered(*hex);
        } else {
            emit hexLeft();
        }
    }
    QAbstractScrollArea::mouseMoveEvent(event);
}

void MapView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
        if (const std::optional<Hex> hex = hexAt(at)) emit hexPicked(*hex);
    }
    // `hex` is filled only when hexgroupAt finds an occupied hex, and only then is it read.
    Hex hex;
    if (event->button() == Qt::LeftButton && hexgroupAt(at, &hex)) emit hexClicked(hex);
    QAbstractScrollArea::mouseReleaseEvent(event);
}

void MapView::contextMenuEvent(QContextMenuEvent* event) {
    // A menu asked for from the keyboard uses the picked hex and opens at its centre. With nothing
    // picked there is no menu.
    const std::optional<Hex> hex =
        event->reason() == QContextMenuEvent::Mouse ? hexAt(event->pos()) : picked_;
    if (!hex) return;
    emit hexPicked(*hex);
    emit hexMenuAsked(*hex, event->reason() == QContextMenuEvent::Mouse
                                ? event->globalPos()
                                : viewport()->mapToGlobal(pointOf(*hex)));
}

// Ctrl+wheel steps the zoom about the mouse; a touchpad's small turns add up to a step.
void MapView::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    event->accept();
    // For example, touchpad turns of 40 each add up to one step on the third event. One 240 notch
    // gives two steps at once.
    wheel_ += event->angleDelta().y();
    // Each step moves wheel_ toward zero by 120, keeping the remainder and its sign for the next
    // event.
    for (; std::abs(wheel_) >= kWheelStep; wheel_ -= wheel_ > 0 ? kWheelStep : -kWheelStep) {
        const double next = wheel_ > 0 ? zoomStepAbove(scale()) : zoomStepBelow(scale());
        if (next != scale()) zoomAbout(next, event->position());
    }
}

void MapView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // While opening, a resize fits or centres the map again for the new size; after that only the
    // bar ranges follow the size.
    if (opening_) {
        open();
    } else {
        placeBars();
    }
}

}  // namespace orrinth
