#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QDialog>
#include <QMessageBox>
#include <QString>

#include "core/numformat.h"
#include "flow/generation.h"
#include "readout/fillup.h"
#include "ui/opensystem.h"
#include "ui/printreadout.h"
#include "ui/savereadout.h"

class QLabel;
class QTextEdit;

namespace orrinth {

// Asks "Discard your changes?" (naming `file`, the system's file, when it has
// one) and returns Save, Discard or Cancel. The window's real message box is
// one such asker; tests hand in their own.
using DiscardAsker =
    std::function<QMessageBox::StandardButton(QWidget* parent, const QString& file)>;

DiscardAsker discardQuestion();

// The results window: the stellar readout and up to four planet readouts, which
// the user may edit before saving or printing them. Once opened from or saved
// as a system file it belongs to that file: Save writes back to it.
class ResultsWindow : public QDialog {
    Q_OBJECT
  public:
    // A new generation, its texts as generated; `fmt` writes the diagram's numbers.
    explicit ResultsWindow(Generation generation, NumFormat fmt = {}, QWidget* parent = nullptr);
    // A system opened from a file, with its texts as they were saved.
    explicit ResultsWindow(OpenedSystem opened, NumFormat fmt = {}, QWidget* parent = nullptr);

    // The generation the window shows, for whatever draws or writes it.
    const Generation& generation() const { return generation_; }
    // The system file's name (its bytes); none until opened from or saved as one.
    const std::optional<std::string>& systemFile() const { return file_; }

    // The dialogs behind Save, Print and closing with edits; tests replace them.
    void setSaveChooser(SaveChooser chooser) { chooser_ = std::move(chooser); }
    void setReplaceAsker(ReplaceAsker asker) { replaceAsker_ = std::move(asker); }
    void setPrintRunner(PrintRunner runner) { printRunner_ = std::move(runner); }
    void setDiscardAsker(DiscardAsker asker) { asker_ = std::move(asker); }

    // What the boxes and labels hold now, typing included.
    ResultsTexts currentTexts() const;
    // Typed into since the window opened or was last saved.
    bool hasUnsavedEdits() const;

  public slots:
    // Back into the system's file at once; without one, as saveAs.
    void save();
    // Asks for a new name and format.
    void saveAs();
    void print();
    void cancel();
    // Cancel, Escape and the close box: asks first when typed notes would be lost.
    void reject() override;
    void showDiagram();

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    ResultsWindow(Generation generation, std::optional<ResultsTexts> texts,
                  std::optional<std::string> file, NumFormat fmt, QWidget* parent);
    void fillTexts(const ResultsTexts& texts);
    void buildControls();
    void watchEdits();
    void addShortcuts();
    void arrange();
    void showTitle();
    void showSeed();
    bool saveOrAsk();
    bool askAndSave();
    bool writeTo(const std::string& path, FileFormat format);
    std::string gatherCombined();

    Generation generation_;
    NumFormat fmt_;
    ResultsTexts saved_;               // the boxes as last opened or saved
    std::optional<std::string> file_;  // the system file it belongs to
    SaveChooser chooser_ = fileDialogChooser();
    ReplaceAsker replaceAsker_ = replaceQuestion();
    PrintRunner printRunner_ = execPrintDialog();
    DiscardAsker asker_ = discardQuestion();
    QLabel* label1_ = nullptr;
    QString label1Text_;  // in full: the label may show it shortened
    QTextEdit* systemDetails_ = nullptr;
    std::array<QLabel*, 4> labels_{};
    std::array<QString, 4> labelTexts_;
    std::array<QTextEdit*, 4> boxes_{};
    QTextEdit* richEdit5_ = nullptr;
    QLabel* seed_ = nullptr;
    QString seedText_;
};

}  // namespace orrinth
