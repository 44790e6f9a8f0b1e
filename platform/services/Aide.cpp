/*
 * Shows help topics in a text browser placed inside a framed window, built on the first request
 * and reused until it is closed. AideSujet derives the HTML document from the stored help file,
 * checks that it exists, then loads it at the topic's anchor. The shared pointer tracks the
 * browser, and the window is reached through it.
 */
#include "platform/services/Aide.h"

#include "platform/core/BoiteMessage.h"
#include "platform/fenetres/CentrerSurEcran.h"
#include "platform/fenetres/Fenetre.h"

#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace lexivane {

namespace {

std::filesystem::path& FichierAideInstalle()
{
    static std::filesystem::path fichier;
    return fichier;
}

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
    // Works on a copy: "Lexivane 96.Hlp" stays stored while "Lexivane 96.html" is returned.
    return std::filesystem::path(FichierAideInstalle()).replace_extension(".html");
}

void AideSujet(const QString& sujet)
{
    const std::filesystem::path document = DocumentAide();
    std::error_code erreur;
    // With no help file set, the derived path would be ".html", so emptiness is tested on the
    // stored path. A failed lookup counts as a missing document and does not throw.
    if (FichierAideInstalle().empty() || !std::filesystem::is_regular_file(document, erreur)) {
        BoiteMessage(QStringLiteral("Le document d'aide « %1 » est introuvable.\n"
                                    "Il doit se trouver dans le dossier du programme.")
                         .arg(QString::fromStdString(document.filename().string())),
                     BoutonsMessage::Ok, IconeMessage::Information);
        return;
    }
    if (Visionneuse().isNull()) {
        // The browser lives in a plain window of its own, which the window
        // layer frames like any other, also on a bare X server.
        auto* fenetre = new QWidget;
        // Closing deletes the window and its child browser, which empties the shared pointer and
        // makes the next request build a new pair.
        fenetre->setAttribute(Qt::WA_DeleteOnClose);
        auto* disposition = new QVBoxLayout(fenetre);
        disposition->setContentsMargins(0, 0, 0, 0);
        auto* visionneuse = new QTextBrowser(fenetre);
        visionneuse->setOpenExternalLinks(true);
        disposition->addWidget(visionneuse);
        // Covers the reverse case: if the browser alone is deleted, its window goes too instead of
        // staying open empty.
        QObject::connect(visionneuse, &QObject::destroyed, fenetre, &QObject::deleteLater);
        // Connected before the first setSource, so the title is set for the first document and
        // again whenever a link leads to another.
        QObject::connect(visionneuse, &QTextBrowser::sourceChanged, fenetre, [fenetre, visionneuse] {
            const QString titre = visionneuse->documentTitle();
            fenetre->setWindowTitle(titre.isEmpty() ? QStringLiteral("Aide de Lexivane 96") : titre);
        });
        // Closed from the keyboard as a reading window is: Escape, or Ctrl+W.
        for (const QKeySequence& touche : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
            QObject::connect(new QShortcut(touche, fenetre), &QShortcut::activated, fenetre, &QWidget::close);
        fenetre->resize(640, 480);
        Fenetre* cadre = Fenetre::Attacher(fenetre);
        // Adds the system menu bit and keeps the style bits already there.
        cadre->DefinirStyle(cadre->Style() | WS_SYSMENU);
        CentrerSurEcran(*fenetre);
        Visionneuse() = visionneuse;
    }
    QTextBrowser* visionneuse = Visionneuse();
    QUrl adresse = QUrl::fromLocalFile(QString::fromStdString(document.string()));
    adresse.setFragment(sujet);
    visionneuse->setSource(adresse);
    // The browser is a child here, so showing and raising must act on its top-level window.
    QWidget* fenetre = visionneuse->window();
    fenetre->show();
    fenetre->raise();
    fenetre->activateWindow();
}

QTextBrowser* FenetreAide()
{
    return Visionneuse().data();
}

} // namespace lexivane
