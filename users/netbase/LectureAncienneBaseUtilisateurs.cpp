#include "users/netbase/LectureAncienneBaseUtilisateurs.h"

#include <cstring>
#include <array>

#include "data/netbase/NetDonnee.h"
#include "foundation/text/Type_ChaineCourte.h"
#include "platform/text/Numbers.h"

bool TLecteurAncienneBase::Lire(void* ADestination, size_t ATaille) {
  const uint8_t* p = Prendre(ATaille);
  if (p) std::memcpy(ADestination, p, ATaille);
  return p != nullptr;
}

const uint8_t* TLecteurAncienneBase::Prendre(size_t ATaille) {
  if (ATaille > Reste()) return nullptr;
  const uint8_t* p = Octets + Position;
  Position += ATaille;
  return p;
}

namespace {
// How a text is stored in an older record.
enum TypeForme : uint8_t { Absent, Ansi, Large, MotEnTexte };
struct TypeTexteAncien {
  TypeForme Forme = Absent;
  int16_t Offset = 0;
  int16_t Capacite = 0;
};
constexpr TypeTexteAncien A(int16_t o, int16_t c) { return {Ansi, o, c}; }
constexpr TypeTexteAncien W(int16_t o, int16_t c) { return {Large, o, c}; }

Chaine LireTexte(const uint8_t* ARecord, const TypeTexteAncien& T) {
  const uint8_t* p = ARecord + T.Offset;
  switch (T.Forme) {
    case Ansi:
      return ChaineCourteAnsiEnChaine(p, T.Capacite);
    case Large:
      return ChaineCourteEnChaine(p, T.Capacite);
    case MotEnTexte:
      return plat::IntToStr(p[0] | (p[1] << 8));
    default:
      return Chaine();
  }
}

[[noreturn]] void Erreur(const char16_t* ATexte) {
  throw EExceptionLectureFichier(TRef<IResultat>(NouvelleErreurNet(ATexte)));
}

uint32_t Cardinal(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t{p[3]} << 24); }

// The header of a table: version, count (checked against what remains for
// records of ATaille bytes and the end marker) and ident counter.
struct TypeEnteteTable {
  uint32_t Version = 0, CompteurIdent = 0;
  int32_t Nombre = 0;
};
TypeEnteteTable LireEntete(TLecteurAncienneBase& L, const char16_t* AErreur) {
  TypeEnteteTable e;
  if (!L.Lire(&e.Version, 4) || !L.Lire(&e.Nombre, 4) || !L.Lire(&e.CompteurIdent, 4)) Erreur(AErreur);
  return e;
}
// The header, whose ident counter goes to the table.
TypeEnteteTable CommencerTable(TLecteurAncienneBase& L, TXiClientServeur_& ATable, const char16_t* AErreur) {
  const TypeEnteteTable e = LireEntete(L, AErreur);
  ATable.SetCompteurIdent(e.CompteurIdent);
  return e;
}
// The layout of a version, or AVersionInconnue raised.
template <class D, size_t N>
const D& Disposition(const D (&ADispositions)[N], uint32_t AVersion, const char16_t* AVersionInconnue) {
  for (const D& d : ADispositions)
    if (d.Accepte(AVersion)) return d;
  Erreur(AVersionInconnue);
}
// The records of a table, ATaille bytes each, then the end marker.
template <class F>
void LireEnregistrements(TLecteurAncienneBase& L, const TypeEnteteTable& E, size_t ATaille, uint32_t AMarqueFin,
                         const char16_t* AErreur, F ALireUn) {
  if (E.Nombre < 0 || static_cast<uint64_t>(E.Nombre) * ATaille + 4 > L.Reste()) Erreur(AErreur);
  for (int32_t i = 0; i < E.Nombre; ++i) ALireUn(L.Prendre(ATaille));
  uint32_t fin = 0;
  if (!L.Lire(&fin, 4) || fin != AMarqueFin) Erreur(AErreur);
}

const char16_t* const KErreurProfils = u"Un problème est survenu lors de la lecture des profils serveur !";
const char16_t* const KErreurUtilisateurs = u"Un problème est survenu lors de la lecture des utilisateurs !";
const char16_t* const KErreurGroupes = u"Problème de lecture des groupes utilisateurs";
const char16_t* const KErreurAffectations = u"Problème de lecture de l'affectation utilisateur";

// --- Profiles ---
struct TypeDispositionProfil {
  uint32_t Version;
  uint16_t Taille;
  TypeTexteAncien Nom, Port, Base, Poste;
  int16_t Adresse, Iconifier, Demarrer;
  bool Accepte(uint32_t AVersion) const { return AVersion == Version; }
};
constexpr TypeTexteAncien KPortMot{MotEnTexte, 38, 0};
constexpr TypeDispositionProfil KProfils[] = {
    {1, 372, A(4, 32), KPortMot, A(40, 255), A(296, 30), 328, 368, 369},
    {2, 420, A(4, 32), KPortMot, A(40, 255), A(296, 30), 328, 418, 419},
    {3, 448, A(4, 32), A(37, 30), A(68, 255), A(324, 30), 356, 446, 447},
    {4, 456, A(4, 32), A(37, 30), A(68, 255), A(324, 30), 356, 454, 455},
    {5, 808, W(4, 32), W(70, 30), W(132, 255), W(644, 30), 708, 806, 807},
};

