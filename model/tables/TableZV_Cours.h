// The course table: one article per course of the timetable, with its place
// in the week grid, its weeks, its placement state, its kinship (parent,
// child or simple course), its subject, weightings, typology, grouping,
// memo, site, owner and last modification.
//
// The table also follows the user operation under way on courses: the
// business rules bracket each operation (`NotifierDebutOperation` /
// `NotifierFinOperation`); nested operations keep the outermost one and
// only its end clears it.
#pragma once

#include <cstdint>

#include "foundation/calendar/Domaine.h"
#include "foundation/containers/LongSet.h"
#include "foundation/containers/TypesUtiles.h"
#include "foundation/object/Enregistrement.h"
#include "model/parametres/ParametresZV_Temps.h"
#include "model/tables/TableZV.h"
#include "model/tables/TableZV_CopieUtilisateur.h"
#include "model/tables/TableZV_Matiere.h"
#include "model/tables/TableZV_MemoCours.h"
#include "model/tables/TableZV_Ponderation.h"
#include "model/tables/TableZV_RegroupementCours.h"
#include "model/tables/TableZV_Site.h"
#include "model/tables/TableZV_TypologieCours.h"
#include "model/types/TypesCours.h"
#include "model/types/Type_Couleur.h"
#include "platform/time/DateTime.h"

class TXiRessource;

struct TypeCours {
  uint32_t Ident;
  TypeParenteCours ParenteCours;
  TypeEtatCours Etat;
  TypeEnsembleCompactabilite Compactabilite;
  TypeGenreFractionnement Fractionnement;
  TypeDomaine DomaineCours;      // the weeks the course takes place in
  TypeDomaine DomainePotentiel;  // the weeks it may take place in
  // Flags of the display side; the courses with them first in indexes 2, 4, 5.
  bool DansDomaine;
  bool EstExtrait;
  bool EstVisualisable;
  bool CoursMobile;
  uint32_t AnciennePlace;
  uint32_t Place;  // 0 .. places per week - 1; NONPLACE (the places per week) when not placed
  uint32_t Duree;  // in places
  uint32_t NombreSemaines;
  uint32_t NumeroMatiere;
  uint32_t NumeroPonderation;
  uint32_t NumeroPonderationT2;
  uint32_t NumeroTypologie;
  uint32_t NumeroRegroupement;    // 0: none
  uint32_t NumeroRessourceEchec;  // the resource that made the placement fail; 0: none
  TColor CouleurRegroupement;
  int32_t ValeurTri1BlocPere;
  int32_t ValeurTri2BlocPere;
  int32_t ValeurTri3BlocPere;
  int32_t ValeurTri1;
  int32_t ValeurTri2;
  TypeRaisonEchec RaisonEchec;
  TypeSmallSet Familles;
  TypeProtectionAcces Protection;
  TypePersistance Persistance;
  TColor Couleur;
  uint32_t Proprietaire;  // a user copy; 0: none
  uint32_t NumeroMemo;    // 0: none
  uint32_t EffectifCours;
  uint32_t DernierModifiant;  // a user copy; 0: none
  uint32_t DerniereModif;     // a TypeOperationUtilisateur
  TDateTime DateModif;
  TypeCausesReparation CauseReparation;
  TypeStatusExportationSolvarin StatusExportationSolvarin;
  bool RespecterPauses;
  bool AppelOblig;      // a roll call is mandatory
  uint32_t NumeroSite;  // 0: no site
  uint32_t NumeroCoursCopie;  // the course this one was copied from; 0: none
};
ZV_ENREGISTREMENT(TypeCours, (Ident, EstIdent()), (ParenteCours), (Etat), (DomaineCours), (DomainePotentiel),
                  (DansDomaine), (EstExtrait), (EstVisualisable), (CoursMobile), (Compactabilite), (Fractionnement),
                  (AnciennePlace), (Place), (Duree), (NombreSemaines), (NumeroMatiere, Reference(u"TXiMatiere", false)),
                  (NumeroPonderation, Reference(u"TXiPonderation", false)),
                  (NumeroPonderationT2, Reference(u"TXiPonderation", false)),
                  (NumeroTypologie, Reference(u"TXiTypologieCours", false)),
                  (NumeroRegroupement, Reference(u"TXiRegroupementCours")),
                  (NumeroRessourceEchec, Reference(u"TXiRessource")), (CouleurRegroupement), (ValeurTri1BlocPere),
                  (ValeurTri2BlocPere), (ValeurTri3BlocPere), (ValeurTri1), (ValeurTri2), (RaisonEchec), (Couleur),
                  (Familles), (Protection), (Proprietaire, Reference(u"TXiCopieUtilisateur")),
                  (NumeroMemo, Reference(u"TXiMemoCours")), (EffectifCours),
                  (DernierModifiant, Reference(u"TXiCopieUtilisateur")), (DateModif), (DerniereModif),
                  (CauseReparation), (NumeroSite, Reference(u"TXiSite")), (Persistance),
                  (NumeroCoursCopie, Reference(u"TXiCours")), (StatusExportationSolvarin), (RespecterPauses),
                  (AppelOblig))

