#include "platform/core/BoiteMessage.h"

#include <cstdio>

namespace lexivane {

namespace {

// Without a window (command line, early start-up) boxes go to standard error;
// a question is answered No, which never overwrites or deletes anything.
class RepondeurConsole : public RepondeurMessages {
public:
    ReponseMessage Afficher(const QString& titre, const QString& texte, BoutonsMessage boutons,
                            IconeMessage) override
    {
        std::fprintf(stderr, "%s : %s\n", titre.toUtf8().constData(), texte.toUtf8().constData());
        return boutons == BoutonsMessage::OuiNon ? ReponseMessage::Non : ReponseMessage::Ok;
    }
};

RepondeurMessages*& RepondeurInstalle()
{
    static RepondeurMessages* repondeur = nullptr;
    return repondeur;
}

} // namespace

RepondeurMessages& Repondeur()
{
    static RepondeurConsole console;
    RepondeurMessages* installe = RepondeurInstalle();
    return installe != nullptr ? *installe : console;
}

void InstallerRepondeur(RepondeurMessages* repondeur)
{
    RepondeurInstalle() = repondeur;
}

ReponseMessage BoiteMessage(const QString& texte, BoutonsMessage boutons, IconeMessage icone,
                            const QString& titre)
{
    return Repondeur().Afficher(titre, texte, boutons, icone);
}

} // namespace lexivane
