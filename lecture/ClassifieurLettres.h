#pragma once
// Reading one letter: the cell's ink, scaled into a small square, is compared
// with the capitals drawn in the common typefaces of Debian (the program's
// own and those of other makers), plain and bold; the bodies also at a
// cell's size, softened. The body of the letter and its accent are compared
// apart: an accent is a few pixels of a cell, too few to tell É from È when
// the letter is compared whole. A cell is read alone, so a ruled grid or a
// condensed face cannot throw its neighbours off.
#include <opencv2/core.hpp>

#include <string_view>
#include <vector>

namespace lexivane {

// The letters a cell may hold, code page 1252: A to Z and the French
// capitals with accents.
inline constexpr std::string_view LettresLisibles =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ\xC9\xC8\xCA\xCB\xC0\xC2\xC7\xCE\xCF\xD4\xDB\xD9\x8C";

// A letter without accent or cedilla, A to Z.
inline bool EstSimple(char lettre)
{
    return lettre >= 'A' && lettre <= 'Z';
}

struct Choix {
    char lettre = '?';
    char suivante = '?';
    float confiance = 0;
};

// A letter's ink split into its body (a cedilla included) and what stands
// above it, the accent; `accent` is empty when there is none.
struct Parties {
    cv::Mat corps;
    cv::Mat accent;
    cv::Rect placeCorps; // the body's bounds in the ink given
};
// `tete`, when known, is the row of the ink where a capital's body starts,
// from the letters around it: an accent joined to its letter (bold print,
// blur) is what stands above it. 0 when not known.
Parties Decouper(const cv::Mat& encre, int tete = 0);

// The letter's cell in shades of grey (8-bit, paper light) and where the
// ink's top left corner lies in it; and the ink at the looser threshold
// that first found it, over the same bounds, when it differs.
struct Teintes {
    cv::Mat gris;
    cv::Point coin;
    cv::Mat large;
};

class ClassifieurLettres final {
public:
    // The models are drawn on first use; needs a Qt Gui application.
    static const ClassifieurLettres& Commun();

    // `encre`: 8-bit, the letter's ink non-zero, cut to its bounds; `tete`
    // as for Decouper; `teintes`, when given, the shades around it, where a
    // small or blurred accent keeps its shape better than in the ink.
    Choix Classer(const cv::Mat& encre, int tete = 0, const Teintes& teintes = {}) const;

private:
    ClassifieurLettres();

    struct Modele {
        int classe;
        cv::Mat traits;
    };
    std::vector<Modele> corps_;
    std::vector<Modele> accents_;
    std::vector<Modele> teintesAccents_;
    cv::Mat moyenneAccents_;
};

// Where the ink sits in the square of features: its bounds centred, or its
// centre of mass. A letter's body is placed by its mass: the thin tips that
// a scan or a photograph thins away (a Q's tail, a serif) move its bounds
// and would shift the whole letter against its model; they hardly move the
// mass. An accent, a few pixels, keeps its bounds.
enum class Centrage { Bornes, Masse };

// The features compared: the ink fitted into a square of `cote` pixels, its
// proportions kept, placed by `centrage`, softened, with mean 0 and norm 1
// (a row of floats).
cv::Mat Traits(const cv::Mat& encre, int cote, Centrage centrage);

} // namespace lexivane
