#include "ui/printreadout.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <QVBoxLayout>

#include "diagram/scene.h"
#include "ui/folders.h"
#include "ui/look.h"
#include "ui/safewrite.h"
#include "ui/scenepainter.h"

namespace orrinth {

namespace {

// Half an inch: a star's line, tabbed into columns, just fits an A4 or Letter page.
constexpr double kMarginInches = 0.5;
// Heading above the text and page number below it, each a line and a half.
constexpr double kBandLines = 1.5;

bool chosen(const QPrinter& printer, int page) {
    if (printer.printRange() != QPrinter::PageRange) return true;
    const QPageRanges ranges = printer.pageRanges();
    return ranges.isEmpty() || ranges.contains(page);
}

// Qt scales tab positions by the paint device's resolution over the screen's,
// so they are given in screen units.
qreal tabUnit(const QPaintDevice& device) {
    int screendpi = 100;
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        screendpi = 96;
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        screendpi = qRound(screen->logicalDotsPerInchY());
    return qreal(device.logicalDpiY()) / screendpi;
}

// The widths of the fields of every line that holds tabs.
using Fields = std::vector<qreal>;

// Measured as the document lays text out on the device: font metrics alone
// come out narrower than the laid-out line.
qreal laidWidth(const QString& text, const QFont& font, QPaintDevice& device) {
    QTextLayout layout(text, font, &device);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return line.naturalTextWidth();
}

std::vector<Fields> tabbedLines(const QTextDocument& doc, QPaintDevice& device) {
    std::vector<Fields> out;
    for (const QString& line : doc.toPlainText().split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() < 2) continue;
        Fields widths;
        for (const QString& field : fields)
            widths.push_back(laidWidth(field, doc.defaultFont(), device));
        out.push_back(std::move(widths));
    }
    return out;
}

// How many lines with tabs the document breaks in two, laid out as it is now.
int brokenLines(const QTextDocument& doc) {
    doc.documentLayout()->documentSize();  // lays out the whole document
    int broken = 0;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (block.text().contains(QLatin1Char('\t')) && block.layout()->lineCount() > 1) ++broken;
    }
    return broken;
}

// Tab stops that keep every star's line ("Colour", "Brightness", "Mass", "Age")
// on one line with its columns: each column as wide as its widest entry when
// that keeps the lines whole, else the widest even stops that break fewest.
void setTabStops(QTextDocument& doc, QPaintDevice& device) {
    const std::vector<Fields> lines = tabbedLines(doc, device);
    if (lines.empty()) return;
    Fields columns;
    for (const Fields& line : lines) {
        columns.resize(std::max(columns.size(), line.size()));
        for (std::size_t i = 0; i < line.size(); ++i) columns[i] = std::max(columns[i], line[i]);
    }
    const qreal gap = laidWidth(QStringLiteral("nn"), doc.defaultFont(), device);
    const qreal unit = tabUnit(device);
    QList<QTextOption::Tab> tabs;
    qreal x = 0;
    for (std::size_t i = 0; i + 1 < columns.size(); ++i) {
        x += columns[i] + gap;
        tabs << QTextOption::Tab(x / unit, QTextOption::LeftTab);
    }
    QTextOption option = doc.defaultTextOption();
    option.setTabs(tabs);
    doc.setDefaultTextOption(option);
    if (brokenLines(doc) == 0) return;

    option.setTabs({});
    int fewest = std::numeric_limits<int>::max();
    qreal best = 0;
    const qreal width = doc.pageSize().width();
    for (int stops = 4; stops <= 32 && fewest > 0; ++stops) {
        option.setTabStopDistance(width / stops / unit);
        doc.setDefaultTextOption(option);
        if (const int broken = brokenLines(doc); broken < fewest) {
            fewest = broken;
            best = option.tabStopDistance();
        }
    }
    option.setTabStopDistance(best);
    doc.setDefaultTextOption(option);
}

