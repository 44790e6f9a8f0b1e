/*
 * Asks CUPS about queues and hands it finished PDF files, turning its refusals into
 * ErreurImprimante with a French message. Queue names travel as "file/instance" strings; they are
 * split before a lookup, and each lookup asks libcups afresh, since nothing is kept between calls.
 * VerifierFile looks at the queue's state, while EnvoyerTravail does not, so a caller checks first
 * and sends afterwards. A missing queue throws in VerifierFile but merely gives empty options in
 * OptionsDeLaFile.
 */
#include "platform/services/Spouleur.h"

#include "platform/services/ErreurImprimante.h"

#include <QFile>
#include <QStringList>

#include <cups/cups.h>

#include <memory>
#include <utility>

namespace lexivane {

namespace {

struct LibererDestination {
    void operator()(cups_dest_t* d) const { cupsFreeDests(1, d); }
};
using Destination = std::unique_ptr<cups_dest_t, LibererDestination>;

struct LibererReponse {
    void operator()(ipp_t* r) const { ippDelete(r); }
};

// libcups names a queue and its instance apart.
std::pair<QByteArray, QByteArray> Nom(const QString& file)
{
    // Splits at the first slash: "bureau/recto" gives "bureau" and "recto", and a plain "bureau"
    // gives an empty instance.
    const qsizetype barre = file.indexOf(QLatin1Char('/'));
    if (barre < 0)
        return {file.toUtf8(), {}};
    return {file.left(barre).toUtf8(), file.mid(barre + 1).toUtf8()};
}

Destination Trouver(const QString& file)
{
    const auto [nom, instance] = Nom(file);
    // libcups wants a null pointer, not an empty string, for the queue without an instance.
    return Destination(
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, nom.constData(), instance.isEmpty() ? nullptr : instance.constData()));
}

QString Option(const cups_dest_t& d, const char* nom)
{
    // An option the destination lacks comes back null and so reads as an empty string, which
    // toInt() turns into 0.
    return QString::fromUtf8(cupsGetOption(nom, d.num_options, d.options));
}

// The destination's list leaves out the administrator's reason for a stop
// (cupsdisable -r): only the printer's own attributes hold it.
QString MessageEtat(const cups_dest_t& d)
{
    const QByteArray uri = Option(d, "printer-uri-supported").toUtf8();
    if (uri.isEmpty())
        return {};
    ipp_t* requete = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(requete, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    ippAddString(requete, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-state-message");
    // cupsDoRequest frees the request itself, so only the reply needs an owner.
    const std::unique_ptr<ipp_t, LibererReponse> reponse(cupsDoRequest(CUPS_HTTP_DEFAULT, requete, "/"));
    if (!reponse)
        return {};
    ipp_attribute_t* attribut = ippFindAttribute(reponse.get(), "printer-state-message", IPP_TAG_TEXT);
    const QString message = attribut != nullptr ? QString::fromUtf8(ippGetString(attribut, 0, nullptr)).trimmed()
                                                : QString();
    // What the scheduler writes for a stop given no reason says no more
    // than "arrêtée", and in English.
    return message == QLatin1String("Paused") ? QString() : message;
}

[[noreturn]] void Refus(const char* gabarit, const QString& file, const QString& detail = {})
{
    QString texte = QString::fromUtf8(gabarit).arg(file);
    if (!detail.isEmpty())
        texte += QStringLiteral(" (%1)").arg(detail);
    throw ErreurImprimante((texte + QLatin1Char('.')).toStdString());
}

} // namespace

QString FileParDefaut()
{
    const Destination d(cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr));
    if (!d)
        return {};
    QString nom = QString::fromUtf8(d->name);
    // Joined with the slash that Nom splits on, so the result can be passed back as `file`.
    if (d->instance != nullptr)
        nom += QLatin1Char('/') + QString::fromUtf8(d->instance);
    return nom;
}

// Expects FileParDefaut() to have come back empty: it does not look for a default itself.
std::string RaisonSansFileParDefaut()
{
    cups_dest_t* liste = nullptr;
    const int nombre = cupsGetDests2(CUPS_HTTP_DEFAULT, &liste);
    // Read at once, before another libcups call can replace it; it tells a silent service from an
    // empty list.
    const ipp_status_t etat = cupsLastError();
    QStringList files;
    for (int i = 0; i < nombre; ++i)
        if (liste[i].instance == nullptr)
            files << QStringLiteral("« %1 »").arg(QString::fromUtf8(liste[i].name));
    cupsFreeDests(nombre, liste);
    if (!files.isEmpty())
        return QStringLiteral("Aucune imprimante n'est choisie par défaut ; nommez l'une de celles-ci : %1.")
            .arg(files.join(QStringLiteral(", ")))
            .toStdString();
    if (etat == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || etat == IPP_STATUS_ERROR_INTERNAL)
        return "Le service d'impression (CUPS) ne r\xC3\xA9pond pas.";
    // The literal is cut before "e" because a hex escape would take that letter as one more digit.
    return "Aucune imprimante n'est install\xC3\xA9" "e.";
}

void VerifierFile(const QString& file)
{
    const Destination d = Trouver(file);
    if (!d)
        Refus("L'imprimante « %1 » n'existe pas", file);
    // A queue that reports no state reads as 0 here and passes; likewise below, only an explicit
    // "false" refuses.
    if (Option(*d, "printer-state").toInt() == IPP_PSTATE_STOPPED)
        Refus("L'imprimante « %1 » est arrêtée", file, MessageEtat(*d));
    if (Option(*d, "printer-is-accepting-jobs") == QLatin1String("false"))
        Refus("L'imprimante « %1 » refuse les travaux", file, MessageEtat(*d));
}

OptionsTravail OptionsDeLaFile(const QString& file)
{
    OptionsTravail options;
    if (const Destination d = Trouver(file))
        for (int i = 0; i < d->num_options; ++i)
            options[d->options[i].name] = d->options[i].value;
    return options;
}

int EnvoyerTravail(const QString& file, const QString& fichierPdf, const QString& titre,
                   const OptionsTravail& choix)
{
    // The destination's own options first, as lp sends them; libcups keeps
    // the printer's read-only attributes among them out of the job.
    OptionsTravail options = OptionsDeLaFile(file);
    // With "sides" and "page-ranges" set by the queue, a choice of "page-ranges" = "" drops the
    // ranges and leaves "sides" alone.
    for (const auto& [nom, valeur] : choix) {
        if (valeur.empty())
            options.erase(nom);
        else
            options[nom] = valeur;
    }
    cups_option_t* liste = nullptr;
    int nombre = 0;
    for (const auto& [nom, valeur] : options)
        nombre = cupsAddOption(nom.c_str(), valeur.c_str(), nombre, &liste);
    // Only the queue's name goes here: the instance's settings are already in the options. A job
    // number of 0 means failure.
    const int travail = cupsPrintFile(Nom(file).first.constData(), QFile::encodeName(fichierPdf).constData(),
                                      titre.toUtf8().constData(), nombre, liste);
    // Freed before the test below, since Refus leaves by an exception.
    cupsFreeOptions(nombre, liste);
    if (travail == 0)
        Refus("L'imprimante « %1 » a refusé la feuille", file, QString::fromUtf8(cupsLastErrorString()));
    return travail;
}

} // namespace lexivane
