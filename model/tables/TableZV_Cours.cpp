/*
 * Builds the course table's indexes, fills in new courses, tests a course's weeks against a domain
 * and tracks the user operation under way. Defaults come from the linked tables and the time
 * parameters, which therefore have to be ready before a course is initialised.
 */
#include "model/tables/TableZV_Cours.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeCours);

TXiCours_Base::TXiCours_Base(TXiCopieUtilisateur* ATableCopieUtilisateur, TXiMatiere* ATableMatiere,
                             TXiMemoCours* ATableMemoCours, TXiPonderation* ATablePonderation,
                             TXiRegroupementCours* ATableRegroupementCours, TXiRessource* ATableRessource,
                             TXiSite* ATableSite, TXiTypologieCours* ATableTypologieCours)
    : FTableCopieUtilisateur(ATableCopieUtilisateur),
      FTableMatiere(ATableMatiere),
      FTableMemoCours(ATableMemoCours),
      FTablePonderation(ATablePonderation),
      FTableRegroupementCours(ATableRegroupementCours),
      FTableRessource(ATableRessource),
      FTableSite(ATableSite),
      FTableTypologieCours(ATableTypologieCours) {
  FIndexParVisualisableEtDansDomaine =
      CreerIndex(false, {u"!EstVisualisable", u"!DansDomaine", u"!EstExtrait", u"Etat", u"ParenteCours"}, 2);
  FIndexParMatiere = CreerIndex(false, {u"NumeroMatiere"}, 3);
  // The three block values come before the course's own, so courses with equal block values stay
  // together and ValeurTri1 and ValeurTri2 only order those of the same kinship within the block.
  FIndexParValeurTri1EtValeurTri2 =
      CreerIndex(false,
                 {u"!EstVisualisable", u"!DansDomaine", u"!EstExtrait", u"ValeurTri1BlocPere", u"ValeurTri2BlocPere",
                  u"ValeurTri3BlocPere", u"ParenteCours", u"ValeurTri1", u"ValeurTri2"},
                 4);
  FIndexParEstVisualisableEstExtraitEtPlace = CreerIndex(false, {u"!EstVisualisable", u"!EstExtrait", u"Place"}, 5);
  FIndexParDernierModifiant = CreerIndex(false, {u"DernierModifiant"}, 6);
  FIndexParParenteCours = CreerIndex(false, {u"ParenteCours"}, 7);
  FIndexParProprietaireEtProtection = CreerIndex(false, {u"Proprietaire", u"Protection"}, 8);
  FIndexParNumeroMemo = CreerIndex(false, {u"NumeroMemo"}, 9);
}

void TXiCours::InitialiserArticle(TypeCours& ARecord) {
  TXiCours_Base::InitialiserArticle(ARecord);
  ARecord.ParenteCours = CoursSimple;
  ARecord.Etat = APoser;
  ARecord.Place = FParametresTemps->NONPLACE();
  ARecord.EstExtrait = true;
  ARecord.EstVisualisable = true;
  ARecord.Fractionnement = NonFractionnable;
  ARecord.NumeroMatiere = 1;
  // Read at each call, so a change of the default weighting affects later courses only.
  ARecord.NumeroPonderation = FTablePonderation->FNumeroArticleDefaut;
  ARecord.NumeroPonderationT2 = FTablePonderation->FNumeroArticleDefaut;
  ARecord.NumeroTypologie = FTableTypologieCours->FNumeroTypologieAucun;
  ARecord.Protection = AccesLibre;
  ARecord.NumeroSite = FTableSite->GetNumeroSiteParDefaut(TypeGenreSiteDe::SiteDeCours);
  ARecord.Persistance = epBase;
  ARecord.NumeroCoursCopie = 0;
}

bool TXiCours::EstDansLeDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
  return Verifie(ANumeroCours, [&](const TypeCours& c) {
    const bool place = c.Etat == Impose || c.Etat == Pose;
    // A simple course placed in weeks 5 to 8 matches a domain of 8 to 10 through week 8, but not
    // one of 10 to 12, even if its potential weeks cover the whole year. A parent is judged on its
    // potential weeks even when its state is placed.
    const TypeDomaine& reference = place && c.ParenteCours != CoursPere ? c.DomaineCours : c.DomainePotentiel;
    return !(reference * ADomaine).EstVide();
  });
}

void TXiCours::NotifierDebutOperation(TypeOperationUtilisateur AOperation, bool& APrimaire) {
  // If B starts inside A, B gets False and A stays recorded; B's end then changes nothing and A's
  // end clears it.
  APrimaire = FOperationUtilisateur == TO_OperationNulle;
  if (APrimaire) FOperationUtilisateur = AOperation;
}

void TXiCours::NotifierFinOperation(TypeOperationUtilisateur AOperation, bool APrimaire) {
  // Only the flag decides, AOperation is not compared; callers must hand back the value their own
  // start call gave them, or an outer operation would be cleared too early.
  if (APrimaire) FOperationUtilisateur = TO_OperationNulle;
}
