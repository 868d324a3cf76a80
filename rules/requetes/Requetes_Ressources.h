// The queries on the links between resources: rooms and room groups,
// groups, classes and their parts, part links, the classes of a student,
// the sites of a course and the weeks a resource is wholly unavailable.
//
// Query objects as the course queries (rules/requetes/Requetes_Cours.h):
// made by the product base, answering from the tables alone through index
// walks, never through a table's cursor.
//
// Thread contract: main thread, as the working copy.
#pragma once

#include <cstdint>
#include <vector>

#include "data/base/BaseXi.h"
#include "foundation/containers/AssociationCardinalDomaine.h"
#include "foundation/containers/EnsembleCardinal.h"
#include "foundation/containers/TypesUtiles.h"
#include "model/parametres/ParametresZV_Temps.h"
#include "model/tables/TableZV_Cours.h"
#include "model/tables/TableZV_Disponibilite.h"
#include "model/tables/TableZV_Eleve.h"
#include "model/tables/TableZV_LiensPartie.h"
#include "model/tables/TableZV_RelationCours.h"
#include "model/tables/TableZV_RelationFamille.h"
#include "model/tables/TableZV_RelationRessourceEleve.h"
#include "model/tables/TableZV_RelationRessourcePartition.h"
#include "model/tables/TableZV_RelationRessources.h"
#include "model/tables/TableZV_Ressource.h"
#include "model/tables/TableZV_Site.h"
#include "model/tables/TableZV_TrajetSite.h"
#include "model/types/Type_RessourceEx.h"

class TRequetesCours;

// A room group is a room of more than one room; its rooms are the second
// resources of its (Salle, group, Salle, room) relations, its relation
// with itself excepted.
class TRequetesSalles : public TRequetesXi {
 public:
  TRequetesSalles(TXiRessource* AXiRessource, TXiRelationRessources* AXiRelationRessources)
      : FXiRessource(AXiRessource), FXiRelationRessources(AXiRelationRessources) {}

  static bool EstUnGroupeDeSalles(const TypeRessource& AContenuRessource) {
    return TXiRessource::EstUnGroupeDeSalles(AContenuRessource);
  }
  // False for a missing resource.
  bool EstUnGroupeDeSalles(uint32_t ANumRessource) const;
  // AGroupes emptied, then the number of every room of the list that is a
  // room group.
  void EstUnGroupeDeSalles(const std::vector<TypeRessourceEx>& ARessources, EnsembleCardinal& AGroupes) const;
  // The group that holds the room; 0 for a missing resource, a resource
  // that is no room, or a room in no group.
  uint32_t NumeroGroupeDeSalles(uint32_t ANumRessource) const;
  EnsembleCardinal ListeSallesDuGroupeDeSalles(uint32_t ANumeroGroupeDeSalle) const;
  // The numbers of the same relations.
  EnsembleCardinal ListeRelationsSallesDuGroupeDeSalles(uint32_t ANumeroGroupeDeSalle) const;

  TXiRessource* FXiRessource;
  TXiRelationRessources* FXiRelationRessources;

 private:
  template <class V>
  void ParcourirSallesDuGroupe(uint32_t AGroupe, V&& AVisiter) const;
};

class TRequetesRessources : public TRequetesXi {
 public:
  TRequetesRessources(TXiRessource* AXiRessource, TRequetesSalles* ARequetesSalles, TXiLiensPartie* AXiLiensPartie,
                      TXiRelationRessourcePartition* AXiRelationRessourcePartition,
                      TXiRelationFamille* AXiRelationFamille, TXiRelationRessources* AXiRelationRessources)
      : FXiLiensPartie(AXiLiensPartie),
        FXiRessource(AXiRessource),
        FXiRelationRessources(AXiRelationRessources),
        FXiRelationFamille(AXiRelationFamille),
        FXiRelationRessourcePartition(AXiRelationRessourcePartition),
        FRequetesSalles(ARequetesSalles) {}

