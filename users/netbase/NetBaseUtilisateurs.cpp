#include "users/netbase/NetBaseUtilisateurs.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "data/netbase/NetXi.h"
#include "foundation/object/TypeInfo.h"
#include "foundation/text/Type_ChaineCourte.h"
#include "platform/text/Encodings.h"
#include "users/netbase/NetEnregistrementsUtilisateurs.h"

namespace {

constinit const TClasseNetFormatter KClasseFormatterUTI{u"TNetFormatterBaseUtilisateurs", KSignatureBaseUtilisateurs,
                                                        PMV_BASEUTILISATEUR};

// Moves one stored value in the direction of the exchange; a value that
// cannot be moved raises the read or write error with no text.
class TEchange {
 public:
  TEchange(IFormatter* AFormatter, bool AEcrire) : F(AFormatter), FEcrire(AEcrire) {}

  template <class V>
  void Valeur(V& AValeur) {
    if ((FEcrire ? F->Write(static_cast<const V&>(AValeur)) : F->Read(AValeur)) < 0) Echec();
  }
  // An enumeration as a Cardinal holding its ordinal (checked on reading).
  template <class E>
  void Enumeration(E& AValeur, uint32_t AMaximum) {
    uint32_t o = AValeur;
    Valeur(o);
    if (o > AMaximum) Echec();
    AValeur = static_cast<E>(o);
  }
  template <size_t N>
  void Bloc(std::array<uint32_t, N>& ABloc) {
    for (uint32_t& v : ABloc) Valeur(v);
  }
  // An Integer count, then the bytes.
  void Octets(std::vector<uint8_t>& AOctets) {
    int32_t n = static_cast<int32_t>(AOctets.size());
    Valeur(n);
    if (!FEcrire) {
      if (n < 0 || F->ControlerNombre(n, 1) < 0) Echec();
      AOctets.assign(static_cast<size_t>(n), 0);
    }
    for (uint8_t& o : AOctets) Valeur(o);
  }
  // A scrambled value as its hexadecimal text (never decoded here).
  template <class TCrypte>
  void Hexa(TCrypte& AValeur, Chaine (*AVersHexa)(const TCrypte&), void (*ADepuisHexa)(TCrypte&, const Chaine&)) {
    Chaine h = FEcrire ? AVersHexa(AValeur) : Chaine();
    Valeur(h);
    if (!FEcrire) ADepuisHexa(AValeur, h);
  }