// --- Users ---
enum TypeFormeLogin : uint8_t { LoginClair, LoginAncienCrypte, LoginCrypte };
struct TypeDispositionUtilisateur {
  std::array<uint32_t, 2> Versions;  // 0: no further version
  uint16_t Taille;
  TypeTexteAncien Nom;
  TypeFormeLogin FormeLogin;
  int16_t Login, MotDePasse, MDPModifiable, AdminPotentiel;
  bool Accepte(uint32_t AVersion) const {
    return AVersion != 0 && (Versions[0] == AVersion || Versions[1] == AVersion);
  }
};
const TypeDispositionUtilisateur KUtilisateurs[] = {
    {{1, 0}, 80, A(4, 32), LoginClair, 37, 41, 57, 79},
    {{2, 7}, 112, A(4, 32), LoginClair, 37, 72, 88, 110},
    {{9, 0}, 91, A(4, 32), LoginAncienCrypte, 37, 73, 89, 90},
    {{10, 0}, 168, W(4, 32), LoginCrypte, 70, 138, 166, 167},
};
constexpr size_t KTailleAncienLogin = 36, KTailleAncienMotDePasse = 16;

// --- Groups ---
struct TypeDispositionGroupe {
  uint32_t VersionMin, VersionMax;
  uint16_t Taille;
  TypeTexteAncien Nom;
  int16_t Autorisations, Droits, DeconnexionAuto, Delai;  // -1: absent
  bool Accepte(uint32_t AVersion) const { return AVersion >= VersionMin && AVersion <= VersionMax; }
};
constexpr TypeDispositionGroupe KGroupes[] = {
    {1, 6, 72, A(4, 32), 37, 38, -1, -1},
    {7, 7, 76, A(4, 32), 37, 38, 70, 72},
    {8, 9, 75, A(4, 32), 37, 38, 70, 71},
    {10, 10, 108, W(4, 32), 70, 71, 103, 104},
};

// Version 9 after profiles of version 5 was written as version 10.
uint32_t VersionEffective(uint32_t AVersion, const TEtatLectureAncienne& AEtat) {
  return AVersion == 9 && AEtat.VersionProfilServeur == 5 ? 10 : AVersion;
}

TypeGenreUtilisateur GenreDuLogin(const Chaine& ALogin) {
  if (ALogin == u"DIZ") return GU_SuperUtilisateur;
  if (ALogin == u"INV") return GU_Invite;
  if (ALogin == u"ENT") return GU_ENT;
  if (ALogin == u"SSO") return GU_SSO;
  return GU_Standard;
}

// The stored authorisation as the current one; a value beyond the last one
// is refused (the record is damaged).
TypeGenreAutorisation AutorisationAncienne(uint8_t AValeur, uint32_t AVersion) {
  if (AVersion <= 2) AValeur = AValeur <= 1 ? GA_Admin : AValeur == 2 ? GA_Modif : GA_Consult;
  if (AVersion <= 8 && AValeur > 1 && AValeur != 3) AValeur = GA_Modif;
  if (AValeur > GA_Consult) Erreur(KErreurGroupes);
  return static_cast<TypeGenreAutorisation>(AValeur);
}
}  // namespace

void LireProfilsServeurAnciens(TLecteurAncienneBase& L, TXiProfilServeur& ATable, TEtatLectureAncienne& AEtat) {
  const TypeEnteteTable e = CommencerTable(L, ATable, KErreurProfils);
  const auto* d = &Disposition(KProfils, e.Version, u"Version ProfilServeur inconnue");
  AEtat.VersionProfilServeur = e.Version;
  LireEnregistrements(L, e, d->Taille, 555, KErreurProfils, [&](const uint8_t* r) {
    TypeProfilServeur p;
    ATable.InitialiserArticle(p);
    p.Ident = Cardinal(r);
    p.Nom = LireTexte(r, d->Nom);
    // Up to version 4, a record without ident or name is created with the
    // initial values of an article, as the product's other programs do.
    if (e.Version <= 4 && (!p.Ident || p.Nom.empty())) {
      ATable.InitialiserArticle(p);
      p.Synchronise = true;
      ATable.CreerArticle(p);
      return;
    }
    p.PortTcpEcoute = LireTexte(r, d->Port);
    p.BaseAssociee = LireTexte(r, d->Base);
    p.PosteHote = LireTexte(r, d->Poste);
    const uint8_t* a = r + d->Adresse;
    p.AdresseHote.Famille = static_cast<uint16_t>(a[0] | (a[1] << 8));
    p.AdresseHote.Port = static_cast<uint16_t>(a[2] | (a[3] << 8));
    p.AdresseHote.Adresse = Cardinal(a + 4);
    p.Iconifier = r[d->Iconifier] != 0;
    p.DemarrerEnService = r[d->Demarrer] != 0;
    p.Synchronise = true;
    ATable.CreerArticle(p);
  });
}

