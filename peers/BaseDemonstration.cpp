/*
 * Builds the two-table base and the matching user database, and reads tables back as bytes for
 * comparison. CreerBaseDemonstration sets version and name, fills the tables through Remplir, then
 * marks the base loaded. Each table is held twice: as the record table, which the base releases
 * itself, and as the net table laid over it. On the user side, RemplirUtilisateursDemonstration
 * creates the profile, then the groups, then the users, because each step needs the numbers
 * returned by the earlier ones.
 */
#include "peers/BaseDemonstration.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeSalleDemonstration);
ZV_TYPEINFO(TypeMatiereDemonstration);

constinit const TClasseAbstraite<> TNetXiServeur::Classe{u"TNetXiServeur", &TNetXiEnregistrement::Classe};

TypeVersion TNetBaseDemonstration::VersionDemonstration() { return CreerVersion(u"ZV", 8, 0, 6, 7); }

TNetBaseDemonstration::TNetBaseDemonstration() : TNetBase(0, nullptr, 0, ListeNetFormatterClassZV()) {
  SetVersionEcriture(VersionDemonstration());
}

// The net tables were built on Salles and Matieres, so they are let go before the record tables
// under them are released.
TNetBaseDemonstration::~TNetBaseDemonstration() {
  OublierNetDonnees();
  Liberer(Salles);
  Liberer(Matieres);
}

void TNetBaseDemonstration::CreerNetDonnees() {
  // The address of SurModification is passed, not its value: a callback assigned to the base later
  // is still seen, and an empty one is tested at each change.
  NetSalles = Creer<TNetXiServeur>(this, u"Salles", Salles, &SurModification);
  AjouterNetDonnee(NetSalles, u".ztv");
  NetMatieres = Creer<TNetXiServeur>(this, u"Matieres", Matieres, &SurModification);
  AjouterNetDonnee(NetMatieres, u".ztv");
}

void TNetBaseDemonstration::ViderBaseXi() {
  Salles->Vider();
  Matieres->Vider();
}

namespace {

// Both tables hold a text and a number: one list of pairs fills each.
struct TLigne {
  const char16_t* Texte;
  uint32_t Valeur;
};
// The two member pointers choose which fields receive the text and the number, so one body serves
// both record types. The record starts zeroed and Ident is not set here: it reaches CreerCS as 0.
template <class T, TypeChaineCourte30 T::*Texte, uint32_t T::*Valeur>
void Remplir(TXiClientServeur<T>* ATable, std::initializer_list<TLigne> ALignes) {
  for (const TLigne& l : ALignes) {
    T r{};
    r.*Texte = TypeChaineCourte30(l.Texte);
    r.*Valeur = l.Valeur;
    ATable->CreerCS(r);
  }
}

}  // namespace

void RemplirBaseDemonstration(TNetBaseDemonstration& ABase) {
  Remplir<TypeSalleDemonstration, &TypeSalleDemonstration::Nom, &TypeSalleDemonstration::Capacite>(
      ABase.Salles,
      {{u"Amphi A", 180}, {u"Salle 101", 32}, {u"Salle 102", 32}, {u"Laboratoire", 24}, {u"Gymnase", 60}});
  Remplir<TypeMatiereDemonstration, &TypeMatiereDemonstration::Libelle, &TypeMatiereDemonstration::Couleur>(
      ABase.Matieres,
      {{u"Mathématiques", 0x3060C0}, {u"Français", 0xC03030}, {u"Physique", 0x30A060}, {u"Histoire", 0xA08030}});
}

TNetBaseDemonstration* CreerBaseDemonstration(const Chaine& ANomBase) {
  auto* base = Creer<TNetBaseDemonstration>();
  base->SetVersion(base->GetVersionEcriture(), false);
  base->SetNomBase(ANomBase);
  RemplirBaseDemonstration(*base);
  // The loaded state comes last, once both tables hold their articles.
  base->ActiverEtatBase(ebBaseChargee);
  return base;
}

std::map<uint32_t, std::vector<uint8_t>> ContenuTable(TNetXi* ATable) {
  std::map<uint32_t, std::vector<uint8_t>> c;
  TXiClientServeur_* xi = ATable->XiObj();
  // Article numbers start at 1, the maximum is included, and numbers without an article are
  // skipped.
  for (uint32_t n = 1; n <= xi->NumeroMaximal(); ++n) {
    if (!xi->Existe(n)) continue;
    uint32_t ident = 0;
    std::vector<uint8_t> octets;
    ATable->SerialisationXiArticle(n, ident, octets);
    // Keyed by ident rather than number, so two copies that number their articles differently
    // still compare equal. Should an ident occur twice, the later article replaces the earlier.
    c[ident] = std::move(octets);
  }
  return c;
}