// The page between bands `band` high at its top and foot for a picture, with the
// text's margins where they leave the picture its printed width, narrower ones
// where they would not.
QRectF pictureArea(const QPrinter& printer, qreal band, const Scene& scene) {
    const QRectF paper = printer.pageRect(QPrinter::DevicePixel);
    const qreal dpi = printer.resolution();
    const qreal wanted = scene.widthmm / 25.4 * dpi;
    const qreal side = std::clamp((paper.width() - wanted) / 2, 0.0, kMarginInches * dpi);
    const qreal margin = kMarginInches * dpi;
    return {side, margin + band, paper.width() - 2 * side, paper.height() - 2 * margin - 2 * band};
}

}  // namespace

PrintRunner execPrintDialog() {
    return [](QPrintDialog& dialog) { return dialog.exec() == QDialog::Accepted; };
}

namespace {

// The dialog's own parts above its buttons go into a scroll area, which grows
// with them (the options shown or hidden) as far as the screen's free area.
class PrintDialogFit : public QObject {
  public:
    PrintDialogFit(QPrintDialog& dialog, QString pdf)
        : QObject(&dialog), dialog_(dialog), pdf_(std::move(pdf)) {
        auto* layout = qobject_cast<QBoxLayout*>(dialog.layout());
        if (!layout) return;
        page_ = new QWidget;
        auto* inner = new QVBoxLayout(page_);
        inner->setContentsMargins(0, 0, 0, 0);
        for (int i = 0; i < layout->count();) {
            QWidget* part = layout->itemAt(i)->widget();
            if (!part || qobject_cast<QDialogButtonBox*>(part)) {
                ++i;
                continue;
            }
            layout->removeWidget(part);
            inner->addWidget(part);
        }
        area_ = new QScrollArea(&dialog);
        area_->setObjectName(QStringLiteral("PrintDialogArea"));
        area_->setFrameShape(QFrame::NoFrame);
        area_->setWidgetResizable(true);
        area_->setWidget(page_);
        layout->insertWidget(0, area_, 1);
        page_->installEventFilter(this);
        dialog.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &dialog_ && event->type() == QEvent::Show) {
            proposePdf();
            fit();
        } else if (watched == page_ && event->type() == QEvent::LayoutRequest &&
                   dialog_.isVisible()) {
            // After the page's layout has settled on its new size.
            QMetaObject::invokeMethod(
                this, [this] { fit(); }, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    // As large as the parts want, no larger than the screen's free area.
    void fit() {
        if (!area_) return;
        QLayout* layout = dialog_.layout();
        layout->activate();
        const QSize whole = page_->sizeHint();
        const QSize around = layout->sizeHint() - area_->sizeHint();
        const int scrollbar = area_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        QSize wanted(std::max(layout->sizeHint().width(), whole.width() + scrollbar),
                     around.height() + whole.height());
        dialog_.resize(wanted);
        fitToScreen(dialog_);
    }

    // Qt proposes print.pdf in the home folder.
    void proposePdf() {
        if (pdf_.isEmpty() || !dialog_.printer()->outputFileName().isEmpty()) return;
        if (auto* name = dialog_.findChild<QLineEdit*>(QStringLiteral("filename")))
            name->setText(pdf_);
    }

    QPrintDialog& dialog_;
    QString pdf_;
    QWidget* page_ = nullptr;
    QScrollArea* area_ = nullptr;
};

}  // namespace

void settlePrintDialog(QPrintDialog& dialog, const QString& pdf) {
    new PrintDialogFit(dialog, pdf);
}

QString pdfName(const QString& name) {
    QString file = name.trimmed();
    file.replace(QLatin1Char('/'), QLatin1Char('-'));
    if (file.isEmpty() || file.startsWith(QLatin1Char('.'))) file.prepend(QStringLiteral("System"));
    return QDir(startFolder(FileKind::readout)).filePath(file + QStringLiteral(".pdf"));
}

void rememberPrintFolder(const QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        rememberFolder(FileKind::readout, rawPath(printer.outputFileName()));
}

void preparePrintDialog(QPrintDialog& dialog, int pages, const QString& pdf) {
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(1, pages);
    dialog.setFromTo(1, pages);
    auto* tab = new QWidget(&dialog);
    tab->setWindowTitle(QStringLiteral("Diagram"));
    auto* box = new QCheckBox(QStringLiteral("Orbit diagram as the last page"), tab);
    box->setObjectName(QStringLiteral("PrintDiagram"));
    box->setChecked(true);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(box);
    layout->addStretch();
    dialog.setOptionTabs({tab});
    settlePrintDialog(dialog, pdf);
}

bool diagramChosen(const QPrintDialog& dialog) {
    const auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("PrintDiagram"));
    return box && box->isChecked();
}

void paintPicture(QPainter& painter, const QRectF& area, double dpi, const Scene& scene) {
    if (scene.width <= 0 || scene.height <= 0) return;
    const double printed = scene.widthmm > 0 ? scene.widthmm / 25.4 * dpi / scene.width : 1e9;
    const double scale =
        std::min({printed, area.width() / scene.width, area.height() / scene.height});
    painter.save();
    painter.translate(area.left() + (area.width() - scene.width * scale) / 2, area.top());
    painter.scale(scale, scale);
    paintScene(painter, scene);
    painter.restore();
}

void printPicture(const Scene& scene, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) return;
    paintPicture(painter, pictureArea(printer, 0, scene), printer.resolution(), scene);
}

