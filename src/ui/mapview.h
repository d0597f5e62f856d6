#pragma once

#include <map>
#include <optional>
#include <string>

#include <QPixmap>
#include <QWidget>

#include "diagram/scene.h"
#include "region/hexgrid.h"

namespace orrinth {

// A map picture, drawn to its zoom; resting the mouse on an occupied hex shows
// its summary, clicking it reports the hex.
class MapView : public QWidget {
    Q_OBJECT
  public:
    explicit MapView(QWidget* parent = nullptr);

    // The picture of a map of `size`; the view keeps its own copy.
    void setScene(Scene scene, MapSize size);
    // The picture's pixels per pixel of the view; 0 fits the view.
    void setZoom(double zoom);

    // Where the centre of a hex lies in the view.
    QPoint pointOf(Hex hex) const;
    // The occupied hex at a point of the view, by its group in the picture.
    const Group* hexgroupAt(QPoint at, Hex* hex = nullptr) const;

  signals:
    void hexClicked(orrinth::Hex hex);

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    double scale() const;
    QPointF offset() const;
    void fitsize();

    Scene scene_;
    MapSize size_ = MapSize::Subsector;
    double zoom_ = 0;
    std::map<std::string, const Group*> hexes_;  // by hex number
    QPixmap drawn_;                              // the picture at the view's size
};

}  // namespace orrinth
