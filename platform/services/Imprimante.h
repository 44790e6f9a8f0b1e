#pragma once
// The printer object: a job with a title, pages measured in device pixels
// and a canvas, over QPrinter. The printer chosen in the setup dialog is the
// one the program prints on for the rest of the session; with no printer
// on the system the sheet goes to a PDF file.
#include "platform/dessin/Canevas.h"

#include <QPrinter>
#include <QString>
#include <memory>
#include <stdexcept>

class QWidget;

namespace lexivane {

// A printer's refusal; the message is French, UTF-8.
class ErreurImprimante : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Imprimante {
public:
    // The system's default printer, or a PDF file when it has none.
    Imprimante();
    // A PDF file at the given path.
    explicit Imprimante(const QString& fichierPdf);
    ~Imprimante();
    Imprimante(const Imprimante&) = delete;
    Imprimante& operator=(const Imprimante&) = delete;

    QPrinter& Printer() { return *printer_; }
    bool VersPdf() const;
    // The PDF file of the last document; empty for a printer.
    QString FichierPdf() const;
    // True when the program chose the PDF file itself: the user must be
    // told where the sheet went.
    bool FichierChoisiParLeProgramme() const { return fichierChoisi_; }

    void Titre(const QString& titre);
    // A PDF gets 300 dots per inch, or more when `largeur` by `hauteur`
    // device pixels would not fit the page otherwise. A printer keeps its
    // own resolution.
    void AjusterResolution(int largeur, int hauteur);

    // These throw ErreurImprimante when the printer refuses.
    void CommencerDocument();
    void NouvellePage();
    void TerminerDocument();
    // Ends a document broken off by an error; throws nothing.
    void Abandonner() noexcept;

    // The printable area, in device pixels.
    int LargeurPage() const;
    int HauteurPage() const;
    // Valid from CommencerDocument to TerminerDocument. The pen width it was
    // left with carries over to the next document, as the original
    // printer's canvas kept it.
    Canevas& LeCanevas();

private:
    void PreparerPdf();
    void Fermer() noexcept;

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> peintre_;
    std::unique_ptr<Canevas> canevas_;
    int epaisseurCrayon_ = 1;
    bool fichierChoisi_ = false;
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
