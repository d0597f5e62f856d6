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

PrintRunner execPrintDialog();

// Page selection offered over all `pages`, preset to every one, and a "Diagram"
// tab whose check box (ticked) adds the orbit diagram as the last page; the
// dialog settled as settlePrintDialog does.
void preparePrintDialog(QPrintDialog& dialog, int pages, const QString& pdf);

// Keeps the dialog inside the free area of its screen, its options open or
// not (what does not fit scrolls, the buttons stay in view), and proposes
// `pdf` for printing to a file.
void settlePrintDialog(QPrintDialog& dialog, const QString& pdf);

// What printing to a file proposes: `name` (a star's name, made a file name)
// in the readouts' last folder.
QString pdfName(const QString& name);

// A print to a file makes its folder the readouts' last.
void rememberPrintFolder(const QPrinter& printer);

// The pages printDocument prints of the whole document, the diagram's included.
int printedPages(const QTextDocument& document, QPrinter& printer, bool diagram);

// Whether the diagram's check box was left ticked.
bool diagramChosen(const QPrintDialog& dialog);

// Prints the document as one job, only the pages of the range chosen on the
// printer: `heading` at the top of every page, "Page N of M" at its foot; the
// diagram, when given, on a last page of its own.
void printDocument(const QTextDocument& document, QPrinter& printer, const QString& heading,
                   const Scene* diagram = nullptr);

// Paints a picture within `area` of a device of `dpi` dots per inch: at its
// printed width when it has one and fits, else scaled down to fit; centred.
void paintPicture(QPainter& painter, const QRectF& area, double dpi, const Scene& scene);

// The picture alone on one page, inside half-inch margins.
void printPicture(const Scene& scene, QPrinter& printer);

}  // namespace orrinth
