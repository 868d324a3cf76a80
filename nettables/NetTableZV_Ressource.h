// The resource table on the network (row 23 of the product net base): the
// teachers, groups, classes, TD groups, options and rooms of the base, told
// apart by `Genre`.
//
// Stored article (bases of 8.0.5 on), written field by field behind the
// check value: 46 fields in the order of `TypeNetRessource` below. Texts go
// as the formatter writes texts, Cardinals and Integers in 4 bytes, Booleans
// in 1, the week set as its 8 bytes, the birth date as a date-time; each
// enumeration (`Genre`, `ModeCalculHS`, `Protection`) as a Cardinal, checked
// against its type when read and kept in the article only once the whole
// article is read: a value outside it (a `Genre` of 9) drops the article
// ("LireArticle RESSOURCE : Erreur de convertion") and the next one is read,
// so that no genre outside the six ever reaches the table, whose empty
// resources it indexes. `TauxOccupation` is written 0 and not read.
// `MotDePasse` is carried for the server and the product's other programs,
// untouched, and never traced nor put in an SQL value.
//
// Reading (`DeserialiserArticle`): the article starts as an empty resource of
// its genre (`TXiRessource::InitialiserRessource`); a teacher takes his
// personal data, address (town, country, province leniently), phones (a
// leading "+" of the dialling code dropped), civility (the empty civility by
// default), status (ident 0: none, silently; an ident not found: the status
// whose coefficient is nearest 0.4887, silently), quotas and day limits;
// every other genre takes only its first name; a room its site (strict), its
// size, its protection, its manager's e-mail and whether it can be booked;
// a group, class, TD group or option its calendar (the default calendar by
// default) and `LiensSelonEleves`. The owner's user copy is lenient;
// `HorsEnseignement` is kept for a TD group only; `Protection` is
// `AccesLibre` except for a room.
//
// Writing (`SerialiserArticle`): the reverse, with the owner, the status,
// the calendar and the address optional, the site and the civility strict;
// any genre but a teacher is written without first name, and any genre but
// a room with `Protection` `AccesLibre`.
//
// Empty resources (`TGestionnaireArticlesInitiauxRessource`): for each genre
// the resource with that genre and an empty name is looked up; when none is
// found outside search-only mode it is asked of the resources' service
// (`IServiceRessource::CreerRessource`, an empty article); the number found
// or made (0 when none) is the genre's empty resource.
//
// Hooks on the server's orders: before a deletion, the resource's
// visibility is removed; after a creation or a modification in a loaded
// base, the resource joins the set whose occupation figures are recomputed,
// and after a creation its visibility is made (`IReglesReseauZV`).
//
// SQL description: the table "ZTV_RESSOURCE", every stored field but the
// password, with its keys.
//
// While the base is read with its time grid converted
// (ebEnConversionGrilleHoraire), a resource read has its maximum per day and
// per week scaled by the places per hour (`TraduireRessource`), never above
// the places of a day or a week, and a teacher's maximum of days and half
// days per week cut to the working days of the new grid.
//
// The layouts of older bases (below 8.0.5) are read by the older-bases
// reading.
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableZV_Ressource.h"
#include "foundation/object/Possede.h"
#include "nettables/NetHelperZV_Adresse.h"
#include "nettables/NetTableZV_RessourceConversionAvant8.h"
#include "nettables/NetXiZV.h"
#include "nettables/StructureNetXiZV.h"

class TParametresTemps;

