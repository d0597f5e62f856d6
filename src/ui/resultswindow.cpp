#include "ui/resultswindow.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QTextDocument>
#include <QTextEdit>

#include "flow/diagramof.h"
#include "flow/generation.h"
#include "systemfile/savedtext.h"
#include "systemfile/systemsave.h"
#include "ui/diagramwindow.h"
#include "ui/enterkey.h"
#include "ui/fileerror.h"
#include "ui/folders.h"
#include "ui/look.h"
#include "ui/quitkey.h"
#include "ui/safewrite.h"
#include "ui/seedline.h"

namespace orrinth {

namespace {

// The places at the window's described size; a resize moves them from there.
constexpr QSize kClient{721, 552};
constexpr QSize kSmallest{560, 440};

// clang-format off
// name              x    y    w    h
constexpr std::array kBoxes{
    Spot{"RichEdit1",   8, 160, 345, 145},
    Spot{"RichEdit2", 368, 160, 345, 145},
    Spot{"RichEdit3",   8, 352, 345, 145},
    Spot{"RichEdit4", 368, 352, 345, 145},
};
constexpr std::array kLabelNames{"Label2", "Label3", "Label4", "Label5"};
constexpr int kLabelAbove = 24;  // a label's top above its box's

struct ButtonSpot {
    const char* name;
    const char* caption;  // UTF-8
    int x;                // at the described size; the row keeps to the bottom right
    void (ResultsWindow::*slot)();
};
// The bottom row, left to right.
// name      caption          x
constexpr std::array kButtons{
    ButtonSpot{"Diagram", "Diagram",         282, &ResultsWindow::showDiagram},
    ButtonSpot{"SaveAs",  "Save As\u2026", 369, &ResultsWindow::saveAs},
    ButtonSpot{"Save",    "Save",            456, &ResultsWindow::save},
    ButtonSpot{"Print",   "Print",           543, &ResultsWindow::print},
    ButtonSpot{"Cancel",  "Cancel",          632, &ResultsWindow::cancel},
};
constexpr int kButtonY = 519;
constexpr QSize kButtonSize{75, 25};
constexpr int kSeedX = 8;  // the seed line runs from here to the first button
// clang-format on

// Why the boxes as typed would make a system file Orrinth refuses to open, or
// none. Only typing goes past the bounds: every other text comes from a
// generation or from a file read within them.
std::optional<QString> unsavableBox(const ResultsTexts& texts) {
    constexpr std::array kCorners{"upper left", "upper right", "lower left", "lower right"};
    const auto named = [](const QString& box, const std::string& problem) {
        return box + QLatin1Char(' ') + QString::fromUtf8(problem) +
               QStringLiteral(
                   ", and Orrinth would not open the file again. Nothing was written.\n\n"
                   "Shorten the text, or save it with Save As\u2026 as .txt or .rtf: those "
                   "keep any text.");
    };
    if (const auto problem = savedtextproblem(texts.systemdetails))
        return named(QStringLiteral("The box \u201C%1\u201D").arg(QString::fromUtf8(texts.label1)),
                     *problem);
    for (std::size_t n = 0; n < texts.boxes.size(); ++n) {
        const auto problem = savedtextproblem(texts.boxes[n]);
        if (!problem) continue;
        // Unused boxes share a label ("N/A"): where the box is tells them apart.
        QString box =
            QStringLiteral("The box \u201C%1\u201D").arg(QString::fromUtf8(texts.labels[n]));
        if (std::ranges::count(texts.labels, texts.labels[n]) > 1)
            box += QStringLiteral(" at the %1").arg(QLatin1String(kCorners[n]));
        return named(box, *problem);
    }
    return std::nullopt;
}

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

QLabel* whiteLabel(QWidget& window, const char* name, int x, int y, int width, int pixels) {
    auto* label = place<QLabel>(&window, name, {});
    label->setTextFormat(Qt::PlainText);  // a star name is never markup
    label->setFont(faceFont(Face::swiss911ucm, pixels));
    label->setGeometry(x, y, width, label->fontMetrics().height());
    setColour(*label, QPalette::WindowText, Qt::white);
    return label;
}

QTextEdit* readoutBox(QWidget& window, const char* name, const QRect& at, const QString& initial) {
    auto* box = place<QTextEdit>(&window, name, at);
    box->setAcceptRichText(false);
    box->setTabChangesFocus(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setFont(faceFont(Face::swiss911ucm, 16));
    box->setPlainText(initial);
    setColour(*box, QPalette::Base, Qt::white);
    setColour(*box, QPalette::Text, Qt::black);
    return box;
}

QPushButton* button(QWidget& window, const ButtonSpot& spot) {
    auto* b = place<QPushButton>(&window, spot.name, {{spot.x, kButtonY}, kButtonSize});
    b->setText(QString::fromUtf8(spot.caption));
    b->setFont(faceFont(Face::swiss911ucm, 16));
    b->setAutoDefault(false);
    return b;
}

// The texts a person can change: the labels are the generation's.
bool sameTyping(const ResultsTexts& a, const ResultsTexts& b) {
    return a.systemdetails == b.systemdetails && a.boxes == b.boxes;
}

// What Save As proposes: the system's own file, its bytes kept and made whole,
// since the dialog hands back a whole name; else a readout in the last folder.
std::string proposedName(const std::optional<std::string>& file) {
    if (!file)
        return rawPath(
            QDir(startFolder(FileKind::readout)).filePath(QStringLiteral("SystemReadout")));
    std::error_code ec;
    const std::filesystem::path whole = std::filesystem::absolute(*file, ec);
    return ec ? *file : whole.string();
}

}  // namespace

DiscardAsker discardQuestion() {
    return [](QWidget* parent, const QString& file) {
        const QString question = file.isEmpty()
                                     ? QStringLiteral("Discard your changes?")
                                     : QStringLiteral("Discard your changes to %1?").arg(file);
        QMessageBox box(QMessageBox::Warning, parent->windowTitle(), question,
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
        box.setTextFormat(Qt::PlainText);  // a file name is never markup
        box.setDefaultButton(QMessageBox::Save);
        box.setEscapeButton(QMessageBox::Cancel);
        return static_cast<QMessageBox::StandardButton>(box.exec());
    };
}

ResultsWindow::ResultsWindow(Generation generation, NumFormat fmt, QWidget* parent)
    : ResultsWindow(std::move(generation), std::nullopt, std::nullopt, std::move(fmt), parent) {}

ResultsWindow::ResultsWindow(OpenedSystem opened, NumFormat fmt, QWidget* parent)
    : ResultsWindow(std::move(opened.generation), std::move(opened.texts), std::move(opened.file),
                    std::move(fmt), parent) {}

// Without `texts`, the boxes show the generation's own, as it wrote them.
ResultsWindow::ResultsWindow(Generation generation, std::optional<ResultsTexts> texts,
                             std::optional<std::string> file, NumFormat fmt, QWidget* parent)
    : QDialog(parent),
      generation_(std::move(generation)),
      fmt_(std::move(fmt)),
      file_(std::move(file)) {
    setObjectName(QStringLiteral("StarSystemA"));
    setWindowTitle(QStringLiteral("Star System Results"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setFont(tahoma8());
    buildControls();
    addShortcuts();
    enterPressesButtons(*this);
    setMinimumSize(kSmallest);
    blackWindow(*this, kClient);
    showTitle();
    showSeed();
    fillTexts(texts ? *texts : generation_.texts);
    watchEdits();
    arrange();
}

void ResultsWindow::buildControls() {
    label1_ = whiteLabel(*this, "Label1", 8, 8, 705, 19);
    label1Text_ = QStringLiteral("Stellar Data and Geometry");
    systemDetails_ =
        readoutBox(*this, "systemdetails", {8, 32, 705, 89}, QStringLiteral("systemdetailA"));
    for (std::size_t i = 0; i < kBoxes.size(); ++i) {
        const Spot& b = kBoxes[i];
        labels_[i] = whiteLabel(*this, kLabelNames[i], b.x, b.y - kLabelAbove, b.w, 16);
        labelTexts_[i] = QStringLiteral("System %1 Planetary Details").arg(i + 1);
        boxes_[i] = readoutBox(*this, b.name, b.rect(), QStringLiteral("RichEdit%1").arg(i + 1));
    }
    // The described focus order runs from the stellar box over Save, Print and
    // Cancel to the planet boxes; the added buttons come last.
    std::vector<QWidget*> order{systemDetails_};
    std::vector<QWidget*> added;
    for (const ButtonSpot& spot : kButtons) {
        QPushButton* b = button(*this, spot);
        connect(b, &QPushButton::clicked, this, spot.slot);
        const bool described = spot.slot == &ResultsWindow::save ||
                               spot.slot == &ResultsWindow::print ||
                               spot.slot == &ResultsWindow::cancel;
        (described ? order : added).push_back(b);
    }
    order.insert(order.end(), boxes_.begin(), boxes_.end());
    order.insert(order.end(), added.begin(), added.end());

    richEdit5_ = place<QTextEdit>(this, "RichEdit5", {112, 518, 185, 26});
    richEdit5_->setAcceptRichText(false);
    richEdit5_->setFont(tahoma8());
    richEdit5_->hide();

    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

    seed_ = whiteLabel(*this, "Seed", kSeedX, kButtonY, kButtons.front().x - 2 * kSeedX, 16);
    seed_->setMinimumHeight(kButtonSize.height());
    seed_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

// Each change compares all five boxes with the saved texts: watched once they
// are filled, or the filling alone would compare them five times over.
void ResultsWindow::watchEdits() {
    for (QTextEdit* box : std::array{systemDetails_, boxes_[0], boxes_[1], boxes_[2], boxes_[3]}) {
        connect(box->document(), &QTextDocument::contentsChanged, this,
                [this] { setWindowModified(hasUnsavedEdits()); });
    }
}

void ResultsWindow::addShortcuts() {
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this,
            &ResultsWindow::save);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), this),
            &QShortcut::activated, this, &ResultsWindow::saveAs);
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this,
            &ResultsWindow::print);
    addQuitKey(*this);
}

// The described places at the described size. Extra width goes half to each
// column of planet boxes; extra height a fifth to the stellar box and the rest
// to the two rows; the buttons keep to the bottom right corner.
void ResultsWindow::arrange() {
    const int dx = width() - kClient.width();
    const int dy = height() - kClient.height();
    const int stellar = dy / 5;
    const std::array<int, 2> rows{(dy - stellar) / 2, dy - stellar - (dy - stellar) / 2};
    const std::array<int, 2> columns{dx / 2, dx - dx / 2};

    label1_->resize(705 + dx, label1_->height());
    systemDetails_->setGeometry(8, 32, 705 + dx, 89 + stellar);
    for (std::size_t i = 0; i < kBoxes.size(); ++i) {
        const Spot& b = kBoxes[i];
        const std::size_t column = i % 2;
        const std::size_t row = i / 2;
        const QRect at(b.x + (column == 1 ? columns[0] : 0),
                       b.y + stellar + (row == 1 ? rows[0] : 0), b.w + columns[column],
                       b.h + rows[row]);
        boxes_[i]->setGeometry(at);
        labels_[i]->setGeometry(at.x(), at.y() - kLabelAbove, at.width(), labels_[i]->height());
        elideToFit(*labels_[i], labelTexts_[i]);
    }
    elideToFit(*label1_, label1Text_);
    for (const ButtonSpot& spot : kButtons)
        findChild<QPushButton*>(QLatin1String(spot.name))->move(spot.x + dx, kButtonY + dy);
    richEdit5_->move(112, 518 + dy);
    seed_->setGeometry(kSeedX, kButtonY + dy, std::max(0, kButtons.front().x + dx - 2 * kSeedX),
                       seed_->height());
    seed_->setText(seed_->fontMetrics().elidedText(seedText_, Qt::ElideRight, seed_->width()));
}

void ResultsWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    arrange();
}

