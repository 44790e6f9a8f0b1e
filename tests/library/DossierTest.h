#pragma once
// A fresh folder per test, removed afterwards, with byte-exact file helpers.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace lexivane::test {

inline void EcrireOctets(const std::filesystem::path& fichier, const std::string& octets)
{
    std::ofstream f(fichier, std::ios::binary);
    f << octets;
}

inline std::string LireOctets(const std::filesystem::path& fichier)
{
    std::ifstream f(fichier, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

class DossierTest : public ::testing::Test {
protected:
    QTemporaryDir temporaire;
    std::filesystem::path dossier{temporaire.path().toStdString()};

    // Qt cannot see names that are not UTF-8, so the folder goes by its bytes.
    ~DossierTest() override
    {
        std::error_code erreur;
        std::filesystem::remove_all(dossier, erreur);
    }

    std::filesystem::path Chemin(const std::string& nom) const { return dossier / nom; }
};

} // namespace lexivane::test
