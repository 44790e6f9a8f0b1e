#include "platform/services/Imprimante.h"

#include "platform/fenetres/CentrerSurEcran.h"
#include "platform/fenetres/Fenetre.h"

#include <QDir>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace lexivane {

namespace {

// The printers of the time printed at 300 dots per inch: 60-pixel cells of
// 5 mm. PDF keeps that scale unless the grid needs more.
constexpr int ResolutionPdf = 300;
// The unprintable edge of a usual laser printer, a quarter of an inch.
constexpr double MargePdfMm = 6.35;

std::string Message(const char* texte, const QPrinter& printer)
{
    const QString nom = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName()
                                                                      : printer.printerName();
    return (QString::fromUtf8(texte) + QStringLiteral(" (« %1 »)").arg(nom)).toStdString();
}

} // namespace

Imprimante::Imprimante() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    if (QPrinterInfo::availablePrinters().isEmpty())
        PreparerPdf();
}

Imprimante::Imprimante(const QString& fichierPdf)
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    PreparerPdf();
    printer_->setOutputFileName(fichierPdf);
}

Imprimante::~Imprimante()
{
    Fermer();
}

void Imprimante::PreparerPdf()
{
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                        QMarginsF(MargePdfMm, MargePdfMm, MargePdfMm, MargePdfMm),
                                        QPageLayout::Millimeter));
    printer_->setResolution(ResolutionPdf);
}

bool Imprimante::VersPdf() const
{
    return printer_->outputFormat() == QPrinter::PdfFormat;
}

QString Imprimante::FichierPdf() const
{
    return VersPdf() ? printer_->outputFileName() : QString();
}

void Imprimante::Titre(const QString& titre)
{
    printer_->setDocName(titre);
}

void Imprimante::AjusterResolution(int largeur, int hauteur)
{
    if (!VersPdf())
        return;
    const QRectF zone = printer_->pageLayout().paintRect(QPageLayout::Inch);
    int resolution = ResolutionPdf;
    if (zone.width() > 0)
        resolution = std::max(resolution, int(std::ceil(largeur / zone.width())));
    if (zone.height() > 0)
        resolution = std::max(resolution, int(std::ceil(hauteur / zone.height())));
    printer_->setResolution(resolution);
}

void Imprimante::CommencerDocument()
{
    Fermer();
    // A PDF printer with no file name fails on the first stroke and is
    // unusable afterwards: name the file before painting. A name the program
    // chose last time is not reused, so each sheet gets its own file.
    if (VersPdf() && (printer_->outputFileName().isEmpty() || fichierChoisi_)) {
        printer_->setOutputFileName(FichierPdfParDefaut());
        fichierChoisi_ = true;
    }
    peintre_ = std::make_unique<QPainter>();
    if (!peintre_->begin(printer_.get())) {
        peintre_.reset();
        throw ErreurImprimante(Message("L'impression n'a pas pu commencer.", *printer_));
    }
    canevas_ = std::make_unique<Canevas>(*peintre_, SupportPolice::Papier, printer_->resolution(), true);
    canevas_->EpaisseurCrayon(epaisseurCrayon_);
}

void Imprimante::NouvellePage()
{
    if (!printer_->newPage())
        throw ErreurImprimante(Message("L'imprimante a refusé une nouvelle page.", *printer_));
}

void Imprimante::TerminerDocument()
{
    if (canevas_)
        epaisseurCrayon_ = canevas_->EpaisseurCrayon();
    canevas_.reset();
    const bool termine = peintre_ && peintre_->end();
    peintre_.reset();
    if (!termine)
        throw ErreurImprimante(Message("L'impression n'a pas pu se terminer.", *printer_));
}

void Imprimante::Abandonner() noexcept
{
    if (canevas_)
        epaisseurCrayon_ = canevas_->EpaisseurCrayon();
    if (peintre_ && peintre_->isActive())
        printer_->abort();
    Fermer();
}

void Imprimante::Fermer() noexcept
{
    canevas_.reset();
    if (peintre_ && peintre_->isActive())
        peintre_->end();
    peintre_.reset();
}

int Imprimante::LargeurPage() const
{
    return printer_->pageLayout().paintRectPixels(printer_->resolution()).width();
}

int Imprimante::HauteurPage() const
{
    return printer_->pageLayout().paintRectPixels(printer_->resolution()).height();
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

bool ConfigurerImprimante(QWidget* parent)
{
    QPrintDialog dialogue(&ImprimanteCourante().Printer(), parent);
    Fenetre* cadre = Fenetre::Attacher(&dialogue);
    cadre->DefinirStyle(cadre->Style() | WS_SYSMENU);
    CentrerSurEcran(dialogue);
    return dialogue.exec() == QDialog::Accepted;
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
