/*
 * Translates administered persons between local article numbers and persistent idents, and answers
 * the questions asked before showing, granting or deleting something. The tests against the user
 * database start from a copy's article number, read its `NoOriginal` and look that number up in
 * the user tables. The current profile's ident is the one piece of shared state: it has to be set
 * before group lookups and administrator tests can find an assignment. The deletion checks ask the
 * referring tables one after another for articles that name the candidate.
 */
#include "rules/requetes/Requetes_AdministreUtilisateur.h"

#include <exception>

#include "foundation/object/Resultat.h"
#include "foundation/object/Ressources.h"
#include "platform/text/Format.h"
#include "users/gestion/GestionBaseUtilisateurs.h"

// The genre is formatted as an int, so an out-of-range byte of 2 reads "Valeur hors bornes
// TypeGenreAdministre (2)".
ZV_RESSOURCE(Requetes_AdministreUtilisateur_RS_GenreAdministreInvalide_D, u"Valeur hors bornes TypeGenreAdministre (%d)");

namespace {
constexpr char16_t KAdministreInvalide[] = u"Numero d'administré invalide !";

// The ident is kept, not the article number; the number is looked up again at each call, so there
// is no cached number to refresh when the profile table changes.
uint32_t GIdentProfilServeurCourant = 0;

TRef<IErreur> Erreur(const Chaine& AMessage) { return TRef<IErreur>(Creer<TErreur>(AMessage)); }
TRef<IErreur> ErreurGenre(TypeGenreAdministre AGenre) {
  return Erreur(plat::Format(LoadResString(Requetes_AdministreUtilisateur_RS_GenreAdministreInvalide_D),
                             {static_cast<int>(AGenre)}));
}
}  // namespace

namespace Requetes_AdministreUtilisateur {
uint32_t GetIdentProfilServeurCourant() { return GIdentProfilServeurCourant; }
void SetIdentProfilServeurCourant(uint32_t AIdent) { GIdentProfilServeurCourant = AIdent; }
// Three situations give the same 0: no profile table, no ident set yet, and an ident the table
// does not know.
uint32_t NumeroProfilServeurCourant() {
  TXiProfilServeur* profils = GetXiProfilServeur();
  return profils && GIdentProfilServeurCourant ? profils->IdentEnNumero(GIdentProfilServeurCourant) : 0;
}
}  // namespace Requetes_AdministreUtilisateur

// --- Administered persons ---

TRef<IErreur> TRequetesAdministreUtilisateur::AdministreEnNetAdministre(const TypeAdministre& AAdministre,
                                                                        TypeNetAdministre& ANetAdministre) const {
  // The result is reset before anything can fail, so an error never leaves the caller's former
  // content in it.
  ANetAdministre = {TypeGenreAdministre::Grp, 0};
  try {
    // Both copy tables are handled through their common base, so the ident lookup below is written
    // once for the two genres.
    TXiClientServeur_* table = nullptr;
    if (AAdministre.Genre == TypeGenreAdministre::Grp)
      table = FXiCopieGroupeUtilisateur;
    else if (AAdministre.Genre == TypeGenreAdministre::User)
      table = FXiCopieUtilisateur;
    else
      return ErreurGenre(AAdministre.Genre);
    ANetAdministre.Genre = AAdministre.Genre;
    ANetAdministre.IdentAdministre = table->NumeroEnIdent(AAdministre.NumeroAdministre);
    // An ident of 0 means the copy was not found. The result then holds the requested genre with
    // ident 0: {Grp, 999} without such a group copy gives {Grp, 0} and the error.
    if (ANetAdministre.IdentAdministre == 0) return Erreur(KAdministreInvalide);
    return nullptr;
  } catch (const std::exception&) {
    // A standard exception raised by the lookup becomes an error result here, which keeps the
    // promise that conversions do not raise.
    return ErreurGenre(AAdministre.Genre);
  }
}

TRef<IErreur> TRequetesAdministreUtilisateur::NetAdministreEnAdministre(const TypeNetAdministre& ANetAdministre,
                                                                        TypeAdministre& AAdministre) const {
  AAdministre = {TypeGenreAdministre::Grp, 0};
  const TypeGenreAdministre genre = ANetAdministre.Genre;
  try {
    TXiClientServeur_* table = nullptr;
    if (genre == TypeGenreAdministre::Grp)
      table = FXiCopieGroupeUtilisateur;
    else if (genre == TypeGenreAdministre::User)
      table = FXiCopieUtilisateur;
    else
      return ErreurGenre(genre);
    AAdministre.Genre = genre;
    // Unlike the opposite conversion, a 0 is not turned into an error: {User, 4242} with no such
    // copy returns nil and {User, 0}, so callers must test the number themselves.
    AAdministre.NumeroAdministre = table->IdentEnNumero(ANetAdministre.IdentAdministre);
    return nullptr;
  } catch (const std::exception&) {
    return ErreurGenre(genre);
  }
}

