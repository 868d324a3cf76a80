/*
 * Holds the four tables of the user database (server profiles, users, groups, assignments), their
 * index lookups, their merging and the questions of rights asked of them. A merge runs
 * Desynchroniser, FusionnerAvec, then Synchroniser, and the Synchronise mark carries the result
 * from one step to the next. Records refer to each other by number, which is local to a table,
 * while idents are what two copies have in common. Rights are found by going from a user and a
 * profile to an assignment and from there to its group, with the supervisor and the guest treated
 * apart. Number 0 stands for no record throughout.
 */
#include "users/tables/TablesUtilisateurs.h"

#include <netinet/in.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "app/system/Fichiers.h"
#include "foundation/object/TypeInfoDescribe.h"
#include "platform/net/DatagramSocket.h"
#include "platform/system/ServicePorts.h"
#include "platform/text/Encodings.h"
#include "platform/text/Numbers.h"

ZV_TYPEINFO(TypeGenreUtilisateur);
ZV_TYPEINFO(TypeGenreAutorisation);
ZV_TYPEINFO(TypeAdresseHote);
ZV_TYPEINFO(TypeProfilServeur);
ZV_TYPEINFO(TypeUtilisateur);
ZV_TYPEINFO(TypeGroupeUtilisateurs);
ZV_TYPEINFO(TypeAffectationUtilisateur);

// --- What the four tables share ---

template <class T>
void TXiTableUtilisateurs<T>::Desynchroniser() {
  // After this loop no record is marked; a mark seen later comes from FusionnerAvec or from a
  // record initialised since.
  for (uint32_t n : this->NumerosArticles()) {
    T r;
    this->Get(n, r);
    r.Synchronise = false;
    this->ModifierArticle(n, r);
  }
}

template <class T>
void TXiTableUtilisateurs<T>::FusionnerAvec(TXiTableUtilisateurs<T>& AAutre) {
  for (uint32_t n : AAutre.NumerosArticles()) {
    T r;
    AAutre.Get(n, r);
    // Must come before the record is stored: until then its references are numbers of the other
    // table, which may designate other records here.
    TraduireFusion(r, AAutre);
    r.Synchronise = true;
    // Records are matched by ident, never by number: a known ident updates the record in place and
    // an unknown one (0) creates it.
    if (uint32_t ici = this->IdentEnNumero(r.Ident)) {
      this->ModifierArticle(ici, r);
    } else {
      this->CreerArticle(r);
      // Keeps the counter at least as high as the idents merged in: from 5, ident 9 raises it to 9
      // and ident 3 leaves it at 5. Otherwise an ident given out later could repeat a merged one.
      this->FCompteurIdent = std::max(this->FCompteurIdent, r.Ident);
    }
  }
}

template <class T>
void TXiTableUtilisateurs<T>::Synchroniser() {
  for (uint32_t n : this->NumerosArticles()) {
    const T* r = static_cast<const T*>(this->GetContenu_(n));
    // What is still unmarked was absent from the merged table and is removed. Without
    // Desynchroniser beforehand, old marks would still be set and such records would stay.
    if (r && !r->Synchronise) this->DetruireArticle(n);
  }
}

template <class T>
void TXiTableUtilisateurs<T>::Vider() {
  TXiClientServeurSansCourant<T>::Vider();
  // These numbers designate records that have just been removed, so they go back to 0 together
  // with the list of pre-existing articles.
  for (uint32_t* p : NumerosPropres()) *p = 0;
  FArticlesPreExistants.clear();
}

template <class T>
void TXiTableUtilisateurs<T>::SauverCompteurs(std::vector<uint32_t>& ACompteurs) const {
  // The base's value comes first, then the table's own numbers, the size of the set and its
  // elements. A base value of 12, own numbers 4 and 7 and the set {3, 9} give 12, 4, 7, 2, 3, 9.
  TXiClientServeurSansCourant<T>::SauverCompteurs(ACompteurs);
  // NumerosPropres() is not const because it hands out pointers for writing; here they are only
  // read.
  for (uint32_t* p : const_cast<TXiTableUtilisateurs*>(this)->NumerosPropres()) ACompteurs.push_back(*p);
  ACompteurs.push_back(static_cast<uint32_t>(FArticlesPreExistants.size()));
  ACompteurs.insert(ACompteurs.end(), FArticlesPreExistants.begin(), FArticlesPreExistants.end());
}

