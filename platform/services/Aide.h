#pragma once
// The help viewer. The application names its help file as the original did
// ("Lexivane 96.Hlp"); the viewer opens the HTML document of the same base
// name beside it (".html") in a window of its own.
#include <QString>

#include <filesystem>

class QTextBrowser;

namespace lexivane {

void DefinirFichierAide(const std::filesystem::path& fichierAide);
std::filesystem::path FichierAide();
// The document the viewer opens for the help file in use.
std::filesystem::path DocumentAide();

// Opens the document at the anchor named by the topic. A missing document is
// reported in a message box.
void AideSujet(const QString& sujet);

// The viewer's window while it is open, else nullptr.
QTextBrowser* FenetreAide();

} // namespace lexivane