 private:
  [[noreturn]] void Echec() const {
    if (FEcrire) throw EExceptionEcritureFichier(TRef<IResultat>());
    throw EExceptionLectureFichier(TRef<IResultat>());
  }
  IFormatter* F;
  bool FEcrire;
};

// --- The stored form of each table, described once for both directions ---

void Echanger(TEchange& E, TypeNetProfilServeur& R) {
  E.Valeur(R.Ident);
  E.Valeur(R.Nom);
  E.Valeur(R.PortTcpEcoute);
  E.Valeur(R.BaseAssociee);
  E.Valeur(R.PosteHote);
  int32_t adresse = static_cast<int32_t>(R.AdresseHote.Adresse);
  E.Valeur(adresse);
  R.AdresseHote.Adresse = static_cast<uint32_t>(adresse);
  E.Bloc(R.Reserve1);
  E.Bloc(R.Reserve2);
  E.Valeur(R.Iconifier);
  E.Valeur(R.DemarrerEnService);
}

void Echanger(TEchange& E, TypeNetUtilisateur& R) {
  E.Valeur(R.Ident);
  E.Enumeration(R.GenreUtilisateur, GU_Standard);
  E.Valeur(R.NomUtilisateur);
  E.Hexa(R.LoginUtilisateur, &ConvertirLoginCrypteEnHexa, &ConvertirHexaEnLoginCrypte);
  E.Hexa(R.MotDePasse, &ConvertirMotDePasseCrypteEnHexa, &ConvertirHexaEnMotDePasseCrypte);
  E.Valeur(R.MDPModifiable);
  E.Valeur(R.AdminPotentiel);
  E.Valeur(R.Email);
  E.Valeur(R.IdentifiantLDAP);
}

void Echanger(TEchange& E, TypeNetGroupeUtilisateurs& R) {
  E.Valeur(R.Ident);
  E.Valeur(R.Nom);
  E.Enumeration(R.Autorisations, GA_Consult);
  E.Octets(R.Droits);
  E.Valeur(R.DeconnexionAuto);
  E.Valeur(R.DelaiDeconnexion);
}

void Echanger(TEchange&, TypeNetAffectationUtilisateur&) {}  // stored raw

// --- Conversion between the net record and the table's record ---

void VersNet(const TypeProfilServeur& X, TypeNetProfilServeur& N, TBaseXiUtilisateurs*) {
  N = TypeNetProfilServeur{X.Ident,      X.Nom,         X.PortTcpEcoute, X.BaseAssociee,      X.PosteHote,
                           X.AdresseHote, false,        false,           X.Iconifier,         X.DemarrerEnService,
                           X.Reserve1,   X.Reserve2};
}
void DepuisNet(const TypeNetProfilServeur& N, TypeProfilServeur& X, TBaseXiUtilisateurs*) {
  X.Ident = N.Ident;
  X.Nom = N.Nom;
  X.PortTcpEcoute = N.PortTcpEcoute;
  X.BaseAssociee = N.BaseAssociee;
  X.PosteHote = N.PosteHote;
  X.AdresseHote = N.AdresseHote;
  X.Iconifier = N.Iconifier;
  X.DemarrerEnService = N.DemarrerEnService;
  X.Reserve1 = N.Reserve1;
  X.Reserve2 = N.Reserve2;
}
void VersNet(const TypeUtilisateur& X, TypeNetUtilisateur& N, TBaseXiUtilisateurs*) {
  N = TypeNetUtilisateur{X.Ident,         X.GenreUtilisateur, X.NomUtilisateur, X.LoginUtilisateur, X.MotDePasse,
                         X.MDPModifiable, X.AdminPotentiel,   X.Email,          X.IdentifiantLDAP};
}
void DepuisNet(const TypeNetUtilisateur& N, TypeUtilisateur& X, TBaseXiUtilisateurs*) {
  X = TypeUtilisateur{N.Ident,         N.GenreUtilisateur, N.NomUtilisateur, N.LoginUtilisateur, N.MotDePasse,
                      N.MDPModifiable, N.AdminPotentiel,   N.Email,          N.IdentifiantLDAP,  X.Synchronise};
}
void VersNet(const TypeGroupeUtilisateurs& X, TypeNetGroupeUtilisateurs& N, TBaseXiUtilisateurs*) {
  N = TypeNetGroupeUtilisateurs{X.Ident, X.Nom, X.Autorisations, X.Droits, X.DeconnexionAuto, X.DelaiDeconnexion};
}
void DepuisNet(const TypeNetGroupeUtilisateurs& N, TypeGroupeUtilisateurs& X, TBaseXiUtilisateurs*) {
  X = TypeGroupeUtilisateurs{N.Ident,           N.Nom, N.Autorisations, N.Droits, N.DeconnexionAuto,
                             N.DelaiDeconnexion, X.Synchronise};
}

// An article number of ATable as its ident, an ident as a number: raises
// the conversion error naming the missing article.
uint32_t NumeroEnIdentOuErreur(TXiClientServeur_* ATable, uint32_t ANumero, const char16_t* ALecteur) {
  if (ANumero == 0) return 0;
  const uint32_t ident = ATable->NumeroEnIdent(ANumero);
  if (ident != 0) return ident;
  TRef<IErreur> e = NouvelleErreurNet(plat::Format(u"Erreur conversion sérialisation %s", {ALecteur}));
  e->Add(TRef<IResultat>(NouvelleErreurNet(plat::Format(
      u"%s - Numero = %d", {plat::Format(u"Article inexistant %s", {ATable->NomClasse()}), ANumero}))));
  throw EExceptionSerialisationArticle(TRef<IResultat>(e));
}
uint32_t IdentEnNumeroOuErreur(TXiClientServeur_* ATable, uint32_t AIdent, const char16_t* ALecteur) {
  const uint32_t numero = AIdent == 0 ? 0 : ATable->IdentEnNumero(AIdent);
  if (numero != 0) return numero;
  TRef<IErreur> e = NouvelleErreurNet(plat::Format(u"Erreur conversion déserialisation %s", {ALecteur}));
  e->Add(TRef<IResultat>(NouvelleErreurNet(plat::Format(
      u"%s - IDENT = %d", {plat::Format(u"Article inexistant %s", {ATable->NomClasse()}), AIdent}))));
  throw EExceptionDeserialisationArticle(TRef<IResultat>(e));
}

void VersNet(const TypeAffectationUtilisateur& X, TypeNetAffectationUtilisateur& N, TBaseXiUtilisateurs* B) {
  N.Ident = X.Ident;
  N.IdentProfilServeur = NumeroEnIdentOuErreur(B->FXiProfilServeur, X.NumeroProfilServeur, u"TNetAffectationUtilisateur");
  N.IdentUtilisateur = NumeroEnIdentOuErreur(B->FXiUtilisateur, X.NumeroUtilisateur, u"TNetAffectationUtilisateur");
  N.IdentGroupeUtilisateurs =
      NumeroEnIdentOuErreur(B->FXiGroupeUtilisateurs, X.NumeroGroupeUtilisateurs, u"TNetAffectationUtilisateur");
}
void DepuisNet(const TypeNetAffectationUtilisateur& N, TypeAffectationUtilisateur& X, TBaseXiUtilisateurs* B) {
  X.Ident = N.Ident;
  X.NumeroProfilServeur = IdentEnNumeroOuErreur(B->FXiProfilServeur, N.IdentProfilServeur, u"TNetAffectationUtilisateur");
  X.NumeroUtilisateur = IdentEnNumeroOuErreur(B->FXiUtilisateur, N.IdentUtilisateur, u"TNetAffectationUtilisateur");
  X.NumeroGroupeUtilisateurs =
      IdentEnNumeroOuErreur(B->FXiGroupeUtilisateurs, N.IdentGroupeUtilisateurs, u"TNetAffectationUtilisateur");
}

// A net table of the user database: the stored article is the net record,
// kept here between its conversion and its transfer (the article buffer
// only sizes it), written field by field or, for a record without managed
// values, as its raw layout.
template <class TRec, class TNet>
class TNetTableUTI : public TNetXiMonoFichier {
 public:
  TNetTableUTI(TNetBaseUtilisateurs* ANetBase, Chaine ANom, TXiClientServeur_* AXi)
      : TNetXiMonoFichier(ANetBase, std::move(ANom), AXi, ANetBase->BaseXiUTI()), FBaseUTI(ANetBase->BaseXiUTI()) {}

