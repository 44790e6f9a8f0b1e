#include "platform/services/Imprimante.h"

#include "platform/core/FichierOctets.h"
#include "platform/core/SortieFichier.h"
#include "platform/fenetres/CentrerSurEcran.h"
#include "platform/fenetres/Fenetre.h"
#include "platform/services/ChoixImpression.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cmath>

namespace lexivane {

namespace {

// The printers of the time printed at 300 dots per inch: 60-pixel cells of
// 5 mm. The sheet keeps that scale unless the grid needs more, whatever the
// device reports (a spooler queue often says 1200 or more).
constexpr int ResolutionFeuille = 300;
// The unprintable edge of a usual laser printer, a quarter of an inch: the
// sheet sits at the same place on a PDF page and on paper.
constexpr double MargeMm = 6.35;

std::string Message(const char* texte, const QPrinter& printer)
{
    const QString nom = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName()
                                                                      : printer.printerName();
    return (QString::fromUtf8(texte) + QStringLiteral(" (« %1 »)").arg(nom)).toStdString();
}

// The setup dialog fills in the printer's name, place and type only as it
// is shown: its size is known then, and it is centred at that size.
class DialogueConfiguration final : public QPrintDialog {
    Q_OBJECT

public:
    using QPrintDialog::QPrintDialog;

protected:
    void showEvent(QShowEvent* evenement) override
    {
        QPrintDialog::showEvent(evenement);
        adjustSize();
        CentrerSurEcran(*this);
    }
};

} // namespace

Imprimante::Imprimante()
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)), resolution_(ResolutionFeuille)
{
    if (QPrinterInfo::availablePrinters().isEmpty())
        PreparerPdf();
}

Imprimante::Imprimante(const QString& fichierPdf)
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)), resolution_(ResolutionFeuille)
{
    PreparerPdf();
    // An empty name would turn the printer back to the system's default.
    if (!fichierPdf.isEmpty())
        printer_->setOutputFileName(fichierPdf);
    fichierAppelant_ = fichierPdf;
}

Imprimante::Imprimante(SurFile)
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)), resolution_(ResolutionFeuille)
{
}

std::unique_ptr<Imprimante> Imprimante::File(const QString& nom)
{
    const QString file = nom.isEmpty() ? FileParDefaut() : nom;
    if (file.isEmpty())
        throw ErreurImprimante(RaisonSansFileParDefaut());
    VerifierFile(file);
    std::unique_ptr<Imprimante> imprimante(new Imprimante(SurFile{}));
    imprimante->printer_->setPrinterName(file);
    imprimante->fileNommee_ = true;
    // Qt turns a queue it does not list into a PDF printer.
    if (imprimante->VersPdf())
        throw ErreurImprimante(QStringLiteral("L'imprimante « %1 » n'existe pas.").arg(file).toStdString());
    return imprimante;
}

Imprimante::~Imprimante()
{
    Fermer();
}

void Imprimante::PreparerPdf()
{
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                        QMarginsF(MargeMm, MargeMm, MargeMm, MargeMm), QPageLayout::Millimeter));
    printer_->setResolution(ResolutionFeuille);
}

bool Imprimante::VersPdf() const
{
    return printer_->outputFormat() == QPrinter::PdfFormat;
}

QString Imprimante::FichierPdf() const
{
    return VersPdf() ? printer_->outputFileName() : QString();
}

bool Imprimante::FichierChoisiParLeProgramme() const
{
    return VersPdf() && !fichierAutomatique_.isEmpty() && printer_->outputFileName() == fichierAutomatique_;
}

bool Imprimante::FichierAAnnoncer() const
{
    return VersPdf() && (printer_->outputFileName().isEmpty() || printer_->outputFileName() != fichierAppelant_);
}

bool Imprimante::FileAChoisir() const
{
    return !VersPdf() && !fileNommee_ && FileParDefaut().isEmpty();
}

bool Imprimante::RemplaceraitUnFichier() const
{
    return FichierAAnnoncer() && !FichierChoisiParLeProgramme() && !printer_->outputFileName().isEmpty()
        && QFileInfo::exists(printer_->outputFileName());
}

void Imprimante::Titre(const QString& titre)
{
    printer_->setDocName(titre);
}

QPageSize Imprimante::Papier() const
{
    if (papierChoisi_)
        return *papierChoisi_;
    // Qt's printer keeps the paper it started with whatever the queue; the
    // queue's own, with its instance's and the user's options marked, is
    // what the printer holds.
    const QPageSize file = QPrinterInfo::printerInfo(printer_->printerName()).defaultPageSize();
    return file.isValid() ? file : printer_->pageLayout().pageSize();
}

