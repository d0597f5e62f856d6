#pragma once

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace orrinth {

struct Session;
class SystemTypeWindow;

// The star-name window: the main window, open for the whole run.
class StarNameWindow : public QWidget {
    Q_OBJECT
  public:
    explicit StarNameWindow(Session& session, QWidget* parent = nullptr);
    ~StarNameWindow() override;

  public slots:
    void engage();
    void acceptName();

  signals:
    // A new system-type window is showing, modal, and is released when it closes.
    void systemTypeOpened(orrinth::SystemTypeWindow* window);

  private:
    Session& session_;
    QLineEdit* edit1_ = nullptr;
    QPointer<SystemTypeWindow> systemtype_;
};

}  // namespace orrinth
