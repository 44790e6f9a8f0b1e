#pragma once
// The print spooler, through libcups: the state of a queue, and a finished
// sheet handed over as one job. Qt's own CUPS engine drops the spooler's
// answer, so a refused job would pass for printed.
#include <QString>

namespace lexivane {

// The spooler's default queue; empty when there is none.
QString FileParDefaut();

// Throws ErreurImprimante when the queue does not exist, is stopped or
// does not accept jobs. `file` may carry an instance ("file/instance").
void VerifierFile(const QString& file);

// Hands the PDF file over as one job; throws ErreurImprimante when the
// spooler refuses it. Returns the job's number.
int EnvoyerTravail(const QString& file, const QString& fichierPdf, const QString& titre, int copies);

} // namespace lexivane
