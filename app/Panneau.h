#pragma once
// A panel as the original form framework drew it: an optional one-pixel
// outer bevel, a flat colour, an optional one-line caption, and at most one
// child that fills it inside the bevel.
#include <QColor>
#include <QString>
#include <QWidget>

namespace lexivane {

enum class BiseauPanneau { Aucun, Releve, Enfonce };

class TPanneau : public QWidget {
public:
    explicit TPanneau(QWidget* parent);

    void BiseauExterieur(BiseauPanneau biseau);
    void Couleur(const QColor& couleur);
    void Legende(const QString& legende);
    QString Legende() const { return legende_; }
    void LegendeAGauche(bool aGauche);
    // The child kept the size of the panel's inside whenever the panel changes size.
    void RemplirAvec(QWidget* enfant);

    // The two-size toggle of the double clicks: 0 small, -1 enlarged.
    int Tag = 0;

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;

private:
    QRect Interieur() const;

    BiseauPanneau biseau_ = BiseauPanneau::Releve;
    QColor couleur_;
    QString legende_;
    bool legendeAGauche_ = false;
    QWidget* remplissage_ = nullptr;
};

} // namespace lexivane
