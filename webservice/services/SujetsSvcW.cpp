/*
 * Converts hour texts to and from places of the time grid, finds the owners and places that
 * records refer to, checks the administrator right and changes personal subjects in bulk. What
 * these helpers read comes from the loaded working copy, and changes go through the product base
 * that this copy hands over. The attribute families of the header call them to turn a received
 * text into a stored value and a stored value into text. Bad input is raised as a translated
 * error, while a missing table or missing time parameters falls back to a neutral value or to the
 * not-found error.
 */
#include "webservice/services/SujetsSvcW.h"

#include "app/translation/Traduction.h"
#include "model/parametres/ParametresZV_Temps.h"
#include "platform/text/FormatSettings.h"
#include "platform/text/Numbers.h"
#include "model/services/ServiceZV_Ressource.h"
#include "model/services/WrappersServicesZV.h"
#include "model/tables/TableZV_Lieu.h"
#include "rules/ClientServicesZV.h"
#include "rules/requetes/Requetes_AdministreUtilisateur.h"

namespace {

// Null when the entry is absent or of another class, so each caller tests it and picks its own
// fallback.
const TParametresTemps* ParametresTempsSvcW() {
  return dynamic_cast<const TParametresTemps*>(CopieChargeeSvcW().ParametresBaseDeNom(u"TPS"));
}

}  // namespace

int ChaineEnVolumeHoraire(const Chaine& ATexte, int32_t AMinimum, int32_t AMaximum, int32_t& APlaces) {
  const TParametresTemps* temps = ParametresTempsSvcW();
  return ChaineEnVolumeHoraire(ATexte, AMinimum, AMaximum, temps ? temps->PlacesParHeure() : 1, APlaces);
}

uint32_t PlacesParJourSvcW() {
  const TParametresTemps* temps = ParametresTempsSvcW();
  return temps ? temps->PlacesParJour() : 0;
}

uint32_t PlacesParSemaineSvcW() {
  const TParametresTemps* temps = ParametresTempsSvcW();
  return temps ? temps->PlacesParSemaine() : 0;
}

Chaine FormaterVolumeHoraireSvcW(uint32_t APlaces, bool ADecimal, bool AZeroDevant, const Chaine& ASeparateur) {
  // Zero places gives an empty text, not a zero hour.
  if (APlaces == 0) return {};
  const TParametresTemps* temps = ParametresTempsSvcW();
  // The fallback to 1 also covers a grid of 0 places per hour, which would otherwise divide by
  // zero below.
  const uint32_t parHeure = temps && temps->PlacesParHeure() ? temps->PlacesParHeure() : 1;
  // With 4 places per hour a place lasts 15 minutes, so 6 places make 90 minutes: 1.5 in decimal,
  // or 1 and 30 around the separator.
  const uint32_t minutes = APlaces * (60 / parHeure);
  if (ADecimal) {
    const Chaine heures = plat::FloatToStr(minutes / 60.0, plat::SystemFormatSettings());
    // Under 600 minutes the hours have a single digit; from ten hours on no zero is added.
    return AZeroDevant && minutes < 600 ? u"0" + heures : heures;
  }
  const Chaine separateur = ASeparateur.empty() ? Traduction(u"SupConstH") : ASeparateur;
  const int32_t heures = static_cast<int32_t>(minutes / 60), reste = static_cast<int32_t>(minutes % 60);
  return plat::Format(AZeroDevant ? u"%.2d" : u"%d", {heures}) + separateur + plat::Format(u"%.2d", {reste});
}

Chaine FormaterMHJMatiere(TZvSvcWCleMatiere AMatiere, bool ADecimal, bool AZeroDevant, const Chaine& ASeparateur) {
  // Must come first: it makes the subject of this key the current article, which the next line
  // reads.
  VerifierCleMatiere(AMatiere);
  return FormaterVolumeHoraireSvcW(TableSvcW<TSujetSvcWMatiere>().ArticleCourant.MaxHeuresJour, ADecimal, AZeroDevant,
                                   ASeparateur);
}

Chaine FormaterMHHMatiere(TZvSvcWCleMatiere AMatiere, bool ADecimal, bool AZeroDevant, const Chaine& ASeparateur) {
  VerifierCleMatiere(AMatiere);
  return FormaterVolumeHoraireSvcW(TableSvcW<TSujetSvcWMatiere>().ArticleCourant.MaxHeuresHebdo, ADecimal,
                                   AZeroDevant, ASeparateur);
}

