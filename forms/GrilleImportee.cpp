/*
 * Shows a grid of letters that can be corrected in place, with the choice moved by mouse or
 * keyboard. Clicks, arrow keys and typed letters move the choice through Choisir, which checks the
 * bounds, stores it, asks for a repaint and emits CaseChoisie. The rows and both flag vectors
 * describe the same cells, the flags being reached through Indice. A corrected cell keeps its
 * doubtful flag, so painting has to test the correction first.
 */
#include "forms/GrilleImportee.h"

#include "platform/core/Cp1252.h"
#include "platform/dessin/PoliceEcran.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace lexivane {

namespace {

const QColor FondDouteux(255, 200, 90);
const QColor FondCorrige(170, 230, 170);
const QColor CadreChoisi(0, 0, 128);
constexpr int CoteMaximal = 28;

} // namespace

TGrilleImportee::TGrilleImportee(QWidget* parent, const QRect& bornes, std::vector<std::string> rangees,
                                 std::vector<bool> douteuses)
    : QWidget(parent), rangees_(std::move(rangees)), douteuses_(std::move(douteuses))
{
    setGeometry(bornes);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Lettres lues"));
    // Both flag vectors must have exactly one entry a cell for Indice to be valid in them; a cell
    // without a flag counts as certain.
    douteuses_.resize(static_cast<std::size_t>(Lignes() * Colonnes()), false);
    corrigees_.assign(douteuses_.size(), false);
    // At least 1, so that an empty grid does not divide by zero below. In a 368 by 368 box, 15
    // rows of 12 columns give 368 / 15 = 24 pixels a cell, while 10 by 10 would give 36 and is
    // held to 28.
    const int plusGrand = std::max(1, std::max(Lignes(), Colonnes()));
    cote_ = std::clamp(std::min(bornes.width(), bornes.height()) / plusGrand, 4, CoteMaximal);
}

std::size_t TGrilleImportee::Indice(int ligne, int colonne) const
{
    return static_cast<std::size_t>(ligne * Colonnes() + colonne);
}

QPoint TGrilleImportee::Origine() const
{
    return {(width() - Colonnes() * cote_) / 2, (height() - Lignes() * cote_) / 2};
}

QRect TGrilleImportee::BoiteCase(int ligne, int colonne) const
{
    const QPoint o = Origine();
    return {o.x() + colonne * cote_, o.y() + ligne * cote_, cote_, cote_};
}

bool TGrilleImportee::Douteuse(int ligne, int colonne) const
{
    return douteuses_[Indice(ligne, colonne)];
}

bool TGrilleImportee::Corrigee(int ligne, int colonne) const
{
    return corrigees_[Indice(ligne, colonne)];
}

void TGrilleImportee::Choisir(int ligne, int colonne)
{
    // Callers rely on this test: an arrow pressed at an edge, a click past the last cell or a
    // first choice in an empty grid changes nothing and emits nothing.
    if (ligne < 0 || colonne < 0 || ligne >= Lignes() || colonne >= Colonnes())
        return;
    ligne_ = ligne;
    colonne_ = colonne;
    update();
    emit CaseChoisie(ligne, colonne);
}

void TGrilleImportee::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setFont(PoliceEcran("Arial", std::max(6, cote_ * 2 / 3), true));
    for (int l = 0; l < Lignes(); ++l) {
        for (int c = 0; c < Colonnes(); ++c) {
            const QRect boite = BoiteCase(l, c);
            if (Corrigee(l, c))
                p.fillRect(boite, FondCorrige);
            else if (Douteuse(l, c))
                p.fillRect(boite, FondDouteux);
            p.setPen(QColor(192, 192, 192));
            // A one-pixel pen draws the right and bottom lines just outside the rectangle given,
            // hence the -1 to stay within the cell.
            p.drawRect(boite.adjusted(0, 0, -1, -1));
            p.setPen(Qt::black);
            p.drawText(boite, Qt::AlignCenter, DepuisCp1252(std::string(1, rangees_[l][c])));
        }
    }
    // Drawn after all the cells, otherwise the grounds of later ones could cover part of the
    // frame.
    if (ligne_ >= 0) {
        p.setPen(QPen(CadreChoisi, 2));
        p.drawRect(BoiteCase(ligne_, colonne_).adjusted(1, 1, -1, -1));
    }
}

void TGrilleImportee::mousePressEvent(QMouseEvent* evenement)
{
    setFocus(Qt::MouseFocusReason);
    const QPoint point = evenement->position().toPoint() - Origine();
    // Tested before dividing, because integer division rounds towards zero: -5 / 24 is 0 and would
    // choose the first row or column.
    if (point.x() < 0 || point.y() < 0 || cote_ <= 0)
        return;
    Choisir(point.y() / cote_, point.x() / cote_);
}

void TGrilleImportee::keyPressEvent(QKeyEvent* evenement)
{
    // With nothing chosen yet (-1), the arrows count from the top left cell: Right goes to column
    // 1, and Left asks for column -1, which Choisir ignores.
    const int l = std::max(ligne_, 0);
    const int c = std::max(colonne_, 0);
    switch (evenement->key()) {
    case Qt::Key_Left: Choisir(l, c - 1); return;
    case Qt::Key_Right: Choisir(l, c + 1); return;
    case Qt::Key_Up: Choisir(l - 1, c); return;
    case Qt::Key_Down: Choisir(l + 1, c); return;
    default: break;
    }
    const QString texte = evenement->text();
    if (ligne_ < 0 || texte.size() != 1 || !texte.front().isLetter()) {
        QWidget::keyPressEvent(evenement);
        return;
    }
    const std::optional<char> octet = OctetCp1252(texte.front().toUpper().unicode());
    if (!octet) {
        QWidget::keyPressEvent(evenement);
        return;
    }
    rangees_[ligne_][colonne_] = *octet;
    corrigees_[Indice(ligne_, colonne_)] = true;
    // A line's end leads to the start of the next. On the last cell the choice stays put, so
    // Choisir is not called and the repaint has to be asked for here.
    if (colonne_ + 1 < Colonnes())
        Choisir(ligne_, colonne_ + 1);
    else if (ligne_ + 1 < Lignes())
        Choisir(ligne_ + 1, 0);
    else
        update();
}

} // namespace lexivane
