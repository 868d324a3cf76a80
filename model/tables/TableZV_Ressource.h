// The resource table: every resource of the timetable in one table
// (teachers, groups, classes, TD groups, options and rooms), told apart by
// `Genre`. A new resource takes initial values by genre, from the teacher
// statuses and their settings, the configuration block, the calendars and
// the sites. One article per genre is that genre's empty resource (found or
// created after loading): those six can be neither modified nor deleted.
// `MotDePasse` is carried for the server and the other programs; this table
// never reads it, and listings of records mask it.
#pragma once

#include <array>
#include <vector>

#include "foundation/calendar/Domaine.h"
#include "foundation/object/Enregistrement.h"
#include "model/parametres/ParametresZV_Configuration.h"
#include "model/parametres/ParametresZV_StatutProfesseur.h"
#include "model/tables/TableZV.h"
#include "model/tables/TableZV_Adresse.h"
#include "model/tables/TableZV_Calendrier.h"
#include "model/tables/TableZV_Civilite.h"
#include "model/tables/TableZV_CopieUtilisateur.h"
#include "model/tables/TableZV_Lieu.h"
#include "model/tables/TableZV_Pays.h"
#include "model/tables/TableZV_Province.h"
#include "model/tables/TableZV_Site.h"
#include "model/tables/TableZV_StatutProfesseur.h"
#include "model/types/TypesCours.h"
#include "model/types/Type_Adresse.h"
#include "model/types/Type_GenreRessource.h"
#include "model/types/Type_RessourceEx.h"
#include "model/types/Type_TelephonePortable.h"
#include "platform/time/DateTime.h"
#include "users/connexion/GestionUtilisateurConnecte.h"

using TypeTelephoneProfesseur = TypeTelephoneFixeEtPortable;

struct TypeInfoNaissanceProfesseur {
  TDateTime Date;
};
ZV_ENREGISTREMENT(TypeInfoNaissanceProfesseur, (Date))

struct TypeRessource {
  uint32_t Ident;
  TypeGenreRessource Genre;
  bool EstPublie;
  bool HorsEnseignement;
  TypeModeCalculHS ModeCalculHS;
  ChaineCompacte Identifiant;
  ChaineCompacte IdentifiantCAS;
  ChaineCompacte Code;
  ChaineCompacte Nom;
  int32_t TauxOccupation1;
  int32_t TauxOccupation2;
  uint32_t MaxHeuresJour;
  uint32_t MaxHeuresHebdo;
  uint32_t EffectifSaisi;
  uint32_t EffectifCalcule;
  TypeDomaine DomaineModifie;
  TypeCausesReparation CauseReparation;
  bool AvecReceptionSMS;
  bool LiensSelonEleves;
  TypeProtectionAcces Protection;
  uint32_t Proprietaire;    // user copy
  uint32_t NumeroCivilite;  // a teacher's
  uint32_t NumeroStatut;    // a teacher's
  int32_t QuotiteService;
  int32_t QuotiteT1;
  int32_t QuotiteT1MaxHebdo;
  int32_t QuotiteT1MaxCycle;
  int32_t QuotiteT2;
  int32_t QuotiteT3;
  int32_t NombreMoisDeTravail;
  int32_t QuotiteMensuelle;
  int32_t OccupationPondere1;
  int32_t OccupationPondere2;
  uint32_t NumeroSite;  // a room's
  ChaineCompacte InfosProfesseur;
  ChaineCompacte MotDePasse;
  ChaineCompacte Prenom;
  ChaineCompacte Email;
  ChaineCompacte NomJF;
  TypeAdresse Adresse;
  TypeTelephoneProfesseur Telephone;
  TypeInfoNaissanceProfesseur InfoNaissance;
  int32_t JoursParAnMaximum;
  int32_t JoursParSemaineMaximum;
  int32_t DemiJoursParSemaineMaximum;
  uint32_t NumeroCalendrier;  // a class's, TD group's or option's
  uint32_t NombreSalles;      // a room of more than 1 is a group of rooms
  bool AccessibleALaReservation;
  ChaineCompacte EmailResponsable;
};
ZV_ENREGISTREMENT(TypeRessource, (Ident, EstIdent()), (Identifiant), (IdentifiantCAS), (Code), (Nom),
                  (TauxOccupation1), (TauxOccupation2), (MaxHeuresJour), (MaxHeuresHebdo), (EffectifSaisi),
                  (EffectifCalcule), (EstPublie), (HorsEnseignement), (DomaineModifie), (CauseReparation),
                  (Proprietaire, Reference(u"TXiCopieUtilisateur")), (Genre),
                  (NumeroCivilite, Reference(u"TXiCivilite")), (NumeroStatut, Reference(u"TXiStatutProfesseur")),
                  (QuotiteService), (QuotiteT1), (QuotiteT1MaxHebdo), (QuotiteT1MaxCycle), (QuotiteT2), (QuotiteT3),
                  (NombreMoisDeTravail), (QuotiteMensuelle), (ModeCalculHS), (OccupationPondere1),
                  (OccupationPondere2), (InfosProfesseur), (MotDePasse, Secret()), (Prenom), (Email), (NomJF),
                  (Adresse), (Telephone), (InfoNaissance), (JoursParAnMaximum), (JoursParSemaineMaximum),
                  (DemiJoursParSemaineMaximum), (AvecReceptionSMS), (NumeroCalendrier, Reference(u"TXiCalendrier")),
                  (LiensSelonEleves), (NombreSalles), (Protection), (NumeroSite, Reference(u"TXiSite")),
                  (EmailResponsable), (AccessibleALaReservation))

