/*
 * Runs ListerFichiers and TrouverFichier on a real temporary folder: both ignore the case of the
 * extension, while the lookup stays strict about the rest of the name.
 */
#include "platform/core/EnumerationFichiers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace lexivane {
namespace {

TEST(EnumerationFichiers, ExtensionSansEgardALaCasse)
{
    const auto dossier = std::filesystem::temp_directory_path() / ("enum-" + std::to_string(::getpid()));
    // A folder whose name matches, which the listing must leave out.
    std::filesystem::create_directories(dossier / "SOUS.QVK");
    for (const char* nom : {"A.QVK", "b.qvk", "C.QvK", "D.QVT", "EQVK", "F.QVK.bak"})
        std::ofstream(dossier / nom) << "x";
    auto fichiers = ListerFichiers(dossier, "QVK");
    std::vector<std::string> noms;
    for (const auto& f : fichiers)
        noms.push_back(f.filename().string());
    // Directory order is not fixed, so the names are sorted first; byte order puts capitals before
    // small letters.
    std::sort(noms.begin(), noms.end());
    EXPECT_EQ(noms, (std::vector<std::string>{"A.QVK", "C.QvK", "b.qvk"}));
    EXPECT_TRUE(ListerFichiers(dossier / "absent", "QVK").empty());

    EXPECT_EQ(TrouverFichier(dossier / "b.QVK"), dossier / "b.qvk");
    EXPECT_EQ(TrouverFichier(dossier / "A.QVK"), dossier / "A.QVK");
    // Only A.QVK exists: the stem's case differs, so nothing is found.
    EXPECT_FALSE(TrouverFichier(dossier / "a.QVK").has_value());
    EXPECT_FALSE(TrouverFichier(dossier / "Z.QVK").has_value());
    std::filesystem::remove_all(dossier);
}

} // namespace
} // namespace lexivane
