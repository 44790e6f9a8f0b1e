#pragma once
// The pieces the forms are built of, in the program's classic look: push
// buttons and the lowered panel that frames a view or an editor.
#include "platform/controles/Panneau.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

class QPushButton;
class QWidget;

namespace lexivane {

// The forms' grey.
inline const QColor ArgentForme(192, 192, 192);

// A form's dress before its controls: its title, its fixed client size, the
// forms' font (returned, for the controls) and grey ground.
QFont HabillerForme(QWidget* forme, const QString& titre, QSize client);

// Once its controls exist: the program's frame for a form that moves but
// does not resize, with a system menu, around the client size it was given.
void EncadrerForme(QWidget* forme);

QPushButton* BoutonForme(QWidget* parent, const QString& texte, const QRect& bornes, const QFont& police);

// A control, and what it holds, greyed while disabled, as the system greys
// its own: grey text, and edit boxes on the button face.
void GriserInactif(QWidget* controle);

// A lowered panel around `interieur`, as the main window frames its editors.
TPanneau* CadreForme(QWidget* parent, const QRect& interieur);

} // namespace lexivane
