#pragma once
// Opening the picture of a page without trusting it: the size is read before
// anything is decoded, so a huge or hostile file costs no memory, and a PDF's
// first page is drawn by poppler's pdftoppm, run without a shell.
#include <QImage>
#include <QString>

#include <filesystem>
#include <optional>

namespace lexivane {

// Pictures wider, taller or larger than this are refused before decoding:
// a phone photograph is 12 to 50 megapixels, a 600 dpi A4 scan 35.
inline constexpr int CoteMaximalImage = 12000;
inline constexpr qint64 PointsMaximauxImage = 64LL * 1000 * 1000;

// The picture of the file, in shades of grey and the way up its EXIF
// orientation says; nothing and a French `erreur` naming the file when it
// cannot be read, is no picture or is too large. The path is the system's
// bytes, so that a name in no encoding opens too.
std::optional<QImage> ChargerImage(const std::filesystem::path& chemin, QString& erreur);
std::optional<QImage> ChargerImage(const QString& chemin, QString& erreur);

// The same checks for a picture already decoded.
bool ImageAcceptable(const QImage& image, const QString& nom, QString& erreur);

} // namespace lexivane
