/*
 * Prints a search as one of two sheets, the solution or the blank puzzle. ImprimerGrille turns
 * away an empty grid or word list, settles the printer and any file replacement with the user,
 * then calls Imprimer, which shows the progress band, titles the job and picks the sheet. Both
 * sheets take the printer through the same order: AjusterResolution, CommencerDocument, the
 * drawing, then TerminerDocument, or Abandonner when something throws. DessinerSolution and
 * DessinerFeuilleVierge do the drawing and are handed the printer's pages through Feuille and
 * PagesImprimante.
 */
#include "output/Impression.h"

#include "engine/Identite.h"
#include "engine/Lignes.h"
#include "engine/Modele.h"
#include "output/Dessin.h"
#include "output/DessinSolution.h"
#include "output/FeuilleVierge.h"
#include "platform/core/BoiteMessage.h"
#include "platform/core/Cp1252.h"

namespace lexivane {

namespace {

const std::string TitreFeuille = "\xABLexivane 96\xBB";  // «Lexivane 96»
const std::string TexteImpression = "Impression en cours...";
constexpr int LongueurPrefixeReste = 20;  // "Lettres restantes : "

// The sheet's part of the drawing: the texts above the grid and the pages.
class Feuille : public FeuilleImprimee {
public:
    Feuille(Imprimante& imprimante, EnvironnementRecherche& bande, const Metriques& metriques,
            const std::string& enigme, const std::string& legendeReste)
        : imprimante_(imprimante), bande_(bande), metriques_(metriques), enigme_(enigme), legendeReste_(legendeReste)
    {
    }

    void TextesAuDessus(Canevas& c) override
    {
        const int tc = metriques_.TailleCase;
        c.HauteurPolice(tc / 2);
        c.CouleurPolice(QColor(0, 0, 255));
        c.StylePolice(true, false);
        // Imprimer left the bar at half the frame; it now goes to 2 short of the full width.
        bande_.LargeurAvancement(bande_.LargeurCadreAvancement() - 2);

        // The heights 350 and 400 are fixed and go with the MargeHaut of 400 set in Imprimer:
        // change them together.
        c.EcrireTexte(tc, 350, UneLigne(enigme_));
        c.EcrireTexte(tc, 400, LettresRestantes(legendeReste_));

        c.CouleurPolice(QColor(0, 0, 0));
        c.StylePolice(false, false);
        c.TaillePolice(24);
        c.EcrireTexte(tc, 10, TitreFeuille);
        // Measured while the 24-point font is still set; after TaillePolice(12) the height would
        // be too small and the next line would ride up into the title.
        const int j = c.HauteurTexte("J");
        c.TaillePolice(12);
        c.EcrireTexte(2 * tc, j + 20, Utf8VersCp1252(DroitsAuteur));
    }

    void NouvellePage() override { imprimante_.NouvellePage(); }
    int LargeurPage() const override { return imprimante_.LargeurPage(); }
    int HauteurPage() const override { return imprimante_.HauteurPage(); }

private:
    // Text-out draws a line break as a stray glyph: a mystery word typed on
    // several lines prints as one line.
    static std::string UneLigne(const std::string& texte)
    {
        std::string ligne;
        for (const std::string& morceau : DecouperLignes(texte)) {
            // No space is added while the result is still empty, so leading empty pieces vanish;
            // an empty piece further on still adds its own space.
            if (!ligne.empty())
                ligne += ' ';
            ligne += morceau;
        }
        return ligne;
    }

    // The caption without "Lettres restantes : " and its closing full stop.
    static std::string LettresRestantes(const std::string& legende)
    {
        // Also keeps the unsigned length below from wrapping round: 20 characters or fewer would
        // give a negative count.
        if (legende.size() <= LongueurPrefixeReste)
            return {};
        // "Lettres restantes : ABC." has 24 characters: 3 are kept from position 20, "ABC". The
        // last character is dropped whatever it is.
        return legende.substr(LongueurPrefixeReste, legende.size() - LongueurPrefixeReste - 1);
    }