// The genre is not validated: anything other than Grp is read as a user copy.
Chaine TRequetesAdministreUtilisateur::NomAdministre(const TypeAdministre& AAdministre) const {
  if (AAdministre.Genre == TypeGenreAdministre::Grp)
    return FXiCopieGroupeUtilisateur->GetArticleEx(AAdministre.NumeroAdministre)->FContenu.Nom.EnChaine();
  return FXiCopieUtilisateur->GetArticleEx(AAdministre.NumeroAdministre)->FContenu.Nom.EnChaine();
}

bool TRequetesAdministreUtilisateur::AdministreExisteDansTableUtilisateur(const TypeAdministre& AAdministre) const {
  return AAdministre.Genre == TypeGenreAdministre::Grp
             ? CopieGroupeUtilisateurExisteDansTableUtilisateur(AAdministre.NumeroAdministre)
             : CopieUtilisateurExisteDansTableUtilisateur(AAdministre.NumeroAdministre);
}

// Takes the number of the copy, not of the user. The copy is read before the user table is asked
// for, so a missing copy raises even when there is no user database.
bool TRequetesAdministreUtilisateur::CopieUtilisateurExisteDansTableUtilisateur(uint32_t ANoCopieUtilisateur) const {
  const uint32_t original = FXiCopieUtilisateur->GetArticleEx(ANoCopieUtilisateur)->FContenu.NoOriginal;
  TXiUtilisateur* utilisateurs = GetXiUtilisateur();
  return utilisateurs && utilisateurs->Existe(original);
}

bool TRequetesAdministreUtilisateur::CopieGroupeUtilisateurExisteDansTableUtilisateur(uint32_t ANoCopieGroupe) const {
  const uint32_t original = FXiCopieGroupeUtilisateur->GetArticleEx(ANoCopieGroupe)->FContenu.NoOriginal;
  TXiGroupeUtilisateurs* groupes = GetXiGroupeUtilisateurs();
  return groupes && groupes->Existe(original);
}

// A copy whose original has left the user table answers false, even if its number equals the
// supervisor's.
bool TRequetesAdministreUtilisateur::EstCopieUtilisateurDeDIZ(uint32_t ANoCopie) const {
  const uint32_t original = FXiCopieUtilisateur->GetArticleEx(ANoCopie)->FContenu.NoOriginal;
  TXiUtilisateur* utilisateurs = GetXiUtilisateur();
  return utilisateurs && utilisateurs->Existe(original) && original == utilisateurs->NumeroSuperviseur;
}

// Expects the user's number in the user database, the one a copy holds as `NoOriginal`, and not a
// copy number.
uint32_t TRequetesAdministreUtilisateur::GetGroupeUtilisateurDUtilisateur(uint32_t ANoUtilisateur) const {
  TXiUtilisateur* utilisateurs = GetXiUtilisateur();
  TXiAffectationUtilisateur* affectations = GetXiAffectationUtilisateur();
  if (!utilisateurs || !affectations || ANoUtilisateur == utilisateurs->NumeroSuperviseur) return 0;
  // The same record serves as search key and as result: profile and user are filled in, and a
  // successful search completes it with the group.
  TypeAffectationUtilisateur affectation{};
  affectation.NumeroProfilServeur = Requetes_AdministreUtilisateur::NumeroProfilServeurCourant();
  affectation.NumeroUtilisateur = ANoUtilisateur;
  return affectations->IndexParProfilEtUtilisateur->TrouverArticle(affectation) ? affectation.NumeroGroupeUtilisateurs
                                                                                : 0;
}

// --- Deletion of a user copy ---

bool TRequetesAdministre::CopieUtilisateurEstProprietaire(uint32_t ANoCopieUtilisateur) const {
  // The lists are fetched just to see whether they are empty, and the first non-empty one ends the
  // test. A new table with an owner must be added here, or owners in it would count as deletable.
  return !FXiMatiere->NumerosArticlesDeProprietaireNumero(ANoCopieUtilisateur).empty() ||
         !FXiRessource->NumerosArticlesDeProprietaireNumero(ANoCopieUtilisateur).empty() ||
         !FXiEleve->NumerosArticlesDeProprietaireNumero(ANoCopieUtilisateur).empty() ||
         !FXiCours->NumerosArticlesDeProprietaireNumero(ANoCopieUtilisateur).empty();
}

