#pragma once
// The maker's form: a word list, a mystery word, a size or none, a level and
// a seed, made into a grid by the maker in a thread of its own while the
// form shows the size being tried and can stop it. Accepted once a grid is
// made; a request that fails says why and leaves the form open to change it.
// The list can be loaded from a text file; the level, the size and "Choisir
// parmi les mots" are those the form was last closed with.
#include "fabrique/Fabrication.h"
#include "forms/ReglagesFabrique.h"

#include <QDialog>

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace lexivane {

class TCaseACocher;
class TMemo;

class TFFabrique final : public QDialog {
    Q_OBJECT

public:
    static constexpr int LargeurClient = 456;
    static constexpr int HauteurClient = 428;

    // `mots`: the list to start from, code page 1252, one word a line.
    // `reglages`: where the choices are read at once and written at closing;
    // none: the defaults, kept nowhere.
    explicit TFFabrique(const std::vector<std::string>& mots,
                        std::optional<ReglagesFabrique> reglages = std::nullopt, QWidget* proprietaire = nullptr);
    ~TFFabrique() override;

    // The grid made, once the form has been accepted.
    const std::optional<GrilleFaite>& Faite() const { return faite_; }
    // The long name typed, code page 1252.
    std::string NomLong() const;
    // True while the maker works.
    bool EnCours() const { return travail_.joinable(); }

    // Starts the maker with what the form holds; a form that cannot be sent
    // (no name, a seed out of range) says so and starts nothing.
    void FabriquerClick();
    // While the maker works, stops it and keeps the form open; else closes it.
    void AnnulerClick();
    // Closing stops the maker first.
    void reject() override;
    // However the form closes, its choices are kept.
    void done(int resultat) override;
    // Asks ChoisirListe for a file and loads it.
    void ChargerClick();
    // Puts the lines of a text file (UTF-8, code page 1252 or UTF-16 with
    // its mark) in the list; a file that cannot be read, is no text, is too
    // large or holds no word leaves the list as it was, and the message says
    // why. True when the list was replaced.
    bool ChargerListe(const QString& chemin);

    // How the list file is chosen: its name, or empty when none was. The
    // main window gives its own file dialog.
    std::function<QString()> ChoisirListe;

    QLabel* LabelNom;
    QLineEdit* Nom;
    QLabel* LabelEnigme;
    QLineEdit* Enigme;
    TCaseACocher* Automatique;
    QLabel* LabelLignes;
    QSpinBox* Lignes;
    QLabel* LabelColonnes;
    QSpinBox* Colonnes;
    QLabel* LabelNiveau;
    QRadioButton* Niveaux[3];
    TCaseACocher* Choisir;
    QLabel* LabelGraine;
    QLineEdit* Graine;
    QLabel* LabelMots;
    TMemo* Mots;
    TMemo* Message;
    QPushButton* Charger;
    QPushButton* Fabriquer;
    QPushButton* Annuler;

signals:
    // The maker has ended: made, refused or stopped.
    void Termine();

protected:
    void showEvent(QShowEvent* evenement) override;

private:
    // Nothing when the form cannot be sent; the message says why.
    std::optional<DemandeFabrique> Demande();
    void Avance(const Avancement& avancement);
    void Fin();
    void Activer(bool actifs);
    void Arreter();
    ChoixFabrique Choix() const;
    void Appliquer(const ChoixFabrique& choix);

    std::optional<ReglagesFabrique> reglages_;

    std::thread travail_;
    std::atomic<bool> arret_{false};
    // Written by the maker's thread, read once it is joined.
    ResultatFabrique resultat_;
    std::optional<GrilleFaite> faite_;
};

} // namespace lexivane
