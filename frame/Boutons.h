#pragma once
// The frame's caption buttons: the close box at the left edge of the title
// bar, and on the right maximise, minimise, reduce-to-title-bar and
// always-on-top. Each acts at once when its state changes.
#include <QPointer>
#include <QWidget>

namespace lexivane {

class ContexteDessin;

// The buttons' bevel: top and left edges in the first colour, bottom and
// right in the second, with the system colours read at each call.
void TracerReliefSysteme(ContexteDessin& dc, int l, int t, int r, int b, bool releve);
// The same bevel in given colours, light for the raised side.
void TracerRelief(ContexteDessin& dc, int l, int t, int r, int b, const QColor& clair, const QColor& ombre,
                  bool releve);

class TBouton {
public:
    struct TZone {
        int Left = 0;
        int Top = 0;
        int Width = 0;
        int Height = 0;
    };

    explicit TBouton(QWidget* feuille);
    virtual ~TBouton() = default;
    TBouton(const TBouton&) = delete;
    TBouton& operator=(const TBouton&) = delete;

    // The action, run with the new state.
    virtual void Declencher() {}
    // Draws the button into a window device context of its form.
    virtual void Peindre(ContexteDessin& dc);

    // Sets the state, runs the action and repaints the button.
    void ChangerEtat(bool releve);
    bool Contient(int x, int y) const;

    // True: raised (up); False: pressed.
    bool Releve = true;
    QPointer<QWidget> Feuille;
    TZone Zone;
    // Keeps its pressed state (else it springs back after its action).
    bool Bascule = false;

protected:
    QColor Face() const;
    // A rectangle drawn with a black pen and a face brush.
    void BoiteNoire(ContexteDessin& dc, int l, int t, int r, int b) const;
    // The frame of the four buttons on the right, then their glyph.
    void PeindreCommun(ContexteDessin& dc);
};

class TBoutonFermer : public TBouton {
public:
    explicit TBoutonFermer(QWidget* feuille);
    void Declencher() override;
    void Peindre(ContexteDessin& dc) override;
};

class TBoutonMax : public TBouton {
public:
    explicit TBoutonMax(QWidget* feuille);
    void Declencher() override;
    void Peindre(ContexteDessin& dc) override;
};

class TBoutonMin : public TBouton {
public:
    explicit TBoutonMin(QWidget* feuille);
    void Declencher() override;
    void Peindre(ContexteDessin& dc) override;
};

class TBoutonReduire : public TBouton {
public:
    explicit TBoutonReduire(QWidget* feuille);
    void Declencher() override;
    void Peindre(ContexteDessin& dc) override;
};

class TBoutonTjsVis : public TBouton {
public:
    explicit TBoutonTjsVis(QWidget* feuille);
    void Declencher() override;
    void Peindre(ContexteDessin& dc) override;
};

} // namespace lexivane
