#pragma once

#include <array>

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;

namespace orrinth {

struct Session;
class ResultsWindow;

// The system-type window: made for each accepted name, it rolls the stars and
// lets the user describe the surroundings before the planets are generated.
class SystemTypeWindow : public QDialog {
    Q_OBJECT
  public:
    explicit SystemTypeWindow(Session& session, QWidget* parent = nullptr);
    ~SystemTypeWindow() override;

  public slots:
    void setCoreRegion(bool ticked);
    void setDarkRegion(bool ticked);
    void setNearNova(bool ticked);
    void continueGeneration();
    void cancel();

  signals:
    // A new results window is showing, modal, and is released when it closes.
    void resultsOpened(orrinth::ResultsWindow* window);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void prepare();
    void buildcontrols(QWidget& page);

    Session& session_;
    QScrollArea* scroll_ = nullptr;
    QPlainTextEdit* systype_ = nullptr;
    std::array<QLineEdit*, 4> sys_{};
    QPointer<ResultsWindow> results_;
};

}  // namespace orrinth
