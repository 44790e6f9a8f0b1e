/*
 * Draws word-search pages whose letters and words are known in advance, then degrades them as a
 * scanner or phone would. DessinerPage seeds one random generator from the model, has Placer fill
 * the grid and report the words laid in it, and paints title, letters, rules, list and any extra
 * block from that result. Prendre takes the finished image through OpenCV with a generator of its
 * own: perspective, blur, light, noise, then JPEG. PagesDuBanc chains the two over a set of faces.
 * Random draws are consumed in code order, so adding, removing or moving one changes what the same
 * seed gives.
 */
#include "support/PageGrille.h"

#include "platform/core/Cp1252.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <random>

namespace lexivane::essai {

namespace {

// Words are kept in the source's UTF-8 and converted by Placer, so each letter must exist in code
// page 1252, where it is one byte and hence one cell. Editing or reordering the list changes the
// shuffle and so the page of every seed.
const char* const Vocabulaire[] = {
    "POMME", "POIRE", "CERISE", "FRAISE", "ABRICOT", "PÊCHE", "MELON", "BANANE", "CITRON", "ORANGE",
    "RAISIN", "PRUNE", "FIGUE", "DATTE", "GOYAVE", "CHÂTAIGNE", "NOIX", "OLIVE", "ÉPINARD", "CÉLERI",
    "NAVET", "RADIS", "POIREAU", "CAROTTE", "CHOU", "LAITUE", "TOMATE", "OIGNON", "AIL", "FÈVE",
    "LENTILLE", "MAÏS", "BLÉ", "SEIGLE", "ORGE", "AVOINE", "RIZ", "ÉCUREUIL", "HÉRISSON", "CERF",
    "BICHE", "RENARD", "LOUP", "OURS", "LIÈVRE", "TAUPE", "BŒUF", "VACHE", "ÂNE", "MULET",
    "CHÈVRE", "AGNEAU", "PORC", "CANARD", "OIE", "DINDE", "POULE", "COQ", "PAON", "HIBOU",
    "CHOUETTE", "MERLE", "PINSON", "MOINEAU", "CORBEAU", "FAUCON", "AIGLE", "CYGNE", "HÉRON", "GRUE",
    "FORÊT", "RIVIÈRE", "ÎLE", "CÔTE", "PLAGE", "DUNE", "FALAISE", "COLLINE", "VALLÉE", "PRAIRIE",
    "ÉTÉ", "HIVER", "AUTOMNE", "PRINTEMPS", "NEIGE", "PLUIE", "ORAGE", "BRUME", "GIVRE", "SOLEIL",
    "NOËL", "FLÛTE", "PIANO", "VIOLON", "TAMBOUR", "HARPE", "CŒUR", "ŒIL", "SŒUR", "FRÈRE",
    "GÂTEAU", "CRÊPE", "SUCRE", "FARINE", "BEURRE", "FROMAGE", "PAIN", "SOUPE", "SALADE", "DÎNER"};

// Letters drawn where no word lies, the accented ones rarer, as in French.
constexpr std::string_view Remplissage = "AAAABCDEEEEEFGHIIIJKLMNNOOOPQRRSSSTTTUUUVWXYZ\xC9\xC8\xCA\xC0\xC7\xCE\xD4\xDB";

// Fills `rangees` and returns the words in the order they were laid. '\0' marks a free cell until
// the last step. Imposed letters go in first, so a word can only cross one by sharing it; their
// positions are not checked and must lie within the grid.
std::vector<std::string> Placer(const ModelePage& m, std::mt19937& alea, std::vector<std::string>& rangees)
{
    rangees.assign(size_t(m.lignes), std::string(size_t(m.colonnes), '\0'));
    for (const LettreImposee& imposee : m.imposees)
        rangees[size_t(imposee.ligne)][size_t(imposee.colonne)] = imposee.lettre;
    std::vector<std::string> candidats;
    for (const char* mot : Vocabulaire)
        candidats.push_back(Utf8VersCp1252(mot));
    std::shuffle(candidats.begin(), candidats.end(), alea);
    std::vector<std::string> places;
    const int directions[8][2] = {{0, 1}, {1, 0}, {1, 1}, {-1, 1}, {0, -1}, {-1, 0}, {-1, -1}, {1, -1}};
    // One word for nine cells, between 6 and 24: 12 by 12 gives 16, 8 by 8 gives 7, and 20 by 20
    // gives 44, cut to 24. It is a target only: fewer are laid if the candidates run out.
    const size_t voulus = size_t(std::clamp(m.lignes * m.colonnes / 9, 6, 24));
    for (const std::string& mot : candidats) {
        if (places.size() == voulus)
            break;
        // Bytes are cells here: BŒUF, five bytes in UTF-8, is four in code page 1252 and takes
        // four cells.
        const int n = int(mot.size());
        // A word gets 60 random starts and directions, then is passed over. One longer than both
        // sides of the grid uses them all up and never enters the list.
        for (int essai = 0; essai < 60; ++essai) {
            const auto& d = directions[alea() % 8];
            const int l = int(alea() % unsigned(m.lignes)), c = int(alea() % unsigned(m.colonnes));
            // The line is straight, so checking its last cell is enough to keep the whole word
            // inside. Five letters going up and right from row 3, column 2 would end at row -1, so
            // another start is drawn.
            const int lf = l + d[0] * (n - 1), cf = c + d[1] * (n - 1);
            if (lf < 0 || lf >= m.lignes || cf < 0 || cf >= m.colonnes)
                continue;
            // Words may cross where their letters agree. The whole path is tested before anything
            // is written, so a refused try leaves no stray letters behind.
            bool libre = true;
            for (int k = 0; k < n && libre; ++k) {
                const char x = rangees[size_t(l + d[0] * k)][size_t(c + d[1] * k)];
                libre = x == '\0' || x == mot[size_t(k)];
            }
            if (!libre)
                continue;
            for (int k = 0; k < n; ++k)
                rangees[size_t(l + d[0] * k)][size_t(c + d[1] * k)] = mot[size_t(k)];
            places.push_back(mot);
            break;
        }
    }
    // Must come after the last word is laid: once filled, no cell counts as free.
    for (std::string& rangee : rangees)
        for (char& x : rangee)
            if (x == '\0')
                x = Remplissage[alea() % Remplissage.size()];
    return places;
}

cv::Mat VersMat(const QImage& image)
{
    const QImage grise = image.convertToFormat(QImage::Format_Grayscale8);
    // The line length is passed because QImage pads its lines to four bytes: 1654 pixels take
    // 1656. The matrix only borrows the pixels of `grise`, which dies on return, hence the clone.
    return cv::Mat(grise.height(), grise.width(), CV_8UC1, const_cast<uchar*>(grise.constBits()),
                   size_t(grise.bytesPerLine()))
        .clone();
}

QImage VersImage(const cv::Mat& m)
{
    // The wrapped image does not own the matrix's pixels; copy() lets the result outlive it.
    return QImage(m.data, m.cols, m.rows, int(m.step), QImage::Format_Grayscale8).copy();
}

// A crossword's answer table: squares of another size than the grid's,
// some black, the others holding a capital and now and then a number.
void DessinerTableau(QPainter& peintre, const QFont& lettres, const QFont& numeros, QPointF coin, std::mt19937& alea)
{
    constexpr int Lignes = 6, Colonnes = 7;
    constexpr double Cote = 62;
    for (int l = 0; l < Lignes; ++l)
        for (int c = 0; c < Colonnes; ++c) {
            const QRectF carre(coin.x() + c * Cote, coin.y() + l * Cote, Cote, Cote);
            peintre.setPen(QPen(Qt::black, 2));
            // About one square in five is black and holds nothing, so it also skips the draws for
            // a number and a letter.
            if (alea() % 5 == 0) {
                peintre.fillRect(carre, Qt::black);
                continue;
            }
            peintre.drawRect(carre);
            if (alea() % 3 == 0) {
                peintre.setFont(numeros);
                // The number comes from the square's position, black squares included: row 1,
                // column 2 shows 10.
                peintre.drawText(carre.topLeft() + QPointF(4, 15), QString::number(l * Colonnes + c + 1));
            }
            peintre.setFont(lettres);
            peintre.drawText(carre, Qt::AlignCenter, QString(QChar(u'A' + int(alea() % 26))));
        }
}

} // namespace

ModelePage Modele(const char* police, bool gras, Traits traits, PlaceListe liste, int lignes, int colonnes,
                  unsigned graine)
{
    ModelePage modele;
    modele.police = QString::fromLatin1(police);
    modele.gras = gras;
    modele.traits = traits;
    modele.liste = liste;
    modele.lignes = lignes;
    modele.colonnes = colonnes;
    modele.graine = graine;
    return modele;
}

PageGrille DessinerPage(const ModelePage& m)
{
    std::mt19937 alea(m.graine);
    PageGrille page;
    page.mots = Placer(m, alea, page.rangees);
    // Sorted by byte value, so words starting with an accented letter come after Z: ÉTÉ follows
    // VIOLON. The printed list keeps this order.
    std::sort(page.mots.begin(), page.mots.end());

    page.image = QImage(1654, 2339, QImage::Format_Grayscale8);
    page.image.fill(Qt::white);
    QPainter peintre(&page.image);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setPen(Qt::black);
    const auto police = [&](double pixels, bool gras) {
        QFont f(m.police);
        f.setPixelSize(int(pixels));
        f.setBold(gras);
        return f;
    };
    peintre.setFont(police(64, true));
    peintre.drawText(QPointF(130, 200), QStringLiteral("MOTS MÊLÉS n° %1").arg(m.graine));
    peintre.setFont(police(30, false));
    peintre.drawText(QPointF(130, 270), QStringLiteral("Retrouvez les mots de la liste dans la grille, dans tous les sens."));

    const double largeurGrille = m.liste == PlaceListe::ADroite ? 1000 : 1390;
    // A list below takes eight lines of the page's height.
    const double hauteurGrille = m.liste == PlaceListe::ADroite ? 1850 : 1400;
    // The tightest of three limits keeps cells square. With 12 by 12 cells and the list below, 90
    // beats 1390/12 and 1400/12, about 116 each; with 20 columns and the list beside, 1000/20
    // gives 50.
    const double pas = std::min({m.pasMaximal, largeurGrille / m.colonnes, hauteurGrille / m.lignes});
    const QPointF origine(130, 340);
    const QFont lettres = police(pas * m.lettre, m.gras);
    peintre.setFont(lettres);
    const QFontMetricsF mesures(lettres);
    for (int l = 0; l < m.lignes; ++l)
        for (int c = 0; c < m.colonnes; ++c) {
            const QString lettre = DepuisCp1252(std::string_view(&page.rangees[size_t(l)][size_t(c)], 1));
            const auto imposee = std::find_if(m.imposees.begin(), m.imposees.end(), [&](const LettreImposee& i) {
                return i.ligne == l && i.colonne == c;
            });
            const int gris = imposee == m.imposees.end() ? 0 : imposee->gris;
            peintre.setPen(QColor(gris, gris, gris));
            const QRectF place(origine.x() + c * pas, origine.y() + l * pas, pas, pas);
            // Centring by ink moves an accented capital down, since its accent counts in the box;
            // the other branch centres the face's line, so letters of a row share a baseline.
            if (m.centreEncre)
                peintre.drawText(place.center() - mesures.tightBoundingRect(lettre).center(), lettre);
            else
                peintre.drawText(place, Qt::AlignCenter, lettre);
        }
    // The last letter may have been printed grey; what follows must be black.
    peintre.setPen(Qt::black);
    const QRectF cadre(origine, QSizeF(m.colonnes * pas, m.lignes * pas));
    page.grille = cadre;
    peintre.setPen(QPen(Qt::black, 3));
    if (m.traits != Traits::Aucun)
        peintre.drawRect(cadre);
    peintre.setPen(QPen(Qt::black, 1.5));
    // Only inner lines are drawn, from 1 up to the last but one edge, as the frame already gives
    // the outer ones.
    if (m.traits == Traits::Cases) {
        for (int c = 1; c < m.colonnes; ++c)
            peintre.drawLine(QPointF(cadre.left() + c * pas, cadre.top()), QPointF(cadre.left() + c * pas, cadre.bottom()));
        for (int l = 1; l < m.lignes; ++l)
            peintre.drawLine(QPointF(cadre.left(), cadre.top() + l * pas), QPointF(cadre.right(), cadre.top() + l * pas));
    }

    // The list in the grid's face, a column or two beside it, or in
    // columns across the page under it.
    const double hauteurMot = 34;
    peintre.setFont(police(hauteurMot, false));
    const bool aDroite = m.liste == PlaceListe::ADroite;
    const QPointF debut = aDroite ? QPointF(cadre.right() + 70, cadre.top() + 10) : QPointF(cadre.left(), cadre.bottom() + 90);
    // Beside the grid a column holds at least 27 words (1500 / 54.4), more than the 24 Placer may
    // return, so one column is enough. Below, eight to a column make up to three; under the
    // tallest grid the eighth baseline falls near 2245, within the page's 2339.
    const int parColonne = aDroite ? int(std::max(cadre.height(), 1500.0) / (hauteurMot * 1.6)) : 8;
    for (size_t k = 0; k < page.mots.size(); ++k) {
        const double x = debut.x() + double(k / size_t(parColonne)) * (aDroite ? 230 : 330);
        const double y = debut.y() + double(k % size_t(parColonne)) * hauteurMot * 1.6 + hauteurMot;
        peintre.drawText(QPointF(x, y), DepuisCp1252(page.mots[k]));
    }
    const QPointF coinBloc = aDroite ? QPointF(cadre.left(), cadre.bottom() + 80) : QPointF(cadre.right() + 70, cadre.top());
    const double largeurBloc = aDroite ? cadre.width() : page.image.width() - 60 - coinBloc.x();
    if (m.bloc == AutreBloc::Paragraphe) {
        peintre.setFont(police(30, false));
        peintre.drawText(QRectF(coinBloc, QSizeF(largeurBloc, page.image.height() - coinBloc.y())), Qt::TextWordWrap,
                         QStringLiteral("Les mots peuvent se lire de gauche à droite, de droite à gauche, de haut en "
                                        "bas, de bas en haut ou en diagonale. Une même lettre peut servir à plusieurs "
                                        "mots. Rayez chaque mot trouvé dans la liste ; les lettres qui restent forment "
                                        "le mot mystère. Solution dans le prochain numéro, page 12. Bon jeu à tous !"));
    } else if (m.bloc == AutreBloc::Tableau)
        DessinerTableau(peintre, police(36, false), police(14, false), coinBloc, alea);
    // The painter must let go of the image before it is replaced by its turned copy or returned.
    peintre.end();
    // Whole turns are skipped, leaving `tour` the identity.
    if (m.quarts % 4 != 0) {
        // The turned page moved back to the origin, as transformed() does.
        page.tour = QImage::trueMatrix(QTransform().rotate(90.0 * m.quarts), page.image.width(), page.image.height());
        // After one quarter turn the image is 2339 by 1654 and (x, y) lands at (2339 - y, x): the
        // grid's corner (130, 340) goes to (1999, 130).
        page.image = page.image.transformed(page.tour);
    }
    return page;
}

QImage Prendre(const QImage& image, Prise prise, unsigned graine, QTransform* versPrise)
{
    // Set before the early return, so a clean page reports the identity.
    if (versPrise)
        *versPrise = QTransform();
    if (prise == Prise::Nette)
        return image;
    std::mt19937 alea(graine);
    std::uniform_real_distribution<double> un(-1, 1);
    cv::Mat page = VersMat(image);
    const bool photo = prise == Prise::Photo || prise == Prise::PhotoFloue;
    const double l = page.cols, h = page.rows;

    // The sheet's corners where the camera or the scanner puts them.
    const double angle = (photo ? 8.0 : 1.5) * un(alea) * CV_PI / 180;
    const double biais = photo ? 0.05 : 0.0;
    const cv::Point2f source[4] = {{0, 0}, {float(l), 0}, {float(l), float(h)}, {0, float(h)}};
    cv::Point2f cible[4];
    const cv::Point2d centre(l / 2, h / 2);
    for (int k = 0; k < 4; ++k) {
        cv::Point2d p = cv::Point2d(source[k]) - centre;
        // Shrinking about the centre leaves a margin for the tilt: on an upright page, a scan's
        // corner 827 pixels from the middle comes to 744, and about 772 once turned by 1.5
        // degrees.
        p *= 0.9;
        p += cv::Point2d(biais * l * un(alea), biais * h * un(alea));
        cible[k] = cv::Point2f(float(centre.x + p.x * std::cos(angle) - p.y * std::sin(angle)),
                               float(centre.y + p.x * std::sin(angle) + p.y * std::cos(angle)));
    }
    const cv::Matx33d versCible(cv::getPerspectiveTransform(source, cible));
    // Qt multiplies row vectors where OpenCV uses columns, so the matrix is passed transposed: the
    // horizontal shift, versCible(0, 2), becomes Qt's m31.
    if (versPrise)
        *versPrise = QTransform(versCible(0, 0), versCible(1, 0), versCible(2, 0), versCible(0, 1), versCible(1, 1),
                                versCible(2, 1), versCible(0, 2), versCible(1, 2), versCible(2, 2));
    cv::Mat prise_;
    // Outside the sheet a photograph shows mid-grey and a scan nearly white.
    cv::warpPerspective(page, prise_, cv::Mat(versCible), page.size(), cv::INTER_LINEAR,
                        cv::BORDER_CONSTANT, cv::Scalar(photo ? 90 : 250));
    // Blurring comes before the noise, so the grain itself stays sharp.
    cv::GaussianBlur(prise_, prise_, cv::Size(0, 0), prise == Prise::PhotoFloue ? 1.6 : photo ? 1.1 : 0.8);

    cv::Mat clair;
    // Floating point keeps the light's fractions and the noise's negative values; the conversion
    // back to bytes rounds and clamps to 0..255.
    prise_.convertTo(clair, CV_32F);
    if (photo) {
        // Light from one side: the far corner gets half the light.
        cv::Mat lumiere(prise_.size(), CV_32F);
        // These set the light's direction and strength. With both at 1 it runs from 0.5 at the top
        // left through 0.75 in the middle to nearly 1 at the bottom right; with 0.5 and 0, only
        // from 0.69 to 0.81.
        const double ax = un(alea), ay = un(alea);
        for (int y = 0; y < lumiere.rows; ++y)
            for (int x = 0; x < lumiere.cols; ++x)
                lumiere.at<float>(y, x) =
                    float(0.75 + 0.25 * (ax * (2.0 * x / lumiere.cols - 1) + ay * (2.0 * y / lumiere.rows - 1)) / 2);
        clair = clair.mul(lumiere);
    }
    cv::Mat bruit(clair.size(), CV_32F);
    // randn draws from OpenCV's own per-thread generator, not `alea`; setting its state makes the
    // grain independent of earlier calls.
    cv::theRNG().state = graine;
    cv::randn(bruit, 0, photo ? 8 : 5);
    clair += bruit;
    clair.convertTo(prise_, CV_8U);

    QImage resultat = VersImage(prise_);
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    resultat.save(&tampon, "JPG", photo ? 70 : 90);
    // Encoding and decoding in memory leaves real JPEG artefacts in the pixels.
    resultat.loadFromData(octets, "JPG");
    return resultat.convertToFormat(QImage::Format_Grayscale8);
}

const std::vector<QString>& FacesCourantes()
{
    // PagesDuBanc hands out seeds by position: a face added at the end keeps the earlier pages,
    // one inserted shifts all those after it. Qt quietly substitutes another face for one not
    // installed.
    static const std::vector<QString> faces = {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Serif"),
                                               QStringLiteral("Nimbus Sans"), QStringLiteral("URW Gothic")};
    return faces;
}

const std::vector<QString>& FacesAutres()
{
    static const std::vector<QString> faces = {
        QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Mono"),    QStringLiteral("DejaVu Serif"),
        QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Nimbus Roman"),      QStringLiteral("Nimbus Mono PS"),
        QStringLiteral("Nimbus Sans Narrow"), QStringLiteral("URW Bookman"),     QStringLiteral("C059"),
        QStringLiteral("P052")};
    return faces;
}

const std::vector<QString>& FacesSansModele()
{
    static const std::vector<QString> faces = {QStringLiteral("DejaVu Sans Condensed"),
                                               QStringLiteral("DejaVu Serif Condensed"), QStringLiteral("DejaVu Sans Light")};
    return faces;
}

// Six pages a face. Weight and size come from `graine` before it is incremented, drawing and
// picture from the value after: the first page is 17 by 19, not bold, with seed 101.
std::vector<PageDuBanc> PagesDuBanc(Prise prise, const std::vector<QString>& faces, int cote)
{
    std::vector<PageDuBanc> pages;
    unsigned graine = 100;
    for (const QString& face : faces)
        for (const Traits t : {Traits::Cases, Traits::Cadre, Traits::Aucun})
            for (const PlaceListe liste : {PlaceListe::ADroite, PlaceListe::Dessous}) {
                ModelePage modele;
                modele.police = face;
                // Six pages a face being a multiple of three, bold falls on the same two layouts
                // for each face: frame with list beside, and no rules with list below.
                modele.gras = graine % 3 == 0;
                modele.traits = t;
                modele.liste = liste;
                // Sizes run from 8 to 20; the factor 7 keeps rows and columns from growing in
                // step.
                modele.lignes = cote ? cote : 8 + int(graine % 13);
                modele.colonnes = cote ? cote : 8 + int((graine * 7) % 13);
                modele.graine = ++graine;
                PageGrille page = DessinerPage(modele);
                pages.push_back({modele, Prendre(page.image, prise, graine), std::move(page.rangees), std::move(page.mots)});
            }
    return pages;
}

} // namespace lexivane::essai
