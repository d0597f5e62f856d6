#pragma once

#include <string>

#include <QDialog>
#include <QString>

#include "diagram/scene.h"
#include "ui/printreadout.h"
#include "ui/savereadout.h"

namespace orrinth {

struct Generation;
struct NumFormat;

// The orbit diagram of one finished system, drawn to fit the window, with a
// tooltip on every body and on every shortened name, "Save picture…" for an SVG
// or a PNG file and "Print…" for its print layout on one page. It keeps its own
// copy, so a later "Continue" does not change a diagram on screen.
class DiagramWindow : public QDialog {
    Q_OBJECT
  public:
    // `fmt` writes the numbers of the bodies' facts.
    DiagramWindow(const Generation& generation, const NumFormat& fmt, QWidget* parent = nullptr);

    // The dialogs behind "Save picture…"; tests replace them.
    void setSaveChooser(SaveChooser chooser) { chooser_ = std::move(chooser); }
    // The print dialog behind "Print…"; tests replace it.
    void setPrintRunner(PrintRunner runner) { printRunner_ = std::move(runner); }
    void setReplaceAsker(ReplaceAsker asker) { replaceAsker_ = std::move(asker); }

    const Scene& scene() const { return scene_; }

  public slots:
    void savePicture();
    void print();

  private:
    Scene scene_;
    Scene paper_;  // the print layout
    std::string svg_;
    QString starname_;
    SaveChooser chooser_ = fileDialogChooser();
    PrintRunner printRunner_ = execPrintDialog();
    ReplaceAsker replaceAsker_ = replaceQuestion();
};

QString svgFilter();
QString pngFilter();
QStringList pictureFilters();

using PictureTarget = SaveTarget;

// A name ending in .svg or .png keeps it and gets that content; any other name
// gets the chosen filter's extension.
PictureTarget pictureTarget(const SaveChoice& choice);

}  // namespace orrinth
