#pragma once

#include <array>
#include <cstdint>

#include <QDialog>
#include <QPointer>

#include "flow/generation.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;

namespace orrinth {

class ResultsWindow;

// The system-type window: made for each accepted name, it rolls the stars and
// lets the user describe the surroundings before the planets are generated.
class SystemTypeWindow : public QDialog {
    Q_OBJECT
  public:
    // The stars of `request` (its seed and name), rolled as the window opens.
    explicit SystemTypeWindow(GenerationRequest request, QWidget* parent = nullptr);
    ~SystemTypeWindow() override;

  public slots:
    void continueGeneration();
    void cancel();
    // Ticks the boxes as given and presses "Continue" as its `again`-th press
    // after the first: the system orrinth-gen --continue `again` makes.
    void continueAs(const orrinth::RegionFlags& flags, std::uint64_t again);

  signals:
    // A new results window is showing, modal, and is released when it closes.
    void resultsOpened(orrinth::ResultsWindow* window);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void prepare();
    void buildControls(QWidget& page);

    GenerationRequest request_;  // the boxes' ticks and the next Continue's count
    QScrollArea* scroll_ = nullptr;
    QPlainTextEdit* systype_ = nullptr;
    std::array<QLineEdit*, 4> sys_{};
    std::array<QCheckBox*, kRegionFlags.size()> boxes_{};
    std::uint64_t again_ = 0;  // the next "Continue": 0 the first
    QPointer<ResultsWindow> results_;
};

}  // namespace orrinth