template <class T>
void TXiTableUtilisateurs<T>::RestaurerCompteurs(const std::vector<uint32_t>& ACompteurs) {
  TXiClientServeurSansCourant<T>::RestaurerCompteurs(ACompteurs);
  // Index 0 belongs to the base class, which must therefore save exactly one value. The rest is
  // read in the order SauverCompteurs wrote it, and at() throws std::out_of_range if the list is
  // too short.
  size_t i = 1;
  for (uint32_t* p : NumerosPropres()) *p = ACompteurs.at(i++);
  const size_t nombre = ACompteurs.at(i++);
  FArticlesPreExistants.clear();
  for (size_t k = 0; k < nombre; ++k) FArticlesPreExistants.insert(ACompteurs.at(i++));
}

// The template's members are defined in this .cpp, so other sources can link only to the
// instantiations listed here; a table over another record type needs its own line.
template class TXiTableUtilisateurs<TypeProfilServeur>;
template class TXiTableUtilisateurs<TypeUtilisateur>;
template class TXiTableUtilisateurs<TypeGroupeUtilisateurs>;
template class TXiTableUtilisateurs<TypeAffectationUtilisateur>;

// --- Server profiles ---

TXiProfilServeur::TXiProfilServeur(TypeModeBaseUtilisateur AMode) : TXiTableUtilisateurs(AMode) {
  IndexParNom = CreerIndex(true, {u"Nom"});
  IndexParPortTcp = CreerIndex(true, {u"PortTcpEcoute"});
  IndexParEnServiceEtCharge = CreerIndex(false, {u"EnService", u"Charge"});
}

void TXiProfilServeur::InitialiserArticle(TypeProfilServeur& ARecord) {
  ViderArticle(ARecord);
  // Set after ViderArticle, which would wipe it. A new record starts marked, so Synchroniser keeps
  // it unless Desynchroniser has run in between.
  ARecord.Synchronise = true;
  ARecord.Iconifier = false;
  ARecord.DemarrerEnService = false;
}

uint32_t TXiProfilServeur::NumeroDeNom(const Chaine& ANom) {
  TypeProfilServeur masque{};
  masque.Nom = ANom;
  // Answers an ident, converted from the number found, whereas the group table's method of the
  // same name answers the number itself.
  return NumeroEnIdent(IndexParNom->TrouverNumero(masque));
}

namespace {
// A profile's port: its text as a number, else the TCP service of that name.
// A text that is neither counts as no port (it takes no part in the choice).
std::optional<uint32_t> PortDuProfil(const Chaine& APort) {
  int32_t valeur = 0;
  // A text that is a number is settled here, even when negative (no port), and is not tried as a
  // service name: "8080" gives 8080, while "http" goes on to the lookup.
  if (plat::TryStrToInt(APort, valeur)) return valeur >= 0 ? std::optional<uint32_t>(valeur) : std::nullopt;
  if (auto p = plat::LookUpServicePort(plat::ToAnsi(APort), "tcp")) return *p;
  return std::nullopt;
}
}  // namespace

uint16_t TXiProfilServeur::GetPremierPortTCPLibre(uint16_t APortParDefaut) {
  const std::vector<uint32_t> numeros = NumerosArticles();
  if (numeros.empty()) return APortParDefaut;
  // The bounds start crossed, at the two ends of the dynamic port range 49152 to 65535. Ports
  // below the range therefore leave plusHaut at 49152: with 8080 as the only port, the answer is
  // 49153.
  uint32_t plusBas = 65535, plusHaut = 49152;
  std::set<Chaine> textes;
  for (uint32_t n : numeros) {
    const auto* r = static_cast<const TypeProfilServeur*>(GetContenu_(n));
    textes.insert(r->PortTcpEcoute);
    if (auto port = PortDuProfil(r->PortTcpEcoute)) {
      plusBas = std::min(plusBas, *port);
      plusHaut = std::max(plusHaut, *port);
    }
  }
  // The port above the highest is preferred: 50000 and 50010 give 50011. If 65535 is taken, the
  // port below the lowest follows: 50000 and 65535 give 49999.
  if (plusHaut < 65535) return static_cast<uint16_t>(plusHaut + 1);
  if (plusBas > 49152) return static_cast<uint16_t>(plusBas - 1);
  // Reached when both ends are taken, as with 49152 and 65535; the first number in between whose
  // text no profile uses is chosen, here 49153.
  for (uint32_t p = plusBas; p <= plusHaut; ++p)
    if (!textes.count(plat::IntToStr(static_cast<int32_t>(p)))) return static_cast<uint16_t>(p);
  return APortParDefaut;
}