class TXiRessource_Base : public TXiTableAdresseZV<TypeRessource> {
 public:
  TXiRessource_Base(TXiCalendrier* ACalendrier, TXiCivilite* ACivilite, TXiCopieUtilisateur* ACopieUtilisateur,
                    TXiLieu* ALieu, TXiPays* APays, TXiProvince* AProvince, TXiSite* ASite,
                    TXiStatutProfesseur* AStatutProfesseur);

  // The resources of one owner, in the order of index 14.
  std::vector<uint32_t> NumerosArticlesDeProprietaireNumero(uint32_t ANumero) {
    return NumerosDe(ParIndex(FIndexParProprietaire, 1), Cle(&TypeRessource::Proprietaire, ANumero));
  }
  // The other references' resources of every genre, in creation order (a
  // walk; the address ones too, although indexes 16 and 17 lead with the
  // town and the country).
  std::vector<uint32_t> NumerosArticlesDeCalendrierNumero(uint32_t ANumero) {
    return NumerosDe(ParParcoursCreation(), Cle(&TypeRessource::NumeroCalendrier, ANumero));
  }
  std::vector<uint32_t> NumerosArticlesDeCiviliteNumero(uint32_t ANumero) {
    return NumerosDe(ParParcoursCreation(), Cle(&TypeRessource::NumeroCivilite, ANumero));
  }
  std::vector<uint32_t> NumerosArticlesDeSiteNumero(uint32_t ANumero) {
    return NumerosDe(ParParcoursCreation(), Cle(&TypeRessource::NumeroSite, ANumero));
  }
  std::vector<uint32_t> NumerosArticlesDeStatutNumero(uint32_t ANumero) {
    return NumerosDe(ParParcoursCreation(), Cle(&TypeRessource::NumeroStatut, ANumero));
  }

  TXiCalendrier* FTableCalendrier;
  TXiCivilite* FTableCivilite;
  TXiCopieUtilisateur* FTableCopieUtilisateur;
  TXiLieu* FTableLieu;
  TXiPays* FTablePays;
  TXiProvince* FTableProvince;
  TXiSite* FTableSite;
  TXiStatutProfesseur* FTableStatutProfesseur;
  TIndex* FIndexParGenreEtNomEtPrenomEtCode;
  TIndex* FIndexParGenreEtCodeEtNom;
  TIndex* FIndexParGenrePrenomEtNom;
  TIndex* FIndexParGenreEtEmail;
  TIndex* FIndexParNom;
  TIndex* FIndexParGenreNomEtCode;
  TIndex* FIndexParGenreEtIdent;
  TIndex* FIndexParGenreEtCode;
  TIndex* FIndexParIdentifiant;
  TIndex* FIndexParIdentifiantCAS;
  TIndex* FIndexParGenreEtIdentifiant;
  TIndex* FIndexParGenreEtIdentifiantCAS;
  TIndex* FIndexParProprietaire;
  TIndex* FIndexParGenreEtEmailResponsable;
  TIndex* FIndexParVille;
  TIndex* FIndexParPays;
};