    // Only references are held, so all that the constructor receives must outlive the sheet.
    Imprimante& imprimante_;
    EnvironnementRecherche& bande_;
    const Metriques& metriques_;
    const std::string& enigme_;
    const std::string& legendeReste_;
};

// Gives the band back on every way out.
class RendreBande {
public:
    explicit RendreBande(EnvironnementRecherche& bande) : bande_(bande) {}
    ~RendreBande()
    {
        bande_.LargeurAvancement(0);
        bande_.CacherAvancement();
    }
    // A copy would reset and hide the band a second time, when it is destroyed.
    RendreBande(const RendreBande&) = delete;
    RendreBande& operator=(const RendreBande&) = delete;

private:
    EnvironnementRecherche& bande_;
};

} // namespace

std::string LegendeResteAImprimer(const TDessin* dessin)
{
    return dessin != nullptr ? dessin->LegendeReste() : DerniereLegendeReste();
}

namespace {

void TitrerJob(Imprimante& imprimante)
{
    // A single arg call fills both places in one pass, so a "%2" within the first value would stay
    // as it is.
    imprimante.Titre(QStringLiteral("%1 - %2").arg(QString::fromUtf8(NomProgramme),
                                                   QString::fromUtf8(DroitsAuteur)));
}

// The printer's pages for the puzzle sheet.
class PagesImprimante final : public PagesFeuille {
public:
    explicit PagesImprimante(Imprimante& imprimante) : imprimante_(imprimante) {}
    Canevas& LeCanevas() override { return imprimante_.LeCanevas(); }
    void NouvellePage() override { imprimante_.NouvellePage(); }
    int LargeurPage() const override { return imprimante_.LargeurPage(); }
    int HauteurPage() const override { return imprimante_.HauteurPage(); }
    int Resolution() const override { return imprimante_.Resolution(); }

private:
    Imprimante& imprimante_;
};

void ImprimerVierge(const SourceImpression& source, const Modele& modele, const Metriques& metriques,
                    Imprimante& imprimante)
{
    // No picture size is given here, unlike the solution sheet; page size and resolution are
    // available to the drawing through PagesImprimante.
    imprimante.AjusterResolution(0, 0);
    imprimante.CommencerDocument();
    try {
        PagesImprimante pages(imprimante);
        DessinerFeuilleVierge(pages, modele, metriques, {source.NomLong, source.Enigme, source.TousMots});
        imprimante.TerminerDocument();
    } catch (...) {
        // CommencerDocument stays outside the try: only a document that did start is abandoned.
        // The error then goes on to the caller.
        imprimante.Abandonner();
        throw;
    }
}

void Imprimer(const SourceImpression& source, const Modele& modele, const Metriques& metriques,
              EnvironnementRecherche& bande, Imprimante& imprimante)
{
    bande.MontrerAvancement();
    // Built before the printer is touched, so the early return for the blank sheet and any
    // exception both reset the band.
    const RendreBande rendre(bande);
    bande.LargeurAvancement(bande.LargeurCadreAvancement() / 2);
    bande.LegendeMot(TexteImpression);
    TitrerJob(imprimante);
    if (source.Vierge) {
        ImprimerVierge(source, modele, metriques, imprimante);
        return;
    }

    // The sheet has metrics and a model of its own.
    Metriques me = metriques;
    me.TailleCase = 3 * me.TailleCase;
    me.MargeHaut = 400;
    // A copy, because NbTraites and MotsEnCours may change below for this sheet only.
    Modele m = modele;
    // A grid that was only loaded was searched with no word: the count of an
    // earlier search would strike its first words, and the caption still
    // holds the earlier grid's remaining letters.
    const bool seulementChargee = m.NbMots == 0;
    if (seulementChargee)
        m.NbTraites = 0;
    const std::string& legende = seulementChargee ? ResteATerminer : source.LegendeReste;
    // ImprimerGrille has already ruled out an empty grid or list, so only MotsRechercheVide
    // decides here.
    MarquerModeleImprime(m, source);

    // Two cells are added each way, plus the top margin. With 10 columns, 8 rows and a screen cell
    // of 20, the cell is 60 and the size 720 by 1000.
    imprimante.AjusterResolution((m.NbColonnes + 2) * me.TailleCase,
                                 (m.NbLignes + 2) * me.TailleCase + me.MargeHaut);
    imprimante.CommencerDocument();
    try {
        Feuille feuille(imprimante, bande, me, source.Enigme, legende);
        DessinerSolution(imprimante.LeCanevas(), ParametresPapier(me), m, me, source.TousMots, source.MotsRechercheVide,
                         &feuille);
        imprimante.TerminerDocument();
    } catch (...) {
        imprimante.Abandonner();
        throw;
    }
}

} // namespace

void MarquerModeleImprime(Modele& modele, const SourceImpression& source)
{
    if (!source.GrilleVide && !source.TousMots.empty() && source.MotsRechercheVide)
        modele.MotsEnCours = source.TousMots;
}

QString ImprimerGrille(const SourceImpression& source, const Modele& modele, const Metriques& metriques,
                       EnvironnementRecherche& bande, Imprimante& imprimante)
{
    // Tested before any box, so the user is not asked to choose a printer for nothing.
    if (source.GrilleVide || source.TousMots.empty())
        return {};
    if (imprimante.FileAChoisir()) {
        BoiteMessage(QStringLiteral("Aucune imprimante n'est choisie par défaut : choisissez celle qui imprimera la "
                                    "feuille."),
                     BoutonsMessage::Ok, IconeMessage::Information);
        if (!imprimante.Configurer(nullptr))
            return {};
    }
    // Asked after Configurer, whose dialog may just have named the file. Any answer but Oui
    // cancels the printing.
    if (imprimante.RemplaceraitUnFichier()
        && BoiteMessage(QStringLiteral("Le fichier « %1 » existe déjà.\nLe remplacer par cette feuille ?")
                            .arg(imprimante.FichierPdf()),
                        BoutonsMessage::OuiNon, IconeMessage::Question)
               != ReponseMessage::Oui)
        return {};
    Imprimer(source, modele, metriques, bande, imprimante);
    // Reached only when the document was completed: an error in Imprimer leaves before any box
    // announces a file.
    if (!imprimante.FichierAAnnoncer())
        return {};
    const QString fichier = imprimante.FichierPdf();
    BoiteMessage(QStringLiteral("La feuille de solution a été enregistrée dans le fichier « %1 ».")
                     .arg(fichier),
                 BoutonsMessage::Ok, IconeMessage::Information);
    return fichier;
}

QString ImprimerGrille(const SourceImpression& source, const Modele& modele, const Metriques& metriques,
                       EnvironnementRecherche& bande)
{
    return ImprimerGrille(source, modele, metriques, bande, ImprimanteCourante());
}

} // namespace lexivane
