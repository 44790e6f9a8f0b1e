/*
 * Turns a QPrinter's settings into named text options and back. ChoixDuPrinter takes a full
 * snapshot, Changements reduces two snapshots to what differs, and AppliquerChoix sets on a
 * printer just the options present, so a partial set leaves the other settings alone. An empty
 * value means that the option is not set.
 */
#include "platform/services/ChoixImpression.h"

#include <QPageRanges>
#include <QPrinter>

#include <string>

namespace lexivane {

namespace {

const char* const Copies = "copies";
const char* const Assembler = "collate";
const char* const Ordre = "outputorder";
const char* const Faces = "sides";
const char* const Pages = "page-ranges";

std::string FacesDe(QPrinter::DuplexMode mode)
{
    switch (mode) {
    case QPrinter::DuplexNone: return "one-sided";
    case QPrinter::DuplexShortSide: return "two-sided-short-edge";
    case QPrinter::DuplexLongSide:
    case QPrinter::DuplexAuto: break;  // the sheet is upright: bound on its long side
    }
    // Automatic duplex shares this value, so it comes back from AppliquerChoix as DuplexLongSide.
    return "two-sided-long-edge";
}

// Null means the option is absent, which differs from present but empty. The pointer is valid
// while the entry stays in the map.
const std::string* Valeur(const OptionsTravail& options, const char* nom)
{
    const auto trouvee = options.find(nom);
    return trouvee != options.end() ? &trouvee->second : nullptr;
}

} // namespace

OptionsTravail ChoixDuPrinter(const QPrinter& printer)
{
    OptionsTravail options;
    options[Copies] = std::to_string(printer.copyCount());
    options[Assembler] = printer.collateCopies() ? "true" : "false";
    options[Ordre] = printer.pageOrder() == QPrinter::LastPageFirst ? "reverse" : "normal";
    options[Faces] = FacesDe(printer.duplex());
    const QPageRanges pages = printer.pageRanges();
    // Ranges count only in page-range mode; otherwise the entry is written empty, which
    // AppliquerChoix reads as all pages.
    options[Pages] = printer.printRange() == QPrinter::PageRange && !pages.isEmpty() ? pages.toString().toStdString()
                                                                                     : std::string();
    return options;
}

void AppliquerChoix(const OptionsTravail& options, QPrinter& printer)
{
    if (const std::string* copies = Valeur(options, Copies)) {
        const int n = std::atoi(copies->c_str());
        // Text that is no number reads as 0 and, like any count below 1, leaves the printer's
        // count unchanged.
        if (n >= 1)
            printer.setCopyCount(n);
    }
    if (const std::string* assembler = Valeur(options, Assembler))
        printer.setCollateCopies(*assembler != "false");
    if (const std::string* ordre = Valeur(options, Ordre))
        printer.setPageOrder(*ordre == "reverse" ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
    if (const std::string* faces = Valeur(options, Faces)) {
        // An unknown value leaves the duplex mode as it was.
        if (*faces == "one-sided")
            printer.setDuplex(QPrinter::DuplexNone);
        else if (*faces == "two-sided-short-edge")
            printer.setDuplex(QPrinter::DuplexShortSide);
        else if (*faces == "two-sided-long-edge")
            printer.setDuplex(QPrinter::DuplexLongSide);
    }
    if (const std::string* pages = Valeur(options, Pages)) {
        // Empty or unreadable text gives no ranges, which selects all pages and clears earlier
        // ranges.
        const QPageRanges plages = QPageRanges::fromString(QString::fromStdString(*pages));
        printer.setPrintRange(plages.isEmpty() ? QPrinter::AllPages : QPrinter::PageRange);
        printer.setPageRanges(plages);
    }
}

OptionsTravail Changements(const OptionsTravail& avant, const OptionsTravail& apres)
{
    OptionsTravail changes;
    for (const auto& [nom, valeur] : apres) {
        const std::string* ancienne = Valeur(avant, nom.c_str());
        // An option missing before and empty now is no change, as both mean unset.
        if (ancienne == nullptr ? !valeur.empty() : *ancienne != valeur)
            changes[nom] = valeur;
    }
    // A dropped option is reported as empty so that its removal is visible: from copies "1" and
    // sides "one-sided" to copies "2" alone, the result is copies "2" and sides "".
    for (const auto& [nom, valeur] : avant)
        if (!valeur.empty() && apres.count(nom) == 0)
            changes[nom] = std::string();
    return changes;
}

} // namespace lexivane
