// The access grants on protected objects: courses (`ProtectionCours`),
// course models (`ProtectionModeleCours`) and resources
// (`ProtectionRessource`). One article per object and administered person
// (a user or a user group, through its copy in the base) means that this
// person may act on this protected object; a grant to a group applies to
// its users. The access rule that reads them belongs to the business rules.
//
// The three tables share one shape (TXiTableProtectionZV_Base): the object
// referenced by number (0 refused; a resource's genre is not checked), the
// person by genre (`Grp` a user-group copy, `User` a user copy, 0 refused),
// so an object or a copy that still has grants cannot be deleted; index 2
// (object, person) is unique, index 3 is the object, index 4 the person.
// No rule of their own: a new grant is the empty record.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/containers/TypesUtiles.h"
#include "foundation/object/Enregistrement.h"
#include "model/tables/TableZV.h"
#include "model/tables/TableZV_CopieGroupeUtilisateur.h"
#include "model/tables/TableZV_CopieUtilisateur.h"
#include "model/tables/TableZV_Cours.h"
#include "model/tables/TableZV_ModeleCours.h"
#include "model/tables/TableZV_Ressource.h"
#include "model/types/Type_Administre.h"

struct TypeProtectionCours {
  uint32_t Ident;
  uint32_t NumeroCours;
  TypeAdministre Administre;
};
ZV_ENREGISTREMENT(TypeProtectionCours, (Ident, EstIdent()), (NumeroCours, Reference(u"TXiCours", false)),
                  (Administre))

struct TypeProtectionModeleCours {
  uint32_t Ident;
  uint32_t NumeroModeleCours;
  TypeAdministre Administre;
};
ZV_ENREGISTREMENT(TypeProtectionModeleCours, (Ident, EstIdent()),
                  (NumeroModeleCours, Reference(u"TXiModeleCours", false)), (Administre))

struct TypeProtectionRessource {
  uint32_t Ident;
  TypeGenreRessource GenreRessource;
  uint32_t NumeroRessource;
  TypeAdministre Administre;
};
ZV_ENREGISTREMENT(TypeProtectionRessource, (Ident, EstIdent()), (GenreRessource),
                  (NumeroRessource, Reference(u"TXiRessource", false)), (Administre))

// What the three grant tables share, over the record T and the protected
// objects' table O, whose key fields in T are AClesObjet.
template <class T, class O>
class TXiTableProtectionZV_Base : public TXiTableZV<T> {
 public:
  using TIndex = typename TXiTableZV<T>::TIndex;

  TXiTableProtectionZV_Base(TXiCopieGroupeUtilisateur* ATableCopieGroupeUtilisateur,
                            TXiCopieUtilisateur* ATableCopieUtilisateur, O* ATableObjet,
                            const std::vector<Chaine>& AClesObjet)
      : FTableCopieGroupeUtilisateur(ATableCopieGroupeUtilisateur),
        FTableCopieUtilisateur(ATableCopieUtilisateur),
        FTableObjet(ATableObjet) {
    std::vector<Chaine> objetEtAdministre = AClesObjet;
    objetEtAdministre.push_back(u"Administre");
    FIndexParObjetEtAdministre = this->CreerIndex(true, objetEtAdministre, 2);
    FIndexParObjet = this->CreerIndex(false, AClesObjet, 3);
    FIndexParAdministre = this->CreerIndex(false, {u"Administre"}, 4);
  }

  // After the object's reference (the record's), the person's, by genre.
  void DeclarerReferences() override {
    TXiTableZV<T>::DeclarerReferences();
    this->template DeclarerReferenceDuGenre<TypeGenreAdministre>(false, u"Administre.Genre",
                                                                 u"Administre.NumeroAdministre");
  }

  // Every grant of that person, over every object, in creation order.
  TCardinalDynArray NumerosArticlesDAdministreAdministreNumeroEtGenre(uint32_t ANumero, TypeGenreAdministre AGenre) {
    return this->NumerosDe(ParParcoursCreation(), Cle(&T::Administre, &TypeAdministre::NumeroAdministre, ANumero),
                           Cle(&T::Administre, &TypeAdministre::Genre, AGenre));
  }

  TXiCopieGroupeUtilisateur* FTableCopieGroupeUtilisateur;
  TXiCopieUtilisateur* FTableCopieUtilisateur;
  O* FTableObjet;  // the protected objects
  TIndex* FIndexParObjetEtAdministre;
  TIndex* FIndexParObjet;
  TIndex* FIndexParAdministre;

 protected:
  // The grants of one person (genre and number), in the order of index 4.
  TCardinalDynArray NumerosArticlesDeAdministre_(const TypeAdministre& AAdministre) {
    return this->NumerosDe(ParIndex(FIndexParAdministre, 1), Cle(&T::Administre, AAdministre));
  }
};