  // A class, TD group or option in a group (both read: a missing one
  // raises).
  bool LaRessourceNumeroEstDansLeGroupeNumero(uint32_t ANumRessource, uint32_t ANumGroupe) const;
  // The second resources of the existing relations, ascending.
  TCardinalDynArray RelationsEnRessources(const TCardinalDynArray& ARelations) const;
  // The relation of the two resources (genres read from them); 0 when none.
  uint32_t NumeroRelationRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2) const;
  // The relations whose first resource is ANumero.
  EnsembleCardinal ListeRelationsRessourcesAvecRessourceNumeroEnNumeroRessource1(uint32_t ANumero) const;
  // Those, and those whose second resource is ANumero.
  EnsembleCardinal ListeRelationsRessourcesDeRessourceNumero(uint32_t ANumero) const;
  // The second resources of the group's relations, the group itself
  // excepted, ascending; and the numbers of those relations.
  TCardinalDynArray ListeComposantesDuGroupe(uint32_t ANumeroGroupe) const;
  TCardinalDynArray ListeRelationsDesComposantesDuGroupe(uint32_t ANumeroGroupe) const;
  // The class of a part, the group of a room, the resource itself
  // otherwise; 0 for a missing resource.
  uint32_t NumeroMere(uint32_t ANumeroRessource) const;
  // In order of discovery: a group's classes, a class's parts (and its
  // parts linked outside its diploma when asked), a room group's rooms, a
  // part itself then its linked parts.
  TCardinalDynArray ListePartiesDeRessourceNumero(uint32_t ANumeroRessource,
                                                  bool AElargirAuxPartiesLieesHorsDiplome) const;

  TXiLiensPartie* FXiLiensPartie;
  TXiRessource* FXiRessource;
  TXiRelationRessources* FXiRelationRessources;
  TXiRelationFamille* FXiRelationFamille;
  TXiRelationRessourcePartition* FXiRelationRessourcePartition;
  TRequetesSalles* FRequetesSalles;

 private:
  template <class V>
  void ParcourirRelationsDeRessource1(uint32_t ANumero, V&& AVisiter) const;
};

class TRequetesClasses : public TRequetesXi {
 public:
  TRequetesClasses(TXiRessource* AXiRessource, TXiRelationRessourcePartition* AXiRelRessourcePartition,
                   TXiRelationFamille* AXiRelationFamille, TXiRelationRessources* AXiRelationRessources)
      : FXiRessource(AXiRessource),
        FXiRelationRessources(AXiRelationRessources),
        FXiRelationFamille(AXiRelationFamille),
        FXiRelRessourcePartition(AXiRelRessourcePartition) {}

  // The TD groups and options of a class (empty for another genre); a
  // missing class raises.
  EnsembleCardinal ListeTdsOptionsDeClasseNumero(uint32_t ANumeroClasse) const;
  EnsembleCardinal ListeTdsDeClasseNumero(uint32_t ANumeroClasse) const;
  EnsembleCardinal ListeRelationsTdsOptionsDeClasseNumero(uint32_t ANumeroClasse) const;
  // The class's parts whose sub-families in the family hold the rubric (a
  // part without any counts as of sub-family 0).
  int32_t NombreTDOptDeLaClassePourLaRubrique(uint32_t ANumeroClasse, uint32_t ANumeroFamille,
                                              uint32_t ANumeroRubrique) const;
  // Some existing resource of the partition has exactly that name.
  bool IlExisteUneRessourceDeNomEtPartition(const Chaine& ANomRessource, uint32_t ANumeroPartition) const;
  // The existing resources all have the calendar of the first existing one.
  bool LesRessourcesOntLeMemeCalendrier(const TCardinalDynArray& ANumerosRessources) const;
  // The class of a part, the resource itself otherwise; 0 when missing.
  uint32_t NumeroMere(uint32_t ANumeroRessource) const;

  TXiRessource* FXiRessource;
  TXiRelationRessources* FXiRelationRessources;
  TXiRelationFamille* FXiRelationFamille;
  TXiRelationRessourcePartition* FXiRelRessourcePartition;

