#include "ui/mapview.h"

#include <algorithm>
#include <cmath>

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "region/mapgrid.h"
#include "region/mapscene.h"
#include "ui/scenepainter.h"

namespace orrinth {

namespace {

constexpr QSize kSmallest{240, 180};
constexpr std::size_t kHexCode = 4;  // "0104" at the start of a hex's title

}  // namespace

MapView::MapView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MapView"));
    setMouseTracking(true);
    setMinimumSize(kSmallest);
}

void MapView::setScene(Scene scene, MapSize size) {
    scene_ = std::move(scene);
    size_ = size;
    hexes_.clear();
    for (const Group& g : scene_.groups)
        if (g.kind == GroupKind::Hex) hexes_[g.title.substr(0, kHexCode)] = &g;
    drawn_ = {};
    fitsize();
    update();
}

void MapView::setZoom(double zoom) {
    zoom_ = zoom;
    drawn_ = {};
    fitsize();
    update();
}

// At a scale the view is the picture's size and its scroll area scrolls; to
// fit, the view takes the room it is given.
void MapView::fitsize() {
    if (zoom_ > 0) {
        setFixedSize(static_cast<int>(std::ceil(scene_.width * zoom_)),
                     static_cast<int>(std::ceil(scene_.height * zoom_)));
    } else {
        setMinimumSize(kSmallest);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

double MapView::scale() const {
    if (scene_.width <= 0 || scene_.height <= 0) return 1;
    if (zoom_ > 0) return zoom_;
    return std::min(width() / scene_.width, height() / scene_.height);
}

QPointF MapView::offset() const {
    return {(width() - scene_.width * scale()) / 2, (height() - scene_.height * scale()) / 2};
}

QPoint MapView::pointOf(Hex hex) const {
    const Point centre = hexcentre(hex, gridorigin(size_));
    return (QPointF(centre.x, centre.y) * scale() + offset()).toPoint();
}

const Group* MapView::hexgroupAt(QPoint at, Hex* hex) const {
    const QPointF p = (QPointF(at) - offset()) / scale();
    const std::optional<Hex> found = hexat(mapshape(size_), gridorigin(size_), {p.x(), p.y()});
    if (!found) return nullptr;
    const auto it = hexes_.find(hexcode(*found));
    if (it == hexes_.end()) return nullptr;
    if (hex) *hex = *found;
    return it->second;
}

void MapView::paintEvent(QPaintEvent*) {
    // The picture of a sector holds thousands of shapes: drawn once per size.
    const qreal ratio = devicePixelRatioF();
    if (drawn_.size() != size() * ratio) {
        drawn_ = QPixmap(size() * ratio);
        drawn_.setDevicePixelRatio(ratio);
        drawn_.fill(QColor::fromRgb(static_cast<QRgb>(scene_.background.rgb)));
        QPainter painter(&drawn_);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(offset());
        painter.scale(scale(), scale());
        paintscene(painter, scene_);
    }
    QPainter(this).drawPixmap(0, 0, drawn_);
}

bool MapView::event(QEvent* e) {
    if (e->type() != QEvent::ToolTip) return QWidget::event(e);
    auto* help = static_cast<QHelpEvent*>(e);
    if (const Group* hex = hexgroupAt(help->pos())) {
        QToolTip::showText(help->globalPos(), bodytip(*hex), this);
    } else {
        QToolTip::hideText();
        e->ignore();
    }
    return true;
}

void MapView::mouseMoveEvent(QMouseEvent* event) {
    setCursor(hexgroupAt(event->position().toPoint()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QWidget::mouseMoveEvent(event);
}

void MapView::mouseReleaseEvent(QMouseEvent* event) {
    Hex hex;
    if (event->button() == Qt::LeftButton && hexgroupAt(event->position().toPoint(), &hex))
        emit hexClicked(hex);
    QWidget::mouseReleaseEvent(event);
}

void MapView::resizeEvent(QResizeEvent* event) {
    drawn_ = {};
    QWidget::resizeEvent(event);
}

}  // namespace orrinth