  void InitialiserInfosArticle(TypeInfosArticle& AInfos) override {
    AInfos.TailleNetArticle = TailleNetArticleDe(TypeInfo<TNet>());
    AInfos.TailleNetArticlePersistanteFixe = KFixe;
    AInfos.NetArticleAvecFinalisation = false;
    AInfos.GestionCanaryArticle = true;
  }
  void SerialiserArticle_(const void* AXiArticle, uint8_t* ANetArticle, TRef<IErreur>&, uint32_t) override {
    FNet = TNet{};
    VersNet(*static_cast<const TRec*>(AXiArticle), FNet, FBaseUTI);
    if constexpr (KFixe) std::memcpy(ANetArticle, &FNet, sizeof(TNet));
  }
  void DeserialiserArticle_(const uint8_t* ANetArticle, void* AXiArticle, TRef<IErreur>&, TObject*) override {
    if constexpr (KFixe) std::memcpy(&FNet, ANetArticle, sizeof(TNet));
    auto* rec = static_cast<TRec*>(AXiArticle);
    DepuisNet(FNet, *rec, FBaseUTI);
    rec->Synchronise = true;
  }
  void EcrireNetArticle_(IFormatter* AFormatter, const std::vector<uint8_t>& ANetArticle) override {
    if constexpr (KFixe) return TNetXiMonoFichier::EcrireNetArticle_(AFormatter, ANetArticle);
    TEchange e(AFormatter, true);
    Echanger(e, FNet);
  }
  void LireNetArticle_(IFormatter* AFormatter, std::vector<uint8_t>& ANetArticle) override {
    if constexpr (KFixe) return TNetXiMonoFichier::LireNetArticle_(AFormatter, ANetArticle);
    FNet = TNet{};
    TEchange e(AFormatter, false);
    Echanger(e, FNet);
  }

