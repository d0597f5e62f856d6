/*
 * Builds the orbit-diagram dialog from one generation. Two scenes are laid out once, at
 * construction: one for the screen, which is also written as SVG text, and one print layout. The
 * view, saving and printing read only these copies. DiagramView paints the screen scene scaled to
 * fit and maps a tooltip's mouse position back into scene units to find a body or a shortened
 * name. Saving asks through the replaceable chooser and replace asker, writes SVG text or a PNG at
 * twice the size in one atomic write, and remembers the folder only on success.
 */
#include "ui/diagramwindow.h"

#include <QBuffer>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

#include "diagram/svgwriter.h"
#include "flow/diagramof.h"
#include "flow/generation.h"
#include "ui/enterkey.h"
#include "ui/fileerror.h"
#include "ui/folders.h"
#include "ui/look.h"
#include "ui/quitkey.h"
#include "ui/safewrite.h"
#include "ui/scenepainter.h"

namespace orrinth {

namespace {

// A PNG is drawn at twice the picture's size, sharp enough to print.
constexpr double kPngScale = 2;

// The scene scaled to fit, centred; tooltips name the body under the mouse.
class DiagramView : public QWidget {
  public:
    // The view keeps a reference to the dialog's scene_, so the scene must outlive the view; being
    // the dialog's child ensures that. Mouse tracking lets tooltips follow a mouse that hovers
    // with no button held.
    DiagramView(const Scene& scene, QWidget* parent) : QWidget(parent), scene_(scene) {
        setObjectName(QStringLiteral("DiagramView"));
        setMinimumSize(360, 240);
        setMouseTracking(true);
    }

  protected:
    // The whole widget is filled first, so the bands left beside a scaled scene take the scene's
    // background. The transform that follows is the one event() inverts.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor::fromRgb(static_cast<QRgb>(scene_.background.rgb)));
        painter.translate(offset());
        painter.scale(scale(), scale());
        paintScene(painter, scene_);
    }

    bool event(QEvent* e) override {
        if (e->type() != QEvent::ToolTip) return QWidget::event(e);
        auto* help = static_cast<QHelpEvent*>(e);
        // Widget pixels become scene units: undo the centring offset, then the scale. Example: a
        // widget 800×400 showing a 400×400 scene has scale 1 and offset (200,0), so the mouse at
        // (300,50) is the scene point (100,50).
        const QPointF at = (QPointF(help->pos()) - offset()) / scale();
        if (const Group* body = bodyAt(scene_, at.x(), at.y())) {
            QToolTip::showText(help->globalPos(), bodyTip(*body), this);
        } else if (const Group* cut = shortenedAt(scene_, at.x(), at.y())) {
            QToolTip::showText(help->globalPos(), QString::fromUtf8(cut->title).toHtmlEscaped(),
                               this);
        } else {
            // With nothing under the mouse, any tip left from before is hidden and the event is
            // ignored, but it is still reported as handled.
            QToolTip::hideText();
            e->ignore();
        }
        return true;
    }

  private:
    double scale() const {
        // An empty or negative scene size would divide by zero, so such a scene is drawn unscaled.
        if (scene_.width <= 0 || scene_.height <= 0) return 1;
        // The smaller ratio keeps the whole scene visible; offset() splits the spare room on the
        // other axis.
        return std::min(width() / scene_.width, height() / scene_.height);
    }
    QPointF offset() const {
        return {(width() - scene_.width * scale()) / 2, (height() - scene_.height * scale()) / 2};
    }

    const Scene& scene_;
};

// An SVG saves the text written once at construction. A PNG renders the screen scene again at
// kPngScale into memory. Either way the caller gets all the bytes at once.
QByteArray pictureBytes(const Scene& scene, const std::string& svg, FileFormat format) {
    if (format == FileFormat::svg) return QByteArray::fromStdString(svg);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    scenePicture(scene, kPngScale).save(&buffer, "PNG");
    return png;
}

}  // namespace

