/*
 * Converts resources between their stored record and the article held in the base, and describes
 * them for SQL. Both directions copy the common fields, then choose the rest by genre: room, class
 * or group, teacher. Reading ends with a rescaling of hours and days when the base is converting
 * its time grid. Around network changes the table keeps the visibility rules in step, and a
 * manager installed by the constructor finds or creates the empty resource of each genre.
 */
#include "nettables/NetTableZV_Ressource.h"

#include <algorithm>

#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"
#include "model/services/ClientZV_StatutsProfesseur.h"
#include "nettables/GrilleHoraireLueZV.h"
#include "nettables/NetBaseZV.h"
#include "nettables/ReglesReseauZV.h"
#include "nettables/ServicesProduitZV.h"

ZV_TYPEINFO(TypeNetRessource);

constinit const TClasseAbstraite<> TNetRessource::Classe{u"TNetRessource", &TNetXiZV::Classe};

namespace {
// These four genres share the calendar and LiensSelonEleves. Reading and writing both ask this
// function, so a genre added here changes the two together.
bool EstPartieOuGroupe(TypeGenreRessource AGenre) {
  return AGenre == TypeGenreRessource::Groupe || AGenre == TypeGenreRessource::Classe ||
         AGenre == TypeGenreRessource::TD || AGenre == TypeGenreRessource::Option;
}

// A column of an inner record of the stored record, set by the table.
constexpr TColonneNetZV ColonneInterne(std::u16string_view ANom, TypeColonneNetZV AGenre, int32_t ALongueur = 0) {
  // Such a column is tied to no member of the record: its value comes from GetValeursStructure,
  // which finds it by name.
  return ColonneNetCalculee(ANom, AGenre, ALongueur);
}
// The target table is named by hand here, along with the foreign key.
constexpr TColonneNetZV ReferenceInterne(std::u16string_view ANom, std::u16string_view ATable, std::u16string_view AFK) {
  TColonneNetZV c = ColonneNetCalculee(ANom, TypeColonneNetZV::Reference);
  c.TableFK = ATable;
  c.NomFK = AFK;
  return c;
}
}  // namespace

