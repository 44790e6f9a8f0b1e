#pragma once
// A bevel: a two-tone line or box that gives the top band its relief.
#include <QWidget>

namespace lexivane {

enum class FormeBiseau { Boite, LigneHaut, LigneBas, LigneGauche };
enum class StyleBiseau { Enfonce, Releve };

class TBiseau : public QWidget {
public:
    TBiseau(QWidget* parent, FormeBiseau forme, StyleBiseau style = StyleBiseau::Enfonce);

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    FormeBiseau forme_;
    StyleBiseau style_;
};

} // namespace lexivane
