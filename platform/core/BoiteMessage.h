#pragma once
// Message boxes as the program asks for them. The Qt version lives in the
// widget layer; tests install a scripted responder that answers and records.
#include <QString>

namespace lexivane {

// OkAnnuler: Escape answers Annuler.
enum class BoutonsMessage { Ok, OuiNon, OkAnnuler };
enum class IconeMessage { Aucune, Question, Stop, Information, Avertissement };
enum class ReponseMessage { Ok, Oui, Non, Annuler };

inline const QString TitreProgramme = QStringLiteral("Lexivane 96");

class RepondeurMessages {
public:
    virtual ~RepondeurMessages() = default;
    virtual ReponseMessage Afficher(const QString& titre, const QString& texte,
                                    BoutonsMessage boutons, IconeMessage icone) = 0;
};

// The responder in use; the widget layer installs the Qt one at start-up.
RepondeurMessages& Repondeur();
// Installs a responder (not owned); nullptr puts back the console one.
void InstallerRepondeur(RepondeurMessages* repondeur);

// Shows a box through the responder in use.
ReponseMessage BoiteMessage(const QString& texte, BoutonsMessage boutons = BoutonsMessage::Ok,
                            IconeMessage icone = IconeMessage::Aucune,
                            const QString& titre = TitreProgramme);

} // namespace lexivane
