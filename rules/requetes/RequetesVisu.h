// The display queries: the texts that lists, prints, mail merges and the
// web service show (resource names and long labels, message articles,
// guardians, places of the time grid) and the sorted arrays of rooms and
// classes they show.
//
// Every text operation answers the empty text when the article asked does
// not exist. Query objects as the others (rules/requetes/Requetes_Cours.h):
// made by the product base over its tables, never moving a table's cursor.
//
// Thread contract: main thread, as the working copy.
#pragma once

#include <cstdint>

#include "data/base/BaseXi.h"
#include "foundation/containers/TypesUtiles.h"
#include "model/parametres/ParametresZV_LibelleHeure.h"
#include "model/parametres/ParametresZV_Temps.h"
#include "model/tables/TableCP_FichierExterne.h"
#include "model/tables/TableZV_Civilite.h"
#include "model/tables/TableZV_Eleve.h"
#include "model/tables/TableZV_LettreEnvoyee.h"
#include "model/tables/TableZV_LettreType.h"
#include "model/tables/TableZV_LibellesRessource.h"
#include "model/tables/TableZV_Lieu.h"
#include "model/tables/TableZV_Partition.h"
#include "model/tables/TableZV_Pays.h"
#include "model/tables/TableZV_RelationRessourceEleve.h"
#include "model/tables/TableZV_RelationRessources.h"
#include "model/tables/TableZV_Responsable.h"
#include "model/tables/TableZV_Ressource.h"
#include "model/tables/TableZV_SMSEnvoye.h"
#include "model/tables/TableZV_SMSType.h"
#include "model/tables/TableZV_Site.h"
#include "model/types/Type_GenreIndividuMessage.h"
#include "model/types/Type_ParamChampTri.h"

class TRequetesRessources;
class TRequetesParametresTemps;

// The text trimmed of the blanks and control characters at both ends.
Chaine RognerChaine(const Chaine& ATexte);

class TRequetesVisuRessources : public TRequetesVisu {
 public:
  TRequetesVisuRessources(TXiPartition* AXiPartition, TRequetesRessources* ARequetesRessources, TXiSite* AXiSite,
                          TXiLibelleClasse* AXiLibelleClasse, TXiLibelleSalle* AXiLibelleSalle,
                          TXiRessource* AXiRessource, TXiRelationRessources* AXiRelationRessources)
      : FXiPartition(AXiPartition),
        FXiRelationRessources(AXiRelationRessources),
        FXiRessource(AXiRessource),
        FXiLibelleSalle(AXiLibelleSalle),
        FXiLibelleClasse(AXiLibelleClasse),
        FXiSite(AXiSite),
        FRequetesRessources(ARequetesRessources) {}

  Chaine StrNomRessource(uint32_t ANumeroRessource) const;
  // The class label of a class, TD group or option, the room label of a room.
  Chaine StrLibelleLongRessourceNumero(uint32_t ANumero) const;
  // The name of a room's site.
  Chaine StrSiteRessourceNumero(uint32_t ANumero) const;
  // False for a missing resource, a TD group or an option. A class with
  // AAvecPartitions: one of its partitions is extracted. Otherwise: the
  // relation with one of its parts is extracted.
  bool LaRessourceNumeroEstDeployee(uint32_t ANumero, bool AAvecPartitions) const;
  // The rooms that have a room label, in label order.
  TCardinalDynArray GetTableauSallesTrieesParLibelleLong(const TCardinalDynArray& ATableauSalles) const;
  // The rooms that exist, by [site name when the site exists, name, code].
  TCardinalDynArray GetTableauSallesTrieesParSite(const TCardinalDynArray& ATableauSalles) const;
  // The resources that exist, sorted by the class criterion (the last of
  // CT_Code, CT_LibelleLong, CT_Nom in AParamsTri; CT_Nom by default) and
  // the part criterion (the last of the others; CT_NomTDOpt by default).
  TCardinalDynArray GetTableauPromotionsTrieesSelonParams(const TCardinalDynArray& ATableauNumeros,
                                                          TypeParamsChampTri AParamsTri) const;

