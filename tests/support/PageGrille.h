#pragma once
// Word-search pages drawn as other makers print them, with known letters:
// a title, an instruction line, the grid in one face (ruled cells, a frame
// only or nothing) and its word list beside or below it; then the page
// degraded as a scanner or a phone would give it.
#include <QImage>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <string>
#include <vector>

namespace lexivane::essai {

enum class Traits { Cases, Cadre, Aucun };
enum class PlaceListe { ADroite, Dessous };
enum class Prise { Nette, Scan, Photo, PhotoFloue };
// Other print on the page near the grid: a paragraph of instructions, or a
// crossword-like table of ruled squares, some black, some holding letters.
enum class AutreBloc { Aucun, Paragraphe, Tableau };

// A cell whose letter the page must hold, printed in a grey (0 is black).
struct LettreImposee {
    int ligne = 0;
    int colonne = 0;
    char lettre = 'I';  // code page 1252
    int gris = 0;
};

struct ModelePage {
    QString police = QStringLiteral("DejaVu Sans");
    bool gras = false;
    Traits traits = Traits::Cases;
    PlaceListe liste = PlaceListe::ADroite;
    int lignes = 12;
    int colonnes = 12;
    unsigned graine = 1;
    // The capitals' size as a share of the cell's side, and the widest cell.
    double lettre = 0.6;
    double pasMaximal = 90;
    // Each letter centred by its own ink rather than by the face's line.
    bool centreEncre = false;
    std::vector<LettreImposee> imposees;
    // Below the grid when the list is beside it, beside it when the list is below.
    AutreBloc bloc = AutreBloc::Aucun;
    // Quarter turns clockwise of the whole page, as a sheet fed sideways.
    int quarts = 0;
};

struct PageGrille {
    QImage image;                       // A4 at 200 dpi, shades of grey
    std::vector<std::string> rangees;   // code page 1252
    std::vector<std::string> mots;      // in the order printed
    QRectF grille;                      // the grid's outer bounds on the page before it is turned
    QTransform tour;                    // from the page before it is turned to the image
};

// A model of the common fields, the others at their defaults.
ModelePage Modele(const char* police, bool gras, Traits traits, PlaceListe liste, int lignes, int colonnes,
                  unsigned graine);

PageGrille DessinerPage(const ModelePage& modele);

// The page as a flatbed scan (a degree or two askew, soft, grainy) or as a
// phone photograph (tilted up to 8 degrees, in perspective, soft, lit
// unevenly, JPEG); a blurred photograph is out of focus as well, its accents
// a smudge on small print. `versPrise`, when given, receives where each
// point of the page went.
QImage Prendre(const QImage& page, Prise prise, unsigned graine, QTransform* versPrise = nullptr);

// A page of the reader's yardstick: how it was drawn, and the picture taken.
struct PageDuBanc {
    ModelePage modele;
    QImage image;
    std::vector<std::string> rangees;
    std::vector<std::string> mots;
};

// The faces most printed puzzles use, each with a model in the reader.
const std::vector<QString>& FacesCourantes();
// The other faces the reader has a model of: serif, typewriter, narrow.
const std::vector<QString>& FacesAutres();
// Faces installed with those but without a model: condensed and light cuts.
const std::vector<QString>& FacesSansModele();

// Every combination of `faces`, rules and list places, a seed and a size
// each (or `cote` by `cote` cells when given), taken as `prise`: the same
// pages on every run.
std::vector<PageDuBanc> PagesDuBanc(Prise prise, const std::vector<QString>& faces, int cote = 0);

} // namespace lexivane::essai
