#pragma once

#include <QFont>
#include <QImage>
#include <QString>

#include "diagram/scene.h"

class QPainter;

namespace orrinth {

// The face the scene's text is measured in; fonts-dejavu-core ships it.
QFont sceneFont(double pixels, bool bold);

// Paints the scene in its own pixels; the caller sets any scale.
void paintScene(QPainter& painter, const Scene& scene);

// The scene as an image `scale` times its size, for a sharp print.
QImage scenePicture(const Scene& scene, double scale);

// The deepest body (star, planet, belt, moons) at a point of the scene.
const Group* bodyAt(const Scene& scene, double x, double y);

// The group whose shortened text ("Kalora…heum A") lies at a point, to show
// its whole title.
const Group* shortenedAt(const Scene& scene, double x, double y);

// A tooltip for a body: its name and its facts, as escaped rich text.
QString bodyTip(const Group& body);

}  // namespace orrinth
