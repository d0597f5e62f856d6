#pragma once

#include <functional>

class QPrintDialog;
class QPrinter;
class QString;
class QTextDocument;

namespace orrinth {

// Shows the print dialog; true when the user chose to print. The choices land
// on the dialog's printer. Tests hand in their own runner that picks a PDF file.
using PrintRunner = std::function<bool(QPrintDialog& dialog)>;

PrintRunner execprintdialog();

// Page selection offered for pages 1..10, preset from 1 to 10.
void prepareprintdialog(QPrintDialog& dialog);

// Prints the document as one job, only the pages of the range chosen on the
// printer: `heading` at the top of every page, "Page N of M" at its foot.
void printdocument(const QTextDocument& document, QPrinter& printer, const QString& heading);

}  // namespace orrinth