class TXiProtectionCours_Base : public TXiTableProtectionZV_Base<TypeProtectionCours, TXiCours> {
 public:
  TXiProtectionCours_Base(TXiCopieGroupeUtilisateur* ACopiesGroupe, TXiCopieUtilisateur* ACopies, TXiCours* ACours)
      : TXiTableProtectionZV_Base(ACopiesGroupe, ACopies, ACours, {u"NumeroCours"}) {}
  uint32_t NumeroArticleDeCoursGenreEtNomAdministre(uint32_t ANumeroCours, const TypeAdministre& AAdministre) {
    return NumeroDe(ParIndex(FIndexParObjetEtAdministre), Cle(&TypeProtectionCours::NumeroCours, ANumeroCours),
                    Cle(&TypeProtectionCours::Administre, AAdministre));
  }
  // The grants on a course, in the order of index 3.
  TCardinalDynArray NumerosArticlesDeCoursNumero(uint32_t ANumero) {
    return NumerosDe(ParIndex(FIndexParObjet, 1), Cle(&TypeProtectionCours::NumeroCours, ANumero));
  }
};

class TXiProtectionCours : public TXiProtectionCours_Base {
 public:
  using TXiProtectionCours_Base::TXiProtectionCours_Base;
  TCardinalDynArray NumerosArticlesDeAdministre(const TypeAdministre& AAdministre) {
    return NumerosArticlesDeAdministre_(AAdministre);
  }
};

class TXiProtectionModeleCours_Base : public TXiTableProtectionZV_Base<TypeProtectionModeleCours, TXiModeleCours> {
 public:
  TXiProtectionModeleCours_Base(TXiCopieGroupeUtilisateur* ACopiesGroupe, TXiCopieUtilisateur* ACopies,
                                TXiModeleCours* AModelesCours)
      : TXiTableProtectionZV_Base(ACopiesGroupe, ACopies, AModelesCours, {u"NumeroModeleCours"}) {}
  uint32_t NumeroArticleDeModeleCoursGenreEtNomAdministre(uint32_t ANumeroModeleCours,
                                                          const TypeAdministre& AAdministre) {
    return NumeroDe(ParIndex(FIndexParObjetEtAdministre),
                    Cle(&TypeProtectionModeleCours::NumeroModeleCours, ANumeroModeleCours),
                    Cle(&TypeProtectionModeleCours::Administre, AAdministre));
  }
  // The grants on a course model, in the order of index 3.
  TCardinalDynArray NumerosArticlesDeModeleCoursNumero(uint32_t ANumero) {
    return NumerosDe(ParIndex(FIndexParObjet, 1), Cle(&TypeProtectionModeleCours::NumeroModeleCours, ANumero));
  }
};

class TXiProtectionModeleCours : public TXiProtectionModeleCours_Base {
 public:
  using TXiProtectionModeleCours_Base::TXiProtectionModeleCours_Base;
  // One of the model's grants names that person; false for a model without
  // grants.
  bool LeModeleALAdministreNumeroEtGenre(uint32_t ANumeroModeleCours, uint32_t ANumeroAdministre,
                                         TypeGenreAdministre AGenre);
};

class TXiProtectionRessource_Base : public TXiTableProtectionZV_Base<TypeProtectionRessource, TXiRessource> {
 public:
  TXiProtectionRessource_Base(TXiCopieGroupeUtilisateur* ACopiesGroupe, TXiCopieUtilisateur* ACopies,
                              TXiRessource* ARessources)
      : TXiTableProtectionZV_Base(ACopiesGroupe, ACopies, ARessources, {u"GenreRessource", u"NumeroRessource"}) {}
  uint32_t NumeroArticleDeRessourceGenreEtNomAdministre(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                                        const TypeAdministre& AAdministre) {
    return NumeroDe(ParIndex(FIndexParObjetEtAdministre), Cle(&TypeProtectionRessource::GenreRessource, AGenreRessource),
                    Cle(&TypeProtectionRessource::NumeroRessource, ANumeroRessource),
                    Cle(&TypeProtectionRessource::Administre, AAdministre));
  }
  // The grants on a resource, whatever the genre they record, in creation
  // order.
  TCardinalDynArray NumerosArticlesDeRessourceNumero(uint32_t ANumero) {
    return NumerosDe(ParParcoursCreation(), Cle(&TypeProtectionRessource::NumeroRessource, ANumero));
  }
};

class TXiProtectionRessource : public TXiProtectionRessource_Base {
 public:
  using TXiProtectionRessource_Base::TXiProtectionRessource_Base;
  TCardinalDynArray NumerosArticlesDeAdministre(const TypeAdministre& AAdministre) {
    return NumerosArticlesDeAdministre_(AAdministre);
  }
};