QString svgFilter() {
    return dialogFilter(FileFormat::svg, SaveDialog::diagram);
}
QString pngFilter() {
    return dialogFilter(FileFormat::png, SaveDialog::diagram);
}
QStringList pictureFilters() {
    return dialogFilters(SaveDialog::diagram);
}

PictureTarget pictureTarget(const SaveChoice& choice) {
    return dialogTarget(SaveDialog::diagram, choice);
}

// Members are initialised in declaration order, so svg_ is written from the finished scene_. After
// this, drawing, saving and printing use only these members.
DiagramWindow::DiagramWindow(const Generation& generation, const NumFormat& fmt, QWidget* parent)
    : QDialog(parent),
      scene_(systemscene(generation, fmt)),
      paper_(systemscene(generation, fmt, DiagramLayout::print)),
      svg_(writesvg(scene_)),
      starname_(QString::fromUtf8(generation.starname)) {
    setObjectName(QStringLiteral("DiagramWindow"));
    // The dialog deletes itself when closed, so no one may keep it on the stack or use its pointer
    // after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(true);
    // Qt hides a "[*]" in a title unless it is doubled; a star name shows as typed.
    const QString name = QString::fromUtf8(generation.starname)
                             .replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(name + QStringLiteral(" Orbit Diagram"));

    auto* view = new DiagramView(scene_, this);
    auto* save = new QPushButton(QStringLiteral("Save picture\u2026"), this);
    save->setObjectName(QStringLiteral("SavePicture"));
    // No button becomes the default when it takes focus, so Enter presses only the focused button,
    // through enterPressesButtons.
    save->setAutoDefault(false);
    auto* print = new QPushButton(QStringLiteral("Print\u2026"), this);
    print->setObjectName(QStringLiteral("PrintPicture"));
    print->setAutoDefault(false);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("Close"));
    close->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this, &DiagramWindow::savePicture);
    connect(print, &QPushButton::clicked, this, &DiagramWindow::print);
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(print);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view, 1);
    layout->addLayout(buttons);
    // The picture at a size that shows its text, no taller than a laptop screen.
    const double fit = std::min(1.0, 760 / std::max(scene_.height, 1.0));
    resize(static_cast<int>(scene_.width * fit) + 24, static_cast<int>(scene_.height * fit) + 64);
    // This runs after resize so that it bounds the chosen size to the screen and centres the
    // window.
    fitToScreen(*this);
    // This comes after every button is created, because it filters only the buttons that exist
    // when it is called.
    enterPressesButtons(*this);
    addQuitKey(*this);
}

void DiagramWindow::savePicture() {
    const QString proposed =
        QDir(startFolder(FileKind::picture)).filePath(QStringLiteral("SystemDiagram"));
    const std::optional<SaveChoice> choice =
        confirmedChoice(this, proposed, pictureFilters(), chooser_, replaceAsker_,
                        [](const SaveChoice& c) { return pictureTarget(c).path; });
    if (!choice) return;
    const PictureTarget target = pictureTarget(*choice);
    const std::string path = rawPath(target.path);
    // A reason comes back only on failure. Then the error box opens without blocking, and the
    // folder is not remembered.
    if (const auto reason = writeAtomically(path, pictureBytes(scene_, svg_, target.format))) {
        showFileError(this, QStringLiteral("The picture could not be saved to %1."), path, *reason);
        return;
    }
    rememberFolder(FileKind::picture, path);
}

void DiagramWindow::print() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    settlePrintDialog(dialog, pdfName(starname_ + QStringLiteral(" diagram")));
    // A cancelled print dialog prints nothing.
    if (!printRunner_(dialog)) return;
    // The print layout goes to the printer, not the scene shown on screen.
    printPicture(paper_, printer);
    rememberPrintFolder(printer);
}

}  // namespace orrinth
