#include "nettables/NetTableZV_Cours.h"

#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"
#include "nettables/GrilleHoraireLueZV.h"
#include "nettables/ReglesReseauZV.h"

#include <map>

ZV_TYPEINFO(TypeNetCours);

constinit const TClasseAbstraite<> TNetCours::Classe{u"TNetCours", &TNetXiZV::Classe};

ZV_STRUCTURE_NET_ZV(TNetCours, u"ZTV_COURS", ColonneNet<&TypeNetCours::Ident>(u"IDENT"),
                    ColonneNet<&TypeNetCours::ParenteCours>(u"PARENTECOURS"), ColonneNet<&TypeNetCours::Etat>(u"ETAT"),
                    ColonneNet<&TypeNetCours::DomaineCours>(u"DOMAINECOURS"),
                    ColonneNet<&TypeNetCours::DomainePotentiel>(u"DOMAINEPOTENTIEL"),
                    ColonneNet<&TypeNetCours::CoursMobile>(u"COURSMOBILE"),
                    ColonneNet<&TypeNetCours::Compactabilite>(u"COMPACTABILITE"),
                    ColonneNet<&TypeNetCours::Fractionnement>(u"FRACTIONNEMENT"),
                    ColonneNet<&TypeNetCours::Place>(u"PLACE"), ColonneNet<&TypeNetCours::Duree>(u"DUREE"),
                    ColonneNet<&TypeNetCours::NombreSemaines>(u"NOMBRESEMAINES"),
                    ColonneNet<&TypeNetCours::IdentMatiere>(u"IDENTMATIERE").NonNulle().Fk(u"FK_COURSMATIERE"),
                    ColonneNet<&TypeNetCours::IdentPonderation>(u"IDENTPONDERATION").NonNulle().Fk(u"FK_COURSPONDERATION"),
                    ColonneNet<&TypeNetCours::IdentPonderationT2>(u"IDENTPONDERATIONT2")
                        .NonNulle()
                        .Fk(u"FK_COURSPONDERATIONT2"),
                    ColonneNet<&TypeNetCours::IdentTypologie>(u"IDENTTYPOLOGIE").NonNulle().Fk(u"FK_COURSTYPOLOGIE"),
                    ColonneNet<&TypeNetCours::IdentRegroupement>(u"IDENTREGROUPEMENT").Fk(u"FK_COURSREGROUPEMENT"),
                    ColonneNet<&TypeNetCours::RaisonEchec>(u"RAISONECHEC"),
                    ColonneNet<&TypeNetCours::Couleur>(u"COULEUR").EnCouleur(),
                    ColonneNet<&TypeNetCours::Protection>(u"PROTECTION"),
                    ColonneNet<&TypeNetCours::IdentProprietaire>(u"IDENTPROPRIETAIRE").Fk(u"FK_COURSPROPRIETAIRE"),
                    ColonneNet<&TypeNetCours::IdentMemo>(u"IDENTMEMO").Fk(u"FK_COURSMEMO"),
                    ColonneNet<&TypeNetCours::EffectifCours>(u"EFFECTIFCOURS"),
                    ColonneNet<&TypeNetCours::IdentDernierModifiant>(u"IDENTDERNIERMODIFIANT")
                        .Fk(u"FK_COURSDERNIERMODIFIANT"),
                    ColonneNet<&TypeNetCours::DateModif>(u"DATEMODIF"),
                    ColonneNet<&TypeNetCours::DerniereModif>(u"DERNIEREMODIF"),
                    ColonneNet<&TypeNetCours::IdentSite>(u"IDENTSITE").Fk(u"FK_COURSSITE"),
                    ColonneNet<&TypeNetCours::StatusExportationSolvarin>(u"STATUSEXPORTATIONSOLVARIN"),
                    ColonneNet<&TypeNetCours::RespecterPauses>(u"RESPECTERPAUSES"),
                    ColonneNet<&TypeNetCours::AppelOblig>(u"APPELOBLIG"))

