#pragma once
// A device context of a window: our canvas over the window's backing image,
// with the origin of the whole window or of its client area, a clip region,
// and the text and block-transfer operations the frame draws with. What it
// paints reaches the screen when it is released (destroyed).
#include "platform/dessin/Canevas.h"
#include "platform/fenetres/Messages.h"

#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QString>

#include <memory>

namespace lexivane {

class Fenetre;

// Formats of DessinerTexte.
constexpr unsigned DT_LEFT = 0x0;
constexpr unsigned DT_CENTER = 0x1;
constexpr unsigned DT_RIGHT = 0x2;

class ContexteDessin {
public:
    // `zone` (image coordinates) is where the context may paint; `origine`
    // (image coordinates) is its (0, 0).
    ContexteDessin(Fenetre* fenetre, QImage& image, QPoint origine, const QRegion& zone);
    ~ContexteDessin();
    ContexteDessin(const ContexteDessin&) = delete;
    ContexteDessin& operator=(const ContexteDessin&) = delete;

    // The handle that stands for this context in a message parameter.
    ParamW Poignee() const { return poignee_; }
    // The live context behind a handle, or nullptr.
    static ContexteDessin* De(ParamW poignee);

    Canevas& Toile() { return *toile_; }

    // The smallest rectangle around the area that can be painted, in the
    // context's coordinates (the clip box).
    QRect BoiteDecoupe() const;
    // Whether any part of (left, top, right, bottom) can be painted.
    bool RectangleVisible(int gauche, int haut, int droite, int bas) const;
    // Limits painting to `region` (context coordinates) within the zone;
    // nullptr lifts the limit.
    void SelectionnerRegion(const QRegion* region);

    // A line from (x1, y1) up to, not including, (x2, y2).
    void Ligne(const QColor& couleur, int x1, int y1, int x2, int y2);
    // Filled with the brush colour and outlined with the pen colour, both
    // covering left..right-1 and top..bottom-1.
    void Rectangle(const QColor& crayon, const QColor& pinceau, int gauche, int haut, int droite,
                   int bas);

    // Text drawing: colour, background colour and mode, font.
    void CouleurTexte(const QColor& couleur) { couleurTexte_ = couleur; }
    void CouleurFondTexte(const QColor& couleur) { couleurFondTexte_ = couleur; }
    void FondOpaque(bool opaque) { fondOpaque_ = opaque; }
    void Police(const QFont& police) { police_ = police; }
    const QFont& Police() const { return police_; }
    int LargeurTexte(const QString& texte) const;
    // One line of text in the rectangle, aligned by `format`, clipped to the
    // rectangle, on a background box in opaque mode. Returns the text height.
    int DessinerTexte(const QRect& rectangle, const QString& texte, unsigned format);

    // Block transfer within the context: (source) to `destination`.
    void Copier(const QRect& source, QPoint destination);
    void CopierImage(QPoint destination, const QImage& image);
    // An icon at its size or stretched to `cible`.
    void DessinerIcone(const QIcon& icone, const QRect& cible);

private:
    // Contexts of one window nest (a procedure calls the one it replaced,
    // which takes its own context): the outer one lends the image to the
    // inner one for its lifetime.
    void Commencer();
    void Suspendre();

    QPointer<Fenetre> fenetre_;
    ContexteDessin* englobant_ = nullptr;
    QImage& image_;
    QPoint origine_;
    QRegion zone_;
    QRegion decoupe_;
    QPainter peintre_;
    std::unique_ptr<Canevas> toile_;
    ParamW poignee_;

    QColor couleurTexte_ = Qt::black;
    QColor couleurFondTexte_ = Qt::white;
    bool fondOpaque_ = true;
    QFont police_;
};

} // namespace lexivane
