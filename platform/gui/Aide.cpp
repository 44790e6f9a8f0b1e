/*
 * Shows help topics in a single top-level text browser, created on demand and reused while it
 * stays open. The help file's path must be set first; the HTML document is derived from it on each
 * request.
 */
#include "platform/gui/Aide.h"

#include "platform/core/BoiteMessage.h"

#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

namespace lexivane {

namespace {

std::filesystem::path& FichierAideInstalle()
{
    static std::filesystem::path fichier;
    return fichier;
}

// Empties itself when the browser is deleted, which is how the next request knows to create
// another.
QPointer<QTextBrowser>& Visionneuse()
{
    static QPointer<QTextBrowser> visionneuse;
    return visionneuse;
}

} // namespace

void DefinirFichierAide(const std::filesystem::path& fichierAide)
{
    FichierAideInstalle() = fichierAide;
}

std::filesystem::path FichierAide()
{
    return FichierAideInstalle();
}

std::filesystem::path DocumentAide()
{
    // Changes a copy, so the stored path keeps its own extension.
    return std::filesystem::path(FichierAideInstalle()).replace_extension(".html");
}

void AideSujet(const QString& sujet)
{
    const std::filesystem::path document = DocumentAide();
    std::error_code erreur;
    // An empty path would turn into ".html", hence the separate test. The error_code overload
    // reports a failed lookup as false instead of throwing.
    if (FichierAideInstalle().empty() || !std::filesystem::is_regular_file(document, erreur)) {
        BoiteMessage(QStringLiteral("Le document d'aide « %1 » est introuvable.\n"
                                    "Il doit se trouver dans le dossier du programme.")
                         .arg(QString::fromStdString(document.filename().string())),
                     BoutonsMessage::Ok, IconeMessage::Information);
        return;
    }
    if (Visionneuse().isNull()) {
        auto* visionneuse = new QTextBrowser;
        // Closing deletes the browser rather than hiding it.
        visionneuse->setAttribute(Qt::WA_DeleteOnClose);
        visionneuse->setOpenExternalLinks(true);
        visionneuse->resize(640, 480);
        Visionneuse() = visionneuse;
    }
    QTextBrowser* visionneuse = Visionneuse();
    QUrl adresse = QUrl::fromLocalFile(QString::fromStdString(document.string()));
    adresse.setFragment(sujet);
    visionneuse->setSource(adresse);
    // The title belongs to the loaded document, so it is read after setSource.
    const QString titre = visionneuse->documentTitle();
    visionneuse->setWindowTitle(titre.isEmpty() ? QStringLiteral("Aide de Lexivane 96") : titre);
    visionneuse->show();
    visionneuse->raise();
    visionneuse->activateWindow();
}

QTextBrowser* FenetreAide()
{
    return Visionneuse().data();
}

} // namespace lexivane