namespace ReactionsCoursZV {
namespace {
// No reaction while the base simulates or the application is in exclusive
// information mode.
bool Suspendues(TNetXi* ATable) {
  return (ATable->BaseXi() && ATable->BaseXi()->EnSimulation()) || ReglesReseauZV().ModeInformationExclusif();
}
}  // namespace

void AvantModification(TNetXi* ATable, T_NetCommande ACommande, uint32_t ANumero) {
  if (Suspendues(ATable)) return;
  if (ACommande == M || ACommande == S) ReglesReseauZV().AjouterRessourcesCoursAMettreAJour(ANumero);
}

void ApresModification(TNetXi* ATable, T_NetCommande ACommande, uint32_t ANumero) {
  if (Suspendues(ATable)) return;
  if (ACommande == C) ReglesReseauZV().AjouterRessourcesCoursAMettreAJour(ANumero);
  if (ACommande == C || ACommande == M) {
    ATable->SauverArticleCourant();
    try {
      ReglesReseauZV().CalculerVisibiliteCours(ANumero);
    } catch (...) {
      ATable->RestaurerArticleCourant();
      throw;
    }
    ATable->RestaurerArticleCourant();
  }
}

void ApresCommande(TNetXi* ATable, T_NetCommande ACommande, uint32_t ANumero) {
  if (ACommande == S || Suspendues(ATable)) return;
  auto* cours = dynamic_cast<TXiCours*>(ATable->XiObj());
  if (cours && cours->EstFils(ANumero)) ReglesReseauZV().ModifierExtractionCoursFils(ANumero);
  ReglesReseauZV().AjouterCoursModifieParOrdre(ANumero);
}
}  // namespace ReactionsCoursZV

void TNetCours::DeserialiserArticle(const TypeNetCours& ANet, TypeCours& AX, TRef<IErreur>& AErreur,
                                    T_NetCommande ACommande) {
  // The plain fields by name, except the failure reason, which stays as the
  // course has it.
  const TypeRaisonEchec raison = AX.RaisonEchec;
  DetailNetXiZV::PourChaqueChamp<TypeNetCours, TypeCours>(ANet, AX, [](const auto& ANetChamp, auto& AChamp, auto A) {
    if constexpr (decltype(A)::value->TableNet.empty()) AChamp = ANetChamp;
  });
  AX.RaisonEchec = raison;

  TBaseXiZV* b = BaseXiZV();
  TXiMatiere* matieres = b->XiMatiere();
  TXiPonderation* ponderations = b->XiPonderation();
  AX.NumeroMatiere = IdentEnNumeroOuErreur(matieres, ANet.IdentMatiere, true, FXi, AErreur, true,
                                           matieres ? matieres->FNumeroArticleVide : 0);
  const uint32_t ponderation = ponderations ? ponderations->FNumeroArticleDefaut : 0;
  AX.NumeroPonderation = IdentEnNumeroOuErreur(ponderations, ANet.IdentPonderation, true, FXi, AErreur, true, ponderation);
  AX.NumeroPonderationT2 =
      IdentEnNumeroOuErreur(ponderations, ANet.IdentPonderationT2, true, FXi, AErreur, true, ponderation);
  TXiTypologieCours* typologies = b->XiTypologieCours();
  AX.NumeroTypologie = IdentEnNumeroOuErreur(typologies, ANet.IdentTypologie, false, FXi, AErreur, true,
                                             typologies ? typologies->FNumeroTypologieAucun : 0);
  AX.NumeroRegroupement = IdentEnNumeroOuErreur(b->XiRegroupementCours(), ANet.IdentRegroupement, false, FXi, AErreur, true, 0);
  AX.Proprietaire = IdentEnNumeroOuErreur(b->XiCopieUtilisateur(), ANet.IdentProprietaire, true, FXi, AErreur, true, 0);
  AX.NumeroMemo =
      ANet.IdentMemo == 0 ? 0 : IdentEnNumeroOuErreur(b->XiMemoCours(), ANet.IdentMemo, false, FXi, AErreur, false, 0);
  AX.DernierModifiant =
      IdentEnNumeroOuErreur(b->XiCopieUtilisateur(), ANet.IdentDernierModifiant, true, FXi, AErreur, true, 0);
  AX.NumeroSite = IdentEnNumeroOuErreur(b->XiSite(), ANet.IdentSite, false, FXi, AErreur, false, 0);

  // The extraction is the client's own choice: a modification keeps it.
  if (ACommande == C) AX.EstExtrait = false;
  AX.Persistance = epBase;
  AX.NumeroCoursCopie = 0;
  ConversionGrilleCoursZV::TraduireCoursSiConversion(this, AX, AErreur);
}

