#pragma once
// The letters read from a picture, cell by cell, as the import form shows
// them: the cells the reader is unsure of on an orange ground, those the user
// has corrected on a green one. A click chooses a cell, a typed letter
// replaces it and moves on to the next cell; the arrow keys move the choice.
#include <QWidget>

#include <string>
#include <vector>

namespace lexivane {

class TGrilleImportee final : public QWidget {
    Q_OBJECT

public:
    // `rangees`: code page 1252 rows of equal length; `douteuses`: one flag a
    // cell, row-major.
    TGrilleImportee(QWidget* parent, const QRect& bornes, std::vector<std::string> rangees,
                    std::vector<bool> douteuses);

    const std::vector<std::string>& Rangees() const { return rangees_; }
    int Lignes() const { return static_cast<int>(rangees_.size()); }
    int Colonnes() const { return rangees_.empty() ? 0 : static_cast<int>(rangees_.front().size()); }
    int CoteCase() const { return cote_; }
    // The cell's box in this widget's coordinates.
    QRect BoiteCase(int ligne, int colonne) const;
    bool Douteuse(int ligne, int colonne) const;
    bool Corrigee(int ligne, int colonne) const;
    int LigneChoisie() const { return ligne_; }
    int ColonneChoisie() const { return colonne_; }
    void Choisir(int ligne, int colonne);

signals:
    void CaseChoisie(int ligne, int colonne);

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;

private:
    std::size_t Indice(int ligne, int colonne) const;
    QPoint Origine() const;

    std::vector<std::string> rangees_;
    std::vector<bool> douteuses_;
    std::vector<bool> corrigees_;
    int cote_ = 0;
    int ligne_ = -1;
    int colonne_ = -1;
};

} // namespace lexivane