using R = TypeNetRessource;
// Each column made by ColonneInterne or ReferenceInterne needs a line of the same name in
// GetValeursStructure. A name that differs is skipped there without any error, and the column gets
// no value from it.
ZV_STRUCTURE_NET_ZV(
    TNetRessource, u"ZTV_RESSOURCE", ColonneNet<&R::Ident>(u"IDENT"), ColonneNet<&R::Identifiant>(u"IDENTIFIANT", 80),
    ColonneNet<&R::IdentifiantCAS>(u"IDENTIFIANTCAS", 80), ColonneNet<&R::Nom>(u"NOM", 30),
    ColonneNet<&R::Code>(u"CODE", 16), ColonneNet<&R::TauxOccupation>(u"TAUXOCCUPATION"),
    ColonneNet<&R::EffectifSaisi>(u"EFFECTIFSAISI"), ColonneNet<&R::EffectifCalcule>(u"EFFECTIFCALCULE"),
    ColonneNet<&R::EstPublie>(u"ESTPUBLIE"), ColonneNet<&R::HorsEnseignement>(u"HORSENSEIGNEMENT"),
    ColonneNet<&R::MaxHeuresJour>(u"MAXHEURESJOUR"), ColonneNet<&R::MaxHeuresHebdo>(u"MAXHEURESHEBDO"),
    ColonneNet<&R::DomaineModifie>(u"DOMAINEMODIFIE"),
    ColonneNet<&R::IdentProprietaire>(u"IDENTPROPRIETAIRE").Fk(u"FK_RESSOURCEPROPRIETAIRE"),
    ColonneNet<&R::Genre>(u"GENRE"), ColonneNet<&R::QuotiteService>(u"QUOTITESERVICE"),
    ColonneNet<&R::QuotiteT1>(u"QUOTITET1"), ColonneNet<&R::QuotiteT1MaxHebdo>(u"QUOTITET1MAXHEBDO"),
    ColonneNet<&R::QuotiteT1MaxCycle>(u"QUOTITET1MAXCYCLE"), ColonneNet<&R::QuotiteT2>(u"QUOTITET2"),
    ColonneNet<&R::QuotiteT3>(u"QUOTITET3"), ColonneNet<&R::NombreMoisDeTravail>(u"NOMBREMOISDETRAVAIL"),
    ColonneNet<&R::QuotiteMensuelle>(u"QUOTITEMENSUELLE"), ColonneNet<&R::ModeCalculHS>(u"MODECALCULHS"),
    ColonneNet<&R::IdentCivilite>(u"IDENTCIVILITE").NonNulle().Fk(u"FK_RESSOURCECIVILITE"),
    ColonneNet<&R::IdentStatut>(u"IDENTSTATUT").NonNulle().Fk(u"FK_RESSOURCESTATUT"),
    ColonneNet<&R::Prenom>(u"PRENOM", 30), ColonneNet<&R::Email>(u"EMAIL", 60), ColonneNet<&R::NomJF>(u"NOMJF", 30),
    ColonneInterne(u"ADRESSE1", TypeColonneNetZV::Chaine, 60), ColonneInterne(u"ADRESSE2", TypeColonneNetZV::Chaine, 60),
    ColonneInterne(u"ADRESSE3", TypeColonneNetZV::Chaine, 60), ColonneInterne(u"ADRESSE4", TypeColonneNetZV::Chaine, 60),
    ColonneInterne(u"CODEPOSTAL", TypeColonneNetZV::Chaine, 5),
    ReferenceInterne(u"IDENTLIEU", u"TXiLieu", u"FK_RESSOURCELIEU"),
    ReferenceInterne(u"IDENTPAYS", u"TXiPays", u"FK_RESSOURCEPAYS"),
    ReferenceInterne(u"IDENTPROVINCE", u"TXiProvince", u"FK_RESSOURCEPROVINCE"),
    ColonneInterne(u"TELEPHONEFIXE", TypeColonneNetZV::Chaine, 20),
    ColonneInterne(u"TELEPHONEPORTABLEINDICATIF", TypeColonneNetZV::Chaine, 20),
    ColonneInterne(u"TELEPHONEPORTABLENUMERO", TypeColonneNetZV::Chaine, 20),
    ColonneInterne(u"INFONAISSANCEDATE", TypeColonneNetZV::Date),
    ColonneNet<&R::IdentCalendrier>(u"IDENTCALENDRIER").Fk(u"FK_RESSOURCECALENDRIER"),
    ColonneNet<&R::LiensSelonEleves>(u"LIENSSELONELEVES"), ColonneNet<&R::NombreSalles>(u"NOMBRESALLES"),
    ColonneNet<&R::Protection>(u"PROTECTION"), ColonneNet<&R::IdentSite>(u"IDENTSITE").Fk(u"FK_RESSOURCESITE"),
    ColonneNet<&R::EmailResponsable>(u"EMAILRESPONSABLE", 60),
    ColonneNet<&R::JoursParAnMaximum>(u"JOURSPARANMAXIMUM"),
    ColonneNet<&R::JoursParSemaineMaximum>(u"JOURSPARSEMAINEMAXIMUM"),
    ColonneNet<&R::DemiJoursParSemaineMaximum>(u"DEMIJOURSPARSEMAINEMAXIMUM"),
    ColonneNet<&R::AvecReceptionSMS>(u"AVECRECEPTIONSMS"),
    ColonneNet<&R::AccessibleALaReservation>(u"ACCESSIBLEALARESERVATION"))

bool TNetRessource::GetInfosStructure(const TStructuresTable& AStructures, TStructureTable& AInfos) {
  // The inherited call comes first because the index looks its columns up by name in AInfos. If it
  // fails, no index is added and the failure is passed on.
  if (!TNetXiZVType::GetInfosStructure(AStructures, AInfos)) return false;
  TStructureIndex index{u"IX_ZTV_RESSOURCE", {}, false};
  // The order of the names is the order of the index columns: genre first, then name, first name
  // and code.
  for (const char16_t* c : {u"GENRE", u"NOM", u"PRENOM", u"CODE"}) index.FChamps.push_back(AInfos.GetChamp(c));
  AInfos.AjouterIndex(std::move(index));
  return true;
}

