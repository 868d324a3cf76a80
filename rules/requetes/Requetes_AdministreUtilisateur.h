// Administered persons (the copies of the user database's users and user
// groups that the base holds), the current server profile, course models
// and the checks made before a copy, a place, a country or a province is
// deleted.
//
// An administered person travels with the server and in the network tables
// as `TypeNetAdministre`: the genre and the persistent ident of its copy;
// the conversions never raise, every failure is an error result.
//
// Query objects as the course queries (rules/requetes/Requetes_Cours.h).
// The user database's tables come from the users layer; without them the
// tests against the user database answer false.
//
// Thread contract: main thread, as the working copy; the current server
// profile is process-wide.
#pragma once

#include <cstdint>

#include "data/base/BaseXi.h"
#include "foundation/containers/TypesUtiles.h"
#include "foundation/object/IResultat.h"
#include "model/tables/TableZV_CopieGroupeUtilisateur.h"
#include "model/tables/TableZV_CopieUtilisateur.h"
#include "model/tables/TableZV_Cours.h"
#include "model/tables/TableZV_DemandeReservation.h"
#include "model/tables/TableZV_Eleve.h"
#include "model/tables/TableZV_Lieu.h"
#include "model/tables/TableZV_Matiere.h"
#include "model/tables/TableZV_ModeleCours.h"
#include "model/tables/TableZV_Protections.h"
#include "model/tables/TableZV_Responsable.h"
#include "model/tables/TableZV_Ressource.h"
#include "model/types/Type_Administre.h"

#pragma pack(push, 1)
struct TypeNetAdministre {
  TypeGenreAdministre Genre;
  uint32_t IdentAdministre;  // the persistent ident of the copy
};
#pragma pack(pop)
static_assert(sizeof(TypeNetAdministre) == 5, "the form exchanged with the server is 5 bytes");

// The server profile chosen at connection, kept by its persistent ident (0
// until set), and its article number in the user database (0 when not
// found there). Spelled as their unit qualifies them: the users layer has
// its own readers of the profile of the data link.
namespace Requetes_AdministreUtilisateur {
uint32_t GetIdentProfilServeurCourant();
void SetIdentProfilServeurCourant(uint32_t AIdent);
uint32_t NumeroProfilServeurCourant();
}  // namespace Requetes_AdministreUtilisateur

class TRequetesAdministreUtilisateur : public TRequetesXi {
 public:
  TRequetesAdministreUtilisateur(TXiCopieUtilisateur* AXiCopieUtilisateur,
                                 TXiCopieGroupeUtilisateur* AXiCopieGroupeUtilisateur)
      : FXiCopieUtilisateur(AXiCopieUtilisateur), FXiCopieGroupeUtilisateur(AXiCopieGroupeUtilisateur) {}

  // nil on success; otherwise "Numero d'administré invalide !" for a copy
  // without ident, or "Valeur hors bornes TypeGenreAdministre (%d)".
  TRef<IErreur> AdministreEnNetAdministre(const TypeAdministre& AAdministre, TypeNetAdministre& ANetAdministre) const;
  // An ident no copy carries gives the number 0, without error.
  TRef<IErreur> NetAdministreEnAdministre(const TypeNetAdministre& ANetAdministre, TypeAdministre& AAdministre) const;
  // The copy is read: a missing one raises.
  Chaine NomAdministre(const TypeAdministre& AAdministre) const;
  bool AdministreExisteDansTableUtilisateur(const TypeAdministre& AAdministre) const;
  bool CopieUtilisateurExisteDansTableUtilisateur(uint32_t ANoCopieUtilisateur) const;
  bool CopieGroupeUtilisateurExisteDansTableUtilisateur(uint32_t ANoCopieGroupe) const;
  // The copy is the supervisor's.
  bool EstCopieUtilisateurDeDIZ(uint32_t ANoCopie) const;
  // The user's group in the current server profile; 0 for the supervisor
  // and without assignment.
  uint32_t GetGroupeUtilisateurDUtilisateur(uint32_t ANoUtilisateur) const;
  static bool AdministreEtCopieUtilisateurSontLesMemes(const TypeAdministre& AAdministre,
                                                       uint32_t ANoCopieUtilisateur) {
    return AAdministre.Genre == TypeGenreAdministre::User && AAdministre.NumeroAdministre == ANoCopieUtilisateur;
  }

  TXiCopieUtilisateur* FXiCopieUtilisateur;
  TXiCopieGroupeUtilisateur* FXiCopieGroupeUtilisateur;
};

class TRequetesAdministre : public TRequetesXi {
 public:
  TRequetesAdministre(TXiMatiere* AXiMatiere, TXiCopieUtilisateur* AXiCopieUtilisateur,
                      TXiDemandeReservation* AXiDemandeReservation, TXiCours* AXiCours, TXiEleve* AXiEleve,
                      TXiRessource* AXiRessource)
      : FXiMatiere(AXiMatiere),
        FXiRessource(AXiRessource),
        FXiEleve(AXiEleve),
        FXiCours(AXiCours),
        FXiDemandeReservation(AXiDemandeReservation),
        FXiCopieUtilisateur(AXiCopieUtilisateur) {}

