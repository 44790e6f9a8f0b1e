#include "output/Dessin.h"

#include "engine/Modele.h"
#include "engine/Traitement.h"
#include "output/SolutionEnTuiles.h"
#include "platform/controles/Biseau.h"
#include "platform/controles/Etiquette.h"
#include "platform/core/Cp1252.h"
#include "platform/dessin/Canevas.h"
#include "platform/dessin/PoliceEcran.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace lexivane {

namespace {

const QColor FaceBouton(192, 192, 192);

// Before the first picture the scroll ranges are 10 pixels.
constexpr int TailleInitiale = 10;
constexpr int PasDefilement = 20;

std::string& LegendeMemorisee()
{
    static std::string legende = ResteATerminer;
    return legende;
}

} // namespace

// The picture's surface inside the scrolled area: painting shows the tiles
// of the exposed part.
class TDessin::Surface final : public QWidget {
    Q_OBJECT

public:
    Surface(QWidget* parent, SolutionEnTuiles& solution) : QWidget(parent), solution_(solution) {}

protected:
    void paintEvent(QPaintEvent* evenement) override
    {
        QPainter peintre(this);
        // The tiles are drawn at the screen's pixels; were the ratio not a
        // whole one, a pixel left over grows unsmoothed.
        peintre.setRenderHint(QPainter::SmoothPixmapTransform, false);
        solution_.Peindre(peintre, evenement->rect());
    }

private:
    SolutionEnTuiles& solution_;
};

TDessin::TDessin(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Solution."));
    setAttribute(Qt::WA_DeleteOnClose, false);

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, FaceBouton);
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);
    setFont(PoliceEcran("Arial", 13));

    defilement_ = new QScrollArea(this);
    defilement_->setFrameShape(QFrame::NoFrame);
    defilement_->setWidgetResizable(false);
    defilement_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Outside the picture the window's own background shows: the frame's
    // pattern, painted on the window under the scrolled area.
    defilement_->viewport()->setAutoFillBackground(false);
    // Reached by Tab too: the arrow keys then scroll the picture.
    defilement_->setFocusPolicy(Qt::StrongFocus);
    defilement_->horizontalScrollBar()->setSingleStep(PasDefilement);
    defilement_->verticalScrollBar()->setSingleStep(PasDefilement);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(defilement_);

    solution_ = std::make_unique<SolutionEnTuiles>();
    surface_ = new Surface(nullptr, *solution_);
    surface_->resize(TailleInitiale, TailleInitiale);
    defilement_->setWidget(surface_);

    // The label and the bevel lie on the window, not on the picture: they
    // stay whole when the picture is narrower, and follow the scrolling.
    QWidget* vue = defilement_->viewport();
    LReste = new TEtiquette(vue);
    PreparerEtiquette(LReste, DepuisCp1252(ResteATerminer), PoliceEcran("MS Sans Serif", 13, true), Qt::white);
    Deco1 = new TBiseau(vue, FormeBiseau::LigneHaut, StyleBiseau::Releve);
    auto placer = [this] {
        const int dx = defilement_->horizontalScrollBar()->value();
        const int dy = defilement_->verticalScrollBar()->value();
        LReste->setGeometry(24 - dx, 4 - dy, 1000, 19);
        Deco1->setGeometry(25 - dx, 22 - dy, 277, 3);
    };
    placer();
    connect(defilement_->horizontalScrollBar(), &QScrollBar::valueChanged, this, placer);
    connect(defilement_->verticalScrollBar(), &QScrollBar::valueChanged, this, placer);
    LReste->raise();
    Deco1->raise();
}

TDessin::~TDessin()
{
    LegendeMemorisee() = LegendeReste();
}

void TDessin::Dessiner(const Modele& modele, const Metriques& metriques, const std::vector<std::string>& tousMots,
                       bool motsRechercheVide)
{
    solution_->Preparer(modele, metriques, tousMots, motsRechercheVide);
    surface_->resize(solution_->Taille());
    LegendeMemorisee() = LegendeReste();
    LReste->raise();
    Deco1->raise();
    surface_->repaint();
    repaint();
}

QImage TDessin::ImageSolution() const
{
    const QSize taille = solution_->Taille();
    return taille.isEmpty() ? QImage() : solution_->Zone(QRect(QPoint(0, 0), taille));
}

QImage TDessin::ImageAffichee() const
{
    QImage image = ImageSolution();
    if (image.isNull()) {
        image = QImage(TailleInitiale, TailleInitiale, QImage::Format_RGB32);
        image.fill(FaceBouton);
    }
    QPainter peintre(&image);
    LReste->render(&peintre, QPoint(24, 4), QRegion(), QWidget::DrawChildren);
    Deco1->render(&peintre, QPoint(25, 22), QRegion(), QWidget::DrawChildren);
    return image;
}

std::string TDessin::LegendeReste() const
{
    return VersCp1252(LReste->text());
}

const std::string& DerniereLegendeReste()
{
    return LegendeMemorisee();
}

} // namespace lexivane

#include "Dessin.moc"
