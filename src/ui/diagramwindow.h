#pragma once

#include <string>

#include <QDialog>
#include <QString>

#include "diagram/scene.h"
#include "ui/savereadout.h"

namespace orrinth {

struct Session;

// The orbit diagram of one finished system, drawn to fit the window, with a
// tooltip on every body and "Save picture…" for an SVG or a PNG file. It keeps
// its own copy, so a later "Continue" does not change a diagram on screen.
class DiagramWindow : public QDialog {
    Q_OBJECT
  public:
    explicit DiagramWindow(const Session& session, QWidget* parent = nullptr);

    // The dialogs behind "Save picture…"; tests replace them.
    void setSaveChooser(SaveChooser chooser) { chooser_ = std::move(chooser); }
    void setReplaceAsker(ReplaceAsker asker) { replaceasker_ = std::move(asker); }

    const Scene& scene() const { return scene_; }

  public slots:
    void savePicture();

  private:
    Scene scene_;
    std::string svg_;
    SaveChooser chooser_ = filedialogchooser();
    ReplaceAsker replaceasker_ = replacequestion();
};

QString svgfilter();
QString pngfilter();

enum class PictureFormat { Svg, Png };

struct PictureTarget {
    QString path;
    PictureFormat format;
};

// A name ending in .svg or .png keeps it and gets that content; any other name
// gets the chosen filter's extension.
PictureTarget picturetarget(const SaveChoice& choice);

}  // namespace orrinth
