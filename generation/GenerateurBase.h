// Generated product bases that look like real ones: a school and a large
// university, built through the product base (`TBaseXiZV`) and written
// through the product net base at its version of writing, as a data server
// of that version would send them.
//
// A profile gives the size of each table; a profile and a seed always give
// the same base, byte for byte (every date is fixed, every choice comes from
// the seed, the names from small lists of our own). The base holds:
// - the parameter blocks of a new base, on a grid of 20 places a day over 10
//   hours from Monday to Friday with its hour labels, every date of the
//   blocks fixed to the first Monday of the school year;
// - the built-in articles the tables' managers look for when only looking
//   (the empty civility, the default weighting, the "Aucun" typology, the six
//   empty resources, the main site and the journeys to and from it, the
//   built-in teacher statuses with "PEG" as the default, the default
//   calendar, the empty subject, the empty kind of establishment and the
//   main establishment, the built-in letter templates with their documents,
//   the default web-publication tree with distinct "Genre" positions), and
//   no "CCCA" family of subjects, so that loading it asks no service;
// - the profile's articles, each referring to articles created before it:
//   unique keys distinct, course places below the places of the week or not
//   placed, durations within the day, weeks within 1 to 52, enumerations in
//   range, parents and children of courses consistent; every resource with
//   a name in relation with itself; every class with its unnamed partition
//   (holding the options, option i in that of class i modulo the classes)
//   and, but for the engine's profile, its partition "Langues" (holding the
//   TD groups likewise), each of those parts in relation with its class.
// Every article is created with its table's checks (references, unique
// indexes): a profile that breaks one raises an exception naming the table.
//
// Thread contract: the thread of the base filled.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/text/Text.h"

class TNetBaseZV;

struct TypeProfilBase {
  Chaine Nom;
  // Resources.
  uint32_t Professeurs = 0, Classes = 0, Groupes = 0, TD = 0, Options = 0, Salles = 0;
  uint32_t Matieres = 0, Cours = 0, RelationsCours = 0, ParentesCours = 0;
  uint32_t Eleves = 0, RelationsRessourceEleve = 0, Responsables = 0, RelationsEleveResponsable = 0;
  uint32_t Absences = 0, Appels = 0, DisponibilitesRessource = 0, DisponibilitesCours = 0;
  uint32_t Familles = 0, SousFamilles = 0, RelationsFamille = 0;
  uint32_t Demandes = 0, DemandesDestinataires = 0, DemandesSalles = 0, DemandesSousFamilles = 0;
  uint32_t Cursus = 0, Modules = 0, MatieresCursus = 0, ApportsCursus = 0;
  uint32_t RessourcesCursus = 0, PersonnalisationsCursus = 0, RelationsCoursCursus = 0, RelationsCursusModule = 0;
  uint32_t Programmes = 0, ContenusProgramme = 0, DocumentsJoints = 0;
  uint32_t CopiesUtilisateur = 0, CopiesGroupe = 0;
  uint32_t ProtectionsCours = 0, ProtectionsRessource = 0, ProtectionsModele = 0;
  uint32_t Sites = 1, TrajetsSite = 0, ModelesCours = 0;
  uint32_t Lettres = 0, SMS = 0;
  uint32_t Lieux = 0, Pays = 0, LibellesClasse = 0, LibellesSalle = 0;
  // The week grid: working days from Monday, places per day.
  uint32_t Jours = 5, PlacesParJour = 20;
  // For the engine: the per cent of mobile courses and of placed courses
  // locked; every class with 2 to 3 partitions of two TD groups each; the
  // last sixth of the rooms made room groups of 2 to 4 rooms; the lunch
  // break managed for classes and teachers; daily and weekly maxima on a
  // third of the subjects.
  uint32_t PourCentMobiles = 0, PourCentImposes = 0;
  bool PartitionsTD = false, GroupesDeSalles = false, DemiPension = false, MaximaMatieres = false;
};

// A school of about 1 000 students ("ecole"), and a university of about
// 60 000 courses and 40 000 students ("universite").
TypeProfilBase ProfilEcole();
TypeProfilBase ProfilUniversite();
// A base for the engine ("moteur"): ACours courses on a grid of AJours
// days of APlacesParJour places, with teachers ACours / 15, classes
// ACours / 40 with their TD partitions, rooms ACours / 25 (a sixth of them
// room groups), 10 % mobile, 5 % locked and 10 % parent courses, resource
// and course availabilities, the lunch break, subject maxima and three sites
// with their journeys.
TypeProfilBase ProfilMoteur(uint32_t ACours = 1000, uint32_t AJours = 5, uint32_t APlacesParJour = 10);
// The profile of that name, nothing for another ("moteur" is the engine's
// profile with its defaults).
std::optional<TypeProfilBase> ProfilDeNom(const Chaine& ANom);

// A step of the generation about to be made: what it makes (the tables it
// fills, in words), its rank from 1 and the number of steps.
using TEtapeGeneration = std::function<void(const Chaine& AEtape, int32_t ARang, int32_t ANombre)>;

// Fills the empty product base under ANetBase (a net base at its version of
// writing) with the profile's articles, telling AEtape (when given) of each
// step before it is made. Raises Exception when an article is refused.
void GenererBaseProduit(TNetBaseZV* ANetBase, const TypeProfilBase& AProfil, uint64_t AGraine,
                        const TEtapeGeneration& AEtape = {});

// Writes the net base (filled) as the base file ANomFichier ("...ztv", the
// single-file layout); raises Exception with the errors of the writing.
void EcrireBaseProduit(TNetBaseZV* ANetBase, const Chaine& ANomFichier);

// The number of articles of each table of the net base, in the order of its
// rows.
struct TypeCompteTable {
  Chaine Table;
  uint32_t Articles = 0;
};
std::vector<TypeCompteTable> ComptesTables(TNetBaseZV* ANetBase);
