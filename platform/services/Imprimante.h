#pragma once
// The printer object: a job with a title, pages measured in pixels and a
// canvas, over QPrinter. The sheet is laid out at a fixed resolution and
// written as a PDF page: to the user's file, or handed to a spooler queue,
// which maps it onto the printer's own resolution. The printer chosen in
// the setup dialog is the one the program prints on for the rest of the
// session; with no printer on the system the sheet goes to a PDF file.
#include "platform/dessin/Canevas.h"
#include "platform/services/ErreurImprimante.h"

#include <QPageLayout>
#include <QPrinter>
#include <QString>
#include <memory>

class QTemporaryFile;
class QWidget;

namespace lexivane {

class Imprimante {
public:
    // The system's default printer, or a PDF file when it has none.
    Imprimante();
    // A PDF file at the given path; with an empty path, a new file that the
    // program picks for each sheet.
    explicit Imprimante(const QString& fichierPdf);
    // The spooler queue of that name, or its default queue when the name is
    // empty. Throws ErreurImprimante when there is no such queue, or none.
    static std::unique_ptr<Imprimante> File(const QString& nom);
    ~Imprimante();
    Imprimante(const Imprimante&) = delete;
    Imprimante& operator=(const Imprimante&) = delete;

    // The settings the setup dialog edits: queue or file, paper, copies.
    QPrinter& Printer() { return *printer_; }
    bool VersPdf() const;
    // The PDF file of the last document; empty for a printer.
    QString FichierPdf() const;
    // True when the program chose the PDF file itself: the user must be
    // told where the sheet went.
    bool FichierChoisiParLeProgramme() const;

    void Titre(const QString& titre);
    // 300 dots per inch, or more when `largeur` by `hauteur` pixels would
    // not fit the page otherwise; for a PDF file and a printer alike.
    void AjusterResolution(int largeur, int hauteur);
    int Resolution() const { return resolution_; }

    // These throw ErreurImprimante when the printer refuses: a queue that
    // is missing or stopped at the start, a job refused at the end.
    void CommencerDocument();
    void NouvellePage();
    void TerminerDocument();
    // Ends a document broken off by an error; throws nothing, sends nothing.
    void Abandonner() noexcept;

    // The printable area, in pixels at Resolution().
    int LargeurPage() const;
    int HauteurPage() const;
    // Valid from CommencerDocument to TerminerDocument. The pen width it was
    // left with carries over to the next document, as the original
    // printer's canvas kept it.
    Canevas& LeCanevas();

private:
    struct SurFile {};
    explicit Imprimante(SurFile);
    void PreparerPdf();
    QPageLayout MiseEnPage() const;
    QPrinter& Support();
    void Fermer() noexcept;

    std::unique_ptr<QPrinter> printer_;
    // For a queue: the PDF page painted, in a temporary file until sent.
    std::unique_ptr<QPrinter> feuille_;
    std::unique_ptr<QTemporaryFile> temporaire_;
    std::unique_ptr<QPainter> peintre_;
    std::unique_ptr<Canevas> canevas_;
    int resolution_;
    int epaisseurCrayon_ = 1;
    // The last file the program picked; a file the user chose differs.
    QString fichierAutomatique_;
};

// The printer of the session.
Imprimante& ImprimanteCourante();

// Shows the printer-setup dialog on the printer of the session; what the
// user chooses stays for the session. Returns false when cancelled.
bool ConfigurerImprimante(QWidget* parent);

// Where a sheet goes when the system has no printer: a new file in the
// user's documents folder (or home folder).
QString FichierPdfParDefaut();

} // namespace lexivane
