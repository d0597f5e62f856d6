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
class TStarSystemA;

// The system-type window: made for each accepted name, it rolls the stars and
// lets the user describe the surroundings before the planets are generated.
class TForm2 : public QDialog {
    Q_OBJECT
  public:
    explicit TForm2(Session& session, QWidget* parent = nullptr);
    ~TForm2() override;

  public slots:
    void CheckBox1Click(bool ticked);
    void CheckBox2Click(bool ticked);
    void CheckBox3Click(bool ticked);
    void ContinueClick();
    void CancelClick();

  signals:
    // A new results window is showing, modal, and is released when it closes.
    void resultsOpened(orrinth::TStarSystemA* window);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void FormCreate();
    void buildcontrols(QWidget& page);

    Session& session_;
    QScrollArea* scroll_ = nullptr;
    QPlainTextEdit* systype_ = nullptr;
    std::array<QLineEdit*, 4> sys_{};
    QPointer<TStarSystemA> results_;
};

}  // namespace orrinth
