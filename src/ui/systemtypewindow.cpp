/*
 * A modal dialog that shows the stars rolled for a request and the region check boxes, then makes
 * results windows. The constructor builds the controls on a page inside a scroll area and calls
 * prepare, which clears the flags and continue count and fills the read-only fields from
 * generatestars. Each box writes its flag straight into request_ when toggled, so
 * continueGeneration only has to stamp the press count into request_ before generating and showing
 * a new results window. continueAs lets a seeded start tick the boxes and begin at a given count.
 * The dialog deletes itself when it closes.
 */
#include "ui/systemtypewindow.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include "flow/generation.h"
#include "ui/enterkey.h"
#include "ui/look.h"
#include "ui/quitkey.h"
#include "ui/resultswindow.h"

namespace orrinth {

namespace {

// The Windows frame of 604 x 565 around this client area; the page scrolls
// when the screen is smaller.
constexpr QSize kClient{588, 526};

// name       x    y    w    h   (w 0: as wide as the text)
constexpr std::array kSysLabels{
    Spot{"Label3", 32, 127, 0, 0},
    Spot{"Label4", 32, 177, 0, 0},
    Spot{"Label5", 32, 227, 0, 0},
    Spot{"Label6", 32, 277, 0, 0},
};
// buildControls fills sys_ by index from this table, so it must hold no more entries than sys_.
constexpr std::array kSysEdits{
    Spot{"Sys1", 112, 127, 441, 26},
    Spot{"Sys2", 112, 177, 441, 26},
    Spot{"Sys3", 112, 227, 441, 26},
    Spot{"Sys4", 112, 277, 441, 26},
};
constexpr std::array kCheckBoxes{
    Spot{"CheckBox1", 32, 408, 225, 17},
    Spot{"CheckBox2", 312, 408, 209, 17},
    Spot{"CheckBox3", 32, 448, 249, 17},
};
static_assert(kCheckBoxes.size() == kRegionFlags.size(), "a place for every box");

// A width of zero sizes the label to its one line of text; any other width wraps it inside that
// width.
QLabel* whiteLabel(QWidget& page, const char* name, const QRect& at, int pixels,
                   const QString& text) {
    auto* label = place<QLabel>(&page, name, at);
    label->setText(text);
    label->setFont(faceFont(Face::swiss911ucm, pixels));
    setColour(*label, QPalette::WindowText, Qt::white);
    if (at.width() == 0) {
        label->adjustSize();
    } else {
        label->setWordWrap(true);
        growToFit(*label);
    }
    return label;
}

void readOnlyLook(QWidget& edit) {
    edit.setFont(faceFont(Face::swiss911ucm, 16));
    setColour(edit, QPalette::Base, Qt::white);
    setColour(edit, QPalette::Text, Qt::black);
}

// The buttons keep the window's own face; only labels, edits and boxes use UCm.
QPushButton* navyButton(QWidget& page, const char* name, const QRect& at, const QString& text) {
    auto* button = place<QPushButton>(&page, name, at);
    button->setText(text);
    button->setFont(faceFont(Face::swiss911xcm, 19));
    // An auto-default button becomes the default while it has focus; turning that off keeps
    // Continue the button Enter presses.
    button->setAutoDefault(false);
    setColour(*button, QPalette::ButtonText, kNavy);
    return button;
}

// Enter on a check box presses nothing: a person may mean it to tick the box.
class EnterIgnored : public QObject {
  public:
    using QObject::QObject;

  protected:
    // Return and Enter key presses are consumed so they never reach the dialog's default button;
    // every other event passes on.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        return key == Qt::Key_Return || key == Qt::Key_Enter;
    }
};

}  // namespace

SystemTypeWindow::SystemTypeWindow(GenerationRequest request, QWidget* parent)
    : QDialog(parent), request_(std::move(request)) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Determine Number of Planets"));
    // After closing, the dialog deletes itself, and any QPointer holding it goes null.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);

    scroll_ = new QScrollArea(this);
    auto* scroll = scroll_;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    // The page has no parent until setWidget below hands it to the scroll area.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("page"));
    page->setFont(faceFont(Face::swiss911xcm, 16));
    // The minimum size keeps the fixed layout whole; a smaller window scrolls instead of squeezing
    // it.
    page->setMinimumSize(kClient);
    page->setAutoFillBackground(true);
    setColour(*page, QPalette::Window, Qt::black);
    // The controls must exist before prepare fills them.
    buildControls(*page);
    scroll->setWidgetResizable(true);
    scroll->setWidget(page);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    blackWindow(*this, kClient);

    enterPressesButtons(*this);
    addQuitKey(*this);
    prepare();
}

SystemTypeWindow::~SystemTypeWindow() {
    delete results_;
}

// Scroll bars only when the window is smaller than its page; left to itself the
// scroll area sometimes keeps them at full size.
void SystemTypeWindow::resizeEvent(QResizeEvent* event) {
    // A 600 x 500 window is too short for the 526-pixel page, so its bars appear as needed; at 588
    // x 526 or larger they are off.
    const bool fits =
        event->size().width() >= kClient.width() && event->size().height() >= kClient.height();
    const Qt::ScrollBarPolicy policy = fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    scroll_->setHorizontalScrollBarPolicy(policy);
    scroll_->setVerticalScrollBarPolicy(policy);
    QDialog::resizeEvent(event);
}

