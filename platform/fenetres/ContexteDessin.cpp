/*
 * Paints on a window's backing image through one QPainter, which the text and image operations use
 * directly and the canvas uses for lines and fills. Callers work in context coordinates; zone and
 * clip are kept in image coordinates, with the origin converting between them. A context created
 * on an image already being painted suspends the earlier one and resumes it when destroyed, so
 * nested contexts must end in reverse order. Destruction also tells the window which clip region
 * was open to painting.
 */
#include "platform/fenetres/ContexteDessin.h"

#include "platform/dessin/Systeme.h"
#include "platform/fenetres/Fenetre.h"
#include "platform/fenetres/ImageFenetre.h"

#include <QFontMetrics>

#include <map>

namespace lexivane {

namespace {

// Holds plain pointers without owning them: the constructor adds an entry and the destructor
// removes it, so a lookup finds live contexts only.
std::map<ParamW, ContexteDessin*>& Contextes()
{
    static std::map<ParamW, ContexteDessin*> contextes;
    return contextes;
}

// The context painting each image now.
std::map<const QImage*, ContexteDessin*>& Actifs()
{
    static std::map<const QImage*, ContexteDessin*> actifs;
    return actifs;
}

// The counter moves before it is returned, so the first handle is 0x44430004 and the next
// 0x44430008.
ParamW NouvellePoignee()
{
    static ParamW suivante = 0x44430000;
    suivante += 4;
    return suivante;
}

} // namespace

ContexteDessin::ContexteDessin(Fenetre* fenetre, QImage& image, QPoint origine, const QRegion& zone)
    : fenetre_(fenetre), image_(image), origine_(origine),
      zone_(zone & QRect(QPoint(0, 0), TailleEnUnites(image))), decoupe_(zone_), poignee_(NouvellePoignee())
{
    // QPainter allows one active painter per image, so the outer one must end before ours begins.
    if (const auto actif = Actifs().find(&image_); actif != Actifs().end()) {
        englobant_ = actif->second;
        englobant_->Suspendre();
    }
    Actifs()[&image_] = this;
    Commencer();
    toile_ = std::make_unique<Canevas>(peintre_, SupportPolice::Ecran, PixelsParPouce(), false);
    Contextes().emplace(poignee_, this);
}

ContexteDessin::~ContexteDessin()
{
    Contextes().erase(poignee_);
    peintre_.end();
    if (englobant_ != nullptr) {
        Actifs()[&image_] = englobant_;
        englobant_->Commencer();
    } else {
        Actifs().erase(&image_);
    }
    // The guarded pointer is null if the window was destroyed first.
    if (fenetre_ != nullptr)
        fenetre_->ContexteLibere(image_, decoupe_);
}

// Beginning a painter resets its state, so hints, origin and clip are set again each time. The
// clip follows the translation and is read in context coordinates: with origin (4, 20), image
// point (10, 30) is given as (6, 10).
void ContexteDessin::Commencer()
{
    peintre_.begin(&image_);
    peintre_.setRenderHint(QPainter::Antialiasing, false);
    peintre_.setRenderHint(QPainter::TextAntialiasing, false);
    peintre_.translate(origine_);
    peintre_.setClipRegion(decoupe_.translated(-origine_));
}

void ContexteDessin::Suspendre()
{
    peintre_.end();
}

ContexteDessin* ContexteDessin::De(ParamW poignee)
{
    const auto trouve = Contextes().find(poignee);
    return trouve != Contextes().end() ? trouve->second : nullptr;
}

QRect ContexteDessin::BoiteDecoupe() const
{
    return decoupe_.boundingRect().translated(-origine_);
}

bool ContexteDessin::RectangleVisible(int gauche, int haut, int droite, int bas) const
{
    if (gauche > droite)
        std::swap(gauche, droite);
    if (haut > bas)
        std::swap(haut, bas);
    // Right and bottom are exclusive: 3 to 10 covers 3..9, and equal edges give an empty box,
    // which is never visible.
    const QRect rectangle(gauche, haut, droite - gauche, bas - haut);
    return !rectangle.isEmpty() && decoupe_.intersects(rectangle.translated(origine_));
}

void ContexteDessin::SelectionnerRegion(const QRegion* region)
{
    // Starts from the whole zone rather than the current clip, so successive calls replace each
    // other instead of narrowing further.
    decoupe_ = region != nullptr ? (region->translated(origine_) & zone_) : zone_;
    peintre_.setClipRegion(decoupe_.translated(-origine_));
}

void ContexteDessin::Ligne(const QColor& couleur, int x1, int y1, int x2, int y2)
{
    toile_->CouleurCrayon(couleur);
    toile_->EpaisseurCrayon(1);
    toile_->DeplacerVers(x1, y1);
    toile_->TracerVers(x2, y2);
}

void ContexteDessin::Rectangle(const QColor& crayon, const QColor& pinceau, int gauche, int haut,
                               int droite, int bas)
{
    if (gauche > droite)
        std::swap(gauche, droite);
    if (haut > bas)
        std::swap(haut, bas);
    if (droite - gauche <= 0 || bas - haut <= 0)
        return;
    toile_->CouleurPinceau(pinceau);
    toile_->RemplirRectangle(gauche, haut, droite, bas);
    toile_->CouleurCrayon(crayon);
    toile_->EpaisseurCrayon(1);
    // Each segment omits its end point, which the next one paints as its start. For 0, 0, 10, 5
    // the corners are (9, 0), (9, 4) and (0, 4).
    toile_->DeplacerVers(gauche, haut);
    toile_->TracerVers(droite - 1, haut);
    toile_->TracerVers(droite - 1, bas - 1);
    toile_->TracerVers(gauche, bas - 1);
    toile_->TracerVers(gauche, haut);
}

int ContexteDessin::LargeurTexte(const QString& texte) const
{
    return QFontMetrics(police_).horizontalAdvance(texte);
}

int ContexteDessin::DessinerTexte(const QRect& rectangle, const QString& texte, unsigned format)
{
    const QFontMetrics mesures(police_);
    const int largeur = mesures.horizontalAdvance(texte);
    const int hauteur = mesures.ascent() + mesures.descent();
    // Right alignment wins if both flags are set. In a rectangle 100 wide, a text of 40 starts 60
    // from the left, or 30 when centred.
    int x = rectangle.left();
    if ((format & DT_RIGHT) != 0)
        x = rectangle.left() + rectangle.width() - largeur;
    else if ((format & DT_CENTER) != 0)
        x = rectangle.left() + (rectangle.width() - largeur) / 2;
    const int y = rectangle.top();

    // The canvas shares this painter, so the narrower clip, font and pen must not outlast the
    // call.
    peintre_.save();
    peintre_.setClipRect(rectangle, Qt::IntersectClip);
    if (fondOpaque_)
        peintre_.fillRect(x, y, largeur, hauteur, couleurFondTexte_);
    peintre_.setFont(police_);
    peintre_.setPen(couleurTexte_);
    peintre_.drawText(QPoint(x, y + mesures.ascent()), texte);
    peintre_.restore();
    return hauteur;
}

void ContexteDessin::Copier(const QRect& source, QPoint destination)
{
    if (source.isEmpty())
        return;
    // The source moves to image coordinates, while the destination stays as given because the
    // painter already applies the origin.
    peintre_.drawImage(destination, PartieImage(image_, source.translated(origine_)));
}

void ContexteDessin::CopierImage(QPoint destination, const QImage& image)
{
    peintre_.drawImage(destination, image);
}

void ContexteDessin::DessinerIcone(const QIcon& icone, const QRect& cible)
{
    if (icone.isNull() || cible.isEmpty())
        return;
    // At the image's pixels: an icon with a larger picture shows it on a
    // scaled screen; one with only its small picture grows by whole pixels.
    const int cote = MetriqueSysteme(SM_CXICON);
    const qreal ratio = image_.devicePixelRatio();
    QImage image = icone.pixmap(QSize(cote, cote), ratio).toImage();
    if (image.isNull())
        return;
    // Sizes are compared in image pixels: at ratio 1.5 a 32 by 32 target needs 48 by 48. Setting
    // the ratio afterwards makes those pixels cover 32 units again.
    const QSize pixels = (QSizeF(cible.size()) * ratio).toSize();
    if (image.size() != pixels)
        image = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    image.setDevicePixelRatio(ratio);
    peintre_.drawImage(cible.topLeft(), image);
}

} // namespace lexivane
