// What the picture reader gets wrong on the yardstick's pages: every wrong
// cell (the letter expected, the one read, the next best, the confidence),
// every list word missed or invented, then the doubtful cells (those the
// import form marks) and how many of them are right, the wrong cells it
// shows as sure, and the confusions counted by face.
//   build/bilan_lecture [nette|scan|photo|floue] [--autres | --sans-modele | --face FACE...] [--page GRAINE]
//                       [--cote N] [--garder DOSSIER]
// --cote N draws every grid N by N cells.
// --garder writes each page's picture there, to look at.
#include "lecture/LectureGrille.h"
#include "platform/core/Cp1252.h"
#include "support/PageGrille.h"

#include <QDir>
#include <QGuiApplication>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

using namespace lexivane;

namespace {

// Letters are held as single Cp1252 bytes; they become UTF-8 only here, for printing, so
// comparisons elsewhere must stay on the raw bytes.
std::string Lettre(char c)
{
    return Cp1252VersUtf8(std::string(1, c));
}

// Exact byte comparison, so one wrong letter makes a word both missed and invented: CHAT read as
// CHAI prints a line for each, but only the miss lowers the score.
bool Contient(const std::vector<std::string>& mots, const std::string& mot)
{
    return std::find(mots.begin(), mots.end(), mot) != mots.end();
}

} // namespace