void SystemTypeWindow::buildControls(QWidget& page) {
    auto* title = place<QLabel>(&page, "Label1", {32, 16, 477, 21});
    title->setText(
        QStringLiteral("Here are the results for your Star System(s). You may have "
                       "multiple systems composed of 2 or more stars."));
    title->setFont(faceFont(Face::swiss911ucm, 19));
    title->setAlignment(Qt::AlignCenter);
    setColour(*title, QPalette::WindowText, Qt::white);
    squeezeToFit(*title);
    whiteLabel(page, "Label2", {32, 47, 0, 0}, 16, QStringLiteral("System Type:"));
    for (std::size_t i = 0; i < kSysLabels.size(); ++i)
        whiteLabel(page, kSysLabels[i].name, kSysLabels[i].rect(), 16,
                   QStringLiteral("System %1:").arg(i + 1));
    whiteLabel(page, "Label7", {32, 336, 498, 42}, 19,
               QStringLiteral("Now we will generate the number and type of planets in the "
                              "system(s). Please check each box below that applies and hit the "
                              "continue button. If you are unsure whether to check a box, leave "
                              "it blank."));

    // The sentence runs to three lines: a wrapping box shows all of it.
    systype_ = place<QPlainTextEdit>(&page, "SysType", {112, 47, 441, 66});
    systype_->setReadOnly(true);
    // Tab moves on to the next control rather than being taken by the box.
    systype_->setTabChangesFocus(true);
    systype_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    readOnlyLook(*systype_);
    for (std::size_t i = 0; i < kSysEdits.size(); ++i) {
        sys_[i] = place<QLineEdit>(&page, kSysEdits[i].name, kSysEdits[i].rect());
        sys_[i]->setReadOnly(true);
        readOnlyLook(*sys_[i]);
    }

    std::array<QCheckBox*, kRegionFlags.size()>& boxes = boxes_;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const RegionFlagNames& flag = kRegionFlags[i];
        boxes[i] = place<QCheckBox>(&page, kCheckBoxes[i].name, kCheckBoxes[i].rect());
        boxes[i]->setText(
            QString::fromUtf8(flag.label.data(), static_cast<qsizetype>(flag.label.size())));
        boxes[i]->setFont(faceFont(Face::swiss911ucm, 16));
        setColour(*boxes[i], QPalette::WindowText, Qt::white);
        connect(boxes[i], &QCheckBox::toggled, this,
                [this, member = flag.member](bool ticked) { request_.flags.*member = ticked; });
    }

    auto* go = navyButton(page, "Continue", {478, 468, 75, 25}, QStringLiteral("Continue"));
    auto* cancelbutton = navyButton(page, "Cancel", {384, 468, 75, 25}, QStringLiteral("Cancel"));
    // Enter continues from anywhere but a check box, and Cancel, which it presses.
    go->setDefault(true);
    // Each filter is parented to its box, so it is deleted with it.
    for (QCheckBox* box : boxes) box->installEventFilter(new EnterIgnored(box));
    connect(go, &QPushButton::clicked, this, &SystemTypeWindow::continueGeneration);
    connect(cancelbutton, &QPushButton::clicked, this, &SystemTypeWindow::cancel);

    // Focus runs top to bottom, then Continue, then Cancel; each pair links one control to the
    // next.
    const std::array<QWidget*, 10> order{systype_, sys_[0],  sys_[1],  sys_[2], sys_[3],
                                         boxes[0], boxes[1], boxes[2], go,      cancelbutton};
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
    systype_->setFocus();
}

void SystemTypeWindow::prepare() {
    // Cleared so the flags agree with the unticked boxes.
    request_.flags = {};  // the boxes start unticked
    request_.again = 0;
    // Only the summary of the stars is needed here; the planets come later from generate.
    const SystemSummary summary = generatestars(request_).summary;
    systype_->setPlainText(QString::fromUtf8(summary.systype));
    for (std::size_t i = 0; i < sys_.size(); ++i) {
        sys_[i]->setText(QString::fromUtf8(summary.sys[i]));
        // Without this a long line would show its end.
        sys_[i]->setCursorPosition(0);  // show the start of a long line
    }
}

void SystemTypeWindow::continueAs(const RegionFlags& flags, std::uint64_t again) {
    // setChecked emits toggled only on a change, and each change sets its flag in request_ through
    // the box's connection.
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        boxes_[i]->setChecked(flags.*kRegionFlags[i].member);
    // With again 3, this first press uses 3 and the next press 4.
    again_ = again;
    continueGeneration();
}

// Each press rolls new planets around the same stars; with a seed, the count of
// presses says which, so orrinth-gen --continue can make any of them again.
void SystemTypeWindow::continueGeneration() {
    // The current count is used, then raised for the next press.
    request_.again = again_++;
    // results_ keeps only the latest results window.
    results_ = new ResultsWindow(generate(request_), request_.fmt);
    results_->show();
    emit resultsOpened(results_);
}

void SystemTypeWindow::cancel() {
    // Closing by reject deletes the dialog, as set in the constructor.
    reject();
}

}  // namespace orrinth
