#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "ui/opensystem.h"

class QLineEdit;
class QPushButton;

namespace orrinth {

struct Session;
class ResultsWindow;
class SystemTypeWindow;

// The star-name window: the main window, open for the whole run.
class StarNameWindow : public QWidget {
    Q_OBJECT
  public:
    explicit StarNameWindow(Session& session, QWidget* parent = nullptr);
    ~StarNameWindow() override;

    // The dialog behind "Open…"; tests replace it.
    void setOpenChooser(OpenChooser chooser) { chooser_ = std::move(chooser); }

  public slots:
    void engage();
    void acceptName();
    // "Open…": asks for a saved system and opens it.
    void openSystem();
    // Opens the system saved in `path` in a results window, or says in a message
    // box why it cannot, and opens nothing.
    void openFile(const QString& path);

  signals:
    // A new system-type window is showing, modal, and is released when it closes.
    void systemTypeOpened(orrinth::SystemTypeWindow* window);
    // A results window for a saved system is showing, modal, released when it closes.
    void systemOpened(orrinth::ResultsWindow* window);

  private:
    Session& session_;
    QLineEdit* edit1_ = nullptr;
    QPointer<SystemTypeWindow> systemtype_;
    QPointer<ResultsWindow> opened_;
    OpenChooser chooser_ = filedialogopener();
};

}  // namespace orrinth