  // Owner of a subject, a resource, a student or a course.
  bool CopieUtilisateurEstProprietaire(uint32_t ANoCopieUtilisateur) const;
  // Last modifier of a course, or the one who processed a booking request.
  bool CopieUtilisateurEstModifiant(uint32_t ANoCopieUtilisateur) const;
  bool CopieUtilisateurEstReference(uint32_t ANoCopieUtilisateur) const {
    return CopieUtilisateurEstProprietaire(ANoCopieUtilisateur) || CopieUtilisateurEstModifiant(ANoCopieUtilisateur);
  }
  bool CopieUtilisateurEstSupprimable(uint32_t ANoCopieUtilisateur) const {
    return !CopieUtilisateurEstReference(ANoCopieUtilisateur);
  }
  // No user copy is in the group copy.
  bool CopieGroupeUtilisateurEstSupprimable(uint32_t ANoCopieGroupeUtilisateur) const {
    return FXiCopieUtilisateur->NumerosArticlesDeNoCopieGroupe(ANoCopieGroupeUtilisateur).empty();
  }
  bool AdministreEstSupprimable(const TypeAdministre& AAdministre) const {
    return AAdministre.Genre == TypeGenreAdministre::Grp ? CopieGroupeUtilisateurEstSupprimable(AAdministre.NumeroAdministre)
                                                         : CopieUtilisateurEstSupprimable(AAdministre.NumeroAdministre);
  }

  TXiMatiere* FXiMatiere;
  TXiRessource* FXiRessource;
  TXiEleve* FXiEleve;
  TXiCours* FXiCours;
  TXiDemandeReservation* FXiDemandeReservation;
  TXiCopieUtilisateur* FXiCopieUtilisateur;
};

class TRequetesModelesCours : public TRequetesXi {
 public:
  TRequetesModelesCours(TXiModeleCours* AXiModeleCours, TXiProtectionModeleCours* AXiProtectionModeleCours,
                        TXiCopieUtilisateur* AXiCopieUtilisateur, TXiCopieGroupeUtilisateur* AXiCopieGroupeUtilisateur)
      : FXiModeleCours(AXiModeleCours),
        FXiCopieGroupeUtilisateur(AXiCopieGroupeUtilisateur),
        FXiCopieUtilisateur(AXiCopieUtilisateur),
        FXiProtectionModeleCours(AXiProtectionModeleCours) {}

  // False when the model or the copy is missing; true when the model is
  // free, limited to the profile's users, the copy's user administers the
  // current profile, or its protections name the copy or the copy's group.
  bool LeModeleEstAccessibleA(uint32_t ANumeroModele, uint32_t ANoCUtilisateur) const;
  // In the order of the models' names.
  TCardinalDynArray ListeModelesApplicablesParLUtilisateur(uint32_t ANoCopieUtilisateur) const;

  TXiModeleCours* FXiModeleCours;
  TXiCopieGroupeUtilisateur* FXiCopieGroupeUtilisateur;
  TXiCopieUtilisateur* FXiCopieUtilisateur;
  TXiProtectionModeleCours* FXiProtectionModeleCours;
};

// Each check answers true when nothing refers to the article, and stops
// at the first table that does.
class TRequetesLieu : public TRequetesXi {
 public:
  TRequetesLieu(TXiRessource* AXiRessource, TXiEleve* AXiEleve, TXiResponsable* AXiResponsable)
      : FXiRessource(AXiRessource), FXiResponsable(AXiResponsable), FXiEleve(AXiEleve) {}
  // Births, then the address towns of students, guardians and resources.
  bool EstSupprimable(uint32_t ANumeroLieu) const;
  TXiRessource* FXiRessource;
  TXiResponsable* FXiResponsable;
  TXiEleve* FXiEleve;
};

class TRequetesPays : public TRequetesXi {
 public:
  TRequetesPays(TXiRessource* AXiRessource, TXiLieu* AXiLieu, TXiEleve* AXiEleve, TXiResponsable* AXiResponsable)
      : FXiRessource(AXiRessource), FXiResponsable(AXiResponsable), FXiEleve(AXiEleve), FXiLieu(AXiLieu) {}
  // Nationalities, the address countries of students, guardians and
  // resources, then the places of the country.
  bool EstSupprimable(uint32_t ANumeroPays) const;
  TXiRessource* FXiRessource;
  TXiResponsable* FXiResponsable;
  TXiEleve* FXiEleve;
  TXiLieu* FXiLieu;
};

class TRequetesProvince : public TRequetesXi {
 public:
  TRequetesProvince(TXiRessource* AXiRessource, TXiEleve* AXiEleve, TXiResponsable* AXiResponsable)
      : FXiRessource(AXiRessource), FXiResponsable(AXiResponsable), FXiEleve(AXiEleve) {}
  // The address provinces of students, guardians and resources.
  bool EstSupprimable(uint32_t ANumeroProvince) const;
  TXiRessource* FXiRessource;
  TXiResponsable* FXiResponsable;
  TXiEleve* FXiEleve;
};
