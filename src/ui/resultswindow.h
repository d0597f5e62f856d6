#pragma once

#include <array>

#include <QDialog>
#include <QString>

#include "readout/fillup.h"
#include "ui/printreadout.h"
#include "ui/savereadout.h"

class QLabel;
class QTextEdit;

namespace orrinth {

struct Session;

// The results window: the stellar readout and up to four planet readouts, which
// the user may edit before saving or printing them.
class ResultsWindow : public QDialog {
    Q_OBJECT
  public:
    explicit ResultsWindow(Session& session, QWidget* parent = nullptr);

    // The dialogs behind Save and Print; tests replace them.
    void setSaveChooser(SaveChooser chooser) { chooser_ = std::move(chooser); }
    void setPrintRunner(PrintRunner runner) { printrunner_ = std::move(runner); }

    // What the boxes and labels hold now, typing included.
    ResultsTexts currenttexts() const;

  public slots:
    void save();
    void print();
    void cancel();
    void showDiagram();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void prepare();
    void filltexts();
    void buildcontrols();
    void showsaveerror(const QString& path, const QString& reason);
    std::string gathercombined();

    Session& session_;
    QString startfolder_;
    SaveChooser chooser_ = filedialogchooser();
    PrintRunner printrunner_ = execprintdialog();
    QLabel* label1_ = nullptr;
    QTextEdit* systemdetails_ = nullptr;
    std::array<QLabel*, 4> labels_{};
    std::array<QTextEdit*, 4> boxes_{};
    QTextEdit* richedit5_ = nullptr;
};

}  // namespace orrinth
