#pragma once
// A bevel control: a two-tone line or box that gives a band its relief.
// Mouse clicks go through it to what lies below.
#include "platform/controles/StyleBiseau.h"

#include <QWidget>

namespace lexivane {

enum class FormeBiseau { Boite, LigneHaut, LigneBas, LigneGauche };

class TBiseau final : public QWidget {
    Q_OBJECT

public:
    TBiseau(QWidget* parent, FormeBiseau forme, StyleBiseau style = StyleBiseau::Enfonce);

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    FormeBiseau forme_;
    StyleBiseau style_;
};

} // namespace lexivane