class TXiRessource : public TXiRessource_Base {
 public:
  TXiRessource(TRef<IGestionUtilisateurConnecte> AInfosUtilisateurConnecte,
               TParametresStatutProfesseur* AParametresStatutProfesseur,
               TParametresConfiguration* AParametresConfiguration, TXiCalendrier* ACalendrier, TXiCivilite* ACivilite,
               TXiCopieUtilisateur* ACopieUtilisateur, TXiLieu* ALieu, TXiPays* APays, TXiProvince* AProvince,
               TXiSite* ASite, TXiStatutProfesseur* AStatutProfesseur);

  // Empties the table and forgets the six empty resources.
  void Vider() override;
  bool EstModifiable(uint32_t ANumero) override { return !EstUnNumeroArticleVide(ANumero); }
  bool EstSupprimable(uint32_t ANumero) override { return !EstUnNumeroArticleVide(ANumero); }
  // The record is cleared but keeps its Genre, then takes the initial
  // values of that genre (every genre: weeks 1 to 52, the connected user's
  // copy as owner, published; a teacher: the empty civility and the default
  // status's quotas; a class: the default calendar; a room: one free and
  // bookable room on the main site).
  void InitialiserArticle(TypeRessource& ARecord) override;
  // ARecord.Genre = AGenre, then InitialiserArticle.
  void InitialiserRessource(TypeRessource& ARecord, TypeGenreRessource AGenre);

  // The hiding accessors keep, in creation order, only the genres that
  // carry the field.
  std::vector<uint32_t> NumerosArticlesDeCalendrierNumero(uint32_t ANumero) {
    return DeGenres(TXiRessource_Base::NumerosArticlesDeCalendrierNumero(ANumero),
                    {TypeGenreRessource::Classe, TypeGenreRessource::TD, TypeGenreRessource::Option});
  }
  std::vector<uint32_t> NumerosArticlesDeCiviliteNumero(uint32_t ANumero) {
    return DeGenres(TXiRessource_Base::NumerosArticlesDeCiviliteNumero(ANumero), {TypeGenreRessource::Professeur});
  }
  std::vector<uint32_t> NumerosArticlesDeSiteNumero(uint32_t ANumero) {
    return DeGenres(TXiRessource_Base::NumerosArticlesDeSiteNumero(ANumero), {TypeGenreRessource::Salle});
  }
  std::vector<uint32_t> NumerosArticlesDeStatutNumero(uint32_t ANumero) {
    return DeGenres(TXiRessource_Base::NumerosArticlesDeStatutNumero(ANumero), {TypeGenreRessource::Professeur});
  }

  // True when ANumero is one of the six empty resources (so 0 is, while a
  // genre has none known).
  bool EstUnNumeroArticleVide(uint32_t ANumero) const;
  void SetNumeroArticleVide(TypeGenreRessource AGenre, uint32_t ANumero) {
    FNumeroArticleVide[static_cast<size_t>(AGenre)] = ANumero;
  }
  // The article's genre; Salle when it does not exist.
  TypeGenreRessource GenreRessourceNumero(uint32_t ANumeroRessource) const;
  // False when the article does not exist.
  bool ArticleNumeroEstDeGenre(uint32_t ANumero, const TypeListeGenreRessource& AGenres) const;
  // A room of more than one room; false for a missing article.
  static bool EstUnGroupeDeSalles(const TypeRessource& ARessource) {
    return ARessource.Genre == TypeGenreRessource::Salle && ARessource.NombreSalles > 1;
  }
  bool EstUnGroupeDeSalles(uint32_t ANumero) const;
  // A teacher with a yearly maximum of days of at least 1.
  bool AvecContrainteInterSemaines(uint32_t ANumeroRessource) const;
  // { the extended genre of the article's Genre, ANumero }; raises
  // EExceptionArticleInexistant for a missing article.
  TypeRessourceEx GetRessourceEx(uint32_t ANumero) const;
  // The articles of genre AGenre, or with AAvecTDOpt of genre TD or Option
  // too, in ascending number.
  std::vector<uint32_t> NumerosArticlesDeGenre(TypeGenreRessource AGenre, bool AAvecTDOpt);

  TRef<IGestionUtilisateurConnecte> FInfosUtilisateurConnecte;
  TParametresStatutProfesseur* FParametresStatutProfesseur;
  TParametresConfiguration* FParametresConfiguration;
  // The empty resource of each genre, 0 while none is known.
  std::array<uint32_t, 6> FNumeroArticleVide{};

 private:
  std::vector<uint32_t> DeGenres(std::vector<uint32_t> ANumeros, const TypeListeGenreRessource& AGenres) const;
};
