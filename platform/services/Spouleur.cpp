#include "platform/services/Spouleur.h"

#include "platform/services/ErreurImprimante.h"

#include <QFile>

#include <cups/cups.h>

#include <memory>
#include <string>

namespace lexivane {

namespace {

struct LibererDestination {
    void operator()(cups_dest_t* d) const { cupsFreeDests(1, d); }
};
using Destination = std::unique_ptr<cups_dest_t, LibererDestination>;

// libcups names a queue and its instance apart.
std::pair<QByteArray, QByteArray> Nom(const QString& file)
{
    const qsizetype barre = file.indexOf(QLatin1Char('/'));
    if (barre < 0)
        return {file.toUtf8(), {}};
    return {file.left(barre).toUtf8(), file.mid(barre + 1).toUtf8()};
}

QString Option(const cups_dest_t& d, const char* nom)
{
    return QString::fromUtf8(cupsGetOption(nom, d.num_options, d.options));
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
    if (d->instance != nullptr)
        nom += QLatin1Char('/') + QString::fromUtf8(d->instance);
    return nom;
}

void VerifierFile(const QString& file)
{
    const auto [nom, instance] = Nom(file);
    const Destination d(
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, nom.constData(), instance.isEmpty() ? nullptr : instance.constData()));
    if (!d)
        Refus("L'imprimante « %1 » n'existe pas", file);
    const QString message = Option(*d, "printer-state-message");
    if (Option(*d, "printer-state").toInt() == IPP_PSTATE_STOPPED)
        Refus("L'imprimante « %1 » est arrêtée", file, message);
    if (Option(*d, "printer-is-accepting-jobs") == QLatin1String("false"))
        Refus("L'imprimante « %1 » refuse les travaux", file, message);
}

int EnvoyerTravail(const QString& file, const QString& fichierPdf, const QString& titre, int copies)
{
    cups_option_t* options = nullptr;
    int nbOptions = 0;
    if (copies > 1)
        nbOptions = cupsAddOption("copies", std::to_string(copies).c_str(), nbOptions, &options);
    const int travail = cupsPrintFile(Nom(file).first.constData(), QFile::encodeName(fichierPdf).constData(),
                                      titre.toUtf8().constData(), nbOptions, options);
    cupsFreeOptions(nbOptions, options);
    if (travail == 0)
        Refus("L'imprimante « %1 » a refusé la feuille", file, QString::fromUtf8(cupsLastErrorString()));
    return travail;
}

} // namespace lexivane
