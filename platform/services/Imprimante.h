#pragma once
// The printer object: a job with a title, pages measured in pixels and a
// canvas, over QPrinter. The sheet is laid out at a fixed resolution on the
// paper of the queue it goes to and written as a PDF page: to the user's
// file, or handed to a spooler queue, which maps it onto the printer's own
// resolution, with the destination's options and the setup dialog's choices
// laid over them. A file the window prints to is written in a draft beside
// it, checked whole and renamed over it only at the end, so a killed program
// or a full disk leaves the user's earlier sheet as it was; a file the caller
// of the constructor named is the caller's own (the command line's export
// makes its draft itself). The printer chosen in the setup dialog is the one
// the program prints on for the rest of the session; with no printer on the
// system the sheet goes to a PDF file.
#include "platform/dessin/Canevas.h"
#include "platform/services/ErreurImprimante.h"
#include "platform/services/Spouleur.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QString>
#include <memory>
#include <optional>

class QTemporaryFile;
class QWidget;

namespace lexivane {

class RemplacementFichier;

class Imprimante {
public:
    // The system's default printer, or a PDF file when it has none.
    Imprimante();
    // A PDF file at the given path; with an empty path, a new file that the
    // program picks for each sheet.
    explicit Imprimante(const QString& fichierPdf);
    // The spooler queue of that name, or its default queue when the name is
    // empty. Throws ErreurImprimante when there is no such queue, or none
    // (saying why there is no default).
    static std::unique_ptr<Imprimante> File(const QString& nom);
    ~Imprimante();
    Imprimante(const Imprimante&) = delete;
    Imprimante& operator=(const Imprimante&) = delete;

    // The settings the setup dialog edits: queue or file, paper, copies.
    QPrinter& Printer() { return *printer_; }
    bool VersPdf() const;
    // The PDF file of the last document; empty for a printer.
    QString FichierPdf() const;
    // True when the program chose the PDF file itself.
    bool FichierChoisiParLeProgramme() const;
    // True when the user must be told where the sheet went: a file the
    // program chose, or one named in the setup dialog (not one the caller
    // of the constructor named).
    bool FichierAAnnoncer() const;
    // True when the next sheet would replace a file named in the setup
    // dialog that exists already: the user must be asked first.
    bool RemplaceraitUnFichier() const;
    // True when the sheet would go to the system's printer while queues are
    // installed but none is the default and none was chosen in the setup
    // dialog: Qt would take whichever it lists first, so the user must say.
    bool FileAChoisir() const;

    // Runs the setup dialog on this printer: it opens on the destination's
    // paper and options (the choices made there before laid over them) and
    // what the user changes in it is kept for the following sheets.
    bool Configurer(QWidget* parent);
    // The job options the dialog's choices lay over the destination's.
    const OptionsTravail& Choix() const { return choix_; }

    void Titre(const QString& titre);
    // 300 dots per inch, or more when `largeur` by `hauteur` pixels would
    // not fit the page otherwise; for a PDF file and a printer alike.
    void AjusterResolution(int largeur, int hauteur);
    int Resolution() const { return resolution_; }

    // These throw ErreurImprimante when the printer refuses: a queue that
    // is missing or stopped at the start, a job refused at the end; or when
    // the file cannot be written (its draft refused, the sheet incomplete):
    // the file is then as it was, and no draft is left.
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
    QPageSize Papier() const;
    const QPageLayout& MiseEnPage() const;
    QPrinter& Support();
    void Fermer() noexcept;
    void NouvelleFeuille(const QString& fichier);
    void CommencerBrouillon();
    void ValiderBrouillon();

    std::unique_ptr<QPrinter> printer_;
    // For a queue: the PDF page painted, in a temporary file until sent;
    // for a file the window prints to: the page painted in its draft.
    std::unique_ptr<QPrinter> feuille_;
    std::unique_ptr<QTemporaryFile> temporaire_;
    std::unique_ptr<RemplacementFichier> brouillon_;
    int descripteurBrouillon_ = -1;
    std::unique_ptr<QPainter> peintre_;
    std::unique_ptr<Canevas> canevas_;
    int resolution_;
    int epaisseurCrayon_ = 1;
    // The last file the program picked; a file the user chose differs.
    QString fichierAutomatique_;
    // The file the constructor was given.
    QString fichierAppelant_;
    // What the setup dialog changed: job options, and the paper when the
    // user chose one there instead of the queue's.
    OptionsTravail choix_;
    std::optional<QPageSize> papierChoisi_;
    bool fileNommee_ = false;
    // The layout of the document under way: asking the spooler for the
    // queue's paper at each word of a long list would take seconds.
    mutable std::optional<QPageLayout> miseEnPage_;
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