// "Kalora System Readout — kalora.json*": the file it belongs to, and a mark
// while there are edits that file does not hold.
void ResultsWindow::showTitle() {
    QString title =
        inTitle(QString::fromUtf8(generation_.starname)) + QStringLiteral(" System Readout");
    if (file_) title += QStringLiteral(" \u2014 ") + inTitle(shownPath(fileNameOf(*file_)));
    setWindowTitle(title + QStringLiteral("[*]"));
}

// The seed, the Continue and the ticked boxes, with the commands that make the
// system again in the tooltip and the context menu.
void ResultsWindow::showSeed() {
    seedText_ = seedLine(generation_.origin, generation_.flags);
    offerRemake(*seed_, generation_, fmt_);
}

// Filled once, as the window opens: a later visit to the stellar box must keep
// whatever the user has typed into the boxes.
void ResultsWindow::fillTexts(const ResultsTexts& texts) {
    label1Text_ = shown(texts.label1);
    systemDetails_->setPlainText(shown(texts.systemdetails));
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        labelTexts_[i] = shown(texts.labels[i]);
        boxes_[i]->setPlainText(shown(texts.boxes[i]));
    }
    saved_ = currentTexts();
    setWindowModified(false);
}

void ResultsWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    systemDetails_->setFocus();
}

