#pragma once
// Word-search pages drawn as other makers print them, with known letters:
// a title, an instruction line, the grid in one face (ruled cells, a frame
// only or nothing) and its word list beside or below it; then the page
// degraded as a scanner or a phone would give it.
#include <QImage>
#include <QRectF>
#include <QString>

#include <string>
#include <vector>

namespace lexivane::essai {

enum class Traits { Cases, Cadre, Aucun };
enum class PlaceListe { ADroite, Dessous };
enum class Prise { Nette, Scan, Photo, PhotoFloue };

struct ModelePage {
    QString police = QStringLiteral("DejaVu Sans");
    bool gras = false;
    Traits traits = Traits::Cases;
    PlaceListe liste = PlaceListe::ADroite;
    int lignes = 12;
    int colonnes = 12;
    unsigned graine = 1;
};

struct PageGrille {
    QImage image;                       // A4 at 200 dpi, shades of grey
    std::vector<std::string> rangees;   // code page 1252
    std::vector<std::string> mots;      // in the order printed
    QRectF grille;                      // the grid's outer bounds on the clean page
};

PageGrille DessinerPage(const ModelePage& modele);

// The page as a flatbed scan (a degree or two askew, soft, grainy) or as a
// phone photograph (tilted up to 8 degrees, in perspective, soft, lit
// unevenly, JPEG); a blurred photograph is out of focus as well, its accents
// a smudge on small print.
QImage Prendre(const QImage& page, Prise prise, unsigned graine);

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
// each, taken as `prise`: the same pages on every run.
std::vector<PageDuBanc> PagesDuBanc(Prise prise, const std::vector<QString>& faces);

} // namespace lexivane::essai
