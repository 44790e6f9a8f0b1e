#pragma once
// The import form: the picture of a printed grid beside the letters read
// from it, for the user to check and correct before the grid goes into the
// editors. The doubtful cells are marked; the word list read is editable.
#include "lecture/LectureGrille.h"

#include <QDialog>

#include <string>
#include <vector>

class QLabel;
class QPushButton;

namespace lexivane {

class TApercuImage;
class TGrilleImportee;
class TMemo;
class TPanneau;

class TFImportation final : public QDialog {
    Q_OBJECT

public:
    static constexpr int LargeurClient = 760;
    static constexpr int HauteurClient = 512;

    // `image`: the picture `grille` was read from (its corners refer to it).
    TFImportation(const QImage& image, const GrilleLue& grille, QWidget* proprietaire = nullptr);

    // What the user accepted, code page 1252: the rows, and the words, one a line.
    const std::vector<std::string>& Rangees() const;
    std::vector<std::string> Mots() const;

    QLabel* Consigne;
    TPanneau* PImage;
    TApercuImage* Apercu;
    TPanneau* PLettres;
    TGrilleImportee* Lettres;
    QLabel* Douteuses;
    QLabel* LabelMots;
    TMemo* MotsLus;
    QPushButton* OK;
    QPushButton* Annuler;

protected:
    void showEvent(QShowEvent* evenement) override;
};

} // namespace lexivane
