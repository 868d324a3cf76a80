/*
 * Moves the four user tables between the working copy and their stored form, whichever of the two
 * file layouts is read. On a write, a net table converts a record into its own FNet and then
 * transfers it; on a read, it fills FNet and then converts that into a record, so the two steps
 * must follow each other for the same article. References between tables travel as idents and come
 * back as article numbers through the working tables, which must therefore already hold the
 * article referred to. The older layout goes round the net tables and fills the working copy
 * directly.
 */
#include "users/netbase/NetBaseUtilisateurs.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>

#include "data/netbase/NetXi.h"
#include "foundation/object/TypeInfo.h"
#include "foundation/serial/EchangeValeurs.h"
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

// An article number of ATable as its ident, an ident as a number: raises
// the conversion error naming the missing article.
uint32_t NumeroEnIdentOuErreur(TXiClientServeur_* ATable, uint32_t ANumero, const char16_t* ALecteur) {
  // Number 0 stands for no reference: it is written as ident 0 without an error.
  if (ANumero == 0) return 0;
  const uint32_t ident = ATable->NumeroEnIdent(ANumero);
  if (ident != 0) return ident;
  TRef<IErreur> e = NouvelleErreurNet(plat::Format(u"Erreur conversion sérialisation %s", {ALecteur}));
  // The outer error names the net table that was converting; its child names the working table and
  // the number it does not hold.
  e->Add(TRef<IResultat>(NouvelleErreurNet(plat::Format(
      u"%s - Numero = %d", {plat::Format(u"Article inexistant %s", {ATable->NomClasse()}), ANumero}))));
  throw EExceptionSerialisationArticle(TRef<IResultat>(e));
}
uint32_t IdentEnNumeroOuErreur(TXiClientServeur_* ATable, uint32_t AIdent, const char16_t* ALecteur) {
  // Ident 0 is not looked up and ends in the error below, like an ident the table does not hold.
  const uint32_t numero = AIdent == 0 ? 0 : ATable->IdentEnNumero(AIdent);
  if (numero != 0) return numero;
  TRef<IErreur> e = NouvelleErreurNet(plat::Format(u"Erreur conversion déserialisation %s", {ALecteur}));
  e->Add(TRef<IResultat>(NouvelleErreurNet(plat::Format(
      u"%s - IDENT = %d", {plat::Format(u"Article inexistant %s", {ATable->NomClasse()}), AIdent}))));
  throw EExceptionDeserialisationArticle(TRef<IResultat>(e));
}

// The references of a stored article by ident: an article number that
// its table does not hold (or an ident read that it does not hold) raises
// the conversion error naming the net table.
class TContexteStockage final : public IContexteForme {
 public:
  TContexteStockage(TBaseXiUtilisateurs* ABase, const char16_t* ALecteur) : FBase(ABase), FLecteur(ALecteur) {}
  uint32_t NumeroEnIdent(std::u16string_view ATable, uint32_t ANumero) const override {
    // ATable must name a table of the base, as the result is used at once.
    return NumeroEnIdentOuErreur(FBase->TableDeNom(ATable), ANumero, FLecteur);
  }
  uint32_t IdentEnNumero(std::u16string_view ATable, uint32_t AIdent) const override {
    return IdentEnNumeroOuErreur(FBase->TableDeNom(ATable), AIdent, FLecteur);
  }

 private:
  TBaseXiUtilisateurs* FBase;
  // Kept as a bare pointer: the text must outlive the net table, which the literals given by
  // ZV_NET_TABLE_UTI do.
  const char16_t* FLecteur;
};

// A net table of the user database: the stored article is the net record,
// kept here between its conversion and its transfer (the article buffer
// only sizes it), written field by field or, for a record without managed
// values, as its raw layout.
template <class TNet>
class TNetTableUTI : public TNetXiMonoFichier {
 public:
  using TRec = typename TDeclarationForme<TNet>::Enregistrement;
  TNetTableUTI(TNetBaseUtilisateurs* ANetBase, Chaine ANom, TXiClientServeur_* AXi, const char16_t* ANomClasse)
      : TNetXiMonoFichier(ANetBase, std::move(ANom), AXi, ANetBase->BaseXiUTI()),
        FContexte(ANetBase->BaseXiUTI(), ANomClasse) {}