namespace {

// The document as printed: laid out on the printer's page between the margins
// and the heading and page-number bands.
struct PrintedText {
    std::unique_ptr<QTextDocument> doc;
    qreal margin = 0;
    qreal band = 0;
    QSizeF page;
};

PrintedText laidOut(const QTextDocument& document, QPrinter& printer) {
    PrintedText out{std::unique_ptr<QTextDocument>(document.clone()), 0, 0, {}};
    QTextDocument& doc = *out.doc;
    doc.documentLayout()->setPaintDevice(&printer);
    // The margin is kept outside the document: its own margins are in screen units.
    out.margin = kMarginInches * printer.resolution();
    out.band = kBandLines * QFontMetricsF(doc.defaultFont(), &printer).height();
    const QRectF paper = printer.pageRect(QPrinter::DevicePixel);
    out.page = {paper.width() - 2 * out.margin, paper.height() - 2 * out.margin - 2 * out.band};
    doc.setPageSize(out.page);
    setTabStops(doc, printer);
    return out;
}

}  // namespace

int printedPages(const QTextDocument& document, QPrinter& printer, bool diagram) {
    return laidOut(document, printer).doc->pageCount() + (diagram ? 1 : 0);
}

void printDocument(const QTextDocument& document, QPrinter& printer, const QString& heading,
                   const Scene* diagram) {
    const PrintedText text = laidOut(document, printer);
    QTextDocument* doc = text.doc.get();
    const qreal margin = text.margin;
    const qreal band = text.band;
    const QSizeF page = text.page;
    const QFont font = doc->defaultFont();

    const int textpages = doc->pageCount();
    const int pages = textpages + (diagram ? 1 : 0);
    QPainter painter;
    for (int number = 1; number <= pages; ++number) {
        if (!chosen(printer, number)) continue;
        if (!painter.isActive()) {
            if (!painter.begin(&printer)) return;
        } else {
            printer.newPage();
        }
        const QRectF top(margin, margin, page.width(), band);
        QFont bold = font;
        bold.setBold(true);
        painter.setFont(bold);
        painter.drawText(
            top, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
            QFontMetricsF(bold, &printer).elidedText(heading, Qt::ElideMiddle, page.width()));
        painter.setFont(font);
        const QRectF bottom(margin, margin + band + page.height(), page.width(), band);
        painter.drawText(bottom, Qt::AlignHCenter | Qt::AlignBottom,
                         QStringLiteral("Page %1 of %2").arg(number).arg(pages));

        if (number > textpages) {
            paintPicture(painter, pictureArea(printer, band, *diagram), printer.resolution(),
                         *diagram);
            continue;
        }
        const QRectF view(0, (number - 1) * page.height(), page.width(), page.height());
        painter.save();
        painter.translate(margin, margin + band - view.top());
        doc->drawContents(&painter, view);
        painter.restore();
    }
}

}  // namespace orrinth
