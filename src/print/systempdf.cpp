/*
 * Renders one system to PDF bytes: the readout's pages, each with its bands and text, then a last
 * page with the bands and the orbit diagram placed in the readout's frame.
 */
#include "print/systempdf.h"

#include "flow/diagramof.h"
#include "flow/generation.h"
#include "print/diagrampage.h"
#include "print/pdfdocument.h"
#include "print/readoutpages.h"
#include "readout/fillup.h"

namespace orrinth {

std::string systempdf(const Generation& g, const NumFormat& fmt, Paper paper,
                      DiagramLayout layout) {
    const std::string heading = g.starname + " System Readout";
    PdfDocument doc(papersize(paper), heading);
    cairo_t* cr = doc.cr();
    const ReadoutPages text(cr, combinedtext(g.texts), papersize(paper));
    // The diagram page counts toward M, so a three-page readout runs from "Page 1 of 4" to "Page 4
    // of 4".
    const int pages = text.pages() + 1;
    for (int page = 0; page < text.pages(); ++page) {
        text.drawbands(cr, heading, page + 1, pages);
        text.drawtext(cr, page);
        doc.endpage();
    }
    text.drawbands(cr, heading, pages, pages);
    drawdiagram(cr, systemscene(g, fmt, layout), text.frame());
    doc.endpage();
    // finish() writes the document's remaining structures and throws on a cairo error, so
    // takebytes() must come after it.
    doc.finish();
    return doc.takebytes();
}

}  // namespace orrinth
