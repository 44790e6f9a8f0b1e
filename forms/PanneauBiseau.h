#pragma once
// A panel of the auxiliary windows: a flat colour inside an outer bevel of
// a given width, raised (light on the top and left) or lowered.
#include <QColor>
#include <QWidget>

namespace lexivane {

enum class BiseauExterieur { Aucun, Releve, Enfonce };

class TPanneauBiseau : public QWidget {
public:
    TPanneauBiseau(QWidget* parent, const QRect& bornes, BiseauExterieur biseau, int largeurBiseau,
                   const QColor& couleur);

    // The area inside the bevel, where aligned children go.
    QRect Interieur() const;

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    BiseauExterieur biseau_;
    int largeurBiseau_;
    QColor couleur_;
};

} // namespace lexivane