bool TRequetesAdministre::CopieUtilisateurEstModifiant(uint32_t ANoCopieUtilisateur) const {
  return !FXiCours->NumerosArticlesDeDernierModifiantNumero(ANoCopieUtilisateur).empty() ||
         !FXiDemandeReservation->NumerosArticlesDeTraiteeParNumero(ANoCopieUtilisateur).empty();
}

// --- Course models ---

bool TRequetesModelesCours::LeModeleEstAccessibleA(uint32_t ANumeroModele, uint32_t ANoCUtilisateur) const {
  // `GetArticle` gives null for a missing article where `GetArticleEx` raises, which is what lets
  // the next test answer false.
  const auto* modele = FXiModeleCours->GetArticle(ANumeroModele);
  const auto* copie = FXiCopieUtilisateur->GetArticle(ANoCUtilisateur);
  if (!modele || !copie) return false;
  // These two grants do not depend on who the user is, yet the copy must exist: a limited model
  // asked for by copy 999 is refused above.
  if (modele->FContenu.ProtectionCours == AccesLibre || modele->FContenu.AccesLimiteUtilProfil) return true;
  // Assignments know users by their user database number, hence `NoOriginal`. Without that table
  // the administrator grant is skipped and the protections decide.
  if (TXiAffectationUtilisateur* affectations = GetXiAffectationUtilisateur())
    if (affectations->LUtilisateurEstAdministrateurDuProfilServeur(
            copie->FContenu.NoOriginal, Requetes_AdministreUtilisateur::NumeroProfilServeurCourant()))
      return true;
  // Protections name copies, so the copy's own numbers are used here. The genre goes with the
  // number because a user copy and a group copy may share the same one.
  return FXiProtectionModeleCours->LeModeleALAdministreNumeroEtGenre(ANumeroModele, ANoCUtilisateur,
                                                                     TypeGenreAdministre::User) ||
         FXiProtectionModeleCours->LeModeleALAdministreNumeroEtGenre(ANumeroModele, copie->FContenu.NoCopieGroupe,
                                                                     TypeGenreAdministre::Grp);
}

TCardinalDynArray TRequetesModelesCours::ListeModelesApplicablesParLUtilisateur(uint32_t ANoCopieUtilisateur) const {
  TCardinalDynArray modeles;
  // The name index supplies the order. Each accepted model goes through the full access test, so
  // the list and `LeModeleEstAccessibleA` cannot disagree.
  for (TypeIter<TypeModeleCours> it = FXiModeleCours->FIndexParNom->FromStart(); it.Suivant();)
    if (LeModeleEstAccessibleA(it.Numero(), ANoCopieUtilisateur)) modeles.push_back(it.Numero());
  return modeles;
}

// --- Places, countries, provinces ---

bool TRequetesLieu::EstSupprimable(uint32_t ANumeroLieu) const {
  // Birthplace and address town are separate references of a student, so both are asked for.
  return FXiEleve->NumerosArticlesDeLieuNaissanceNumero(ANumeroLieu).empty() &&
         FXiEleve->NumerosArticlesDeVilleAdresseNumero(ANumeroLieu).empty() &&
         FXiResponsable->NumerosArticlesDeVilleAdresseNumero(ANumeroLieu).empty() &&
         FXiRessource->NumerosArticlesDeVilleAdresseNumero(ANumeroLieu).empty();
}

bool TRequetesPays::EstSupprimable(uint32_t ANumeroPays) const {
  // A country can be held by a place alone: with Lyon attached to France and nobody living there,
  // France is still refused until that place is gone.
  return FXiEleve->NumerosArticlesDeNationaliteNaissanceNumero(ANumeroPays).empty() &&
         FXiEleve->NumerosArticlesDePaysAdresseNumero(ANumeroPays).empty() &&
         FXiResponsable->NumerosArticlesDePaysAdresseNumero(ANumeroPays).empty() &&
         FXiRessource->NumerosArticlesDePaysAdresseNumero(ANumeroPays).empty() &&
         FXiLieu->NumerosArticlesDePaysNumero(ANumeroPays).empty();
}

bool TRequetesProvince::EstSupprimable(uint32_t ANumeroProvince) const {
  // Any one of the three address references is enough to keep the province.
  return FXiEleve->NumerosArticlesDeProvinceAdresseNumero(ANumeroProvince).empty() &&
         FXiResponsable->NumerosArticlesDeProvinceAdresseNumero(ANumeroProvince).empty() &&
         FXiRessource->NumerosArticlesDeProvinceAdresseNumero(ANumeroProvince).empty();
}