 private:
  static constexpr bool KFixe = std::is_trivially_copyable_v<TNet>;
  TBaseXiUtilisateurs* FBaseUTI;
  TNet FNet{};
};

#define ZV_NET_TABLE_UTI(NOM, REC, NET)                                \
  class NOM : public TNetTableUTI<REC, NET> {                          \
    ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)                         \
   public:                                                             \
    using TNetTableUTI::TNetTableUTI;                                  \
  };                                                                   \
  constinit const TClasseAbstraite<> NOM::Classe{u## #NOM, &TNetXiMonoFichier::Classe};

ZV_NET_TABLE_UTI(TNetProfilServeur, TypeProfilServeur, TypeNetProfilServeur)
ZV_NET_TABLE_UTI(TNetUtilisateur, TypeUtilisateur, TypeNetUtilisateur)
ZV_NET_TABLE_UTI(TNetGroupeUtilisateurs, TypeGroupeUtilisateurs, TypeNetGroupeUtilisateurs)
ZV_NET_TABLE_UTI(TNetAffectationUtilisateur, TypeAffectationUtilisateur, TypeNetAffectationUtilisateur)
#undef ZV_NET_TABLE_UTI

constexpr int32_t KPrefixeDonneesMemoire = 0x01020304;

}  // namespace

const TClasseNetFormatter& ClasseNetFormatterBaseUtilisateurs() { return KClasseFormatterUTI; }

TNetBaseUtilisateurs::TNetBaseUtilisateurs(uint32_t ARangBase, TBaseXiUtilisateurs* ABaseXi)
    : TNetBase(ARangBase, ABaseXi, 0,
               TRef<TListeNetFormatterClass>(::Creer<TListeNetFormatterClass>(
                   &KClasseFormatterUTI, std::vector<const TClasseNetFormatter*>{&KClasseFormatterUTI}))),
      FBaseXiUTI(ABaseXi) {
  ControleBase()->SetSuffixe(u".profils");
  ControleBase()->SauverModifications = false;
  SetVersionEcriture(CreerVersion(u"", 3, 0, 0, 0xFFFFFFFFu));
}

TNetBaseUtilisateurs::~TNetBaseUtilisateurs() { OublierNetDonnees(); }

void TNetBaseUtilisateurs::InitVersion(const Chaine& AProduit, uint32_t ANoSousRelease) {
  TypeVersion v = GetVersionEcriture();
  v.NomApplication.AffecterChaine(AProduit);
  v.NoSousRelease = ANoSousRelease;
  SetVersionEcriture(v);
  SetVersion(v, false);
}

bool TNetBaseUtilisateurs::VerifierVersionLisible(int ACodeAnalyse, const TClasseNetFormatter* AClasse,
                                                  TRef<IErreur>& AErreur, const TypeVersion& AVersion) {
  TNetBase::VerifierVersionLisible(ACodeAnalyse, AClasse, AErreur, AVersion);
  return true;
}

void TNetBaseUtilisateurs::VerifierEnteteFichier(const TypeEnteteNetFichier& AEntete) {
  const std::string lu = AEntete.VersionBase.NomApplication.EnAnsiString();
  const std::string ecrit = GetVersionEcriture().NomApplication.EnAnsiString();
  const auto memeLettre = [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  };
  if (!std::equal(lu.begin(), lu.end(), ecrit.begin(), ecrit.end(), memeLettre))
    throw EExceptionLectureStream(TRef<IResultat>(NouvelleErreurNet(u"Fichier profils avec mauvais nom de produit")));
  TRef<IErreur> e;
  TNetBase::VerifierVersionLisible(1, nullptr, e, AEntete.VersionBase);
  if (e) throw EExceptionLectureStream(TRef<IResultat>(e));
}

void TNetBaseUtilisateurs::CreerNetDonnees() {
  if (!FBaseXiUTI || !FBaseXiUTI->FXiUtilisateur) return;
  const Chaine suffixe = u".profils";
  AjouterNetDonnee(::Creer<TNetProfilServeur>(this, u"ProfilServeur", FBaseXiUTI->FXiProfilServeur), suffixe);
  AjouterNetDonnee(::Creer<TNetUtilisateur>(this, u"Utilisateur", FBaseXiUTI->FXiUtilisateur), suffixe);
  AjouterNetDonnee(::Creer<TNetGroupeUtilisateurs>(this, u"GroupeUtilisateurs", FBaseXiUTI->FXiGroupeUtilisateurs),
                   suffixe);
  AjouterNetDonnee(
      ::Creer<TNetAffectationUtilisateur>(this, u"AffectationUtilisateur", FBaseXiUTI->FXiAffectationUtilisateur),
      suffixe);
}