namespace {
TBaseXiUtilisateurs& Base(TGestionBaseUtilisateurs& AGestion) { return *AGestion.BaseXi(); }
}  // namespace

uint32_t AjouterUtilisateurServeur(TGestionBaseUtilisateurs& AGestion, const Chaine& ALogin,
                                   const Chaine& AMotDePasse, uint32_t AGroupe, uint32_t AProfil,
                                   TypeGenreUtilisateur AGenre) {
  TBaseXiUtilisateurs& b = Base(AGestion);
  TypeUtilisateur u;
  b.FXiUtilisateur->InitialiserArticle(u);
  u.Ident = b.FXiUtilisateur->GetIdentValide();
  u.GenreUtilisateur = AGenre;
  u.NomUtilisateur = ALogin;
  ConvertirChaineEnLoginCrypte(u.LoginUtilisateur, ALogin);
  ConvertirChaineEnMotDePasseCrypte(u.MotDePasse, AMotDePasse);
  const uint32_t numero = b.FXiUtilisateur->CreerCS(u);
  // The assignment needs both a group and a profile; if either is 0 the user is created without
  // one. It refers to the user by article number, not by ident.
  if (AGroupe && AProfil) {
    TypeAffectationUtilisateur a;
    b.FXiAffectationUtilisateur->InitialiserArticle(a);
    a.Ident = b.FXiAffectationUtilisateur->GetIdentValide();
    a.NumeroUtilisateur = numero;
    a.NumeroGroupeUtilisateurs = AGroupe;
    a.NumeroProfilServeur = AProfil;
    b.FXiAffectationUtilisateur->CreerCS(a);
  }
  return numero;
}

TypeProfilServi ProfilDeLaBase(const Chaine& ANomFichier) {
  TypeProfilServi r;
  const size_t barre = ANomFichier.find_last_of(u"/\\");
  r.BaseAssociee = barre == Chaine::npos ? ANomFichier : ANomFichier.substr(barre + 1);
  const size_t point = r.BaseAssociee.rfind(u'.');
  // Only the last suffix goes: "bases/Lycee.v2.ztv" gives the base "Lycee.v2.ztv" and the name
  // "Lycee.v2". A name whose only dot comes first, such as ".ztv", is kept whole. The port keeps
  // its default.
  r.Nom = point == Chaine::npos || point == 0 ? r.BaseAssociee : r.BaseAssociee.substr(0, point);
  return r;
}

namespace {
uint32_t AjouterGroupe(TBaseXiUtilisateurs& ABase, const Chaine& ANom, TypeGenreAutorisation AAutorisations) {
  TypeGroupeUtilisateurs g;
  ABase.FXiGroupeUtilisateurs->InitialiserArticle(g);
  g.Ident = ABase.FXiGroupeUtilisateurs->GetIdentValide();
  g.Nom = ANom;
  g.Autorisations = AAutorisations;
  // 32 bytes with every bit set, for both groups; only Autorisations tells them apart.
  g.Droits = std::vector<uint8_t>(32, 0xFF);
  return ABase.FXiGroupeUtilisateurs->CreerCS(g);
}
}  // namespace

TypeUtilisateursDemonstration RemplirUtilisateursDemonstration(TGestionBaseUtilisateurs& AGestion,
                                                               const TypeProfilServi& AProfil,
                                                               const TypeUtilisateursServeurDemo& AUtilisateurs) {
  TBaseXiUtilisateurs& b = Base(AGestion);
  TypeUtilisateursDemonstration r;
  TypeProfilServeur p;
  b.FXiProfilServeur->InitialiserArticle(p);
  // The ident is the fixed constant, not a free one from GetIdentValide, so the table must not
  // already hold it.
  p.Ident = KIdentProfilDemonstration;
  p.Nom = AProfil.Nom;
  p.PortTcpEcoute = AProfil.PortTcpEcoute;
  p.BaseAssociee = AProfil.BaseAssociee;
  p.EnService = true;
  p.Charge = true;
  r.Profil = b.FXiProfilServeur->CreerCS(p);
  r.Groupe = AjouterGroupe(b, u"Modificateurs", GA_Modif);
  r.GroupeAdministrateurs = AjouterGroupe(b, u"Administrateurs", GA_Admin);
  r.Utilisateur = AjouterUtilisateurServeur(AGestion, AUtilisateurs.Utilisateur.Login,
                                            AUtilisateurs.Utilisateur.MotDePasse, r.Groupe, r.Profil);
  r.Administrateur = AjouterUtilisateurServeur(AGestion, AUtilisateurs.Administrateur.Login,
                                               AUtilisateurs.Administrateur.MotDePasse, r.GroupeAdministrateurs,
                                               r.Profil);
  return r;
}
