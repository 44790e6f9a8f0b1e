#pragma once
// A panel as the form framework drew it: an optional outer bevel of a given
// width, a flat colour inside it, an optional one-line caption, and at most
// one child that fills it inside the bevel.
#include "platform/controles/StyleBiseau.h"

#include <QColor>
#include <QString>
#include <QWidget>

namespace lexivane {

class TPanneau final : public QWidget {
    Q_OBJECT

public:
    TPanneau(QWidget* parent, const QRect& bornes, StyleBiseau biseau, int largeurBiseau = 1);

    void Couleur(const QColor& couleur);
    void Legende(const QString& legende);
    QString Legende() const { return legende_; }
    void LegendeAGauche(bool aGauche);
    // The child keeps the size of the panel's inside whenever the panel changes size.
    void RemplirAvec(QWidget* enfant);

    // The area inside the bevel, where aligned children go.
    QRect Interieur() const;

    // Free for the owner's use, as the framework's Tag.
    int Tag = 0;

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;

private:
    StyleBiseau biseau_;
    int largeurBiseau_;
    QColor couleur_;
    QString legende_;
    bool legendeAGauche_ = false;
    QWidget* remplissage_ = nullptr;
};

} // namespace lexivane
