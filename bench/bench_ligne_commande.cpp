// "lexivane96 --resoudre" as a puzzle maker runs it, whole process, start-up
// included, against the plain early-exit scan built as a small C program on
// the same files, and its peak memory. Targets: at 5,000 and 20,000 words,
// each mode in at most a fifth of the C program's time; at 100,000 words, a
// peak under 60 MB. The floor, against the program that loaded every Qt
// library for a text solve (23.6 ms for one word, 98 ms and 672 ms for every
// occurrence of 100,000 and 1,000,000 words on the same machine): one word
// in at most 0.3 of that time, the two large lists in at most 0.7.
#include "GrilleAleatoire.h"
#include "Processus.h"
#include "library/FichiersGrille.h"

#include <QTemporaryDir>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>

namespace lexivane {
namespace {

// The grid's three files, written once for each number of words.
std::string FichierGrille(int nbMots)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> dossiers;
    auto& dossier = dossiers[nbMots];
    if (!dossier) {
        dossier = std::make_unique<QTemporaryDir>();
        Grille g = GrilleDeMots(nbMots);
        g.NomLong = "Banc";
        EcrireGrille(dossier->filePath(QStringLiteral("grille")).toStdString(), g);
    }
    return dossier->filePath(QStringLiteral("grille")).toStdString();
}

std::string Lire(const std::string& nom, int lignesSautees)
{
    std::ifstream fichier(nom, std::ios::binary);
    std::string ligne;
    for (int i = 0; i < lignesSautees; ++i)
        std::getline(fichier, ligne);
    std::ostringstream reste;
    reste << fichier.rdbuf();
    return reste.str();
}

void BM_LigneCommande(benchmark::State& etat)
{
    const int nbMots = int(etat.range(0));
    const bool doublons = etat.range(1) != 0;
    const std::string base = FichierGrille(nbMots);
    const QTemporaryDir sorties;
    const std::string sortie = sorties.filePath(QStringLiteral("lexivane.txt")).toStdString();
    std::vector<std::string> arguments{LEXIVANE_PROGRAMME, "--resoudre", base + ".QVT"};
    if (!doublons)
        arguments.push_back("--sans-doublons");

    double total = 0;
    double pic = 0;
    for (auto _ : etat) {
        const Execution e = Lancer(arguments, sortie);
        if (!e.reussie) {
            etat.SkipWithError("lexivane96 --resoudre a \xC3\xA9" "chou\xC3\xA9");
            return;
        }
        etat.SetIterationTime(e.secondes);
        total += e.secondes;
        pic = std::max(pic, e.picMo);
    }
    etat.counters["pic_Mo"] = pic;
    if (etat.range(2) == 0)
        return;

    // The yardstick, once: the same results, after our two heading lines.
    std::vector<std::string> litterale{LEXIVANE_LITTERALE, base + ".QVT", base + ".QVM"};
    if (!doublons)
        litterale.push_back("--sans-doublons");
    const std::string sortieLitterale = sorties.filePath(QStringLiteral("litterale.txt")).toStdString();
    const Execution c = Lancer(litterale, sortieLitterale);
    if (!c.reussie || Lire(sortie, 2) != Lire(sortieLitterale, 0)) {
        etat.SkipWithError("r\xC3\xA9sultats diff\xC3\xA9rents de ceux du C litt\xC3\xA9ral");
        return;
    }
    etat.counters["C_litteral_ms"] = c.secondes * 1000;
    etat.counters["rapport"] = total / double(etat.iterations()) / c.secondes;
}

// Arguments: number of words, "Ignorer doublons." (1 checked, 0 unchecked),
// whether to run the C program (too slow at a million words).
BENCHMARK(BM_LigneCommande)
    ->ArgsProduct({{5000, 20000}, {0, 1}, {1}})
    ->Args({1, 0, 1})
    ->Args({100000, 0, 1})
    ->Args({1000000, 0, 0})
    ->ArgNames({"mots", "doublons", "C"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace lexivane