void TNetBaseUtilisateurs::FaireApresChargementBase(TRef<IErreur>&) { TrouverArticlesPreExistants(); }

void TNetBaseUtilisateurs::ViderBaseXi() {
  if (FBaseXiUTI) FBaseXiUTI->Vider();
}

void TNetBaseUtilisateurs::TrouverArticlesPreExistants() {
  if (!FBaseXiUTI || !FBaseXiUTI->FXiUtilisateur) return;
  TXiUtilisateur* u = FBaseXiUTI->FXiUtilisateur;
  u->NumeroSuperviseur = u->PremierDuGenre(GU_SuperUtilisateur);
  u->NumeroInvite = u->PremierDuGenre(GU_Invite);
  for (uint32_t n : {u->NumeroSuperviseur, u->NumeroInvite})
    if (n) u->AjouterPreExistant(n);
  TXiGroupeUtilisateurs* g = FBaseXiUTI->FXiGroupeUtilisateurs;
  TypeGroupeUtilisateurs masque{};
  masque.Autorisations = GA_Admin;
  uint32_t admin = g->IndexParAutorisations->TrouverNumero(masque);
  if (!admin) admin = g->NumeroDeNom(u"Administration");
  g->NumeroGroupeAdministration = admin;
  if (admin) g->AjouterPreExistant(admin);
}

void TNetBaseUtilisateurs::SerialiserDonneesMemoire(IFormatter* AFormatter) {
  TXiProfilServeur* p = FBaseXiUTI->FXiProfilServeur;
  TEchange e(AFormatter, true);
  int32_t prefixe = KPrefixeDonneesMemoire;
  uint32_t nombre = p->NombreArticles();
  e.Valeur(prefixe);
  e.Valeur(nombre);
  for (uint32_t n = 1; n <= nombre; ++n) {
    TypeProfilServeur r{};
    p->TryGet(n, r);
    bool reserve = false;
    std::array<uint32_t, 47> bloc{};
    e.Valeur(r.Ident);
    e.Valeur(r.Charge);
    e.Valeur(r.EnService);
    e.Valeur(reserve);
    e.Valeur(reserve);
    e.Bloc(bloc);
    e.Valeur(r.HeureActivation);
  }
}

void TNetBaseUtilisateurs::DeserialiserDonneesMemoire(IFormatter* AFormatter) {
  TXiProfilServeur* p = FBaseXiUTI->FXiProfilServeur;
  TEchange e(AFormatter, false);
  int32_t prefixe = 0;
  uint32_t nombre = 0;
  e.Valeur(prefixe);
  if (prefixe != KPrefixeDonneesMemoire) throw EExceptionLectureFichier(TRef<IResultat>(NouvelleErreurNet(u"décalage")));
  e.Valeur(nombre);
  if (nombre != p->NombreArticles())
    throw EExceptionLectureFichier(TRef<IResultat>(NouvelleErreurNet(u"décalage entre nombre d'articles")));
  for (uint32_t i = 0; i < nombre; ++i) {
    uint32_t ident = 0;
    bool charge = false, enService = false, reserve = false;
    std::array<uint32_t, 47> bloc{};
    TDateTime heure{};
    e.Valeur(ident);
    e.Valeur(charge);
    e.Valeur(enService);
    e.Valeur(reserve);
    e.Valeur(reserve);
    e.Bloc(bloc);
    e.Valeur(heure);
    const uint32_t numero = ident ? p->IdentEnNumero(ident) : 0;
    if (!numero) continue;
    TypeProfilServeur r{};
    if (!p->TryGet(numero, r)) continue;
    r.Charge = charge;
    r.EnService = enService;
    r.HeureActivation = heure;
    p->ModifierArticle(numero, r);
  }
}

// --- The older layout ---