  void InitialiserInfosArticle(TypeInfosArticle& AInfos) override {
    AInfos.TailleNetArticle = TaillePackeeForme<TNet>();
    AInfos.TailleNetArticlePersistanteFixe = KFixe;
    AInfos.NetArticleAvecFinalisation = false;
    AInfos.GestionCanaryArticle = true;
  }
  // Only a fixed form is also laid out in ANetArticle, from which the base class writes it. For
  // the others the buffer stays as it was and EcrireNetArticle_ takes the values from FNet.
  void SerialiserArticle_(const void* AXiArticle, uint8_t* ANetArticle, TRef<IErreur>&, uint32_t) override {
    VersForme(*static_cast<const TRec*>(AXiArticle), FNet, &FContexte);
    if constexpr (KFixe) TypeInfo<TNet>()->EcrireDisposition(&FNet, ANetArticle);
  }
  void DeserialiserArticle_(const uint8_t* ANetArticle, void* AXiArticle, TRef<IErreur>&, TObject*) override {
    if constexpr (KFixe) {
      if (!TypeInfo<TNet>()->LireDisposition(ANetArticle, &FNet)) EchecFichier(false);
    }
    auto* rec = static_cast<TRec*>(AXiArticle);
    DepuisForme(FNet, *rec, &FContexte);
    // Synchronise is not part of the stored forms, so it has to be set here for an article that
    // has just been read.
    rec->Synchronise = true;
  }
  void EcrireNetArticle_(IFormatter* AFormatter, const std::vector<uint8_t>& ANetArticle) override {
    // For a fixed form the bytes are already in ANetArticle, and the inherited method transfers
    // them as they are.
    if constexpr (KFixe) return TNetXiMonoFichier::EcrireNetArticle_(AFormatter, ANetArticle);
    TEchangeValeurs(AFormatter, true, &EchecFichier).Valeur(FNet);
  }
  void LireNetArticle_(IFormatter* AFormatter, std::vector<uint8_t>& ANetArticle) override {
    if constexpr (KFixe) return TNetXiMonoFichier::LireNetArticle_(AFormatter, ANetArticle);
    // FNet serves one article after another; it is reset so that nothing of the previous one
    // remains.
    FNet = TNet{};
    TEchangeValeurs(AFormatter, false, &EchecFichier).Valeur(FNet);
  }

 private:
  // True for the assignment, whose form is four Cardinals (16 bytes); false for a form that holds
  // a Chaine, which cannot be copied as raw bytes.
  static constexpr bool KFixe = std::is_trivially_copyable_v<TNet>;
  TContexteStockage FContexte;
  // Holds one article at a time: the next conversion or read overwrites it.
  TNet FNet{};
};

// A net table of the user base over its stored form.
#define ZV_NET_TABLE_UTI(NOM, NET)                                                  \
  class NOM : public TNetTableUTI<NET> {                                            \
    ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)                                      \
   public:                                                                          \
    NOM(TNetBaseUtilisateurs* ANetBase, Chaine ANom, TXiClientServeur_* AXi)        \
        : TNetTableUTI(ANetBase, std::move(ANom), AXi, u## #NOM) {}                 \
  };                                                                                \
  constinit const TClasseAbstraite<> NOM::Classe{u## #NOM, &TNetXiMonoFichier::Classe};

// The class name is also the text that conversion errors carry ("Erreur conversion déserialisation
// TNetAffectationUtilisateur"), so renaming a class changes those messages.
ZV_NET_TABLE_UTI(TNetProfilServeur, TypeNetProfilServeur)
ZV_NET_TABLE_UTI(TNetUtilisateur, TypeNetUtilisateur)
ZV_NET_TABLE_UTI(TNetGroupeUtilisateurs, TypeNetGroupeUtilisateurs)
ZV_NET_TABLE_UTI(TNetAffectationUtilisateur, TypeNetAffectationUtilisateur)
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
  // VerifierEnteteFichier compares a file's product with the name held in this version, so
  // InitVersion must set it before a file is read or written.
  SetVersionEcriture(CreerVersion(u"", 3, 0, 0, 0xFFFFFFFFu));
  // The managers are only kept here; CreerNetDonnees gives them to the tables once these exist.
  // Profiles and assignments have none by default.
  FGestionnaires.Utilisateurs =
      TRef<IGestionnaireArticlesInitiaux>(::Creer<TGestionnaireUtilisateursInitiaux>(ABaseXi));
  FGestionnaires.GroupesUtilisateurs =
      TRef<IGestionnaireArticlesInitiaux>(::Creer<TGestionnaireGroupesUtilisateursInitiaux>(ABaseXi));
}