// --- Users ---

TXiUtilisateur::TXiUtilisateur(TypeModeBaseUtilisateur AMode) : TXiTableUtilisateurs(AMode) {
  IndexParLogin = CreerIndex(true, {u"LoginUtilisateur"});
  IndexParNom = CreerIndex(true, {u"NomUtilisateur"});
  IndexParGenre = CreerIndex(false, {u"GenreUtilisateur"});
}

void TXiUtilisateur::InitialiserArticle(TypeUtilisateur& ARecord) {
  ViderArticle(ARecord);
  // The login and the password of a new record hold the encrypted form of an empty text, the form
  // in which the other methods expect to find them.
  ConvertirChaineEnLoginCrypte(ARecord.LoginUtilisateur, Chaine());
  ConvertirChaineEnMotDePasseCrypte(ARecord.MotDePasse, Chaine());
  ARecord.AdminPotentiel = true;
  ARecord.Synchronise = true;
  ARecord.GenreUtilisateur = GU_Standard;
}

bool TXiUtilisateur::EstAdminPotentiel(uint32_t ANumero) const {
  TypeUtilisateur r;
  return TryGet(ANumero, r) && r.AdminPotentiel;
}

uint32_t TXiUtilisateur::NumeroDeLogin(const TypeLoginCrypte& ALogin) {
  TypeUtilisateur masque{};
  masque.LoginUtilisateur = ALogin;
  return IndexParLogin->TrouverNumero(masque);
}

// The index holds encrypted logins, so the clear text is encrypted and then searched for; this
// relies on equal texts having equal encrypted forms.
uint32_t TXiUtilisateur::NumeroDeLoginEnClair(const Chaine& ALogin) {
  TypeLoginCrypte login;
  ConvertirChaineEnLoginCrypte(login, ALogin);
  return NumeroDeLogin(login);
}

uint32_t TXiUtilisateur::IdentUtilisateurDeLogin(const TypeLoginCrypte& ALogin) {
  return NumeroEnIdent(NumeroDeLogin(ALogin));
}

TypeLoginCrypte TXiUtilisateur::LoginUtilisateurDeNumero(uint32_t ANumero) const {
  TypeUtilisateur r;
  if (TryGet(ANumero, r)) return r.LoginUtilisateur;
  // An unknown number gives the encrypted empty login, so callers get a value they can decrypt and
  // not an uninitialised one.
  TypeLoginCrypte vide;
  ConvertirChaineEnLoginCrypte(vide, Chaine());
  return vide;
}

TypeLoginCrypte TXiUtilisateur::LoginUtilisateurDIdent(uint32_t AIdent) {
  return LoginUtilisateurDeNumero(IdentEnNumero(AIdent));
}

bool TXiUtilisateur::AuMoinsUnUtilisateurHorsSPRAUnMotDePasse() const {
  for (uint32_t n : NumerosArticles()) {
    const auto* r = static_cast<const TypeUtilisateur*>(GetContenu_(n));
    // The supervisor's password does not count, and emptiness is judged on the decrypted text. The
    // search ends at the first user that qualifies.
    if (n != NumeroSuperviseur && !ConvertirMotDePasseCrypteEnChaine(r->MotDePasse).empty()) return true;
  }
  return false;
}

bool TXiUtilisateur::LeMotDePasseDuDIZEstNonVide() const {
  TypeUtilisateur r;
  // A zero NumeroSuperviseur means that no supervisor is known, which answers false before any
  // lookup.
  return NumeroSuperviseur && TryGet(NumeroSuperviseur, r) && !ConvertirMotDePasseCrypteEnChaine(r.MotDePasse).empty();
}

uint32_t TXiUtilisateur::PremierDuGenre(TypeGenreUtilisateur AGenre) {
  TypeUtilisateur masque{};
  masque.GenreUtilisateur = AGenre;
  return IndexParGenre->TrouverNumero(masque);
}

// --- Groups ---

TXiGroupeUtilisateurs::TXiGroupeUtilisateurs(TypeModeBaseUtilisateur AMode) : TXiTableUtilisateurs(AMode) {
  IndexParNom = CreerIndex(true, {u"Nom"});
  IndexParAutorisations = CreerIndex(false, {u"Autorisations"});
}