ResultsTexts ResultsWindow::currentTexts() const {
    ResultsTexts texts;
    texts.label1 = label1Text_.toUtf8().toStdString();
    texts.systemdetails = typed(*systemDetails_);
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        texts.labels[i] = labelTexts_[i].toUtf8().toStdString();
        texts.boxes[i] = typed(*boxes_[i]);
    }
    return texts;
}

std::string ResultsWindow::gatherCombined() {
    std::string combined = combinedtext(currentTexts());
    richEdit5_->setPlainText(QString::fromUtf8(combined));
    return combined;
}

bool ResultsWindow::hasUnsavedEdits() const {
    return !sameTyping(currentTexts(), saved_);
}

void ResultsWindow::save() {
    saveOrAsk();
}

void ResultsWindow::saveAs() {
    askAndSave();
}

// True when the file was written.
bool ResultsWindow::saveOrAsk() {
    if (file_) return writeTo(*file_, FileFormat::json);
    return askAndSave();
}

bool ResultsWindow::askAndSave() {
    const std::optional<ChosenFile> chosen =
        confirmedFile(this, proposedName(file_), saveFilters(), chooser_, replaceAsker_,
                      [](const SaveChoice& c) { return saveTarget(c).path; });
    if (!chosen) return false;
    return writeTo(chosen->path, saveTarget(chosen->choice).format);
}