// The inherited call handles the columns tied to a member; the lines below then fill those of the
// address, the telephone and the birth date, which lie in inner records.
void TNetRessource::GetValeursStructure(const TDictionnaireStructureChamp& AChamps, const void* ANetArticle) {
  TNetXiZVType::GetValeursStructure(AChamps, ANetArticle);
  // The cast is not checked, so the caller must pass a TypeNetRessource.
  const auto& net = *static_cast<const TypeNetRessource*>(ANetArticle);
  // A column absent from AChamps is passed over, so a caller may ask for only some of the columns.
  auto poser = [&](const char16_t* ANom, const auto& AValeur) {
    if (TStructureChamp* c = AChamps.GetChamp(ANom)) c->SetValeur(AValeur);
  };
  poser(u"ADRESSE1", net.Adresse.Adresse1);
  poser(u"ADRESSE2", net.Adresse.Adresse2);
  poser(u"ADRESSE3", net.Adresse.Adresse3);
  poser(u"ADRESSE4", net.Adresse.Adresse4);
  poser(u"CODEPOSTAL", net.Adresse.CodePostal);
  poser(u"IDENTLIEU", net.Adresse.IdentLieu);
  poser(u"IDENTPAYS", net.Adresse.IdentPays);
  poser(u"IDENTPROVINCE", net.Adresse.IdentProvince);
  poser(u"TELEPHONEFIXE", net.Telephone.Fixe);
  poser(u"TELEPHONEPORTABLEINDICATIF", net.Telephone.Portable.Indicatif);
  poser(u"TELEPHONEPORTABLENUMERO", net.Telephone.Portable.Numero);
  poser(u"INFONAISSANCEDATE", net.InfoNaissance.Date.Value);
}

// When AXi is null or not a TXiRessource, the dynamic_cast leaves FTableRessource null, a case
// DeserialiserArticle provides for.
TNetRessource::TNetRessource(TObjetInterfacable* ANetBase, Chaine ANomTable, TXiClientServeur_* AXi,
                             TBaseXiZV* ABaseXiZV)
    : TNetXiZVType(ANetBase, std::move(ANomTable), AXi, ABaseXiZV),
      FTableRessource(dynamic_cast<TXiRessource*>(AXi)) {
  SetGestionnaireArticlesInitiaux(
      TRef<IGestionnaireArticlesInitiaux>(::Creer<TGestionnaireArticlesInitiauxRessource>(ABaseXiZV)));
  // The conversion data is created only for a base whose version is below 7.0.99.0.3.
  if (VersionInferieureAuxNumeros(VersionBase(), 7, 0, 99, 0, 3))
    FInfosConversionAvant8 = CreerPossede<TInfosConversionAvant8>(ABaseXiZV);
}