class TXiCours_Base : public TXiTableZV<TypeCours> {
 public:
  TXiCours_Base(TXiCopieUtilisateur* ATableCopieUtilisateur, TXiMatiere* ATableMatiere,
                TXiMemoCours* ATableMemoCours, TXiPonderation* ATablePonderation,
                TXiRegroupementCours* ATableRegroupementCours, TXiRessource* ATableRessource, TXiSite* ATableSite,
                TXiTypologieCours* ATableTypologieCours);

  // By an index, first field only, in index order.
  TCardinalDynArray NumerosArticlesDeDernierModifiantNumero(uint32_t ANumero) {
    return NumerosDe(ParIndex(FIndexParDernierModifiant, 1), Cle(&TypeCours::DernierModifiant, ANumero));
  }
  // Ordered by protection within the owner.
  TCardinalDynArray NumerosArticlesDeProprietaireNumero(uint32_t ANumero) {
    return NumerosDe(ParIndex(FIndexParProprietaireEtProtection, 1), Cle(&TypeCours::Proprietaire, ANumero));
  }
  TCardinalDynArray NumerosArticlesDeMatiereNumero(uint32_t ANumero) {
    return NumerosDe(ParIndex(FIndexParMatiere, 1), Cle(&TypeCours::NumeroMatiere, ANumero));
  }
  TCardinalDynArray NumerosArticlesDeMemoNumero(uint32_t ANumero) {
    return NumerosDe(ParIndex(FIndexParNumeroMemo, 1), Cle(&TypeCours::NumeroMemo, ANumero));
  }
  // By a walk of the creation index, in creation order.
  TCardinalDynArray NumerosArticlesDeCoursCopieNumero(uint32_t ANumero) {
    return NumerosDe(ParParcoursCreation(), Cle(&TypeCours::NumeroCoursCopie, ANumero));
  }
  TCardinalDynArray NumerosArticlesDePonderationNumero(uint32_t ANumero) {
    return NumerosDe(ParParcoursCreation(), Cle(&TypeCours::NumeroPonderation, ANumero));
  }
  TCardinalDynArray NumerosArticlesDePonderationT2Numero(uint32_t ANumero) {
    return NumerosDe(ParParcoursCreation(), Cle(&TypeCours::NumeroPonderationT2, ANumero));
  }
  TCardinalDynArray NumerosArticlesDeRegroupementNumero(uint32_t ANumero) {
    return NumerosDe(ParParcoursCreation(), Cle(&TypeCours::NumeroRegroupement, ANumero));
  }
  TCardinalDynArray NumerosArticlesDeRessourceEchecNumero(uint32_t ANumero) {
    return NumerosDe(ParParcoursCreation(), Cle(&TypeCours::NumeroRessourceEchec, ANumero));
  }
  TCardinalDynArray NumerosArticlesDeSiteNumero(uint32_t ANumero) {
    return NumerosDe(ParParcoursCreation(), Cle(&TypeCours::NumeroSite, ANumero));
  }
  TCardinalDynArray NumerosArticlesDeTypologieNumero(uint32_t ANumero) {
    return NumerosDe(ParParcoursCreation(), Cle(&TypeCours::NumeroTypologie, ANumero));
  }

  TIndex* IndexParVisualisableEtDansDomaine() const { return FIndexParVisualisableEtDansDomaine; }
  TIndex* IndexParMatiere() const { return FIndexParMatiere; }
  TIndex* IndexParValeurTri1EtValeurTri2() const { return FIndexParValeurTri1EtValeurTri2; }
  TIndex* IndexParEstVisualisableEstExtraitEtPlace() const { return FIndexParEstVisualisableEstExtraitEtPlace; }
  TIndex* IndexParDernierModifiant() const { return FIndexParDernierModifiant; }
  TIndex* IndexParParenteCours() const { return FIndexParParenteCours; }
  TIndex* IndexParProprietaireEtProtection() const { return FIndexParProprietaireEtProtection; }
  TIndex* IndexParNumeroMemo() const { return FIndexParNumeroMemo; }

  TXiCopieUtilisateur* FTableCopieUtilisateur;
  TXiMatiere* FTableMatiere;
  TXiMemoCours* FTableMemoCours;
  TXiPonderation* FTablePonderation;
  TXiRegroupementCours* FTableRegroupementCours;
  TXiRessource* FTableRessource;
  TXiSite* FTableSite;
  TXiTypologieCours* FTableTypologieCours;