// A system file becomes the window's file; a text or RTF file is an export,
// which counts as saving the notes only for a system that has no file. A
// system file Orrinth could not open again is not written at all.
bool ResultsWindow::writeTo(const std::string& path, FileFormat format) {
    const std::string combined = gatherCombined();
    const ResultsTexts texts = currentTexts();
    if (format == FileFormat::json) {
        if (const auto problem = unsavableBox(texts)) {
            showFileError(this, QStringLiteral("The system could not be saved to %1."), path,
                          *problem);
            return false;
        }
    }
    const QByteArray bytes = format == FileFormat::json
                                 ? QByteArray::fromStdString(savedsystemfile(generation_, texts))
                                 : saveContent(combined, format);
    if (const auto reason = writeAtomically(path, bytes)) {
        showFileError(this, QStringLiteral("The readout could not be saved to %1."), path, *reason);
        return false;
    }
    rememberFolder(FileKind::readout, path);
    if (format == FileFormat::json) {
        rememberFolder(FileKind::system, path);
        file_ = path;
        showTitle();
    }
    if (format == FileFormat::json || !file_) {
        saved_ = texts;
        setWindowModified(false);
    }
    return true;
}

void ResultsWindow::print() {
    gatherCombined();
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    const QString name = QString::fromUtf8(generation_.starname);
    preparePrintDialog(dialog, printedPages(*richEdit5_->document(), printer, true), pdfName(name));
    if (!printRunner_(dialog)) return;
    const QString heading = name + QStringLiteral(" System Readout");
    const Scene diagram = systemscene(generation_, fmt_, DiagramLayout::print);
    printDocument(*richEdit5_->document(), printer, heading,
                  diagramChosen(dialog) ? &diagram : nullptr);
    rememberPrintFolder(printer);
}

void ResultsWindow::cancel() {
    reject();
}

void ResultsWindow::reject() {
    if (hasUnsavedEdits()) {
        const QString file = file_ ? shownPath(fileNameOf(*file_)) : QString();
        const QMessageBox::StandardButton answer = asker_(this, file);
        if (answer == QMessageBox::Save && !saveOrAsk()) return;
        if (answer != QMessageBox::Save && answer != QMessageBox::Discard) return;
    }
    QDialog::reject();
}

// The picture of the system on screen, beside the readout.
void ResultsWindow::showDiagram() {
    auto* window = new DiagramWindow(generation_, fmt_, this);
    window->show();
}

}  // namespace orrinth