void TXiGroupeUtilisateurs::InitialiserArticle(TypeGroupeUtilisateurs& ARecord) {
  ViderArticle(ARecord);
  // GA_Modif passes EstModifiant but not EstAdmin, so members of a new group may modify without
  // being administrators, until the group is changed.
  ARecord.Autorisations = GA_Modif;
  ARecord.Droits.clear();
  ARecord.DelaiDeconnexion = 900;
  ARecord.Synchronise = true;
}

bool TXiGroupeUtilisateurs::EstSuperGroupe(uint32_t ANumero) const {
  // ANumero must be the number of an existing group: the article is used directly, with no answer
  // provided for an unknown one.
  return GetArticleEx(ANumero)->FContenu.Autorisations == GA_Admin;
}

uint32_t TXiGroupeUtilisateurs::NumeroDeNom(const Chaine& ANom) {
  TypeGroupeUtilisateurs masque{};
  masque.Nom = ANom;
  return IndexParNom->TrouverNumero(masque);
}

// --- Assignments ---

TXiAffectationUtilisateur::TXiAffectationUtilisateur(TypeModeBaseUtilisateur AMode, TXiGroupeUtilisateurs* AGroupes,
                                                     TXiUtilisateur* AUtilisateurs, TXiProfilServeur* AProfils)
    : TXiTableUtilisateurs(AMode),
      FTableProfilServeur(AProfils),
      FTableUtilisateur(AUtilisateurs),
      FTableGroupeUtilisateurs(AGroupes) {
  // The profile comes first in this index, which NumerosArticlesDeProfilServeurNumero depends on.
  // The three tables received are kept as plain pointers and have to outlive this one.
  IndexParProfilEtUtilisateur = CreerIndex(true, {u"NumeroProfilServeur", u"NumeroUtilisateur"});
  IndexParGroupe = CreerIndex(false, {u"NumeroGroupeUtilisateurs"});
  IndexParUtilisateur = CreerIndex(false, {u"NumeroUtilisateur"});
}

void TXiAffectationUtilisateur::InitialiserArticle(TypeAffectationUtilisateur& ARecord) {
  ViderArticle(ARecord);
  ARecord.Synchronise = true;
}


void TXiAffectationUtilisateur::TraduireFusion(TypeAffectationUtilisateur& ARecord, TXiTableUtilisateurs& AAutre) {
  // The cast to a reference throws std::bad_cast if the other table is not one of assignments.
  auto& autre = dynamic_cast<TXiAffectationUtilisateur&>(AAutre);
  // Each reference goes from the other table's number to the ident and then to the number here:
  // profile 3 there with ident 12 becomes 5 if ident 12 has number 5 here, and 0 if it is unknown.
  // Profiles, users and groups must therefore be merged before the assignments.
  ARecord.NumeroProfilServeur =
      FTableProfilServeur->IdentEnNumero(autre.FTableProfilServeur->NumeroEnIdent(ARecord.NumeroProfilServeur));
  ARecord.NumeroUtilisateur =
      FTableUtilisateur->IdentEnNumero(autre.FTableUtilisateur->NumeroEnIdent(ARecord.NumeroUtilisateur));
  ARecord.NumeroGroupeUtilisateurs = FTableGroupeUtilisateurs->IdentEnNumero(
      autre.FTableGroupeUtilisateurs->NumeroEnIdent(ARecord.NumeroGroupeUtilisateurs));
}

std::vector<uint32_t> TXiAffectationUtilisateur::NumerosArticlesDUtilisateurNumero(uint32_t AUtilisateur) {
  TypeAffectationUtilisateur masque{};
  masque.NumeroUtilisateur = AUtilisateur;
  return IndexParUtilisateur->TrouverNumeros(masque);
}

std::vector<uint32_t> TXiAffectationUtilisateur::NumerosArticlesDeGroupeUtilisateurNumero(uint32_t AGroupe) {
  TypeAffectationUtilisateur masque{};
  masque.NumeroGroupeUtilisateurs = AGroupe;
  return IndexParGroupe->TrouverNumeros(masque);
}

