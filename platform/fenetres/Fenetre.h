#pragma once
// The window layer in place of the original system's windows: it attaches to
// a form's window (a top-level widget, or the MDI subwindow that holds the
// form), makes it frameless, reserves the non-client area (borders and
// caption; the menu bar stays a QMenuBar just below the caption), keeps a
// window-sized backing image, and turns Qt events into the messages a window
// procedure handles. The procedure is a callable that can be replaced, the
// previous one staying callable; the default procedure does what the
// original system did for a sizeable captioned window. The MDI client (the
// viewport of a QMdiArea) is a window of its own here, with its own procedure.
#include "platform/fenetres/ContexteDessin.h"
#include "platform/fenetres/Curseurs.h"
#include "platform/fenetres/Messages.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class QDialog;
class QMdiArea;
class QMenuBar;

namespace lexivane {

using ProcedureFenetre = std::function<ResultatMessage(unsigned message, ParamW, ParamL)>;

enum class EtatFenetre { Normal = 0, Minimise = 1, Maximise = 2 };

class Fenetre final : public QObject {
    Q_OBJECT

public:
    enum class Nature { Cadre, ClientMDI };

    // The window of a form, attached on first use: the top-level widget, or
    // the QMdiSubWindow holding the form.
    static Fenetre* Attacher(QWidget* forme);
    // The window of one of Qt's own dialogs (message box, print or file
    // dialog): it keeps its layout's size constraint, so that it opens at
    // its size hint and grows when it shows more.
    static Fenetre* AttacherDialogueQt(QDialog* dialogue);
    // The MDI client of an MDI area (its viewport).
    static Fenetre* AttacherClient(QMdiArea* zone);
    // The attached window of a form, a window widget or a viewport; nullptr
    // when none.
    static Fenetre* De(const QWidget* widget);
    // Sends a message to every attached window.
    static void Diffuser(unsigned message, ParamW w, ParamL l);

    ~Fenetre() override;

    Nature Genre() const { return nature_; }
    // The widget that is the window (frame included).
    QWidget* Widget() const { return widget_; }
    // The form the window shows (the window itself for a top-level form).
    QWidget* Forme() const { return forme_; }
    bool EnfantMDI() const;

    // Messages.
    ResultatMessage Envoyer(unsigned message, ParamW w = 0, ParamL l = 0);
    const ProcedureFenetre& Procedure() const { return procedure_; }
    // Installs a procedure and returns the one it replaces.
    ProcedureFenetre DefinirProcedure(ProcedureFenetre procedure);
    ResultatMessage ProcedureDefaut(unsigned message, ParamW w, ParamL l);

    // Geometry. The window rectangle is in screen coordinates; the client
    // rectangle in window coordinates. Bounds are in the parent's
    // coordinates (the screen for a top-level window).
    QRect Rectangle() const;
    QRect RectangleClient() const;
    QRect Limites() const;
    void DefinirLimites(const QRect& limites);
    void DefinirHauteur(int hauteur);
    // Sizes the window so that its client area has this size (a form with
    // a fixed size keeps a fixed size).
    void DefinirTailleClient(QSize taille);
    // The non-client metrics the window reserves.
    int LargeurBord() const;
    int HauteurBord() const;
    int HauteurTitre() const;

    std::uint32_t Style() const { return style_; }
    void DefinirStyle(std::uint32_t style);
    QMenuBar* BarreMenu() const;
    bool AMenu() const;
    // The MDI area whose client this window is, or the one a frame window
    // holds; nullptr when none.
    QMdiArea* ZoneMDI() const;

    // State.
    EtatFenetre Etat() const { return etat_; }
    void DefinirEtat(EtatFenetre etat);
    bool Iconique() const { return etat_ == EtatFenetre::Minimise; }
    bool Agrandie() const { return etat_ == EtatFenetre::Maximise; }
    // SetWindowPos for the z-order: HWND_TOPMOST or HWND_NOTOPMOST.
    bool DefinirOrdre(int apres);
    bool ToujoursDessus() const { return toujoursDessus_; }
    // The form's close request (its close handlers may refuse).
    void Fermer();

