#pragma once
// Reading a printed word-search page from a picture: a scan or a phone
// photograph (PNG, JPEG, TIFF, WebP, BMP, or the first page of a PDF). The grid is found by
// image processing, straightened, cut into cells, and each cell is read on
// its own against a whitelist of capitals (A-Z and the French capitals with
// accents); the word list printed beside or below the grid is read by the OCR
// engine. Shared by the command line and the import form; no widget code.
#include <QImage>
#include <QPointF>
#include <QString>
#include <QTransform>

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lexivane {

// One cell as read: the letter chosen and the next best, code page 1252
// bytes, and how sure the reader is of the choice, from 0 (a guess) to 1.
struct CaseLue {
    char lettre = '?';
    char suivante = '?';
    float confiance = 0;
};

struct GrilleLue {
    int lignes = 0;
    int colonnes = 0;
    std::vector<std::string> rangees; // the letters row by row, top row first
    std::vector<CaseLue> cases;       // row-major: cases[ligne * colonnes + colonne]
    std::vector<std::string> mots;    // the word list read, in page order; may be empty
    // The grid's outer corners in the picture's pixels: top left, top right,
    // bottom right, bottom left, as seen on the page (a photograph's grid is
    // any quadrilateral).
    std::array<QPointF, 4> coins;
};

struct ResultatLecture {
    std::optional<GrilleLue> grille; // nothing when no grid was found
    QString erreur;                  // French, for the user, when no grid
    QImage image;                    // the picture read (a PDF's page drawn), turned upright when it lay
                                     // sideways or upside down; `coins` refer to it
};

// Reads the picture of the file `chemin`. Never throws: an unreadable file,
// a picture too large to decode safely (its size is read before decoding) or
// a page without a grid give an `erreur`, such as
// "Aucune grille de lettres n'a été trouvée dans l'image « X »." where X is
// the file's name. The path is the system's bytes, so that a name in no
// encoding opens too.
ResultatLecture LireImageGrille(const std::filesystem::path& chemin);
ResultatLecture LireImageGrille(const QString& chemin);

// The same for a picture already in memory; `nom` is the name used in the
// messages.
ResultatLecture LireImageGrille(const QImage& image, const QString& nom);

// Maps cell coordinates (x from 0 to colonnes, y from 0 to lignes, the cell
// of row l and column c covering [c, c+1] x [l, l+1]) onto the picture,
// perspective included: for drawing the grid and a cell over the picture.
QTransform VersImage(const GrilleLue& grille);

struct CaseDouteuse {
    int ligne = 0;   // from 0
    int colonne = 0; // from 0
    CaseLue lecture;
};

// The cells read with a confidence below `seuil`, least sure first (ties in
// reading order).
std::vector<CaseDouteuse> CasesDouteuses(const GrilleLue& grille, float seuil = 0.5f);

} // namespace lexivane
