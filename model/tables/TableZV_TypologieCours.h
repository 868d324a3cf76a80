// The course typologies: kinds of courses (lecture, practical work ...)
// with a colour, a default duration in places and a roll-call setting.
// One typology, "Aucun", stands for none and is the typology of a new
// course; its number is kept here once found after loading. The rules look
// at the stored name: whatever typology is named "Aucun" (in any case) can
// be neither modified nor deleted.
#pragma once

#include "foundation/containers/EnsembleCardinal.h"
#include "foundation/object/Enregistrement.h"
#include "model/parametres/ParametresZV_Temps.h"
#include "model/tables/TableZV.h"
#include "model/types/Type_AppelObligTypologieCours.h"
#include "model/types/Type_Couleur.h"

struct TypeTypologieCours {
  uint32_t Ident;
  TColor Couleur;
  ChaineCompacte Nom;
  int32_t Duree;  // in places
  TypeAppelObligTypologieCours AppelObligatoire;
};
ZV_ENREGISTREMENT(TypeTypologieCours, (Ident, EstIdent()), (Couleur), (Nom), (Duree), (AppelObligatoire))

class TXiTypologieCours_Base : public TXiTableZV<TypeTypologieCours> {
 public:
  TXiTypologieCours_Base() { FIndexParNom = CreerIndex(true, {u"Nom"}, 2); }
  uint32_t NumeroArticleDeNom(const Chaine& ANom) {
    return NumeroDe(ParIndex(FIndexParNom), Cle(&TypeTypologieCours::Nom, ANom));
  }
  TIndex* FIndexParNom;
};

class TXiTypologieCours : public TXiTypologieCours_Base {
 public:
  explicit TXiTypologieCours(TParametresTemps* AParametresTemps) : FParametresTemps(AParametresTemps) {}
  // Empties the table and the pre-existing typologies; the class
  // typologies and the "Aucun" number stay.
  void Vider() override;
  // Cleared, then the button-face colour, one hour of places, the roll call
  // not said.
  void InitialiserArticle(TypeTypologieCours& ARecord) override;
  // False for the typology named "Aucun"; a missing one raises
  // EExceptionArticleInexistant.
  bool EstModifiable(uint32_t ANumero) override { return !EstNommeeAucun(ANumero); }
  bool EstSupprimable(uint32_t ANumero) override { return !EstNommeeAucun(ANumero); }

  // The typologies found or created at loading; no rule reads them.
  void AjouterPreExistants(uint32_t ANumero) { FArticlesPreExistants.Ajouter(ANumero); }
  // The Duree of the "Aucun" typology, 0 while none is known; a number that
  // names no article raises EExceptionArticleInexistant.
  int32_t DureeTypologieAucun() const;
  // Every typology but "Aucun", by ascending number / in the order of index 2.
  std::vector<uint32_t> NumerosArticlesSaufTypologieAucun() const;
  std::vector<uint32_t> NumerosArticlesSaufTypologieAucunTriesParNom() const;
  // The typologies that a base of an older version marked as class
  // typologies (filled while such a base is read).
  EnsembleCardinal& NoTypesDeGenreClasse() { return FTypesDeGenreClasse; }

  TParametresTemps* FParametresTemps;
  EnsembleCardinal FArticlesPreExistants;
  // The "Aucun" typology, 0 while none is known.
  uint32_t FNumeroTypologieAucun = 0;
  EnsembleCardinal FTypesDeGenreClasse;

 private:
  bool EstNommeeAucun(uint32_t ANumero) const;
  std::vector<uint32_t> SaufTypologieAucun(std::vector<uint32_t> ANumeros) const;
};
