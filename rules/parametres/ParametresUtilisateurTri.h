// Three small objects of the per-user preferences: the sort column of each
// list (`TParametresUtilisateurAffichageTri`), the two sort keys of the
// subject selection (`TParametresUtilisateurSelectionTri`) and the typology
// and weighting proposed for a new course
// (`TParametresUtilisateurCreationCours`). Each keeps its own modified flag
// and writes its own block of the per-user settings data.
//
// Thread contract: main thread.
#pragma once

#include <cstdint>

#include "app/system/Version.h"
#include "foundation/serial/BinaryFormatter.h"
#include "model/colonnes/Type_Colon.h"
#include "rules/parametres/TypesParametresUtilisateur.h"

class TBaseXiZV;

// The sort column of each list, in the order of the block: its name, its
// column type, its value at creation, the value a setter stores for 0, the
// version the block holds it from (older data lacks it), and whether older
// data holds a Cardinal in its place that is skipped (the creation value
// then applies).
// The number of values of a column type (the teachers' columns are
// listed by ZV_COLONNES_PROF).
#define ZV_PP_UN(N) +1
template <class E>
constexpr uint32_t NombreValeursColonneTri() {
  if constexpr (std::is_same_v<E, TypeColonneProf>)
    return 0 ZV_COLONNES_PROF(ZV_PP_UN);
  else
    return static_cast<uint32_t>(NbValeursEnum<E>());
}
#undef ZV_PP_UN

#define ZV_CHAMPS_AFFICHAGE_TRI(X)                                                                  \
  X(DemandeReservation, TypeColonneDemandeReservation, ColDateDR, ColDateDR, 0, 0, 0, 0, false)      \
  X(SuiviDeDemandes, TypeColonneSuiviDeDemandes, ColDateSD, ColDateSD, 8, 0, 5, 0, false)           \
  X(Cours1, TypeColonneCours, ColCoursJourHeure, ColCoursMatiere, 0, 0, 0, 0, false)                 \
  X(Cours2, TypeColonneCours, ColCoursProf, ColCoursClasse, 0, 0, 0, 0, false)                       \
  X(Matiere, TypeColonneMatiere, ColMatiereLibelle, ColMatiereLibelle, 0, 0, 0, 0, false)            \
  X(Groupe, TypeColonneGroupe, ColGroupeNom, ColGroupeNom, 0, 0, 0, 0, false)                        \
  X(Eleve1, TypeColonneEleve, ColEleveNom, ColEleveNom, 0, 0, 0, 0, false)                           \
  X(Eleve2, TypeColonneEleve, ColElevePrenom, ColElevePrenom, 0, 0, 0, 0, false)                     \
  X(Module, TypeColonneModule, ColModuleLibelle, ColModuleLibelle, 8, 0, 0, 2, true)                 \
  X(Cursus, TypeColonneCursus, ColCursusLibelle, ColCursusLibelle, 8, 0, 0, 2, true)                 \
  X(Salle, TypeColonneSalle, ColSalleNom, ColSalleNom, 0, 0, 0, 0, false)                            \
  X(Classe, TypeColonneClasse, ColClasseNom, ColClasseNom, 0, 0, 0, 0, false)                        \
  X(Prof, TypeColonneProf, ColProfNom, ColProfNom, 0, 0, 0, 0, false)                                \
  X(Parents1, TypeColonneParents, ColParentsNom, ColParentsNom, 8, 0, 6, 2, false)                   \
  X(Parents2, TypeColonneParents, ColParentsPrenom, ColParentsPrenom, 8, 0, 6, 2, false)             \
  X(SallesLibres, TypeChampsDuTriSallesLibres, TriDomaineSL, TriNomSL, 0, 0, 0, 0, false)            \
  X(AbsenceEleve, TypeColonneAbsenceEleve, ColAbsenceEleveEtudiant, ColAbsenceEleveEtudiant, 0, 0, 0, 0, false)

class TParametresUtilisateurAffichageTri {
 public:
  bool SontModifies() const { return FSontModifies; }
  void SetSontModifies(bool AValeur) { FSontModifies = AValeur; }

#define ZV_PP_CHAMP_TRI(N, T, D, Z, ...)                     \
  T ChampsListe##N() const { return FChampsListe##N; }       \
  void SetChampsListe##N(T AValeur) {                        \
    if (AValeur == T{}) AValeur = Z;                         \
    if (AValeur != FChampsListe##N) FSontModifies = true;    \
    FChampsListe##N = AValeur;                               \
  }
  ZV_CHAMPS_AFFICHAGE_TRI(ZV_PP_CHAMP_TRI)
#undef ZV_PP_CHAMP_TRI

  // The 17 columns as 4-byte ordinals; reading follows the data's version
  // and stores the values as read (an ordinal beyond the column type keeps
  // the column's value).
  void Lire(IBinaryFormatter* AFormatter, const TypeVersion& AVersion);
  // In the layout of AVersion.
  void Ecrire(IBinaryFormatter* AFormatter, const TypeVersion& AVersion) const;

 private:
  bool FSontModifies = false;
#define ZV_PP_CHAMP_TRI(N, T, D, ...) T FChampsListe##N = D;
  ZV_CHAMPS_AFFICHAGE_TRI(ZV_PP_CHAMP_TRI)
#undef ZV_PP_CHAMP_TRI
};

class TParametresUtilisateurSelectionTri {
 public:
  bool SontModifies() const { return FSontModifies; }
  void SetSontModifies(bool AValeur) { FSontModifies = AValeur; }
  uint32_t RangTri1SelectionMatiere() const { return FRangTri1SelectionMatiere; }
  uint32_t RangTri2SelectionMatiere() const { return FRangTri2SelectionMatiere; }
  void SetRangTri1SelectionMatiere(uint32_t AValeur);
  void SetRangTri2SelectionMatiere(uint32_t AValeur);
  // Two Cardinals, whatever the version.
  void Lire(IBinaryFormatter* AFormatter, const TypeVersion& AVersion);
  void Ecrire(IBinaryFormatter* AFormatter) const;

 private:
  bool FSontModifies = false;
  uint32_t FRangTri1SelectionMatiere = 0;
  uint32_t FRangTri2SelectionMatiere = 0;
};

class TParametresUtilisateurCreationCours {
 public:
  // The typology table's "Aucun" typology and the weighting table's default
  // article of ABaseXi; 0 without a working copy.
  explicit TParametresUtilisateurCreationCours(TBaseXiZV* ABaseXi);
  bool SontModifies() const { return FSontModifies; }
  void SetSontModifies(bool AValeur) { FSontModifies = AValeur; }
  // The stored article while it exists, else the table's default.
  uint32_t NumeroTypologie() const;
  uint32_t NumeroPonderation() const;
  // Stores the article when it exists in its table, else the table's default.
  void SetNumeroTypologie(uint32_t ANumero);
  void SetNumeroPonderation(uint32_t ANumero);
  // The persistent idents of both articles; an ident of no article leaves
  // the current value.
  void Lire(IBinaryFormatter* AFormatter, const TypeVersion& AVersion);
  void Ecrire(IBinaryFormatter* AFormatter) const;

 private:
  TBaseXiZV* FBaseXi;
  bool FSontModifies = false;
  uint32_t FNumeroTypologie = 0;
  uint32_t FNumeroPonderation = 0;
};