 protected:
  TIndex* FIndexParVisualisableEtDansDomaine;
  TIndex* FIndexParMatiere;
  TIndex* FIndexParValeurTri1EtValeurTri2;
  TIndex* FIndexParEstVisualisableEstExtraitEtPlace;
  TIndex* FIndexParDernierModifiant;
  TIndex* FIndexParParenteCours;
  TIndex* FIndexParProprietaireEtProtection;
  TIndex* FIndexParNumeroMemo;
};

// Every predicate on one article is False when the article does not exist.
// Every course may be modified and deleted as far as the generic rules go.
class TXiCours : public TXiCours_Base {
 public:
  TXiCours(TParametresTemps* AParametresTemps, TXiCopieUtilisateur* ATableCopieUtilisateur, TXiMatiere* ATableMatiere,
           TXiMemoCours* ATableMemoCours, TXiPonderation* ATablePonderation,
           TXiRegroupementCours* ATableRegroupementCours, TXiRessource* ATableRessource, TXiSite* ATableSite,
           TXiTypologieCours* ATableTypologieCours)
      : TXiCours_Base(ATableCopieUtilisateur, ATableMatiere, ATableMemoCours, ATablePonderation,
                      ATableRegroupementCours, ATableRessource, ATableSite, ATableTypologieCours),
        FParametresTemps(AParametresTemps) {}

  // Cleared, then a simple course to place, not placed (the places per
  // week at this moment), extracted and visible, not split, free access, a
  // course of the base, of subject 1, the default weightings, the "Aucun"
  // typology and the default site of courses (none).
  void InitialiserArticle(TypeCours& ARecord) override;

  // EstExtrait, EstVisualisable and DansDomaine.
  bool EstExtraitEtVisualisable(uint32_t ANumeroCours) {
    return Verifie(ANumeroCours, [](const TypeCours& c) { return c.EstExtrait && c.EstVisualisable && c.DansDomaine; });
  }
  // The course's reference weeks share a week of 1 to 52 with ADomaine: its
  // course weeks when it is placed (Impose or Pose) and not a parent, else
  // its potential weeks.
  bool EstDansLeDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine);
  bool EstVerrouille(uint32_t ANumeroCours) {
    return Verifie(ANumeroCours, [](const TypeCours& c) { return c.Etat == Impose; });
  }
  bool EstPlace(uint32_t ANumero) {
    return Verifie(ANumero, [](const TypeCours& c) { return c.Etat == Impose || c.Etat == Pose; });
  }
  bool EstPere(uint32_t ANumero) {
    return Verifie(ANumero, [](const TypeCours& c) { return c.ParenteCours == CoursPere; });
  }
  bool EstFils(uint32_t ANumero) {
    return Verifie(ANumero, [](const TypeCours& c) { return c.ParenteCours == CoursFils; });
  }
  bool EstPersistanceBase(uint32_t ANumero) {
    return Verifie(ANumero, [](const TypeCours& c) { return c.Persistance == epBase; });
  }
  bool EstCumulable(uint32_t ANumero) {
    return Verifie(ANumero, [](const TypeCours& c) { return c.Fractionnement == Superposable; });
  }

  // The courses with a mandatory roll call, in creation order.
  TCardinalDynArray NumerosArticlesAppelOblig() {
    return NumerosDe(ParParcoursCreation(), Cle(&TypeCours::AppelOblig, true));
  }
  // The parent courses, in the order of index 7.
  TCardinalDynArray NumerosCoursPeres() {
    return NumerosDe(ParIndex(FIndexParParenteCours, 1), Cle(&TypeCours::ParenteCours, CoursPere));
  }
  // Some course is local (the walk stops at the first).
  bool PresenceCoursLocaux() { return NumeroDe(ParParcoursCreation(), Cle(&TypeCours::Persistance, epLocale)) != 0; }

  // The start of a user operation: APrimaire True and the operation kept
  // when none is under way; else APrimaire False and nothing changes.
  void NotifierDebutOperation(TypeOperationUtilisateur AOperation, bool& APrimaire);
  // The end: clears the operation only when APrimaire.
  void NotifierFinOperation(TypeOperationUtilisateur AOperation, bool APrimaire);
  TypeOperationUtilisateur OperationUtilisateur() const { return FOperationUtilisateur; }
  // Called when a course changes through another table; nothing here.
  virtual void NotifierChangementCoursIndirect(uint32_t ANumeroCours) {}

  TParametresTemps* FParametresTemps;

 private:
  // The predicate on the article's record; False when it does not exist.
  template <class P>
  bool Verifie(uint32_t ANumero, P APredicat) const {
    const auto* a = GetArticle(ANumero);
    return a && APredicat(a->FContenu);
  }

  TypeOperationUtilisateur FOperationUtilisateur = TO_OperationNulle;
};