    // The caption (SetWindowText sends WM_SETTEXT).
    QString Texte() const;
    void DefinirTexte(const QString& texte);

    // The form's cursor setting, shown over the window.
    TCursor Curseur() const { return curseur_; }
    void DefinirCurseur(TCursor curseur);

    // Device contexts: the whole window, or the client area.
    std::unique_ptr<ContexteDessin> ContexteFenetre();
    std::unique_ptr<ContexteDessin> ContexteClient();
    // What the window shows of its own (frame and client background).
    const QImage& Image() const { return image_; }

    // The last press of a mouse button on the non-client area: a popup
    // opened by it tells a second press of a double click from it.
    struct Appui {
        QPoint global;
        quint64 instant = 0;
        Qt::MouseButton bouton = Qt::NoButton;
    };
    const Appui& DernierAppui() const { return dernierAppui_; }

    // Sends WM_DESTROY once, while the window still exists.
    void Detruire();
    bool Detruite() const { return detruite_; }

    // Called by a released device context.
    void ContexteLibere(const QImage& image, const QRegion& zone);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    Fenetre(QWidget* widget, QWidget* forme, Nature nature, bool dialogueQt = false);

    // Events of the window, of the form inside it, and of the client widgets.
    bool EvenementFenetre(QEvent* evenement);
    bool EvenementForme(QEvent* evenement);
    bool EvenementClient(QObject* objet, QEvent* evenement);
    bool EvenementVueMDI(QEvent* evenement);
    bool Souris(QEvent* evenement);
    void Peindre(QWidget* cible, const QRegion& region, QPoint decalage, bool effacer);
    void Redimensionne();
    void Placer(const QRect& limites);
    void EnvoyerTaille();
    // The form's title changed through Qt: the frame hears it as WM_SETTEXT.
    void TitreChange();

    // Default procedure parts.
    ResultatMessage PeindreCadreSimple(ParamW region);
    ResultatMessage EffacerFond(ParamW contexte);
    int TestPosition(QPoint ecran) const;
    ResultatMessage CommandeSysteme(ParamW commande);

    // Non-client area.
    void AppliquerMarges();
    void AjusterEnfants();
    void SuivreParent();
    void Activer();

    // State.
    QRect ZoneAgrandie() const;
    QRect ZoneIconique() const;
    void AppliquerGeometrieEtat();

    // Move and size loops where the window system does not run them.
    void CommencerSuivi(bool deplacement, int bords);
    void Suivre(QPoint global);
    void TerminerSuivi();

    QPointer<QWidget> widget_;
    QPointer<QWidget> forme_;
    Nature nature_;
    ProcedureFenetre procedure_;
    QImage image_;
    std::uint32_t style_ = 0;
    EtatFenetre etat_ = EtatFenetre::Normal;
    QRect limitesNormales_;
    bool toujoursDessus_ = false;
    TCursor curseur_ = crDefault;
    QMargins marges_;
    bool detruite_ = false;
    bool changeEtat_ = false;
    bool changeTexte_ = false;
    bool changeMarges_ = false;
    // A subwindow puts its own margins back at each layout request, and our
    // margins post a new request: the request that follows our margins is
    // laid out here instead, which ends the exchange.
    bool margesRemises_ = false;
    bool enPeinture_ = false;
    QRegion regionPeinture_;
    QPoint dernierGlobal_;
    Appui dernierAppui_;
    QList<QPointer<QWidget>> enfantsCaches_;
    QPointer<QWidget> parentSuivi_;

    struct Suivi {
        bool actif = false;
        bool deplacement = false;
        int bords = 0;
        QPoint depart;
        QRect limites;
    } suivi_;
};

} // namespace lexivane