 private:
  // The class's relations from (Classe, class, TD, 0) while the second
  // genre is TD or (AAvecOptions) Option: AVisiter(relation number, relation).
  template <class V>
  void ParcourirPartiesDeClasse(uint32_t ANumeroClasse, bool AAvecOptions, V&& AVisiter) const;
};

class TRequetesEleves : public TRequetesXi {
 public:
  TRequetesEleves(TXiEleve* AXiEleve, TXiRelationRessourceEleve* AXiRelationRessourceEleve, TXiRessource* AXiRessource)
      : FXiEleve(AXiEleve), FXiRessource(AXiRessource), FXiRelationRessourceEleve(AXiRelationRessourceEleve) {}

  // The student's existing resources of that genre, ascending.
  TCardinalDynArray ListeClassesDeLEleveNumero(uint32_t ANumeroEleve) const {
    return RessourcesDuGenre(ANumeroEleve, TypeGenreRessource::Classe);
  }
  TCardinalDynArray ListeTdDeLEleveNumero(uint32_t ANumeroEleve) const {
    return RessourcesDuGenre(ANumeroEleve, TypeGenreRessource::TD);
  }
  TCardinalDynArray ListeOptionsDeLEleveNumero(uint32_t ANumeroEleve) const {
    return RessourcesDuGenre(ANumeroEleve, TypeGenreRessource::Option);
  }

  TXiEleve* FXiEleve;
  TXiRessource* FXiRessource;
  TXiRelationRessourceEleve* FXiRelationRessourceEleve;

 private:
  TCardinalDynArray RessourcesDuGenre(uint32_t ANumeroEleve, TypeGenreRessource AGenre) const;
};

class TRequetesSites : public TRequetesXi {
 public:
  TRequetesSites(TXiCours* AXiCours, TRequetesSalles* ARequetesSalles, TRequetesRessources* ARequetesRessources,
                 TRequetesCours* ARequetesCours, TXiTrajetSite* AXiTrajetSite, TXiSite* AXiSite,
                 TXiRessource* AXiRessource, TXiRelationCours* AXiRelationCours)
      : FXiCours(AXiCours),
        FXiRelationCours(AXiRelationCours),
        FXiRessource(AXiRessource),
        FXiSite(AXiSite),
        FXiTrajetSite(AXiTrajetSite),
        FRequetesRessources(ARequetesRessources),
        FRequetesSalles(ARequetesSalles),
        FRequetesCours(ARequetesCours) {}

  // Each site the course concerns with its weeks (its own site on ADomaine,
  // its rooms' sites on their relations' weeks within ADomaine, and with
  // AAussiHorsPotentiel the weeks of ADomaine outside its potential ones);
  // true when there is one.
  bool GetSitesConcernesParCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                 TAssociationCardinalDomaine& ASitesConcernes, bool AAussiHorsPotentiel) const;
  // A room's site, its group's when it belongs to one; 0 for a missing
  // resource or one that is no room.
  uint32_t NumeroSiteDeRessourceNumero(uint32_t ANumeroRessource) const;

  TXiCours* FXiCours;
  TXiRelationCours* FXiRelationCours;
  TXiRessource* FXiRessource;
  TXiSite* FXiSite;
  TXiTrajetSite* FXiTrajetSite;
  TRequetesRessources* FRequetesRessources;
  TRequetesSalles* FRequetesSalles;
  TRequetesCours* FRequetesCours;
};

class TRequetesDisponibilite : public TRequetesXi {
 public:
  TRequetesDisponibilite(TXiDisponibiliteRessource* AXiDisponibiliteRessource, TParametresTemps* AParametresTemps)
      : FXiDisponibiliteRessource(AXiDisponibiliteRessource), FParametresTemps(AParametresTemps) {}

  // The weeks whose every place the resource's unavailabilities cover
  // (its wishes count for nothing).
  TypeDomaine DomaineRessourceTotalementIndisponible(uint32_t ANoRessource) const;

  TXiDisponibiliteRessource* FXiDisponibiliteRessource;
  TParametresTemps* FParametresTemps;
};