void LireUtilisateursAnciens(TLecteurAncienneBase& L, TXiUtilisateur& ATable, const TEtatLectureAncienne& AEtat) {
  const TypeEnteteTable e = CommencerTable(L, ATable, KErreurUtilisateurs);
  const auto* d = &Disposition(KUtilisateurs, VersionEffective(e.Version, AEtat), u"Version Utilisateurs inconnue");
  LireEnregistrements(L, e, d->Taille, 666, KErreurUtilisateurs, [&](const uint8_t* r) {
    TypeUtilisateur u;
    ATable.InitialiserArticle(u);
    u.Ident = Cardinal(r);
    Chaine clair;
    switch (d->FormeLogin) {
      case LoginClair:
        clair = ChaineCourteAnsiEnChaine(r + d->Login, 3);
        ConvertirChaineEnLoginCrypte(u.LoginUtilisateur, clair);
        break;
      case LoginAncienCrypte:
        ConvertirAncienLoginCrypte(u.LoginUtilisateur, r + d->Login, KTailleAncienLogin);
        break;
      case LoginCrypte:
        std::memcpy(u.LoginUtilisateur.FValeurCryptee.data(), r + d->Login, TypeLoginCrypte::Taille);
        break;
    }
    const Chaine login = ConvertirLoginCrypteEnChaine(u.LoginUtilisateur);
    if (d->FormeLogin == LoginCrypte) {
      std::memcpy(u.MotDePasse.FValeurCryptee.data(), r + d->MotDePasse, TypeMotDePasseCrypte::Taille);
    } else {
      const bool garderCasse = d->FormeLogin == LoginClair && (login == u"ENT" || login == u"SSO");
      ConvertirAncienMotDePasseCrypte(u.MotDePasse, r + d->MotDePasse, KTailleAncienMotDePasse, garderCasse);
    }
    u.NomUtilisateur = LireTexte(r, d->Nom);
    if (u.NomUtilisateur.empty()) u.NomUtilisateur = login;
    u.GenreUtilisateur = GenreDuLogin(login);
    u.MDPModifiable = r[d->MDPModifiable] != 0;
    u.AdminPotentiel = r[d->AdminPotentiel] != 0;
    u.Synchronise = true;
    ATable.CreerArticle(u);
  });
}

void LireGroupesUtilisateursAnciens(TLecteurAncienneBase& L, TXiGroupeUtilisateurs& ATable,
                                    const TEtatLectureAncienne& AEtat) {
  const TypeEnteteTable e = CommencerTable(L, ATable, KErreurGroupes);
  const uint32_t version = VersionEffective(e.Version, AEtat);
  const auto* d = &Disposition(KGroupes, version, u"Version groupe utilisateurs inconnue");
  LireEnregistrements(L, e, d->Taille, 666, KErreurGroupes, [&](const uint8_t* r) {
    TypeGroupeUtilisateurs g;
    ATable.InitialiserArticle(g);
    g.Ident = Cardinal(r);
    g.Nom = LireTexte(r, d->Nom);
    if (!g.Ident || g.Nom.empty()) return;
    g.Autorisations = AutorisationAncienne(r[d->Autorisations], version);
    g.Droits.assign(r + d->Droits, r + d->Droits + 32);
    g.DeconnexionAuto = d->DeconnexionAuto >= 0 && r[d->DeconnexionAuto] != 0;
    g.DelaiDeconnexion = d->Delai >= 0 ? Cardinal(r + d->Delai) : 900;
    g.Synchronise = true;
    ATable.CreerArticle(g);
  });
}

void LireAffectationsAnciennes(TLecteurAncienneBase& L, TXiAffectationUtilisateur& ATable) {
  const TypeEnteteTable e = CommencerTable(L, ATable, KErreurAffectations);
  LireEnregistrements(L, e, 16, 555, KErreurAffectations, [&](const uint8_t* r) {
    TypeAffectationUtilisateur a;
    ATable.InitialiserArticle(a);
    a.Ident = Cardinal(r);
    a.NumeroProfilServeur = ATable.FTableProfilServeur->IdentEnNumero(Cardinal(r + 4));
    a.NumeroGroupeUtilisateurs = ATable.FTableGroupeUtilisateurs->IdentEnNumero(Cardinal(r + 8));
    a.NumeroUtilisateur = ATable.FTableUtilisateur->IdentEnNumero(Cardinal(r + 12));
    a.Synchronise = true;
    if (a.NumeroProfilServeur && a.NumeroGroupeUtilisateurs && a.NumeroUtilisateur) ATable.CreerArticle(a);
  });
}

void LireBaseUtilisateursAncienne(TLecteurAncienneBase& L, TBaseXiUtilisateurs& ABase) {
  TEtatLectureAncienne etat;
  LireProfilsServeurAnciens(L, *ABase.FXiProfilServeur, etat);
  LireUtilisateursAnciens(L, *ABase.FXiUtilisateur, etat);
  LireGroupesUtilisateursAnciens(L, *ABase.FXiGroupeUtilisateurs, etat);
  LireAffectationsAnciennes(L, *ABase.FXiAffectationUtilisateur);
}