// Rebuilds an article from its stored record. The fields common to all genres are copied first,
// then those of the genre, and references are turned from idents into numbers on the way.
void TNetRessource::DeserialiserArticle(const TypeNetRessource& ANet, TypeRessource& AX, TRef<IErreur>& AErreur,
                                        T_NetCommande) {
  TBaseXiZV* base = BaseXiZV();
  const TypeGenreRessource genre = ANet.Genre;
  // Initialisation has to come before the copies, otherwise what it sets could overwrite values
  // just read. Without the typed table only the genre is set.
  if (FTableRessource)
    FTableRessource->InitialiserRessource(AX, genre);
  else
    AX.Genre = genre;
  AX.Ident = ANet.Ident;
  AX.Nom = ANet.Nom;
  AX.Identifiant = ANet.Identifiant;
  AX.IdentifiantCAS = ANet.IdentifiantCAS;
  AX.Code = ANet.Code;
  AX.Prenom = ANet.Prenom;
  // Contact details and birth date are taken for teachers only; whatever the record holds in them
  // for another genre is not copied.
  if (genre == TypeGenreRessource::Professeur) {
    AX.MotDePasse = ANet.MotDePasse;
    AX.Email = ANet.Email;
    AX.NomJF = ANet.NomJF;
    TAdresseNetHelper::NetAdresseToAdresse(base, FXi, AErreur, AX.Adresse, ANet.Adresse);
    AX.Telephone.Fixe = ANet.Telephone.Fixe;
    // Only the dialling code goes through this helper; the number itself is copied as stored.
    AX.Telephone.Portable.Indicatif = SupprimerPlusTelephonePortable(ANet.Telephone.Portable.Indicatif);
    AX.Telephone.Portable.Numero = ANet.Telephone.Portable.Numero;
    AX.InfoNaissance.Date = ANet.InfoNaissance.Date;
  }
  // Starts at no calendar; only the class and group branch below gives one.
  AX.NumeroCalendrier = 0;
  AX.EffectifSaisi = ANet.EffectifSaisi;
  AX.EffectifCalcule = ANet.EffectifCalcule;
  AX.EstPublie = ANet.EstPublie;
  // Kept for the TD genre alone: a record of genre Classe stored with the flag set reads as false.
  AX.HorsEnseignement = genre == TypeGenreRessource::TD && ANet.HorsEnseignement;
  AX.MaxHeuresJour = ANet.MaxHeuresJour;
  AX.MaxHeuresHebdo = ANet.MaxHeuresHebdo;
  // Free access is the starting value for every genre, and the room branch replaces it with the
  // stored protection. It must therefore stay ahead of that branch.
  AX.Protection = AccesLibre;
  AX.Proprietaire = IdentEnNumeroOuErreur(base->XiCopieUtilisateur(), ANet.IdentProprietaire, false, FXi, AErreur,
                                          true, 0);
  AX.DomaineModifie = ANet.DomaineModifie;
  if (genre == TypeGenreRessource::Salle) {
    AX.NombreSalles = ANet.NombreSalles;
    AX.NumeroSite = IdentEnNumeroOuErreur(base->XiSite(), ANet.IdentSite, true, FXi, AErreur, false, 0);
    AX.Protection = ANet.Protection;
    AX.EmailResponsable = ANet.EmailResponsable;
    AX.AccessibleALaReservation = ANet.AccessibleALaReservation;
  } else if (EstPartieOuGroupe(genre)) {
    // The number of the default calendar is passed here, where the owner and the site pass 0.
    AX.NumeroCalendrier = IdentEnNumeroOuErreur(base->XiCalendrier(), ANet.IdentCalendrier, true, FXi, AErreur, true,
                                                base->XiCalendrier()->NumeroDuCalendrierParDefaut());
    AX.LiensSelonEleves = ANet.LiensSelonEleves;
  } else {
    // This branch takes any genre not caught above, whereas SerialiserArticle fills the same
    // fields for teachers only.
    AX.QuotiteService = ANet.QuotiteService;
    AX.NumeroCivilite = IdentEnNumeroOuErreur(base->XiCivilite(), ANet.IdentCivilite, true, FXi, AErreur, true,
                                              base->XiCivilite()->FNumeroArticleVide);
    TXiStatutProfesseur* statuts = base->XiStatutProfesseur();
    // The status has three outcomes. Ident 0 stays 0, a known ident gives its number, and an ident
    // that leads to no status is replaced by the one found for the default coefficient. No error
    // is added in any of these cases.
    AX.NumeroStatut = 0;
    if (ANet.IdentStatut != 0) {
      AX.NumeroStatut = statuts->IdentEnNumero(ANet.IdentStatut);
      if (AX.NumeroStatut == 0)
        AX.NumeroStatut = ChercherStatutProfesseurParCoefficient(KCoefficientStatutProfesseurParDefaut, base);
    }
    AX.QuotiteT1 = ANet.QuotiteT1;
    AX.QuotiteT1MaxHebdo = ANet.QuotiteT1MaxHebdo;
    AX.QuotiteT1MaxCycle = ANet.QuotiteT1MaxCycle;
    AX.QuotiteT2 = ANet.QuotiteT2;
    AX.QuotiteT3 = ANet.QuotiteT3;
    AX.NombreMoisDeTravail = ANet.NombreMoisDeTravail;
    AX.QuotiteMensuelle = ANet.QuotiteMensuelle;
    AX.ModeCalculHS = ANet.ModeCalculHS;
    AX.JoursParAnMaximum = ANet.JoursParAnMaximum;
    AX.JoursParSemaineMaximum = ANet.JoursParSemaineMaximum;
    AX.DemiJoursParSemaineMaximum = ANet.DemiJoursParSemaineMaximum;
    AX.AvecReceptionSMS = ANet.AvecReceptionSMS;
  }
  // Has to stay last: it rescales and caps the hours and days that the lines above have just
  // copied.
  TraduireRessourceSiConversion(this, AX, AErreur);
}