// Draws the chosen pages, reads each one back and compares the result with the model it was drawn
// from. Mistakes are printed page by page while the totals build up for the summary at the end.
int main(int argc, char** argv)
{
    // Must come before the application object, which picks its platform plugin when built; no
    // display is then needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QStringList arguments = QGuiApplication::arguments();
    arguments.removeFirst();
    essai::Prise prise = essai::Prise::Scan;
    const std::map<QString, essai::Prise> prises = {{QStringLiteral("nette"), essai::Prise::Nette},
                                                    {QStringLiteral("scan"), essai::Prise::Scan},
                                                    {QStringLiteral("photo"), essai::Prise::Photo},
                                                    {QStringLiteral("floue"), essai::Prise::PhotoFloue}};
    bool sansModele = false, autres = false;
    std::vector<QString> faces;
    // 0 stands for no choice: every page is read.
    unsigned seule = 0;
    int cote = 0;
    QString garder;
    // An option that takes a value consumes the next argument through ++k. Given last, without its
    // value, it fails the size test and falls through to the usage message.
    for (int k = 0; k < arguments.size(); ++k) {
        const QString& a = arguments[k];
        if (prises.count(a))
            prise = prises.at(a);
        else if (a == QLatin1String("--sans-modele"))
            sansModele = true;
        else if (a == QLatin1String("--autres"))
            autres = true;
        else if (a == QLatin1String("--face") && k + 1 < arguments.size())
            faces.push_back(arguments[++k]);
        else if (a == QLatin1String("--cote") && k + 1 < arguments.size())
            cote = arguments[++k].toInt();
        else if (a == QLatin1String("--page") && k + 1 < arguments.size())
            seule = arguments[++k].toUInt();
        else if (a == QLatin1String("--garder") && k + 1 < arguments.size())
            garder = arguments[++k];
        else {
            std::fprintf(
                stderr,
                "usage: bilan_lecture [nette|scan|photo|floue] [--autres | --sans-modele | --face FACE...] "
                "[--page GRAINE] [--cote N] [--garder DOSSIER]\n");
            return 2;
        }
    }

    double cases = 0, justes = 0, mots = 0, motsJustes = 0;
    int douteuses = 0, douteusesJustes = 0, faussesSures = 0;
    std::map<std::string, int> confusions;
    // Faces named by --face win over both other options, and --sans-modele wins over --autres.
    if (faces.empty())
        faces = sansModele ? essai::FacesSansModele() : autres ? essai::FacesAutres() : essai::FacesCourantes();
    for (const essai::PageDuBanc& page : essai::PagesDuBanc(prise, faces, cote)) {
        const essai::ModelePage& m = page.modele;
        if (seule && m.graine != seule)
            continue;
        // Saved before the reading, so a page whose size is misread is kept as well.
        if (!garder.isEmpty())
            page.image.save(QDir(garder).filePath(QStringLiteral("page%1.png").arg(m.graine)));
        const ResultatLecture lu = LireImageGrille(page.image, QStringLiteral("page.png"));
        // Indexed by the value of m.traits: the names must keep the order of its enumerators, and
        // a new one needs its entry here.
        const char* traits[] = {"cases", "cadre", "sans traits"};
        std::printf("== page %u : %s%s, %s, liste %s, %d x %d\n", m.graine, qPrintable(m.police),
                    m.gras ? " gras" : "", traits[int(m.traits)],
                    m.liste == essai::PlaceListe::ADroite ? "à droite" : "dessous", m.colonnes, m.lignes);
        const size_t lignes = page.rangees.size(), colonnes = page.rangees[0].size();
        // Totals grow before the size check, so a grid of the wrong size counts as wholly missed:
        // with two 10 x 10 pages, one perfect and one of the wrong size, the result is 100 of 200,
        // or 50 %. Such a page adds nothing to the confusions or the doubtful cells.
        cases += double(lignes * colonnes);
        mots += double(page.mots.size());
        if (!lu.grille || lu.grille->rangees.size() != lignes || lu.grille->rangees[0].size() != colonnes) {
            std::printf("   taille fausse%s%s\n", lu.erreur.isEmpty() ? "" : " : ", qPrintable(lu.erreur));
            continue;
        }
        int fausses = 0;
        for (size_t l = 0; l < lignes; ++l)
            for (size_t c = 0; c < colonnes; ++c) {
                // The cells read lie row after row in one flat list: with 10 columns, row 2,
                // column 3 (from 0) is number 23. The size check above keeps this index in step
                // with the page.
                const CaseLue& k = lu.grille->cases[l * colonnes + c];
                const char attendue = page.rangees[l][c];
                if (k.lettre == attendue) {
                    ++justes;
                    continue;
                }
                ++fausses;
                std::printf("   case %zu,%zu : %s lue %s, puis %s, confiance %.2f\n", l + 1, c + 1,
                            Lettre(attendue).c_str(), Lettre(k.lettre).c_str(), Lettre(k.suivante).c_str(),
                            double(k.confiance));
                ++confusions[qPrintable(m.police) + std::string(" : ") + Lettre(attendue) + " -> "
                             + Lettre(k.lettre)];
            }
        // Counted as the import form marks them.
        const std::vector<CaseDouteuse> marquees = CasesDouteuses(*lu.grille);
        int faussesMarquees = 0;
        for (const CaseDouteuse& d : marquees) {
            const bool juste = d.lecture.lettre == page.rangees[size_t(d.ligne)][size_t(d.colonne)];
            douteusesJustes += juste;
            faussesMarquees += !juste;
        }
        douteuses += int(marquees.size());
        // Wrong cells less those marked: 5 wrong with 3 of them marked leave 2 shown as sure. This
        // relies on a cell being marked at most once.
        faussesSures += fausses - faussesMarquees;
        for (const std::string& mot : page.mots) {
            if (Contient(lu.grille->mots, mot))
                ++motsJustes;
            else
                std::printf("   mot manqué %s\n", Cp1252VersUtf8(mot).c_str());
        }
        for (const std::string& mot : lu.grille->mots)
            if (!Contient(page.mots, mot))
                std::printf("   mot inventé %s\n", Cp1252VersUtf8(mot).c_str());
    }
    // The floor of 1 avoids dividing by zero when --page matches no page; both rates then print as
    // 0.
    std::printf("cases justes %.3f %%, mots justes %.2f %%\n", 100 * justes / std::max(1.0, cases),
                100 * motsJustes / std::max(1.0, mots));
    std::printf("cases douteuses %d, dont justes %d ; cases fausses sûres %d\n", douteuses, douteusesJustes,
                faussesSures);
    std::vector<std::pair<int, std::string>> rangees;
    for (const auto& [confusion, nombre] : confusions)
        rangees.emplace_back(nombre, confusion);
    // Sorting through reverse iterators puts the largest counts first; equal counts come in
    // reverse order of their text.
    std::sort(rangees.rbegin(), rangees.rend());
    for (const auto& [nombre, confusion] : rangees)
        std::printf("  %3d  %s\n", nombre, confusion.c_str());
    // Reading mistakes do not change the exit status; only bad arguments give 2.
    return 0;
}
