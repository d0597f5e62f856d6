#pragma once

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace orrinth {

struct Session;
class TForm2;

// The star-name window: the main window, open for the whole run.
class TForm1 : public QWidget {
    Q_OBJECT
  public:
    explicit TForm1(Session& session, QWidget* parent = nullptr);
    ~TForm1() override;

  public slots:
    void Button1Change();
    void Accept1Click();

  signals:
    // A new system-type window is showing, modal, and is released when it closes.
    void systemTypeOpened(orrinth::TForm2* window);

  private:
    Session& session_;
    QLineEdit* edit1_ = nullptr;
    QPointer<TForm2> systemtype_;
};

}  // namespace orrinth