TNetBaseUtilisateurs::~TNetBaseUtilisateurs() { OublierNetDonnees(); }

void TNetBaseUtilisateurs::InitVersion(const Chaine& AProduit, uint32_t ANoSousRelease) {
  // Starting from the version in place keeps its 3.0.0 and changes only the product and the
  // sub-release.
  TypeVersion v = GetVersionEcriture();
  v.NomApplication.AffecterChaine(AProduit);
  v.NoSousRelease = ANoSousRelease;
  SetVersionEcriture(v);
  SetVersion(v, false);
}

bool TNetBaseUtilisateurs::VerifierVersionLisible(int ACodeAnalyse, const TClasseNetFormatter* AClasse,
                                                  TRef<IErreur>& AErreur, const TypeVersion& AVersion) {
  // The base class's return value is dropped: a refusal shows only in AErreur, which the caller
  // has to look at.
  TNetBase::VerifierVersionLisible(ACodeAnalyse, AClasse, AErreur, AVersion);
  return true;
}

void TNetBaseUtilisateurs::VerifierEnteteFichier(const TypeEnteteNetFichier& AEntete) {
  const std::string lu = AEntete.VersionBase.NomApplication.EnAnsiString();
  const std::string ecrit = GetVersionEcriture().NomApplication.EnAnsiString();
  const auto memeLettre = [](char a, char b) {
    // The casts matter: tolower is undefined for a negative char, which an accented letter can be.
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  };
  // With both ends given, the lengths must match too: "zentavio" is accepted for "ZENTAVIO",
  // "ZENTA" is not.
  if (!std::equal(lu.begin(), lu.end(), ecrit.begin(), ecrit.end(), memeLettre))
    throw EExceptionLectureStream(TRef<IResultat>(NouvelleErreurNet(u"Fichier profils avec mauvais nom de produit")));
  TRef<IErreur> e;
  // The base check only fills e, so a refusal is turned into an exception below.
  TNetBase::VerifierVersionLisible(1, nullptr, e, AEntete.VersionBase);
  if (e) throw EExceptionLectureStream(TRef<IResultat>(e));
}

void TNetBaseUtilisateurs::CreerNetDonnees() {
  if (!FBaseXiUTI || !FBaseXiUTI->FXiUtilisateur) return;
  const Chaine suffixe = u".profils";
  // SetGestionnairesArticlesInitiaux finds the tables by these names, so both lists must agree.
  AjouterNetDonnee(::Creer<TNetProfilServeur>(this, u"ProfilServeur", FBaseXiUTI->FXiProfilServeur), suffixe);
  AjouterNetDonnee(::Creer<TNetUtilisateur>(this, u"Utilisateur", FBaseXiUTI->FXiUtilisateur), suffixe);
  AjouterNetDonnee(::Creer<TNetGroupeUtilisateurs>(this, u"GroupeUtilisateurs", FBaseXiUTI->FXiGroupeUtilisateurs),
                   suffixe);
  // Added last, since an assignment refers to articles of the three other tables.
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
  // A name that gives no net table is skipped; the manager stays in FGestionnaires, and
  // CreerNetDonnees calls this method again when it makes the tables.
  for (const auto& [nom, gestionnaire] : tables)
    if (auto* t = dynamic_cast<TCustomNetTable*>(NetDonneeDeNom(nom))) t->SetGestionnaireArticlesInitiaux(*gestionnaire);
}

bool TNetBaseUtilisateurs::EstFichierFormatCourant(const Chaine& ANomFichier) {
  std::ifstream f(plat::ToUtf8(ANomFichier), std::ios::binary);
  uint8_t octets[2] = {};
  // A file that cannot be opened also gives false, so it is LireBaseAncienne that reports it by
  // name.
  if (!f.read(reinterpret_cast<char*>(octets), 2)) return false;
  // The low byte comes first: 341 is stored as 0x55 0x01, and 0x55 + 0x01 * 256 = 85 + 256.
  return static_cast<uint16_t>(octets[0] | (octets[1] << 8)) == KSignatureBaseUtilisateurs;
}

