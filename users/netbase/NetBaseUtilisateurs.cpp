#include "users/netbase/NetBaseUtilisateurs.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>

#include "data/netbase/NetXi.h"
#include "foundation/object/TypeInfo.h"
#include "users/netbase/EchangeValeurs.h"
#include "users/netbase/GestionnairesArticlesInitiauxUTI.h"
#include "users/netbase/LectureAncienneBaseUtilisateurs.h"
#include "users/netbase/NetEnregistrementsUtilisateurs.h"

namespace {

constinit const TClasseNetFormatter KClasseFormatterUTI{u"TNetFormatterBaseUtilisateurs", KSignatureBaseUtilisateurs,
                                                        PMV_BASEUTILISATEUR};

// A value of the stored form that cannot be moved raises the read or
// write error with no text.
[[noreturn]] void EchecFichier(bool AEcrire) {
  if (AEcrire) throw EExceptionEcritureFichier(TRef<IResultat>());
  throw EExceptionLectureFichier(TRef<IResultat>());
}

class TEchange : public TEchangeValeurs {
 public:
  TEchange(IFormatter* AFormatter, bool AEcrire) : TEchangeValeurs(AFormatter, AEcrire, &EchecFichier) {}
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
  E.Enumeration<uint32_t>(R.GenreUtilisateur, GU_Standard);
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
  E.Enumeration<uint32_t>(R.Autorisations, GA_Consult);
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
  FGestionnaires.Utilisateurs =
      TRef<IGestionnaireArticlesInitiaux>(::Creer<TGestionnaireUtilisateursInitiaux>(ABaseXi));
  FGestionnaires.GroupesUtilisateurs =
      TRef<IGestionnaireArticlesInitiaux>(::Creer<TGestionnaireGroupesUtilisateursInitiaux>(ABaseXi));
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
  SetGestionnairesArticlesInitiaux(FGestionnaires);
}

void TNetBaseUtilisateurs::SetGestionnairesArticlesInitiaux(const TGestionnairesArticlesInitiaux& AGestionnaires) {
  FGestionnaires = AGestionnaires;
  const std::pair<const char16_t*, const TRef<IGestionnaireArticlesInitiaux>*> tables[] = {
      {u"ProfilServeur", &FGestionnaires.ProfilsServeurs},
      {u"Utilisateur", &FGestionnaires.Utilisateurs},
      {u"GroupeUtilisateurs", &FGestionnaires.GroupesUtilisateurs},
      {u"AffectationUtilisateur", &FGestionnaires.AffectationsUtilisateurs}};
  for (const auto& [nom, gestionnaire] : tables)
    if (auto* t = dynamic_cast<TCustomNetTable*>(NetDonneeDeNom(nom))) t->SetGestionnaireArticlesInitiaux(*gestionnaire);
}

bool TNetBaseUtilisateurs::EstFichierFormatCourant(const Chaine& ANomFichier) {
  std::ifstream f(plat::ToUtf8(ANomFichier), std::ios::binary);
  uint8_t octets[2] = {};
  if (!f.read(reinterpret_cast<char*>(octets), 2)) return false;
  return static_cast<uint16_t>(octets[0] | (octets[1] << 8)) == KSignatureBaseUtilisateurs;
}

void TNetBaseUtilisateurs::LireBaseDepuisFichierUTI(const Chaine& ANomFichier, TypeModeOuvertureFichier AMode,
                                                    TRef<IErreur>& AErreur) {
  if (EstFichierFormatCourant(ANomFichier)) return LireBaseDepuisFichiers(ANomFichier, AMode, AErreur);
  LireBaseAncienne(ANomFichier);
}

void TNetBaseUtilisateurs::LireBaseAncienne(const Chaine& ANomFichier) {
  // Read whole under the mode's locks, then closed: the older layout is
  // only ever read.
  std::string octets;
  {
    TFichierReseau* fichier = nullptr;
    try {
      fichier = ::Creer<TFichierReseau>(plat::ToUtf8(ANomFichier), true, false, false, nullptr, GOF_LectureSeule);
    } catch (const Exception&) {
      throw EExceptionLectureFichier(
          TRef<IResultat>(NouvelleErreurNet(plat::Format(u"Impossible d'ouvrir le fichier %s", {ANomFichier}))));
    }
    TStream* s = fichier->Stream();
    octets.resize(static_cast<size_t>(s->GetSize()));
    s->SetPosition(0);
    const bool lu = s->Read(octets.data(), static_cast<int64_t>(octets.size())) == static_cast<int64_t>(octets.size());
    Liberer(fichier);
    if (!lu)
      throw EExceptionLectureFichier(
          TRef<IResultat>(NouvelleErreurNet(plat::Format(u"TNetFichier.Lire : Erreur de lecture %s", {ANomFichier}))));
  }
  DesactiverEtatBase(ebBaseChargee);
  ViderBaseXi();
  try {
    TLecteurAncienneBase lecteur{reinterpret_cast<const uint8_t*>(octets.data()), octets.size()};
    LireBaseUtilisateursAncienne(lecteur, *FBaseXiUTI);
  } catch (...) {
    // Nothing half read stays in the working copy.
    ViderBaseXi();
    throw;
  }
  SetProduitLu(PMV_BASEUTILISATEUR);
  GererArticlesInitiaux(GetRangBase() != 0);
  ActiverEtatBase(ebBaseChargee);
  Evenements.Invoke(this, evt_ChargementBaseChange);
  Evenements.Invoke(this, evt_FinLectureBase);
}

void TNetBaseUtilisateurs::FaireApresChargementBase(TRef<IErreur>&) { TrouverArticlesPreExistants(); }

void TNetBaseUtilisateurs::ViderBaseXi() {
  if (FBaseXiUTI) FBaseXiUTI->Vider();
}

void TNetBaseUtilisateurs::TrouverArticlesPreExistants() { GererArticlesInitiaux(true); }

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
