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
// While a base of another time grid is read (`ebEnConversionGrilleHoraire`)
// the hour limits are translated to the current grid (`TraduireRessource`).
//
// SQL description: the table "ZTV_RESSOURCE", every stored field but the
// password, with its keys.
//
// The layouts of older bases (below 8.0.5) are read by the older-bases
// reading; this program refuses such a base.
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableZV_Ressource.h"
#include "nettables/NetHelperZV_Adresse.h"
#include "nettables/NetXiZV.h"
#include "nettables/StructureNetXiZV.h"

struct TypeNetRessource {
  uint32_t Ident;
  Chaine Identifiant;
  Chaine IdentifiantCAS;
  Chaine Nom;
  Chaine Code;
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
  Chaine MotDePasse;
  Chaine Prenom;
  Chaine Email;
  Chaine NomJF;
  TypeNetAdresse Adresse;
  TypeTelephoneProfesseur Telephone;
  TypeInfoNaissanceProfesseur InfoNaissance;
  uint32_t IdentCalendrier;
  bool LiensSelonEleves;
  uint32_t NombreSalles;
  TypeProtectionAcces Protection;
  uint32_t IdentSite;
  Chaine EmailResponsable;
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

 private:
  TXiRessource* FTableRessource;
};

// The six empty resources, one per genre.
class TGestionnaireArticlesInitiauxRessource : public TGestionnaireArticlesInitiauxZV {
 public:
  using TGestionnaireArticlesInitiauxZV::TGestionnaireArticlesInitiauxZV;
  void GererArticleVide(bool AChercherSeulement) override;
};

// A resource's hour limits read in another time grid (the grid read,
// nettables/GrilleHoraireLueZV.h), in the base's current grid: each limit
// scaled by the new places per hour over the old ones, the day's limit at
// most the places of a day and the week's at most the places of a week; a
// teacher's days and half-days a week at most the working days allow. A
// grid read without places per hour leaves the limits as they are.
void TraduireRessource(const TBaseXiZV& ABaseXiZV, TypeRessource& ARessource);

// The teacher status of ATable whose coefficient times 10000 (rounded) is
// nearest AValeur; an exact match ends the search; 0 when none is nearer
// than AValeur itself (the distance to no status).
uint32_t ChercherStatutProfesseurParCoefficient(TXiStatutProfesseur* ATable, int32_t AValeur);
