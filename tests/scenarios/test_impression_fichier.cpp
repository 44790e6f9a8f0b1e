// Printing with no printer on the system: the sheet goes to a PDF file in
// the user's documents, through a draft that a failed write takes away.
#include "Scenario.h"

#include <QDir>
#include <QFile>

namespace lexivane::scenario {

namespace {

class ImpressionFichier : public Scenario {
protected:
    void SetUp() override
    {
        Scenario::SetUp();
        Maison = Dossier() + QStringLiteral("/maison");
        ASSERT_TRUE(QDir().mkpath(Documents()));
        // No spooler to reach: the program has no printer, whatever the
        // machine the tests run on has.
        DefinirEnvironnement(QStringLiteral("CUPS_SERVER"), Dossier() + QStringLiteral("/aucun-spouleur"));
        ReglerGrilleAuDemarrage(GrilleFournie);
    }
    QString Documents() const { return Maison + QStringLiteral("/Documents"); }
    QStringList Contenu() const
    {
        return QDir(Documents()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    void Imprimer(const char* capture)
    {
        ASSERT_TRUE(AttendreClavier(TitrePrincipal));
        Touches(QStringLiteral("ctrl+p"));
        ASSERT_TRUE(AttendreClavier(QStringLiteral("Lexivane 96"))) << "pas de message après l'impression";
        Garder(CaptureStable(), QString::fromLatin1(capture));
        Touches(QStringLiteral("Return"));
        ASSERT_TRUE(AttendreDisparition(QStringLiteral("Lexivane 96")));
    }
};

TEST_F(ImpressionFichier, LaFeuilleVaDansUnPdfEntier)
{
    ASSERT_NO_FATAL_FAILURE(DemarrerJusquAuPrincipal());
    ASSERT_NO_FATAL_FAILURE(Imprimer("impression-fichier"));
    ASSERT_EQ(Contenu(), QStringList{QStringLiteral("Lexivane 96 - solution.pdf")});
    QFile pdf(Documents() + QStringLiteral("/Lexivane 96 - solution.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().trimmed().endsWith("%%EOF"));
}

// Past the file size limit the sheet cannot be written: the user is told
// which file, and neither a partial PDF nor a draft stays.
TEST_F(ImpressionFichier, SousUneLimiteDeTailleRienNeReste)
{
    TailleMaxFichiers = 2048;
    ASSERT_NO_FATAL_FAILURE(DemarrerJusquAuPrincipal());
    ASSERT_NO_FATAL_FAILURE(Imprimer("impression-fichier-refusee"));
    EXPECT_EQ(Contenu(), QStringList{});
    EXPECT_TRUE(EnVie());
}

} // namespace

} // namespace lexivane::scenario