  TXiPartition* FXiPartition;
  TXiRelationRessources* FXiRelationRessources;
  TXiRessource* FXiRessource;
  TXiLibelleSalle* FXiLibelleSalle;
  TXiLibelleClasse* FXiLibelleClasse;
  TXiSite* FXiSite;
  TRequetesRessources* FRequetesRessources;

 private:
  Chaine LibelleClasse(uint32_t ANumero) const;
};

// The texts of message articles: external files, letter and SMS models,
// sent SMS.
class TRequetesVisuMessageCP : public TRequetesVisu {
 public:
  TRequetesVisuMessageCP(TXiFichierExterne* ATableFichierExterne, TXiLettreTypeZV* ATableLettreType,
                         TXiLettreEnvoyeeZV* ATableLettreEnvoyee, TXiSMSTypeZV* ATableSMSType,
                         TXiSMSEnvoyeZV* ATableSMSEnvoye)
      : FTableFichierExterne(ATableFichierExterne),
        FTableLettreType(ATableLettreType),
        FTableLettreEnvoyee(ATableLettreEnvoyee),
        FTableSMSType(ATableSMSType),
        FTableSMSEnvoye(ATableSMSEnvoye) {}

  Chaine NomFichierFichierExterneNumero(uint32_t ANumero) const;
  // With AAvecTexteSiVide, an empty label (a missing model's too) reads "Supprimé".
  Chaine LibelleLettreTypeNumero(uint32_t ANumero, bool AAvecTexteSiVide) const;
  Chaine NomFichierLettreTypeNumero(uint32_t ANumero) const;
  Chaine LibelleSMSTypeNumero(uint32_t ANumero) const;
  Chaine PNSMIDSMSEnvoyeNumero(uint32_t ANumero) const;
  Chaine TelephoneSMSEnvoyeNumero(uint32_t ANumero) const;

  TXiFichierExterne* FTableFichierExterne;
  TXiLettreTypeZV* FTableLettreType;
  TXiLettreEnvoyeeZV* FTableLettreEnvoyee;
  TXiSMSTypeZV* FTableSMSType;
  TXiSMSEnvoyeZV* FTableSMSEnvoye;
};

// Adds the category labels of message articles and the names of their
// recipients.
class TRequetesVisuMessage : public TRequetesVisuMessageCP {
 public:
  TRequetesVisuMessage(TXiFichierExterne* ATableFichierExterne, TXiCivilite* ATableCivilite,
                       TXiResponsable* ATableResponsable, TXiEleve* ATableEleve, TXiRessource* ATableRessource,
                       TXiSMSEnvoyeZV* ATableSMSEnvoye, TXiSMSTypeZV* ATableSMSType,
                       TXiLettreEnvoyeeZV* ATableLettreEnvoyee, TXiLettreTypeZV* ATableLettreType)
      : TRequetesVisuMessageCP(ATableFichierExterne, ATableLettreType, ATableLettreEnvoyee, ATableSMSType,
                               ATableSMSEnvoye),
        FTableRessource(ATableRessource),
        FTableEleve(ATableEleve),
        FTableResponsable(ATableResponsable),
        FTableCivilite(ATableCivilite) {}

  Chaine CategorieLettreTypeNumero(uint32_t ANumero) const;
  Chaine CategorieLettreEnvoyeeNumero(uint32_t ANumero) const;
  Chaine CategorieSMSTypeNumero(uint32_t ANumero) const;
  // A teacher, student or guardian: the surname; with AAvecPrenom, then the
  // first name; with AAvecCivilite, the civility before.
  Chaine NomIndividuNumeroEtGenre(uint32_t ANumeroDestinataire, TypeGenreIndividuMessage AGenreDestinataire,
                                  bool AAvecPrenom, bool AAvecCivilite) const;
  Chaine NomIndividuNumeroEtGenre(uint32_t ANumeroDestinataire, TypeGenreIndividuMessage AGenreDestinataire) const {
    return NomIndividuNumeroEtGenre(ANumeroDestinataire, AGenreDestinataire, false, false);
  }
  Chaine NomPrenomIndividuNumeroEtGenre(uint32_t ANumeroDestinataire,
                                        TypeGenreIndividuMessage AGenreDestinataire) const {
    return NomIndividuNumeroEtGenre(ANumeroDestinataire, AGenreDestinataire, true, false);
  }