std::vector<uint32_t> TXiAffectationUtilisateur::NumerosArticlesDeProfilServeurNumero(uint32_t AProfil) {
  TypeAffectationUtilisateur masque{};
  masque.NumeroProfilServeur = AProfil;
  // The mask gives no user, so the 1 confines the comparison to the first field of the index, the
  // profile.
  return IndexParProfilEtUtilisateur->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiAffectationUtilisateur::NumerosUtilisateursDeGroupeEtDeProfilNumero(uint32_t AGroupe,
                                                                                            uint32_t AProfil) {
  std::vector<uint32_t> utilisateurs;
  for (uint32_t n : NumerosArticlesDeGroupeUtilisateurNumero(AGroupe)) {
    const auto& r = GetArticleEx(n)->FContenu;
    // No index covers group and profile together: the group's assignments are found through its
    // index and then filtered by profile.
    if (r.NumeroProfilServeur == AProfil) utilisateurs.push_back(r.NumeroUtilisateur);
  }
  return utilisateurs;
}

uint32_t TXiAffectationUtilisateur::TrouverAffectationDeLUtilisateurPourLeProfil(
    uint32_t AUtilisateur, uint32_t AProfil, TypeAffectationUtilisateur& ARecord) {
  TypeAffectationUtilisateur masque{};
  masque.NumeroProfilServeur = AProfil;
  masque.NumeroUtilisateur = AUtilisateur;
  const uint32_t n = IndexParProfilEtUtilisateur->TrouverNumero(masque);
  // ARecord is filled only when an assignment is found; on a result of 0 it keeps what the caller
  // had in it.
  if (n) Get(n, ARecord);
  return n;
}

uint32_t TXiAffectationUtilisateur::NumeroGroupeDeLUtilisateurPourLeProfil(uint32_t AUtilisateur, uint32_t AProfil) {
  // The supervisor belongs to the administration group on every profile, without an assignment.
  // AUtilisateur is tested first because an unset NumeroSuperviseur is 0 and would otherwise match
  // user 0.
  if (AUtilisateur && AUtilisateur == FTableUtilisateur->NumeroSuperviseur)
    return FTableGroupeUtilisateurs->NumeroGroupeAdministration;
  TypeAffectationUtilisateur a;
  return TrouverAffectationDeLUtilisateurPourLeProfil(AUtilisateur, AProfil, a) ? a.NumeroGroupeUtilisateurs : 0;
}

uint32_t TXiAffectationUtilisateur::GroupeDeLUtilisateurPourLeProfil(uint32_t AUtilisateur, uint32_t AProfil,
                                                                     TypeGroupeUtilisateurs& AGroupe) {
  const uint32_t n = NumeroGroupeDeLUtilisateurPourLeProfil(AUtilisateur, AProfil);
  // A group number that the group table does not hold also gives 0, so a non-zero result
  // guarantees that AGroupe is filled.
  return n && FTableGroupeUtilisateurs->TryGet(n, AGroupe) ? n : 0;
}

bool TXiAffectationUtilisateur::GroupeUtilisateurEstLibre(uint32_t AGroupe) {
  return NumerosArticlesDeGroupeUtilisateurNumero(AGroupe).empty();
}

TypeGenreAutorisation TXiAffectationUtilisateur::AutorisationsDeLUtilisateurPourLeProfil(uint32_t AUtilisateur,
                                                                                       uint32_t AProfil) {
  // An unknown user, a missing assignment and a missing group all end in GA_Consult, the one value
  // EstModifiant rejects.
  if (!FTableUtilisateur->GetArticle(AUtilisateur)) return GA_Consult;
  TypeGroupeUtilisateurs g;
  return GroupeDeLUtilisateurPourLeProfil(AUtilisateur, AProfil, g) ? g.Autorisations : GA_Consult;
}

bool TXiAffectationUtilisateur::GroupeSurProfilVerifie(uint32_t AUtilisateur, uint32_t AProfil,
                                                       bool (*ATest)(TypeGenreAutorisation)) {
  TypeAffectationUtilisateur a;
  TypeGroupeUtilisateurs g;
  // Goes straight to the assignment, without the supervisor's shortcut, so the callers settle the
  // special users first. False when the assignment or its group is not found.
  return TrouverAffectationDeLUtilisateurPourLeProfil(AUtilisateur, AProfil, a) &&
         FTableGroupeUtilisateurs->TryGet(a.NumeroGroupeUtilisateurs, g) && ATest(g.Autorisations);
}

namespace {
bool EstAdmin(TypeGenreAutorisation A) { return A == GA_Admin; }
bool EstModifiant(TypeGenreAutorisation A) { return A != GA_Consult; }
}  // namespace

bool TXiAffectationUtilisateur::UtilisateurEstAdministrateurDAuMoinsUnServeur(uint32_t AUtilisateur) {
  // Answered before the loop, so the supervisor counts as an administrator even when there is no
  // profile at all.
  if (AUtilisateur && AUtilisateur == FTableUtilisateur->NumeroSuperviseur) return true;
  for (uint32_t p : FTableProfilServeur->IndexParNom->NumerosArticles()) {
    TypeGroupeUtilisateurs g;
    if (GroupeDeLUtilisateurPourLeProfil(AUtilisateur, p, g) && g.Autorisations == GA_Admin) return true;
  }
  return false;
}

bool TXiAffectationUtilisateur::LUtilisateurEstAdministrateurDuProfilServeur(uint32_t AUtilisateur, uint32_t AProfil) {
  // Tested before everything else: the guest is refused even if an assignment puts it in a
  // GA_Admin group.
  if (AUtilisateur && AUtilisateur == FTableUtilisateur->NumeroInvite) return false;
  if (AUtilisateur && AUtilisateur == FTableUtilisateur->NumeroSuperviseur) return true;
  return GroupeSurProfilVerifie(AUtilisateur, AProfil, &EstAdmin);
}

bool TXiAffectationUtilisateur::LUtilisateurEstModifiantDuProfilServeur(uint32_t AUtilisateur, uint32_t AProfil) {
  if (AUtilisateur && AUtilisateur == FTableUtilisateur->NumeroSuperviseur) return true;
  // The guest has no special case here; like any other user it needs an assignment to a group
  // above GA_Consult.
  return GroupeSurProfilVerifie(AUtilisateur, AProfil, &EstModifiant);
}

bool TXiAffectationUtilisateur::LUtilisateurEstConnuDuProfilServeur(uint32_t AUtilisateur, uint32_t AProfil) {
  TypeUtilisateur u;
  // Both the user and the profile must exist, and this holds for super users and the guest too,
  // who need no assignment after that.
  if (!FTableUtilisateur->TryGet(AUtilisateur, u) || !FTableProfilServeur->GetArticle(AProfil)) return false;
  if (TXiUtilisateur::EstSuperUtilisateur(u) || AUtilisateur == FTableUtilisateur->NumeroInvite) return true;
  return NumeroGroupeDeLUtilisateurPourLeProfil(AUtilisateur, AProfil) != 0;
}

bool TXiAffectationUtilisateur::LUtilisateurEstAffecte(uint32_t AUtilisateur) {
  TypeUtilisateur u;
  if (!FTableUtilisateur->TryGet(AUtilisateur, u)) return false;
  // Unlike in LUtilisateurEstConnuDuProfilServeur, the guest gets no exemption here and needs at
  // least one assignment.
  return TXiUtilisateur::EstSuperUtilisateur(u) || !NumerosArticlesDUtilisateurNumero(AUtilisateur).empty();
}

TXiProfilServeur::TPosteLocal TXiProfilServeur::PosteLocal() {
  TPosteLocal poste;
  char nom[256] = {};
  // The buffer is zeroed and its last byte withheld from the call, so the name stays terminated
  // even if it is cut. On failure NomHote stays empty.
  if (::gethostname(nom, sizeof nom - 1) == 0) poste.NomHote = plat::FromUtf8(nom);
  for (const plat::SocketAddress& a : plat::LocalIPv4Addresses()) {
    if (!a.IsV4()) continue;
    uint32_t adresse = 0;
    // The four bytes are copied as they stand, in network order; AdresseHote.Adresse must be held
    // in the same form for the comparison to match.
    std::memcpy(&adresse, &reinterpret_cast<const sockaddr_in*>(a.Raw())->sin_addr, 4);
    poste.Adresses.push_back(adresse);
  }
  return poste;
}

// Gathers the machine's name and addresses at each call; to test several profiles, call PosteLocal
// once and use the other overload.
bool TXiProfilServeur::EstAssocieAuPosteLocal(uint32_t ANumero) { return EstAssocieAuPosteLocal(ANumero, PosteLocal()); }

bool TXiProfilServeur::EstAssocieAuPosteLocal(uint32_t ANumero, const TPosteLocal& APoste) {
  TypeProfilServeur p;
  if (!TryGet(ANumero, p)) return false;
  // A profile without a host matches as soon as the machine has one IPv4 address; otherwise the
  // name, whatever its case, and the address must both match. With no address, any_of over the
  // empty list answers false for every profile.
  return std::any_of(APoste.Adresses.begin(), APoste.Adresses.end(), [&](uint32_t adresse) {
    return p.PosteHote.empty() || (MemeTexteSansCasse(p.PosteHote, APoste.NomHote) && p.AdresseHote.Adresse == adresse);
  });
}
