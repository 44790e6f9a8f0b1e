#pragma once
// Message boxes on screen: the responder of the message-box interface that
// the program installs at start-up.
#include "platform/core/BoiteMessage.h"

namespace lexivane {

class RepondeurQt : public RepondeurMessages {
public:
    ReponseMessage Afficher(const QString& titre, const QString& texte, BoutonsMessage boutons,
                            IconeMessage icone) override;
};

// Installs one process-wide RepondeurQt.
void InstallerRepondeurQt();

} // namespace lexivane