// Brings a resource's limits from the time grid that was read to the current one. Returns false,
// with the resource unchanged, when the grid read has no places per hour.
bool TraduireRessource(TypeRessource& ARessource, const TParametresTemps& ATemps) {
  const uint32_t placesHeure = PlacesParHeureGrilleLue(), nouvellesPlacesHeure = ATemps.PlacesParHeure();
  // A grid read without places is refused before any division.
  if (placesHeure == 0) return false;
  // The limit is a count of places. Going from 2 to 4 places an hour, 12 becomes 12 * 4 / 2 = 24,
  // then is cut to the places in a day, say 20. Multiplying first keeps precision: from 4 to 2
  // places, 7 gives 14 / 4 = 3, where dividing first would give 2.
  ARessource.MaxHeuresJour =
      std::min(ARessource.MaxHeuresJour * nouvellesPlacesHeure / placesHeure, ATemps.PlacesParJour());
  ARessource.MaxHeuresHebdo =
      std::min(ARessource.MaxHeuresHebdo * nouvellesPlacesHeure / placesHeure, ATemps.PlacesParSemaine());
  // Days do not depend on the places in an hour, so they are capped and not scaled. With 5 working
  // days, a teacher's 6 days and 12 half-days become 5 and 10; lower limits stay as they are.
  if (ARessource.Genre == TypeGenreRessource::Professeur) {
    const int32_t jours = ATemps.JoursOuvres().Count();
    ARessource.JoursParSemaineMaximum = std::min(ARessource.JoursParSemaineMaximum, jours);
    ARessource.DemiJoursParSemaineMaximum = std::min(ARessource.DemiJoursParSemaineMaximum, 2 * jours);
  }
  return true;
}

// The order of the tests matters. TraduireRessource changes the resource, so it must be reached
// only during a grid conversion and when time parameters exist. If it refuses, the error is
// recorded and the limits stay as read.
void TraduireRessourceSiConversion(TNetXiZV* ATable, TypeRessource& ARessource, TRef<IErreur>& AErreur) {
  if (AvecEtat(ATable->EtatsBase(), ebEnConversionGrilleHoraire) && ATable->BaseXiZV()->ParametresTemps() &&
      !TraduireRessource(ARessource, *ATable->BaseXiZV()->ParametresTemps()))
    ATable->AjouterErreurDeserialisation(AErreur, u"Grille horaire lue sans place");
}

// Fills the stored record from an article, the reverse of DeserialiserArticle, with numbers turned
// back into idents.
void TNetRessource::SerialiserArticle(const TypeRessource& AX, TypeNetRessource& ANet, TRef<IErreur>& AErreur,
                                      uint32_t) {
  TBaseXiZV* base = BaseXiZV();
  // The record is cleared first, so fields that belong to another genre are written as zero or
  // empty instead of keeping what ANet held before.
  ANet = TypeNetRessource{};
  ANet.Ident = AX.Ident;
  ANet.Nom = AX.Nom;
  ANet.Identifiant = AX.Identifiant;
  ANet.IdentifiantCAS = AX.IdentifiantCAS;
  ANet.Code = AX.Code;
  ANet.EffectifSaisi = AX.EffectifSaisi;
  ANet.EffectifCalcule = AX.EffectifCalcule;
  ANet.Genre = AX.Genre;
  ANet.EstPublie = AX.EstPublie;
  ANet.HorsEnseignement = AX.HorsEnseignement;
  ANet.MaxHeuresJour = AX.MaxHeuresJour;
  ANet.MaxHeuresHebdo = AX.MaxHeuresHebdo;
  // Default for every genre; the room branch below overrides it.
  ANet.Protection = AccesLibre;
  ANet.IdentProprietaire =
      NumeroEnIdentOuErreur(base->XiCopieUtilisateur(), AX.Proprietaire, false, FXi, AErreur, false, 0);
  ANet.DomaineModifie = AX.DomaineModifie;
  if (AX.Genre == TypeGenreRessource::Salle) {
    ANet.NombreSalles = AX.NombreSalles;
    ANet.Protection = AX.Protection;
    ANet.IdentSite = NumeroEnIdentOuErreur(base->XiSite(), AX.NumeroSite, true, FXi, AErreur, false, 0);
    ANet.EmailResponsable = AX.EmailResponsable;
    ANet.AccessibleALaReservation = AX.AccessibleALaReservation;
  } else if (EstPartieOuGroupe(AX.Genre)) {
    ANet.IdentCalendrier =
        NumeroEnIdentOuErreur(base->XiCalendrier(), AX.NumeroCalendrier, false, FXi, AErreur, false, 0);
    ANet.LiensSelonEleves = AX.LiensSelonEleves;
  } else if (AX.Genre == TypeGenreRessource::Professeur) {
    ANet.QuotiteService = AX.QuotiteService;
    ANet.IdentCivilite = NumeroEnIdentOuErreur(base->XiCivilite(), AX.NumeroCivilite, true, FXi, AErreur, false, 0);
    ANet.IdentStatut =
        NumeroEnIdentOuErreur(base->XiStatutProfesseur(), AX.NumeroStatut, false, FXi, AErreur, false, 0);
    ANet.QuotiteT1 = AX.QuotiteT1;
    ANet.QuotiteT1MaxHebdo = AX.QuotiteT1MaxHebdo;
    ANet.QuotiteT1MaxCycle = AX.QuotiteT1MaxCycle;
    ANet.QuotiteT2 = AX.QuotiteT2;
    ANet.QuotiteT3 = AX.QuotiteT3;
    ANet.NombreMoisDeTravail = AX.NombreMoisDeTravail;
    ANet.QuotiteMensuelle = AX.QuotiteMensuelle;
    ANet.ModeCalculHS = AX.ModeCalculHS;
    ANet.MotDePasse = AX.MotDePasse;
    ANet.Prenom = AX.Prenom;
    ANet.Email = AX.Email;
    ANet.NomJF = AX.NomJF;
    ANet.InfoNaissance.Date = AX.InfoNaissance.Date;
    TAdresseNetHelper::AdresseToNetAdresse(base, FXi, AErreur, ANet.Adresse, AX.Adresse);
    ANet.Telephone = AX.Telephone;
    ANet.JoursParAnMaximum = AX.JoursParAnMaximum;
    ANet.JoursParSemaineMaximum = AX.JoursParSemaineMaximum;
    ANet.DemiJoursParSemaineMaximum = AX.DemiJoursParSemaineMaximum;
    ANet.AvecReceptionSMS = AX.AvecReceptionSMS;
  }
}