struct TypeNetRessource {
  uint32_t Ident;
  ChaineCompacte Identifiant;
  ChaineCompacte IdentifiantCAS;
  ChaineCompacte Nom;
  ChaineCompacte Code;
  int32_t TauxOccupation;
  uint32_t EffectifSaisi;
  uint32_t EffectifCalcule;
  bool EstPublie;
  bool HorsEnseignement;
  uint32_t MaxHeuresJour;
  uint32_t MaxHeuresHebdo;
  TypeDomaine DomaineModifie;
  uint32_t IdentProprietaire;
  TypeGenreRessource Genre;
  int32_t QuotiteService;
  int32_t QuotiteT1;
  int32_t QuotiteT1MaxHebdo;
  int32_t QuotiteT1MaxCycle;
  int32_t QuotiteT2;
  int32_t QuotiteT3;
  int32_t NombreMoisDeTravail;
  int32_t QuotiteMensuelle;
  TypeModeCalculHS ModeCalculHS;
  uint32_t IdentCivilite;
  uint32_t IdentStatut;
  ChaineCompacte MotDePasse;
  ChaineCompacte Prenom;
  ChaineCompacte Email;
  ChaineCompacte NomJF;
  TypeNetAdresse Adresse;
  TypeTelephoneProfesseur Telephone;
  TypeInfoNaissanceProfesseur InfoNaissance;
  uint32_t IdentCalendrier;
  bool LiensSelonEleves;
  uint32_t NombreSalles;
  TypeProtectionAcces Protection;
  uint32_t IdentSite;
  ChaineCompacte EmailResponsable;
  int32_t JoursParAnMaximum;
  int32_t JoursParSemaineMaximum;
  int32_t DemiJoursParSemaineMaximum;
  bool AvecReceptionSMS;
  bool AccessibleALaReservation;
};
ZV_ENREGISTREMENT(TypeNetRessource, (Ident, EstIdent()), (Identifiant), (IdentifiantCAS), (Nom), (Code),
                  (TauxOccupation), (EffectifSaisi), (EffectifCalcule), (EstPublie), (HorsEnseignement),
                  (MaxHeuresJour), (MaxHeuresHebdo), (DomaineModifie),
                  (IdentProprietaire, ReferenceOptionnelle(u"TXiCopieUtilisateur", "Proprietaire")), (Genre),
                  (QuotiteService), (QuotiteT1), (QuotiteT1MaxHebdo), (QuotiteT1MaxCycle), (QuotiteT2), (QuotiteT3),
                  (NombreMoisDeTravail), (QuotiteMensuelle), (ModeCalculHS),
                  (IdentCivilite, ReferenceStricte(u"TXiCivilite", "NumeroCivilite")),
                  (IdentStatut, ReferenceOptionnelle(u"TXiStatutProfesseur", "NumeroStatut")),
                  (MotDePasse, Secret()), (Prenom), (Email), (NomJF), (Adresse), (Telephone), (InfoNaissance),
                  (IdentCalendrier, ReferenceOptionnelle(u"TXiCalendrier", "NumeroCalendrier")), (LiensSelonEleves),
                  (NombreSalles), (Protection), (IdentSite, ReferenceStricte(u"TXiSite", "NumeroSite")),
                  (EmailResponsable), (JoursParAnMaximum), (JoursParSemaineMaximum), (DemiJoursParSemaineMaximum),
                  (AvecReceptionSMS), (AccessibleALaReservation))

// The resource's limits translated from the grid read
// (nettables/GrilleHoraireLueZV.h) to the grid of ATemps. False, the
// resource untouched, when the grid read has no place per hour.
bool TraduireRessource(TypeRessource& ARessource, const TParametresTemps& ATemps);
// TraduireRessource on the grid of ATable's base, when the base is read with
// its grid converted; a grid read without places adds "Grille horaire lue
// sans place" to AErreur.
void TraduireRessourceSiConversion(TNetXiZV* ATable, TypeRessource& ARessource, TRef<IErreur>& AErreur);

class TNetRessource : public TNetXiZVType<TypeRessource, TypeNetRessource> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  // With its manager of the empty resources.
  TNetRessource(TObjetInterfacable* ANetBase, Chaine ANomTable, TXiClientServeur_* AXi, TBaseXiZV* ABaseXiZV);

  void DeserialiserArticle(const TypeNetRessource& ANet, TypeRessource& AX, TRef<IErreur>& AErreur,
                           T_NetCommande ACommande) override;
  void SerialiserArticle(const TypeRessource& AX, TypeNetRessource& ANet, TRef<IErreur>& AErreur,
                         uint32_t ANumero) override;
  void FaireAvantNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero, void* AContenu) override;
  void FaireApresNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero) override;

  // "ZTV_RESSOURCE": the declared columns, then the non-unique index
  // "IX_ZTV_RESSOURCE" (genre, name, first name, code); the address, the
  // phones and the birth date, held by the stored record's inner records,
  // are set here. The password has no column.
  ZV_STRUCTURE_NET_DECLAREE
  bool GetInfosStructure(const TStructuresTable& AStructures, TStructureTable& AInfos) override;
  void GetValeursStructure(const TDictionnaireStructureChamp& AChamps, const void* ANetArticle) override;

  // What an older layout kept in the resource record, converted once the
  // whole base is loaded; nil unless the base read is older than 7.0.99.
  TInfosConversionAvant8* InfosConversionAvant8() const { return FInfosConversionAvant8.get(); }

 private:
  TXiRessource* FTableRessource;
  TPossede<TInfosConversionAvant8> FInfosConversionAvant8;
};

// The six empty resources, one per genre.
class TGestionnaireArticlesInitiauxRessource : public TGestionnaireArticlesInitiauxZV {
 public:
  using TGestionnaireArticlesInitiauxZV::TGestionnaireArticlesInitiauxZV;
  void GererArticleVide(bool AChercherSeulement) override;
};