  TXiRessource* FTableRessource;
  TXiEleve* FTableEleve;
  TXiResponsable* FTableResponsable;
  TXiCivilite* FTableCivilite;
};

// The texts of a guardian (ANumeroResponsable).
class TRequetesVisuResponsable : public TRequetesVisu {
 public:
  TRequetesVisuResponsable(TXiResponsable* ATableResponsable, TXiRelationRessourceEleve* ATableRelationRessourceEleve,
                           TXiRelationEleveResponsable* ATableRelationEleveResponsable, TXiEleve* ATableEleve,
                           TXiRessource* ATableRessource, TXiPays* ATablePays, TXiLieu* ATableLieu,
                           TXiCivilite* ATableCivilite)
      : FTableResponsable(ATableResponsable),
        FTableCivilite(ATableCivilite),
        FTableLieu(ATableLieu),
        FTablePays(ATablePays),
        FTableRessource(ATableRessource),
        FTableEleve(ATableEleve),
        FTableRelationEleveResponsable(ATableRelationEleveResponsable),
        FTableRelationRessourceEleve(ATableRelationRessourceEleve) {}

  // Each field, trimmed.
  Chaine Adresse1(uint32_t ANumeroResponsable) const;
  Chaine Adresse2(uint32_t ANumeroResponsable) const;
  Chaine Adresse3(uint32_t ANumeroResponsable) const;
  Chaine Adresse4(uint32_t ANumeroResponsable) const;
  Chaine CodePostal(uint32_t ANumeroResponsable) const;
  // The four address lines joined by blanks, trimmed at each step.
  Chaine Adresses(uint32_t ANumeroResponsable) const;
  Chaine Civilite(uint32_t ANumeroResponsable) const;
  Chaine CiviliteNom(uint32_t ANumeroResponsable) const;
  Chaine CivilitePrenomsNom(uint32_t ANumeroResponsable) const;
  Chaine NomPrenoms(uint32_t ANumeroResponsable) const;
  Chaine Ville(uint32_t ANumeroResponsable) const;
  Chaine Pays(uint32_t ANumeroResponsable) const;
  // "Prénom Nom" of each student, by surname, first name and birth date,
  // joined by ", "; with AAvecPromotion each followed by "  (classes)"
  // (the entry's blank, then " (").
  Chaine ListeEtudiants(uint32_t ANumeroResponsable, bool AAvecPromotion) const;

  TXiResponsable* FTableResponsable;
  TXiCivilite* FTableCivilite;
  TXiLieu* FTableLieu;
  TXiPays* FTablePays;
  TXiRessource* FTableRessource;
  TXiEleve* FTableEleve;
  TXiRelationEleveResponsable* FTableRelationEleveResponsable;
  TXiRelationRessourceEleve* FTableRelationRessourceEleve;

 private:
  const TypeResponsable* Responsable(uint32_t ANumeroResponsable) const;
};

// The text of a place of the time grid.
class TRequetesVisuLibelleHeure : public TRequetesVisu {
 public:
  TRequetesVisuLibelleHeure(TParametresLibelleHeure* ATableLibelleHeure, TParametresTemps* AParametresTemps,
                            TRequetesParametresTemps* ARequetesParametresTemps)
      : FTableLibelleHeure(ATableLibelleHeure),
        FRequetesParametresTemps(ARequetesParametresTemps),
        FParametresTemps(AParametresTemps) {}

  // "lun. 08h00", with ADuree not 0 "lun. 08h00-09h00" (the end label of
  // the last place).
  Chaine StrPlace(uint32_t APlace, uint32_t ADuree) const;

  TParametresLibelleHeure* FTableLibelleHeure;
  TRequetesParametresTemps* FRequetesParametresTemps;
  TParametresTemps* FParametresTemps;
};
