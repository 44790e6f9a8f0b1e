#pragma once
// A test bench for the main window: a fresh program folder, the metrics and
// model of a first start, scripted message boxes and auxiliary windows, and
// the real TConteneur built and shown offscreen.
#include "AnnexesScriptees.h"
#include "RepondeurScripte.h"

#include "app/Conteneur.h"
#include "engine/Modele.h"
#include "output/Dessin.h"
#include "platform/core/Cp1252.h"
#include "platform/core/DossierProgramme.h"
#include "platform/core/DossiersPersonnels.h"
#include "platform/dessin/Polices.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace lexivane::test {

class BancConteneur : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dossier.isValid());
        DefinirDossierProgramme(Dossier());
        // The user's own folders, should the program folder refuse a file,
        // are the test's too: never those of whoever runs the tests.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dossier.filePath(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dossier.filePath(QStringLiteral("donnees"))));
        InstallerPolices();
        LesMetriques() = Metriques{};
        LeModele() = Modele{};
    }

    void TearDown() override
    {
        conteneur.reset();
        DefinirDossierProgramme({});
        ImposerProgrammeInscriptible(std::nullopt);
        // Qt cannot see names that are not UTF-8, so the folder goes by its bytes.
        std::error_code erreur;
        std::filesystem::remove_all(Dossier(), erreur);
    }

    std::filesystem::path Dossier() const { return std::filesystem::path(dossier.path().toStdString()); }

    // Builds the window (FormCreate) and shows it (FormShow); the missing
    // grid of a first start is reported, and the report is forgotten here.
    TConteneur& Ouvrir(bool oublierBoites = true)
    {
        conteneur = std::make_unique<TConteneur>();
        conteneur->GrilleDemandee = grilleDemandee;
        conteneur->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(conteneur.get()));
        // Shortcuts of the menu need the window to be the active one.
        conteneur->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(conteneur.get()));
        if (oublierBoites)
            repondeur.Boites.clear();
        return *conteneur;
    }

    // Types into a widget as a user does, one key at a time; "\n" is Return.
    static void Taper(QWidget* cible, const QString& texte)
    {
        cible->setFocus();
        for (const QChar c : texte) {
            if (c == QLatin1Char('\n'))
                QTest::keyClick(cible, Qt::Key_Return);
            else if (c.unicode() < 0x80)
                QTest::keyClick(cible, char(c.unicode()));
            else  // Latin-1 keys carry the code of the upper-case letter
                QTest::sendKeyEvent(QTest::Click, cible, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
        }
    }

    static void Cliquer(QWidget* bouton)
    {
        QTest::mouseClick(bouton, Qt::LeftButton, {}, bouton->rect().center());
    }

    static void DoubleCliquer(TMemo* memo)
    {
        QTest::mouseDClick(memo->viewport(), Qt::LeftButton, {}, QPoint(3, 3));
    }

    static QString Texte(const TMemo* memo) { return DepuisCp1252(memo->Texte()); }

    QTemporaryDir dossier;
    // The grid named on the command line of the next start.
    std::string grilleDemandee;
    RepondeurScripte repondeur;
    AnnexesScriptees annexes;
    std::unique_ptr<TConteneur> conteneur;
};

} // namespace lexivane::test
