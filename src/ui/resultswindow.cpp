#include "ui/resultswindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>

#include "flow/session.h"
#include "ui/diagramwindow.h"
#include "ui/look.h"

namespace orrinth {

namespace {

// name         x    y    w    h
constexpr std::array kLabels{
    Spot{"Label2", 8, 136, 345, 0},
    Spot{"Label3", 368, 136, 345, 0},
    Spot{"Label4", 8, 328, 345, 0},
    Spot{"Label5", 368, 328, 345, 0},
};
constexpr std::array kBoxes{
    Spot{"RichEdit1", 8, 160, 345, 145},
    Spot{"RichEdit2", 368, 160, 345, 145},
    Spot{"RichEdit3", 8, 352, 345, 145},
    Spot{"RichEdit4", 368, 352, 345, 145},
};

// Texts from the core break lines with CRLF; the boxes hand back separators.
QString shown(const std::string& text) {
    return QString::fromUtf8(text);
}
// The raw text: toPlainText would also turn no-break spaces into plain ones.
std::string typed(const QTextEdit& box) {
    QString text = box.document()->toRawText();
    for (QChar& ch : text) {
        if (ch == QChar::ParagraphSeparator || ch == QChar::LineSeparator) ch = QLatin1Char('\n');
    }
    return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toUtf8().toStdString();
}
std::string caption(const QLabel& label) {
    return label.text().toUtf8().toStdString();
}

QLabel* whitelabel(QWidget& window, const char* name, int x, int y, int width, int pixels) {
    auto* label = place<QLabel>(&window, name, {});
    label->setTextFormat(Qt::PlainText);  // a star name is never markup
    label->setFont(facefont(Face::Swiss911UCm, pixels));
    label->setGeometry(x, y, width, label->fontMetrics().height());
    setcolour(*label, QPalette::WindowText, Qt::white);
    return label;
}

QTextEdit* readoutbox(QWidget& window, const char* name, const QRect& at, const QString& initial) {
    auto* box = place<QTextEdit>(&window, name, at);
    box->setAcceptRichText(false);
    box->setTabChangesFocus(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setFont(facefont(Face::Swiss911UCm, 16));
    box->setPlainText(initial);
    setcolour(*box, QPalette::Base, Qt::white);
    setcolour(*box, QPalette::Text, Qt::black);
    return box;
}

QPushButton* button(QWidget& window, const char* name, int x, const QString& text) {
    auto* b = place<QPushButton>(&window, name, {x, 519, 75, 25});
    b->setText(text);
    b->setFont(facefont(Face::Swiss911UCm, 16));
    b->setAutoDefault(false);
    return b;
}

}  // namespace

ResultsWindow::ResultsWindow(Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("StarSystemA"));
    setWindowTitle(QStringLiteral("Star System Results"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setFont(tahoma8());
    buildcontrols();
    blackwindow(*this, {721, 552});
    prepare();
    filltexts();
}

void ResultsWindow::buildcontrols() {
    label1_ = whitelabel(*this, "Label1", 8, 8, 705, 19);
    label1_->setText(QStringLiteral("Stellar Data and Geometry"));
    systemdetails_ =
        readoutbox(*this, "systemdetails", {8, 32, 705, 89}, QStringLiteral("systemdetailA"));
    for (std::size_t i = 0; i < kBoxes.size(); ++i) {
        const Spot& l = kLabels[i];
        labels_[i] = whitelabel(*this, l.name, l.x, l.y, l.w, 16);
        labels_[i]->setText(QStringLiteral("System %1 Planetary Details").arg(i + 1));
        const Spot& b = kBoxes[i];
        boxes_[i] = readoutbox(*this, b.name, b.rect(), QStringLiteral("RichEdit%1").arg(i + 1));
    }
    auto* save = button(*this, "Save", 456, QStringLiteral("Save"));
    auto* print = button(*this, "Print", 543, QStringLiteral("Print"));
    auto* cancelbutton = button(*this, "Cancel", 632, QStringLiteral("Cancel"));
    connect(save, &QPushButton::clicked, this, &ResultsWindow::save);
    connect(print, &QPushButton::clicked, this, &ResultsWindow::print);
    connect(cancelbutton, &QPushButton::clicked, this, &ResultsWindow::cancel);
    auto* diagram = button(*this, "Diagram", 369, QStringLiteral("Diagram"));
    connect(diagram, &QPushButton::clicked, this, &ResultsWindow::showDiagram);

    richedit5_ = place<QTextEdit>(this, "RichEdit5", {112, 518, 185, 26});
    richedit5_->setAcceptRichText(false);
    richedit5_->setFont(tahoma8());
    richedit5_->hide();

    const std::array<QWidget*, 8> order{systemdetails_, save,      print,     cancelbutton,
                                        boxes_[0],      boxes_[1], boxes_[2], boxes_[3]};
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
    setTabOrder(boxes_[3], diagram);
}

void ResultsWindow::prepare() {
    // Qt hides a "[*]" in a title unless it is doubled; a star name shows as typed.
    const QString name = QString::fromUtf8(session_.readout.starname)
                             .replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(name + QStringLiteral(" System Readout"));
    startfolder_ = QCoreApplication::applicationDirPath();
}

// Filled once, as the window opens: a later visit to the stellar box must keep
// whatever the user has typed into the boxes.
void ResultsWindow::filltexts() {
    const ResultsTexts texts = resultstexts(session_);
    label1_->setText(shown(texts.label1));
    systemdetails_->setPlainText(shown(texts.systemdetails));
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        labels_[i]->setText(shown(texts.labels[i]));
        boxes_[i]->setPlainText(shown(texts.boxes[i]));
    }
}

void ResultsWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    systemdetails_->setFocus();
}

ResultsTexts ResultsWindow::currenttexts() const {
    ResultsTexts texts;
    texts.label1 = caption(*label1_);
    texts.systemdetails = typed(*systemdetails_);
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        texts.labels[i] = caption(*labels_[i]);
        texts.boxes[i] = typed(*boxes_[i]);
    }
    return texts;
}

std::string ResultsWindow::gathercombined() {
    std::string combined = combinedtext(currenttexts());
    richedit5_->setPlainText(QString::fromUtf8(combined));
    return combined;
}

void ResultsWindow::save() {
    const std::string combined = gathercombined();
    const QString proposed = QDir(startfolder_).filePath(QStringLiteral("SystemReadout"));
    const std::optional<SaveChoice> choice = chooser_(this, proposed, savefilters());
    if (!choice) return;
    const SaveTarget target = savetarget(*choice);
    if (const auto reason = writeatomically(target.path, savecontent(combined, target.format)))
        showsaveerror(target.path, *reason);
}

void ResultsWindow::showsaveerror(const QString& path, const QString& reason) {
    auto* box = new QMessageBox(QMessageBox::Critical, windowTitle(),
                                QStringLiteral("The readout could not be saved to %1.\n\n%2")
                                    .arg(QDir::toNativeSeparators(path), reason),
                                QMessageBox::Ok, this);
    box->setTextFormat(Qt::PlainText);  // a path is never markup
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void ResultsWindow::print() {
    gathercombined();
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    prepareprintdialog(dialog);
    if (!printrunner_(dialog)) return;
    printdocument(*richedit5_->document(), printer);
}

void ResultsWindow::cancel() {
    reject();
}

// The picture of the system on screen, beside the readout.
void ResultsWindow::showDiagram() {
    auto* window = new DiagramWindow(session_, this);
    window->show();
}

}  // namespace orrinth
