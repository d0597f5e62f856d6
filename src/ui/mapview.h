#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include <QAbstractScrollArea>

#include "diagram/scene.h"
#include "region/hexgrid.h"
#include "ui/scenetiles.h"

namespace orrinth {

// A map picture, fitted to the view or at a zoom, scrolling when larger:
// Ctrl+wheel zooms about the mouse, the arrow and Page keys scroll. Resting the
// mouse on an occupied hex shows its summary, clicking it reports the hex; any
// hex can be picked (outlined) and asks for its menu with the right button.
class MapView : public QAbstractScrollArea {
    Q_OBJECT
  public:
    explicit MapView(QWidget* parent = nullptr);

    // The picture of a map of `size`; the view keeps its own copy. A map of
    // another size than the last opens afresh (see openingZoom).
    void setScene(Scene scene, MapSize size);
    // The picture's pixels per pixel of the view, about the view's middle; 0 fits the view.
    void setZoom(double zoom);
    void zoomIn();
    void zoomOut();
    // The zoom asked for (0: fitted) and the scale it draws at.
    double zoom() const { return zoom_; }
    double scale() const;

    // Where the centre of a hex lies in the viewport.
    QPoint pointOf(Hex hex) const;
    // The occupied hex at a point of the viewport, by its group in the picture.
    const Group* hexgroupAt(QPoint at, Hex* hex = nullptr) const;
    // Any hex of the map at a point of the viewport, occupied or not.
    std::optional<Hex> hexAt(QPoint at) const;

    // The hex outlined as the one the keys act on; none outlines nothing.
    void setPicked(std::optional<Hex> hex);
    // More lines for a hex's tooltip (rich text; empty: none), after its summary.
    void setTipLines(std::function<QString(Hex)> lines) { tiplines_ = std::move(lines); }

  signals:
    void hexClicked(orrinth::Hex hex);
    // Any hex clicked with either button; the right one asks for its menu at `global`.
    void hexPicked(orrinth::Hex hex);
    void hexMenuAsked(orrinth::Hex hex, QPoint global);
    // The mouse rests on a hex, or on none of the map's.
    void hexHovered(orrinth::Hex hex);
    void hexLeft();
    void zoomChanged(double zoom);

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

  private:
    double fitScale() const;
    QPointF offset() const;
    void zoomAbout(double zoom, QPointF anchor);
    void placeBars();
    void open();
    void paintPicked(QPainter& painter) const;

    Scene scene_;
    SceneTiles tiles_;
    MapSize size_ = MapSize::subsector;
    double zoom_ = 0;
    bool opening_ = true;  // until the user zooms or scrolls, resizes open the map afresh
    int wheel_ = 0;        // a wheel's eighths of a degree not yet a step
    std::map<std::string, const Group*> hexes_;  // by hex number
    std::optional<Hex> picked_;
    std::optional<Hex> hovered_;
    std::function<QString(Hex)> tiplines_;
};

}  // namespace orrinth
