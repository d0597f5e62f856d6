#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include <QDialog>
#include <QMessageBox>
#include <QString>

#include "readout/fillup.h"
#include "ui/opensystem.h"
#include "ui/printreadout.h"
#include "ui/savereadout.h"

class QLabel;
class QTextEdit;

namespace orrinth {

struct Session;

// Asks "Discard your changes?" and returns Save, Discard or Cancel. The window's
// real message box is one such asker; tests hand in their own.
using DiscardAsker = std::function<QMessageBox::StandardButton(QWidget* parent)>;

DiscardAsker discardquestion();

// The results window: the stellar readout and up to four planet readouts, which
// the user may edit before saving or printing them.
class ResultsWindow : public QDialog {
    Q_OBJECT
  public:
    // A new generation, filled from the session.
    explicit ResultsWindow(Session& session, QWidget* parent = nullptr);
    // A system opened from a file, with its texts as they were saved.
    explicit ResultsWindow(OpenedSystem opened, QWidget* parent = nullptr);

    // The generation the window shows, for whatever draws or writes it.
    const Session& session() const { return session_; }

    // The dialogs behind Save, Print and closing with edits; tests replace them.
    void setSaveChooser(SaveChooser chooser) { chooser_ = std::move(chooser); }
    void setPrintRunner(PrintRunner runner) { printrunner_ = std::move(runner); }
    void setDiscardAsker(DiscardAsker asker) { asker_ = std::move(asker); }

    // What the boxes and labels hold now, typing included.
    ResultsTexts currenttexts() const;
    // Typed into since the window opened or was last saved.
    bool hasUnsavedEdits() const;

  public slots:
    void save();
    void print();
    void cancel();
    // Cancel, Escape and the close box: asks first when typed notes would be lost.
    void reject() override;
    void showDiagram();

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    ResultsWindow(std::unique_ptr<Session> owned, Session* borrowed, const ResultsTexts& texts,
                  ResultsTexts generated, std::optional<std::uint64_t> seed, QWidget* parent);
    void prepare();
    void filltexts(const ResultsTexts& texts);
    void buildcontrols();
    void addshortcuts();
    void arrange();
    bool savetofile();
    std::string gathercombined();

    std::unique_ptr<Session> owned_;  // an opened system's own session
    Session& session_;
    ResultsTexts generated_;
    ResultsTexts saved_;  // the boxes as last opened or saved
    std::optional<std::uint64_t> seed_;
    QString startfolder_;
    SaveChooser chooser_ = filedialogchooser();
    PrintRunner printrunner_ = execprintdialog();
    DiscardAsker asker_ = discardquestion();
    QLabel* label1_ = nullptr;
    QString label1text_;  // in full: the label may show it shortened
    QTextEdit* systemdetails_ = nullptr;
    std::array<QLabel*, 4> labels_{};
    std::array<QString, 4> labeltexts_;
    std::array<QTextEdit*, 4> boxes_{};
    QTextEdit* richedit5_ = nullptr;
};

}  // namespace orrinth
