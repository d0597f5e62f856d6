#pragma once

#include <functional>

class QPainter;
class QPrintDialog;
class QPrinter;
class QRectF;
class QString;
class QTextDocument;

namespace orrinth {

struct Scene;

// Shows the print dialog; true when the user chose to print. The choices land
// on the dialog's printer. Tests hand in their own runner that picks a PDF file.
using PrintRunner = std::function<bool(QPrintDialog& dialog)>;

PrintRunner execprintdialog();

// Page selection offered for pages 1..10, preset from 1 to 10, and a "Diagram"
// tab whose check box (ticked) adds the orbit diagram as the last page.
void prepareprintdialog(QPrintDialog& dialog);

// Whether the diagram's check box was left ticked.
bool diagramchosen(const QPrintDialog& dialog);

// Prints the document as one job, only the pages of the range chosen on the
// printer: `heading` at the top of every page, "Page N of M" at its foot; the
// diagram, when given, on a last page of its own.
void printdocument(const QTextDocument& document, QPrinter& printer, const QString& heading,
                   const Scene* diagram = nullptr);

// Paints a picture within `area` of a device of `dpi` dots per inch: at its
// printed width when it has one and fits, else scaled down to fit; centred.
void paintpicture(QPainter& painter, const QRectF& area, double dpi, const Scene& scene);

// The picture alone on one page, inside half-inch margins.
void printpicture(const Scene& scene, QPrinter& printer);

}  // namespace orrinth