namespace {

// A short text inside an old record: its offset and capacity.
struct TTexteAncien {
  int Offset;
  int Capacite;
  bool Large;
};

Chaine TexteAncien(const uint8_t* ARecord, const TTexteAncien& T) {
  return T.Large ? ChaineCourteEnChaine(ARecord + T.Offset, T.Capacite)
                 : ChaineCourteAnsiEnChaine(ARecord + T.Offset, T.Capacite);
}

[[noreturn]] void ErreurAncienne(const char16_t* ATexte) {
  throw EExceptionLectureFichier(TRef<IResultat>(NouvelleErreurNet(ATexte)));
}

// The raw reads of the older layout, every size checked against what
// remains.
class TLecteurAncien {
 public:
  explicit TLecteurAncien(TStream* AStream) : S(AStream) {}
  template <class V>
  V Lire() {
    V v{};
    Octets(&v, sizeof(V));
    return v;
  }
  void Octets(void* ADestination, int64_t ATaille) {
    if (S->Restant() < ATaille || S->Read(ADestination, ATaille) != ATaille) ErreurAncienne(u"Erreur de lecture du flux");
  }
  // Version, count and ident counter of a table; the records of ATaille
  // bytes each, read one by one by AArticle.
  template <class F>
  uint32_t Table(TXiClientServeur_* ATable, int32_t (*ATaille)(uint32_t), const char16_t* AVersionInconnue,
                 uint32_t AVersionForcee, F&& AArticle) {
    uint32_t version = Lire<uint32_t>();
    if (AVersionForcee && version == 9) version = AVersionForcee;
    const int32_t nombre = Lire<int32_t>();
    ATable->SetCompteurIdent(Lire<uint32_t>());
    const int32_t taille = ATaille(version);
    if (taille <= 0) ErreurAncienne(AVersionInconnue);
    if (nombre < 0 || static_cast<int64_t>(nombre) * taille > S->Restant()) ErreurAncienne(u"Erreur de lecture du flux");
    std::vector<uint8_t> r(static_cast<size_t>(taille));
    for (int32_t i = 0; i < nombre; ++i) {
      Octets(r.data(), taille);
      AArticle(version, r.data());
    }
    return version;
  }
  void Marqueur(uint32_t AAttendu, const char16_t* ATexte) {
    if (S->Restant() < 4 || Lire<uint32_t>() != AAttendu) ErreurAncienne(ATexte);
  }