const QPageLayout& Imprimante::MiseEnPage() const
{
    if (!miseEnPage_) {
        // The margins of the PDF page rather than the driver's: the
        // driver's are often wider than the printer's.
        miseEnPage_ = VersPdf() ? printer_->pageLayout()
                                : QPageLayout(Papier(), QPageLayout::Portrait,
                                              QMarginsF(MargeMm, MargeMm, MargeMm, MargeMm), QPageLayout::Millimeter);
    }
    return *miseEnPage_;
}

void Imprimante::AjusterResolution(int largeur, int hauteur)
{
    miseEnPage_.reset();
    const QRectF zone = MiseEnPage().paintRect(QPageLayout::Inch);
    int resolution = ResolutionFeuille;
    if (zone.width() > 0)
        resolution = std::max(resolution, int(std::ceil(largeur / zone.width())));
    if (zone.height() > 0)
        resolution = std::max(resolution, int(std::ceil(hauteur / zone.height())));
    resolution_ = resolution;
}

QPrinter& Imprimante::Support()
{
    return feuille_ ? *feuille_ : *printer_;
}

void Imprimante::CommencerDocument()
{
    Fermer();
    if (VersPdf()) {
        // A PDF printer with no file name fails on the first stroke and is
        // unusable afterwards: name the file before painting. A name the
        // program chose last time is not reused, so each sheet gets its own
        // file; a file chosen in the setup dialog is used as it is.
        if (printer_->outputFileName().isEmpty() || FichierChoisiParLeProgramme()) {
            fichierAutomatique_ = FichierPdfParDefaut();
            printer_->setOutputFileName(fichierAutomatique_);
        }
        if (FichierAAnnoncer())
            CommencerBrouillon();
    } else {
        VerifierFile(printer_->printerName());
        temporaire_ = std::make_unique<QTemporaryFile>(QDir::temp().filePath(QStringLiteral("lexivane96-XXXXXX.pdf")));
        if (!temporaire_->open()) {
            temporaire_.reset();
            throw ErreurImprimante(Message("L'impression n'a pas pu commencer.", *printer_));
        }
        temporaire_->close();
        NouvelleFeuille(temporaire_->fileName());
    }
    QPrinter& support = Support();
    support.setResolution(resolution_);
    peintre_ = std::make_unique<QPainter>();
    if (!peintre_->begin(&support)) {
        Fermer();
        throw ErreurImprimante(Message("L'impression n'a pas pu commencer.", *printer_));
    }
    canevas_ = std::make_unique<Canevas>(*peintre_, SupportPolice::Papier, resolution_, true);
    canevas_->EpaisseurCrayon(epaisseurCrayon_);
}

void Imprimante::NouvelleFeuille(const QString& fichier)
{
    feuille_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    feuille_->setOutputFormat(QPrinter::PdfFormat);
    feuille_->setPageLayout(MiseEnPage());
    feuille_->setDocName(printer_->docName());
    feuille_->setOutputFileName(fichier);
}

void Imprimante::CommencerBrouillon()
{
    const QString fichier = printer_->outputFileName();
    const std::filesystem::path chemin = CibleEcriture(std::filesystem::path(fichier.toStdString()));
    if (const std::string raison = SortieRefusee(chemin); !raison.empty())
        throw ErreurImprimante(NonEcrit(fichier, raison));
    brouillon_ = std::make_unique<RemplacementFichier>(chemin);
    descripteurBrouillon_ = brouillon_->Ouvrir();
    if (descripteurBrouillon_ < 0) {
        const int numero = errno;
        brouillon_.reset();
        throw ErreurImprimante(NonEcrit(fichier, RaisonEchec(numero, chemin)));
    }
    // The descriptor's own name reaches the draft that was made and locked,
    // whatever stands at its name meanwhile.
    NouvelleFeuille(QStringLiteral("/proc/self/fd/%1").arg(descripteurBrouillon_));
}

void Imprimante::ValiderBrouillon()
{
    const QString fichier = printer_->outputFileName();
    const QString nomBrouillon = feuille_->outputFileName();
    // Qt has closed its own descriptor of the draft once its painter ended.
    feuille_.reset();
    std::string erreur;
    if (!PdfComplet(nomBrouillon.toStdString()))
        erreur = NonEcrit(fichier, RaisonIncomplete(descripteurBrouillon_));
    else if (!brouillon_->Valider())
        erreur = NonEcrit(fichier, RaisonEchec(errno, brouillon_->Fichier()));
    Fermer();
    if (!erreur.empty())
        throw ErreurImprimante(erreur);
}