Chaine NomProprietaireSvcW(uint32_t ANumeroCopieUtilisateur) {
  TXiCopieUtilisateur* copies = CopieChargeeSvcW().Table<TXiCopieUtilisateur>();
  TypeCopieUtilisateur copie{};
  if (!copies || !ANumeroCopieUtilisateur || !copies->TryGet(ANumeroCopieUtilisateur, copie)) return {};
  return copie.Nom.EnChaine();
}

uint32_t ChercherProprietaireSvcW(const Chaine& ANom, const char16_t* ACleNonTrouve_S) {
  TXiCopieUtilisateur* copies = CopieChargeeSvcW().Table<TXiCopieUtilisateur>();
  // A copy without the user table counts as an unknown name and raises the same error.
  const uint32_t numero = copies ? copies->GetCopieUtilisateurDeNom(ANom) : 0;
  if (!numero) LeverErreurSvcW(ACleNonTrouve_S, {ANom});
  return numero;
}

bool EstAdministrateurSvcW() {
  const TRef<IGestionUtilisateurConnecte> utilisateur = CopieChargeeSvcW().UtilisateurConnecte();
  return utilisateur &&
         utilisateur->EstAdministrateurDuProfil(Requetes_AdministreUtilisateur::NumeroProfilServeurCourant());
}

void VerifierAdministrateurSvcW(const char16_t* ACleNonAdmin) {
  // ModifierProprietaireSvcW calls this before looking up the name, so a non-administrator gets
  // this error even when the name is unknown.
  if (!EstAdministrateurSvcW()) LeverErreurServeurSvcW(ACleNonAdmin);
}

// May be null; SurLaBaseSvcW turns that into false, which its callers report as a failed change.
TBaseXiZV* BaseProduitSvcW() { return CopieChargeeSvcW().BaseProduit(); }

uint32_t LieuDeLibelleSvcW(const Chaine& AVille, const TypeValidateurTexteSvcW& AValidateur) {
  // An empty label returns before the validator runs, so it is never rejected here.
  if (AVille.empty()) return 0;
  ValiderTexteSvcW(AValidateur, AVille);
  return ReferenceDeTexteSvcW<TXiLieu>(
      AVille, [&](TXiLieu& t) { return t.NumeroArticleDeLibelle(AVille); },
      [&] { return SurLaBaseSvcW([&](TBaseXiZV* b) { return ServiceLieuCreer(AVille, b); }); },
      u"SupSvcWEnseignantsEchecCreationVille_S");
}

uint32_t ChaineEnHeuresSvcW(const Chaine& ATexte, uint32_t AMaximum) {
  // The empty test protects front() and back(). The comparison also catches tabs and other control
  // characters, not just spaces.
  if (!ATexte.empty() && (ATexte.front() <= u' ' || ATexte.back() <= u' '))
    LeverErreurSvcW(u"SupSvcWMatieresMHAvecEspaces");
  int32_t places = 0;
  // The cases have no break because raising the error leaves the function; any other code keeps
  // the places found.
  switch (ChaineEnVolumeHoraire(ATexte, 0, static_cast<int32_t>(AMaximum), places)) {
    case 2: LeverErreurSvcW(u"SupSvcWMatieresSeuilJourDepasse");
    case 3: LeverErreurSvcW(u"SupSvcWMatieresMHChampMalForme");
    case 4: LeverErreurSvcW(u"SupSvcWMatieresMHNonCompatiblepasHoraire");
    default: break;
  }
  // A negative count is brought to 0 before the cast, which would turn -1 into 4294967295.
  return places < 0 ? 0 : static_cast<uint32_t>(places);
}

bool ServiceRessourceModifierMatierePersoDuTableau(const TCardinalDynArray& ARessources, uint32_t ANumeroMatiere,
                                                   uint32_t ANumeroMatierePerso) {
  TBaseXiZV* base = BaseProduitSvcW();
  return base && AppelerServiceTableauZV<IServiceRessource>(*base, ARessources, nullptr, [&](IServiceRessource& s) {
           return s.ModifierMatierePersoDuTableau(ARessources, ANumeroMatiere, ANumeroMatierePerso, false,
                                                  OOT_AnnulerSiErreur);
         });
}
