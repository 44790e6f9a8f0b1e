#pragma once
// The print spooler, through libcups: the state of a queue, and a finished
// sheet handed over as one job. Qt's own CUPS engine drops the spooler's
// answer, so a refused job would pass for printed; and it sends only some
// of the destination's options.
#include <QString>

#include <map>
#include <string>

namespace lexivane {

// Job options as CUPS names them ("sides", "copies", "page-ranges" ...).
// Laid over other options, an empty value takes that option away.
using OptionsTravail = std::map<std::string, std::string>;

// The spooler's default queue; empty when there is none.
QString FileParDefaut();

// Why FileParDefaut() is empty, as the user is told (UTF-8): no spooler
// answers, queues but none is the default (they are named), or no queue.
std::string RaisonSansFileParDefaut();

// Throws ErreurImprimante when the queue does not exist, is stopped or
// does not accept jobs, with the reason its administrator gave. `file` may
// carry an instance ("file/instance").
void VerifierFile(const QString& file);

// The destination's own options: the queue's defaults, its instance's and
// the user's (lpoptions), as lp would send them.
OptionsTravail OptionsDeLaFile(const QString& file);

// Hands the PDF file over as one job with the destination's options and
// `choix` laid over them; throws ErreurImprimante when the spooler refuses
// it. Returns the job's number.
int EnvoyerTravail(const QString& file, const QString& fichierPdf, const QString& titre,
                   const OptionsTravail& choix);

} // namespace lexivane