void TNetRessource::FaireAvantNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero, void* AContenu) {
  // On a deletion the visibility rules of the resource are removed before the inherited handling
  // runs.
  if (ACommande == S) ReglesReseauZV().SupprimerVisibiliteRessource(ANumero);
  TNetXiZVType::FaireAvantNetModificationArticle(ACommande, ANumero, AContenu);
}

// Follows up a change once the inherited handling is done.
void TNetRessource::FaireApresNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero) {
  TNetXiZVType::FaireApresNetModificationArticle(ACommande, ANumero);
  // A deletion has already been dealt with before the change, and while the base is not in its
  // loaded state no rule is touched.
  if (ACommande == S || !AvecEtat(EtatsBase(), ebBaseChargee)) return;
  ReglesReseauZV().AjouterRessourceAMettreAJour(ANumero);
  // A created resource is both queued for update and given its initial visibility; a modified one
  // is only queued.
  if (ACommande == C) ReglesReseauZV().InitialiserVisibiliteRessource(ANumero);
}

// Gives each genre the number of its empty resource, creating the missing ones unless
// AChercherSeulement is set. Without a base or a resource table it does nothing.
void TGestionnaireArticlesInitiauxRessource::GererArticleVide(bool AChercherSeulement) {
  TBaseXiZV* base = BaseXiZV();
  TXiRessource* table = base ? base->XiRessource() : nullptr;
  if (!table) return;
  // The loop relies on the genres being numbered from 0 with Salle as the highest; a genre placed
  // after Salle would not be visited.
  for (uint8_t g = 0; g <= static_cast<uint8_t>(TypeGenreRessource::Salle); ++g) {
    const auto genre = static_cast<TypeGenreRessource>(g);
    // Genre and name: an empty resource has no name, whatever its code.
    TypeRessource masque{};
    masque.Genre = genre;
    uint32_t numero = table->FIndexParGenreNomEtCode->TrouverNumero(masque, 2);
    // In search-only mode, or when the service is not available, numero stays 0.
    if (numero == 0 && !AChercherSeulement)
      if (TRef<IServiceRessource> service = AccederServiceZV<IServiceRessource>(base)) try {
          // The service gives the new number back through numero. An exception ends the attempt
          // for this genre only, and the loop goes on with the next one.
          service->CreerRessource(genre, Chaine(), Chaine(), Chaine(), 0, true, 0, true, 0, numero);
        } catch (...) {
          // The genre then has no empty resource.
          numero = 0;
        }
    // Called even with 0, so that the table does not keep an earlier number for a genre that has
    // no empty resource now.
    table->SetNumeroArticleVide(genre, numero);
  }
}