void TNetBaseUtilisateurs::LireBaseDepuisFichierUTI(const Chaine& ANomFichier, TypeModeOuvertureFichier AMode,
                                                    TRef<IErreur>& AErreur) {
  if (EstFichierFormatCourant(ANomFichier)) return LireBaseDepuisFichiers(ANomFichier, AMode, AErreur);
  // This path takes neither AMode nor AErreur: its failures come as exceptions only.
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
    // The outcome is kept in a variable so that the file is closed before a short read raises its
    // error.
    const bool lu = s->Read(octets.data(), static_cast<int64_t>(octets.size())) == static_cast<int64_t>(octets.size());
    Liberer(fichier);
    if (!lu)
      throw EExceptionLectureFichier(
          TRef<IResultat>(NouvelleErreurNet(plat::Format(u"TNetFichier.Lire : Erreur de lecture %s", {ANomFichier}))));
  }
  // The old content is given up only from here on: a file that could not be opened or read in full
  // has already raised, with the working copy untouched.
  DesactiverEtatBase(ebBaseChargee);
  ViderBaseXi();
  try {
    // The reader works on the bytes of octets without owning them, so octets must outlive it.
    TLecteurAncienneBase lecteur{reinterpret_cast<const uint8_t*>(octets.data()), octets.size()};
    LireBaseUtilisateursAncienne(lecteur, *FBaseXiUTI);
  } catch (...) {
    // Nothing half read stays in the working copy.
    ViderBaseXi();
    throw;
  }
  SetProduitLu(PMV_BASEUTILISATEUR);
  // True means that built-in articles are looked for but not created, as in
  // TrouverArticlesPreExistants. A base of rank 0 passes false and may create them; rank 1 passes
  // true.
  GererArticlesInitiaux(GetRangBase() != 0);
  // The state is set before the events, so that their receivers find the base marked as loaded and
  // its built-in articles settled.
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
  TEchangeValeurs e(AFormatter, true, &EchecFichier);
  int32_t prefixe = KPrefixeDonneesMemoire;
  uint32_t nombre = p->NombreArticles();
  e.Valeur(prefixe);
  e.Valeur(nombre);
  for (uint32_t n = 1; n <= nombre; ++n) {
    TypeProfilServeur r{};
    // The result is not tested: a record is written for every number from 1 to nombre, so the
    // records always match the count announced.
    p->TryGet(n, r);
    TypeMemoireProfilServeur m;
    VersForme(r, m, nullptr);
    e.Valeur(m);
  }
}

void TNetBaseUtilisateurs::DeserialiserDonneesMemoire(IFormatter* AFormatter) {
  TXiProfilServeur* p = FBaseXiUTI->FXiProfilServeur;
  TEchangeValeurs e(AFormatter, false, &EchecFichier);
  int32_t prefixe = 0;
  uint32_t nombre = 0;
  e.Valeur(prefixe);
  if (prefixe != KPrefixeDonneesMemoire) throw EExceptionLectureFichier(TRef<IResultat>(NouvelleErreurNet(u"décalage")));
  e.Valeur(nombre);
  // The count is compared with the profiles already in the working copy, so the base itself must
  // be loaded first.
  if (nombre != p->NombreArticles())
    throw EExceptionLectureFichier(TRef<IResultat>(NouvelleErreurNet(u"décalage entre nombre d'articles")));
  for (uint32_t i = 0; i < nombre; ++i) {
    TypeMemoireProfilServeur m{};
    e.Valeur(m);
    // Profiles are matched by ident, not by position. The record has been read whole by now, so
    // skipping it leaves the stream at the next one.
    const uint32_t numero = m.Ident ? p->IdentEnNumero(m.Ident) : 0;
    if (!numero) continue;
    TypeProfilServeur r{};
    // The current record is loaded first because the form carries only the ident, the two states
    // and the activation time; the name, ports and other fields must keep their values.
    if (!p->TryGet(numero, r)) continue;
    DepuisForme(m, r, nullptr);
    p->ModifierArticle(numero, r);
  }
}