void Imprimante::NouvellePage()
{
    if (!Support().newPage())
        throw ErreurImprimante(Message("L'imprimante a refusé une nouvelle page.", *printer_));
}

void Imprimante::TerminerDocument()
{
    if (canevas_)
        epaisseurCrayon_ = canevas_->EpaisseurCrayon();
    canevas_.reset();
    const bool termine = peintre_ && peintre_->end();
    peintre_.reset();
    if (!termine) {
        Fermer();
        throw ErreurImprimante(Message("L'impression n'a pas pu se terminer.", *printer_));
    }
    if (brouillon_) {
        ValiderBrouillon();
        return;
    }
    if (feuille_) {
        const QString fichier = temporaire_->fileName();
        feuille_.reset();
        OptionsTravail choix = choix_;
        // The paper the sheet was laid out on, when the user chose it.
        if (papierChoisi_)
            choix["media"] = papierChoisi_->key().toStdString();
        try {
            EnvoyerTravail(printer_->printerName(), fichier, printer_->docName(), choix);
        } catch (...) {
            Fermer();
            throw;
        }
        Fermer();
    }
}

void Imprimante::Abandonner() noexcept
{
    if (canevas_)
        epaisseurCrayon_ = canevas_->EpaisseurCrayon();
    if (peintre_ && peintre_->isActive())
        Support().abort();
    Fermer();
}

void Imprimante::Fermer() noexcept
{
    canevas_.reset();
    if (peintre_ && peintre_->isActive())
        peintre_->end();
    peintre_.reset();
    feuille_.reset();
    temporaire_.reset();
    brouillon_.reset();
    descripteurBrouillon_ = -1;
}

int Imprimante::LargeurPage() const
{
    return MiseEnPage().paintRectPixels(resolution_).width();
}

int Imprimante::HauteurPage() const
{
    return MiseEnPage().paintRectPixels(resolution_).height();
}

Canevas& Imprimante::LeCanevas()
{
    if (!canevas_)
        throw ErreurImprimante("Aucune impression n'est en cours.");
    return *canevas_;
}

Imprimante& ImprimanteCourante()
{
    static std::unique_ptr<Imprimante> imprimante;
    if (!imprimante)
        imprimante = std::make_unique<Imprimante>();
    return *imprimante;
}

bool Imprimante::Configurer(QWidget* parent)
{
    if (!VersPdf()) {
        OptionsTravail options = OptionsDeLaFile(printer_->printerName());
        for (const auto& [nom, valeur] : choix_)
            options[nom] = valeur;
        AppliquerChoix(options, *printer_);
        printer_->setPageSize(Papier());
    }
    const OptionsTravail avant = ChoixDuPrinter(*printer_);
    const QPageSize papierAvant = printer_->pageLayout().pageSize();

    DialogueConfiguration dialogue(printer_.get(), parent);
    // It only chooses: nothing is printed when it closes.
    dialogue.setWindowTitle(QStringLiteral("Configuration de l'impression"));
    if (auto* boutons = dialogue.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = boutons->button(QDialogButtonBox::Ok))
            ok->setText(QStringLiteral("OK"));
    Fenetre* cadre = Fenetre::AttacherDialogueQt(&dialogue);
    cadre->DefinirStyle(cadre->Style() | WS_SYSMENU);
    miseEnPage_.reset();
    if (dialogue.exec() != QDialog::Accepted)
        return false;
    for (const auto& [nom, valeur] : Changements(avant, ChoixDuPrinter(*printer_)))
        choix_[nom] = valeur;
    fileNommee_ = !VersPdf();
    // A paper left as the dialog showed it is the queue's, whichever queue
    // the user goes on to.
    if (!printer_->pageLayout().pageSize().isEquivalentTo(papierAvant))
        papierChoisi_ = printer_->pageLayout().pageSize();
    return true;
}

bool ConfigurerImprimante(QWidget* parent)
{
    return ImprimanteCourante().Configurer(parent);
}

QString FichierPdfParDefaut()
{
    QString dossier = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (dossier.isEmpty() || !QFileInfo(dossier).isDir())
        dossier = QDir::homePath();
    if (!QFileInfo(dossier).isDir() || !QFileInfo(dossier).isWritable())
        dossier = QDir::tempPath();
    const QDir d(dossier);
    QString nom = d.filePath(QStringLiteral("Lexivane 96 - solution.pdf"));
    for (int n = 2; QFileInfo::exists(nom); ++n)
        nom = d.filePath(QStringLiteral("Lexivane 96 - solution (%1).pdf").arg(n));
    return nom;
}

} // namespace lexivane

#include "Imprimante.moc"