 private:
  TStream* S;
};

template <class T>
T Champ(const uint8_t* ARecord, int AOffset) {
  T v;
  std::memcpy(&v, ARecord + AOffset, sizeof(T));
  return v;
}

// Profiles: size, then offsets of Nom, PortTcpEcoute, BaseAssociee,
// PosteHote, AdresseHote, Iconifier, DemarrerEnService (versions 1 to 5).
struct TDispositionProfil {
  int32_t Taille;
  TTexteAncien Nom, Port, Base, Poste;
  int Adresse, Iconifier, Demarrer;
  bool PortNumerique;
};
constexpr TDispositionProfil KProfils[] = {
    {372, {4, 32, false}, {38, 0, false}, {40, 255, false}, {296, 30, false}, 328, 368, 369, true},
    {420, {4, 32, false}, {38, 0, false}, {40, 255, false}, {296, 30, false}, 328, 418, 419, true},
    {448, {4, 32, false}, {37, 30, false}, {68, 255, false}, {324, 30, false}, 356, 446, 447, false},
    {456, {4, 32, false}, {37, 30, false}, {68, 255, false}, {324, 30, false}, 356, 454, 455, false},
    {808, {4, 32, true}, {70, 30, true}, {132, 255, true}, {644, 30, true}, 708, 806, 807, false},
};

// Users: size; name; login offset and kind (0 plain, 1 old scrambled, 2
// current); password offset and kind (0 old, 1 current); flags.
struct TDispositionUtilisateur {
  uint32_t Version;
  int32_t Taille;
  TTexteAncien Nom;
  int Login, GenreLogin, MotDePasse, GenreMotDePasse, MDPModifiable, AdminPotentiel;
};
constexpr TDispositionUtilisateur KUtilisateurs[] = {
    {1, 80, {4, 32, false}, 37, 0, 41, 0, 57, 79},      {2, 112, {4, 32, false}, 37, 0, 72, 0, 88, 110},
    {7, 112, {4, 32, false}, 37, 0, 72, 0, 88, 110},    {9, 91, {4, 32, false}, 37, 1, 73, 0, 89, 90},
    {10, 168, {4, 32, true}, 70, 2, 138, 1, 166, 167},
};

// Groups: the versions from APremiere to ADerniere.
struct TDispositionGroupe {
  uint32_t Premiere, Derniere;
  int32_t Taille;
  TTexteAncien Nom;
  int Autorisations, Droits, Deconnexion, Delai;  // -1: not stored
};
constexpr TDispositionGroupe KGroupes[] = {
    {1, 6, 72, {4, 32, false}, 37, 38, -1, -1},
    {7, 7, 76, {4, 32, false}, 37, 38, 70, 72},
    {8, 9, 75, {4, 32, false}, 37, 38, 70, 71},
    {10, 10, 108, {4, 32, true}, 70, 71, 103, 104},
};

const TDispositionUtilisateur* DispositionUtilisateur(uint32_t AVersion) {
  for (const auto& d : KUtilisateurs)
    if (d.Version == AVersion) return &d;
  return nullptr;
}
const TDispositionGroupe* DispositionGroupe(uint32_t AVersion) {
  for (const auto& d : KGroupes)
    if (AVersion >= d.Premiere && AVersion <= d.Derniere) return &d;
  return nullptr;
}

TypeGenreUtilisateur GenreDeLogin(const Chaine& ALogin) {
  if (ALogin == u"DIZ") return GU_SuperUtilisateur;
  if (ALogin == u"INV") return GU_Invite;
  if (ALogin == u"ENT") return GU_ENT;
  if (ALogin == u"SSO") return GU_SSO;
  return GU_Standard;
}

void LireProfilAncien(TXiProfilServeur* ATable, uint32_t AVersion, const uint8_t* R) {
  const TDispositionProfil& d = KProfils[AVersion - 1];
  TypeProfilServeur p{};
  ATable->InitialiserArticle(p);
  p.Ident = Champ<uint32_t>(R, 0);
  p.Nom = TexteAncien(R, d.Nom);
  if (AVersion <= 4 && (p.Ident == 0 || p.Nom.empty())) {
    ATable->InitialiserArticle(p);
  } else {
    p.PortTcpEcoute = d.PortNumerique ? plat::FromAnsi(std::to_string(Champ<uint16_t>(R, d.Port.Offset)))
                                      : TexteAncien(R, d.Port);
    p.BaseAssociee = TexteAncien(R, d.Base);
    p.PosteHote = TexteAncien(R, d.Poste);
    p.AdresseHote = Champ<TypeAdresseHote>(R, d.Adresse);
    p.Iconifier = R[d.Iconifier] != 0;
    p.DemarrerEnService = R[d.Demarrer] != 0;
  }
  p.Synchronise = true;
  ATable->CreerArticle(p);
}

void LireUtilisateurAncien(TXiUtilisateur* ATable, const TDispositionUtilisateur& d, const uint8_t* R) {
  TypeUtilisateur u{};
  ATable->InitialiserArticle(u);
  u.Ident = Champ<uint32_t>(R, 0);
  Chaine login;
  if (d.GenreLogin == 0) {
    login = ChaineCourteAnsiEnChaine(R + d.Login, 3);
    ConvertirChaineEnLoginCrypte(u.LoginUtilisateur, login);
  } else if (d.GenreLogin == 1) {
    ConvertirAncienLoginCrypte(u.LoginUtilisateur, R + d.Login, 36);
  } else {
    std::memcpy(u.LoginUtilisateur.FValeurCryptee.data(), R + d.Login, TypeLoginCrypte::Taille);
  }
  if (d.GenreLogin != 0) login = ConvertirLoginCrypteEnChaine(u.LoginUtilisateur);
  if (d.GenreMotDePasse == 0)
    ConvertirAncienMotDePasseCrypte(u.MotDePasse, R + d.MotDePasse, 16,
                                    d.GenreLogin == 0 && (login == u"ENT" || login == u"SSO"));
  else
    std::memcpy(u.MotDePasse.FValeurCryptee.data(), R + d.MotDePasse, TypeMotDePasseCrypte::Taille);
  u.NomUtilisateur = TexteAncien(R, d.Nom);
  if (u.NomUtilisateur.empty()) u.NomUtilisateur = login;
  u.GenreUtilisateur = GenreDeLogin(login);
  u.MDPModifiable = R[d.MDPModifiable] != 0;
  u.AdminPotentiel = R[d.AdminPotentiel] != 0;
  u.Synchronise = true;
  ATable->CreerArticle(u);
}

void LireGroupeAncien(TXiGroupeUtilisateurs* ATable, uint32_t AVersion, const TDispositionGroupe& d,
                      const uint8_t* R) {
  TypeGroupeUtilisateurs g{};
  ATable->InitialiserArticle(g);
  g.Ident = Champ<uint32_t>(R, 0);
  g.Nom = TexteAncien(R, d.Nom);
  if (g.Ident == 0 || g.Nom.empty()) return;
  uint8_t a = R[d.Autorisations];
  if (AVersion <= 2) a = a <= 1 ? GA_Admin : a == 2 ? GA_Modif : GA_Consult;
  if (AVersion <= 8 && a > 1 && a != 3) a = GA_Modif;
  if (a > GA_Consult) ErreurAncienne(u"Problème de lecture des groupes utilisateurs");
  g.Autorisations = static_cast<TypeGenreAutorisation>(a);
  g.Droits.assign(R + d.Droits, R + d.Droits + 32);
  g.DeconnexionAuto = d.Deconnexion >= 0 && R[d.Deconnexion] != 0;
  g.DelaiDeconnexion = d.Delai >= 0 ? Champ<uint32_t>(R, d.Delai) : 900;
  g.Synchronise = true;
  ATable->CreerArticle(g);
}

}  // namespace

