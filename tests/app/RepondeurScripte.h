#pragma once
// A message-box responder for tests: answers questions from a script and
// records every box it was asked to show. Installed for its lifetime.
#include "platform/core/BoiteMessage.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

namespace lexivane::test {

struct BoiteVue {
    QString Titre;
    QString Texte;
    BoutonsMessage Boutons;
    IconeMessage Icone;
};

class RepondeurScripte : public RepondeurMessages {
public:
    RepondeurScripte() { InstallerRepondeur(this); }
    ~RepondeurScripte() override { InstallerRepondeur(nullptr); }
    RepondeurScripte(const RepondeurScripte&) = delete;
    RepondeurScripte& operator=(const RepondeurScripte&) = delete;

    // Answers to the Yes/No questions, in order; once used up, No.
    std::deque<ReponseMessage> Reponses;
    std::vector<BoiteVue> Boites;
    // Runs while each box would be on screen, before it is answered.
    std::function<void(const BoiteVue&)> PendantBoite;

    ReponseMessage Afficher(const QString& titre, const QString& texte, BoutonsMessage boutons,
                            IconeMessage icone) override
    {
        Boites.push_back({titre, texte, boutons, icone});
        if (PendantBoite)
            PendantBoite(Boites.back());
        if (boutons == BoutonsMessage::Ok)
            return ReponseMessage::Ok;
        if (Reponses.empty())
            return ReponseMessage::Non;
        const ReponseMessage reponse = Reponses.front();
        Reponses.pop_front();
        return reponse;
    }

    QStringList Textes() const
    {
        QStringList textes;
        for (const BoiteVue& boite : Boites)
            textes << boite.Texte;
        return textes;
    }
};

} // namespace lexivane::test
