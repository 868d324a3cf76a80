// The product's evaluated resources, cousin resources and cousinages: each
// holds a copy of its resource or course record, made once per calculation.
#pragma once

#include "engine/contraintes/Contrainte.h"
#include "engine/cousinage/Cousinage.h"
#include "model/tables/TableZV_Cours.h"
#include "model/tables/TableZV_Ressource.h"

class TBaseXiZV;

// A room of more than one room is a group of rooms.
bool EstGroupeSalles(const TypeRessource& AContenu);

class TRessourceZV : public TRessourceCousine {
 public:
  void Initialiser(uint32_t ANumero, const TypeRessource& AContenu);
  bool EstGroupeSalles() const { return ::EstGroupeSalles(Contenu); }
  uint32_t Numero = 0;
  TypeRessource Contenu{};
};

class TRessourceEvalueeZV : public TRessourceEvaluee {
 public:
  void Initialiser(const TRessourceZV& ARessource, const TCardinalDynArray& ARelations,
                   const TypeDomaine& ADomainePresence);
  TypeCategorieCousinage GetCategorie() const override;
  // Its own number, or a class for a TD group or an option (a class's
  // course occupies its TD groups and options).
  bool CouvertePar(const TRessourceCousine* ACousine) const override;
  bool EstGroupeSalles() const { return ::EstGroupeSalles(Contenu); }
  TypeGenreRessource Genre() const { return Contenu.Genre; }
  uint32_t Numero = 0;
  TypeRessource Contenu{};
};

class TCousinageZV : public TCousinage {
 public:
  // CousinProtege: the cousin course is protected against the connected
  // user of ABase.
  void Initialiser(TRessourceEvalueeZV* ARessourceEvaluee, TRessourceZV* ARessourceCousine, uint32_t ANumeroRelation,
                   uint32_t ANumeroCours, const TypeCoordGrille& ACoordCousin, const TypeDomaine& ADomaineCousinage,
                   const TypeCours& AContenuCours, TBaseXiZV* ABase);
  TRessourceEvalueeZV* RessourceEvalueeZV() const { return static_cast<TRessourceEvalueeZV*>(RessourceEvaluee); }
  TRessourceZV* RessourceCousineZV() const { return static_cast<TRessourceZV*>(RessourceCousine); }
  uint32_t NumeroRelation = 0;
  TypeCours ContenuCours{};
  bool CousinProtege = false;
};

// The evaluated resource of a constraint of the product's kinds.
inline TRessourceEvalueeZV* RessourceEvalueeDeContrainte(const TContrainteRessource* AContrainte) {
  return static_cast<TRessourceEvalueeZV*>(AContrainte->Ressource());
}