void LireBaseUtilisateursAncienne(TStream* AStream, TBaseXiUtilisateurs* ABase) {
  TLecteurAncien l(AStream);
  const uint32_t versionProfils = l.Table(
      ABase->FXiProfilServeur,
      [](uint32_t v) { return v >= 1 && v <= 5 ? KProfils[v - 1].Taille : 0; }, u"Version ProfilServeur inconnue", 0,
      [&](uint32_t v, const uint8_t* r) { LireProfilAncien(ABase->FXiProfilServeur, v, r); });
  l.Marqueur(555, u"Un problème est survenu lors de la lecture des profils serveur !");
  const uint32_t forcee = versionProfils == 5 ? 10 : 0;
  l.Table(
      ABase->FXiUtilisateur,
      [](uint32_t v) {
        const auto* d = DispositionUtilisateur(v);
        return d ? d->Taille : 0;
      },
      u"Version Utilisateurs inconnue", forcee,
      [&](uint32_t v, const uint8_t* r) { LireUtilisateurAncien(ABase->FXiUtilisateur, *DispositionUtilisateur(v), r); });
  l.Marqueur(666, u"Un problème est survenu lors de la lecture des utilisateurs !");
  l.Table(
      ABase->FXiGroupeUtilisateurs,
      [](uint32_t v) {
        const auto* d = DispositionGroupe(v);
        return d ? d->Taille : 0;
      },
      u"Version groupe utilisateurs inconnue", forcee,
      [&](uint32_t v, const uint8_t* r) {
        LireGroupeAncien(ABase->FXiGroupeUtilisateurs, v, *DispositionGroupe(v), r);
      });
  l.Marqueur(666, u"Problème de lecture des groupes utilisateurs");
  l.Table(
      ABase->FXiAffectationUtilisateur, [](uint32_t) { return 16; }, u"", 0,
      [&](uint32_t, const uint8_t* r) {
        TypeAffectationUtilisateur a{};
        a.Ident = Champ<uint32_t>(r, 0);
        a.NumeroProfilServeur = ABase->FXiProfilServeur->IdentEnNumero(Champ<uint32_t>(r, 4));
        a.NumeroGroupeUtilisateurs = ABase->FXiGroupeUtilisateurs->IdentEnNumero(Champ<uint32_t>(r, 8));
        a.NumeroUtilisateur = ABase->FXiUtilisateur->IdentEnNumero(Champ<uint32_t>(r, 12));
        a.Synchronise = true;
        if (a.NumeroProfilServeur && a.NumeroGroupeUtilisateurs && a.NumeroUtilisateur)
          ABase->FXiAffectationUtilisateur->CreerArticle(a);
      });
  l.Marqueur(555, u"Problème de lecture de l'affectation utilisateur");
}