void TNetCours::SerialiserArticle(const TypeCours& AX, TypeNetCours& ANet, TRef<IErreur>& AErreur, uint32_t ANumero) {
  if (AX.Persistance == epLocale) {
    TRef<IErreur> e;
    AjouterErreurSerialisation(e, u"Cours local");
    throw EExceptionSerialisationArticle(TRef<IResultat>(e));
  }
  TNetCours_Base::SerialiserArticle(AX, ANet, AErreur, ANumero);
  ANet.RaisonEchec = Indetermine;
}

namespace ConversionGrilleCoursZV {
namespace {
// The places to take back, by course ident.
std::map<uint32_t, TypeInfosPositionCours>& Replacements() {
  static std::map<uint32_t, TypeInfosPositionCours> r;
  return r;
}
}  // namespace

bool TraduireCours(TypeCours& ACours, const TParametresTemps& ATemps) {
  const uint32_t placesJour = PlacesParJourGrilleLue(), placesHeure = PlacesParHeureGrilleLue();
  // A grid read without places is refused before any division.
  if (placesJour == 0 || placesHeure == 0) return false;
  const TJoursOuvres& jours = JoursOuvresGrilleLue();
  const uint32_t nouvellesPlacesJour = ATemps.PlacesParJour(), nouvellesPlacesHeure = ATemps.PlacesParHeure();
  const uint32_t nonPlace = ATemps.NONPLACE();
  const TypeEtatCours etat = ACours.Etat;

  ACours.Duree = nouvellesPlacesHeure * ACours.Duree / placesHeure;
  if (ACours.Duree == 0) ACours.Duree = 1;
  if (ACours.Duree > nouvellesPlacesJour) ACours.Duree = nouvellesPlacesJour;

  const uint32_t ancienNonPlace = placesJour * static_cast<uint32_t>(jours.Count());
  if (etat == EnEchec || etat == APoser || etat == NonPlacable) {
    if (ACours.Place == ancienNonPlace) ACours.Place = nonPlace;
  } else if (ACours.Place == ancienNonPlace) {
    // Only a parent course takes the new value; the others keep theirs.
    if (ACours.ParenteCours == CoursPere) ACours.Place = nonPlace;
  } else {
    const int32_t jour = jours.IJourDansLaGrilleEnIJourZV(ACours.Place / placesJour);
    const uint32_t placeJour = nouvellesPlacesHeure * (ACours.Place % placesJour) / placesHeure;
    if (!ATemps.JoursOuvres().EstUnJourOuvre(jour) || placeJour + ACours.Duree - 1 >= nouvellesPlacesJour) {
      ACours.Place = nonPlace;
      ACours.Etat = EnEchec;
    } else {
      ACours.Place = placeJour + static_cast<uint32_t>(ATemps.JoursOuvres().IJourZVEnIJourDansLaGrille(jour, 1)) *
                                     nouvellesPlacesJour;
    }
  }
  Replacements()[ACours.Ident] = TypeInfosPositionCours{ACours.Place, etat, ACours.DomaineCours};
  ACours.Place = nonPlace;
  return true;
}

void TraduireCoursSiConversion(TNetXiZV* ATable, TypeCours& ACours, TRef<IErreur>& AErreur) {
  if (AvecEtat(ATable->EtatsBase(), ebEnConversionGrilleHoraire) && ATable->BaseXiZV()->ParametresTemps() &&
      !TraduireCours(ACours, *ATable->BaseXiZV()->ParametresTemps()))
    ATable->AjouterErreurDeserialisation(AErreur, u"Grille horaire lue sans place");
}

bool GetInfosDeReplacement(uint32_t AIdent, TypeInfosPositionCours& AInfos) {
  auto it = Replacements().find(AIdent);
  if (it == Replacements().end()) return false;
  AInfos = it->second;
  return true;
}

void ViderReplacements() { Replacements().clear(); }
}  // namespace ConversionGrilleCoursZV
