// The resource table on the network: its stored article field by field, its
// references, its enumerations checked, its empty resources and its hooks.
#include "nettables/NetTableZV_Ressource.h"

#include <gtest/gtest.h>

#include <cstring>

#include "foundation/serial/BinaryFormatter.h"
#include "foundation/serial/Streams.h"
#include "model/base/BaseXiZV.h"
#include "model/services/ClientZV_StatutsProfesseur.h"
#include "net/services/ServiceInvocable.h"
#include "nettables/NetBaseZV.h"
#include "nettables/ReglesReseauZV.h"
#include "nettables/ServicesProduitZV.h"
#include "platform/text/Text.h"

namespace {

// --- Bytes as the product's other programs write them ---

struct TOctets {
  std::string o;
  // Copies the four bytes as they lie in memory, so 5 gives 05 00 00 00 on a little-endian
  // machine. Like the other writers it returns the object, which lets a chain of calls read in the
  // order of the stream.
  TOctets& U32(uint32_t v) {
    o.append(reinterpret_cast<const char*>(&v), 4);
    return *this;
  }
  // The cast keeps the bit pattern, so -1 is written as FF FF FF FF.
  TOctets& I32(int32_t v) { return U32(static_cast<uint32_t>(v)); }
  TOctets& B(bool v) {
    o.push_back(v ? 1 : 0);
    return *this;
  }
  // The length counts UTF-8 bytes, not characters: "s3cr€t" has 6 characters but takes 8 bytes,
  // the euro sign using three, so its prefix is 8. An empty text is just four zero bytes.
  TOctets& S(const Chaine& v) {
    const std::string u = plat::ToUtf8(v);
    U32(static_cast<uint32_t>(u.size()));
    o += u;
    return *this;
  }
  TOctets& U64(uint64_t v) {
    o.append(reinterpret_cast<const char*>(&v), 8);
    return *this;
  }
  // The bits go through memcpy because reading a double through an integer pointer would be
  // undefined behaviour.
  TOctets& D(double v) {
    uint64_t b;
    std::memcpy(&b, &v, 8);
    return U64(b);
  }
};

// The 46 fields in their order; the genre, the mode and the protection as
// raw Cardinals (any value).
struct TArticle {
  // The defaults describe a teacher, genre 0, with every text empty and every reference at 0. A
  // test therefore sets just the fields it is about, and the genre when it wants another kind of
  // resource.
  uint32_t Ident = 0;
  Chaine Identifiant, IdentifiantCAS, Nom, Code;
  uint32_t EffectifSaisi = 0, EffectifCalcule = 0;
  bool EstPublie = false, HorsEnseignement = false;
  uint32_t MaxHeuresJour = 0, MaxHeuresHebdo = 0;
  // One bit per value of the domain: {1, 2} sets bits 1 and 2, 2 + 4, hence the 0x06 expected for
  // the teacher below.
  uint64_t Domaine = 0;
  uint32_t IdentProprietaire = 0, Genre = 0;
  // In order: service, T1, T1 maximum per week, T1 maximum per cycle, T2, T3, months of work,
  // monthly quota. The first test gives them the values 1 to 8.
  int32_t Quotites[8] = {};
  uint32_t ModeCalculHS = 0, IdentCivilite = 0, IdentStatut = 0;
  Chaine MotDePasse, Prenom, Email, NomJF;
  // Adresse1 to Adresse4, then the postal code in the last entry.
  Chaine Adresse[5];
  uint32_t IdentLieu = 0, IdentPays = 0, IdentProvince = 0;
  Chaine Fixe, Indicatif, Numero;
  double Naissance = 0;
  uint32_t IdentCalendrier = 0;
  bool LiensSelonEleves = false;
  uint32_t NombreSalles = 0, Protection = 0, IdentSite = 0;
  Chaine EmailResponsable;
  // Maximum days per year, maximum days per week, maximum half-days per week.
  int32_t Jours[3] = {};
  bool AvecReceptionSMS = false, AccessibleALaReservation = false;

  // The order of the calls is the format: nothing in the bytes names a field, so one call moved or
  // left out shifts all that follows. The I32(0) after Code has no member here; it stands where
  // the SQL description has TAUXOCCUPATION.
  std::string Octets() const {
    TOctets b;
    b.U32(Ident).S(Identifiant).S(IdentifiantCAS).S(Nom).S(Code).I32(0).U32(EffectifSaisi).U32(EffectifCalcule);
    b.B(EstPublie).B(HorsEnseignement).U32(MaxHeuresJour).U32(MaxHeuresHebdo).U64(Domaine);
    b.U32(IdentProprietaire).U32(Genre);
    for (int32_t q : Quotites) b.I32(q);
    b.U32(ModeCalculHS).U32(IdentCivilite).U32(IdentStatut).S(MotDePasse).S(Prenom).S(Email).S(NomJF);
    for (const Chaine& l : Adresse) b.S(l);
    b.U32(IdentLieu).U32(IdentPays).U32(IdentProvince).S(Fixe).S(Indicatif).S(Numero).D(Naissance);
    b.U32(IdentCalendrier).B(LiensSelonEleves).U32(NombreSalles).U32(Protection).U32(IdentSite).S(EmailResponsable);
    for (int32_t j : Jours) b.I32(j);
    b.B(AvecReceptionSMS).B(AccessibleALaReservation);
    return b.o;
  }
};

// Builds a whole stored table: the ident counter, the number of articles, then each article behind
// its four-byte "ArTi" mark, which is appended raw, without a length. An empty list gives eight
// bytes, the counter and a zero.
std::string Datum(uint32_t ACompteur, const std::vector<TArticle>& AArticles) {
  TOctets b;
  b.U32(ACompteur).U32(static_cast<uint32_t>(AArticles.size()));
  for (const TArticle& a : AArticles) b.o += "ArTi" + a.Octets();
  return b.o;
}

// --- Services and rules of the tests ---

class TProxyLocalEssai : public TProxyServiceInvocable {
 public:
  // Does nothing: in these tests the proxy serves to carry the implementation given to it by
  // SetServiceImpl.
  void InvoquerLocalement(int32_t, const TRef<IInterface>&, TMemoryStream*) override {}
};

// Makes each resource asked for in the table, with the arguments noted;
// refuses by an exception the genres of AEchecs.
class TServiceRessourceEssai : public TObjetInterfacable, public TOperationsNonDisponibles<IServiceRessource> {
  ZV_INTERFACES(TObjetInterfacable, IServiceRessource)
 public:
  explicit TServiceRessourceEssai(TXiRessource* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  // The call is noted before the refusal is decided, so a refused genre still appears in Appels
  // while ANumeroCree keeps the caller's value. Otherwise the article is initialised for its genre
  // and created; the code, the name and the first name are noted but not stored. They are joined
  // by bars, so three empty texts read "||".
  TRef<IResultat> CreerRessource(TypeGenreRessource AGenre, const Chaine& ACode, const Chaine& ANom,
                                 const Chaine& APrenom, uint32_t ANumeroPartition, bool ACreerRelationsTDs,
                                 uint32_t AEffectif, bool AEstArticleVide, int32_t AApportAnnuel,
                                 uint32_t& ANumeroCree) override {
    Appels.push_back({AGenre, ACode + u"|" + ANom + u"|" + APrenom, ANumeroPartition, ACreerRelationsTDs, AEffectif,
                      AEstArticleVide, AApportAnnuel});
    if (Echecs.Contient(AGenre)) throw Exception(u"création refusée");
    TypeRessource r{};
    FTable->InitialiserRessource(r, AGenre);
    ANumeroCree = FTable->CreerCS(r);
    return {};
  }
  TRef<IResultat> AjouterPartitionsAuxRessources(const std::vector<uint32_t>&, const std::vector<uint32_t>&,
                                                 TypeOptionOperationTableau) override {
    return {};
  }
  struct TAppel {
    TypeGenreRessource Genre;
    Chaine Textes;
    uint32_t Partition;
    bool RelationsTDs;
    uint32_t Effectif;
    bool Vide;
    int32_t Apport;
  };
  std::vector<TAppel> Appels;
  // Empty unless a test fills it, in which case those genres are refused.
  TypeListeGenreRessource Echecs;

 private:
  TXiRessource* FTable;
};

// Notes each hook as a text in one list shared by the three methods, so that a test can compare
// the order of the calls between hooks as well as their arguments.
class TReglesEssai : public IReglesReseauZV {
 public:
  explicit TReglesEssai(TXiRessource* ATable) : FTable(ATable) {}
  void AjouterRessourceAMettreAJour(uint32_t ANumero) override { Appels.push_back("MettreAJour " + N(ANumero)); }
  bool InitialiserVisibiliteRessource(uint32_t ANumero) override {
    Appels.push_back("InitialiserVisibilite " + N(ANumero));
    return true;
  }
  // The table is looked up at the moment of the call, so the suffix records whether the article
  // still existed when the hook ran; a deletion done first would give " absent".
  bool SupprimerVisibiliteRessource(uint32_t ANumero) override {
    // Before the article goes.
    Appels.push_back("SupprimerVisibilite " + N(ANumero) + (FTable->Existe(ANumero) ? " present" : " absent"));
    return true;
  }
  std::vector<std::string> Appels;

 private:
  static std::string N(uint32_t n) { return std::to_string(n); }
  TXiRessource* FTable;
};

// Gives each test a new base holding one site and one civility, with the network base built over
// it. Bytes come from Ecrire or Datum and go in through Lire; the result is then looked up by
// ident with Lu. A test that needs the service calls Service before GererArticlesInitiaux.
class NetRessource : public ::testing::Test {
 protected:
  void SetUp() override {
    TypeSite s{};
    base->XiSite()->InitialiserArticle(s);
    s.Nom = u"Nord";
    numeroSite = base->XiSite()->CreerCS(s);
    identSite = base->XiSite()->NumeroEnIdent(numeroSite);
    TypeCivilite c{};
    // The zeroed article would keep ident 0, which in a reference stands for none, so an ident is
    // taken from the table before the creation.
    c.Ident = base->XiCivilite()->GetIdentValide();
    c.Nom = u"M.";
    numeroCivilite = base->XiCivilite()->CreerCS(c);
    identCivilite = base->XiCivilite()->NumeroEnIdent(numeroCivilite);
  }
  // The rules are set without naming a base, so they would outlast the test, whose rules object is
  // a local variable. The proxies are detached while the base still exists, and the network base
  // goes before the base it was built on.
  void TearDown() override {
    DefinirReglesReseauZV(nullptr);
    TSetupBaseXi::SetListeProxies(base.get(), nullptr);
    netBase.Remplacer();
    base.Remplacer();
  }
  // Row 23 is expected to hold the resources; the cast gives null if the row holds another class,
  // which the first test asserts against.
  TNetRessource* Table() { return dynamic_cast<TNetRessource*>(netBase->NetTableDeLigne(23)); }
  TXiRessource* Xi() { return base->XiRessource(); }

  // Returns the bytes even when the writing throws, so what was written before the error can still
  // be compared. The messages are left in erreurEcriture, emptied at each call so that an earlier
  // failure does not linger.
  std::string Ecrire() {
    TMemoryStream flux;
    TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
    erreurEcriture.clear();
    try {
      Table()->SerialiserTout(f.get(), nullptr);
    } catch (const EResultat& e) {
      erreurEcriture = MessagesDe(e);
    }
    return flux.Octets();
  }
  // The exception's own message comes first, then that of its result and those of the direct
  // descendants; deeper levels are not visited. Contient searches this flat list.
  static std::vector<std::string> MessagesDe(const EResultat& e) {
    std::vector<std::string> m{plat::ToUtf8(e.Message())};
    if (e.Resultat()) {
      m.push_back(plat::ToUtf8(e.Resultat()->GetMessage()));
      for (const auto& d : e.Resultat()->Descendants()) m.push_back(plat::ToUtf8(d->GetMessage()));
    }
    return m;
  }
  // A null reference means no error and gives an empty list, so front() may be called on the
  // answer only when there is an error.
  static std::vector<std::string> Messages(const TRef<IErreur>& AErreur) {
    std::vector<std::string> m;
    if (!AErreur) return m;
    m.push_back(plat::ToUtf8(AErreur->GetMessage()));
    for (const auto& d : AErreur->Descendants()) m.push_back(plat::ToUtf8(d->GetMessage()));
    return m;
  }
  // Reads AOctets into the emptied table; the messages of the errors.
  std::vector<std::string> Lire(const std::string& AOctets) {
    // Emptying first ensures that what Lu finds afterwards comes from the bytes and not from an
    // article created earlier in the test.
    Xi()->Vider();
    TMemoryStream flux;
    flux.WriteBuffer(AOctets.data(), static_cast<int64_t>(AOctets.size()));
    // Writing leaves the position at the end of the stream; without this return to 0 the reader
    // would start where no byte is left.
    flux.SetPosition(0);
    TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
    try {
      Table()->DeserialiserTout(f.get(), nullptr);
    } catch (const EResultat& e) {
      // An error does not mean that nothing was stored: the test on rooms gets a message here and
      // still finds its article in the table.
      return MessagesDe(e);
    }
    return {};
  }
  // A missing ident is a non-fatal failure: the test goes on with the article as it stands, so the
  // comparisons that follow may fail as well. The ident in the message tells which reading was at
  // fault.
  TypeRessource Lu(uint32_t AIdent) {
    TypeRessource r{};
    EXPECT_TRUE(Xi()->TryGet(Xi()->IdentEnNumero(AIdent), r)) << "ident " << AIdent;
    return r;
  }
  static bool Contient(const std::vector<std::string>& AMessages, const std::string& ATexte) {
    for (const std::string& m : AMessages)
      if (m.find(ATexte) != std::string::npos) return true;
    return false;
  }
  // With T2Forfait and T3 at 0 the coefficient depends on the two arguments alone: (AQuotite / AT1
  // - 1) × 10000. So 1500 and 1000 give 5000, and 14887 and 10000 give 4887.
  uint32_t Statut(const char16_t* ANom, int32_t AQuotite, int32_t AT1) {
    TypeStatutProfesseur s{};
    base->XiStatutProfesseur()->InitialiserArticle(s);
    s.Ident = base->XiStatutProfesseur()->GetIdentValide();
    s.Nom = ANom;
    s.Quotite = AQuotite;
    s.T1 = AT1;
    s.T2Forfait = 0;
    s.T3 = 0;
    return base->XiStatutProfesseur()->CreerCS(s);
  }
  // Places the test service behind a proxy registered under the interface's IID, then hands the
  // list to the base, where the code under test looks for it. The reference returned is the same
  // object, so the test can fill Echecs or read Appels after the installation.
  TRef<TServiceRessourceEssai> Service() {
    TRef<TServiceRessourceEssai> service(Creer<TServiceRessourceEssai>(Xi()));
    TRef<IProxyServiceInvocable> proxy(Creer<TProxyLocalEssai>());
    proxy->SetServiceImpl(TRef<IInterface>(service->AsIInterface()));
    proxies->DefinirProxy(IServiceRessource::IID, proxy);
    TSetupBaseXi::SetListeProxies(base.get(), proxies.get());
    return service;
  }

  // The declaration order matters: members are built from top to bottom and the network base
  // receives the pointer to this one.
  TPossede<TBaseXiZV> base{Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>())};
  TPossede<TNetBaseZV> netBase{Creer<TNetBaseZV>(0, base.get(), 0)};
  TPossede<TListeProxiesServicesInvocables> proxies{Creer<TListeProxiesServicesInvocables>()};
  // A numero designates an article inside the loaded base, an ident designates it in the stored
  // bytes. The tests put idents into TArticle and expect numeros in TypeRessource.
  uint32_t numeroSite = 0, identSite = 0, numeroCivilite = 0, identCivilite = 0;
  std::vector<std::string> erreurEcriture;
};

TEST_F(NetRessource, ATeacherIsWrittenFieldByFieldAndReadBackWithHisPasswordUntouched) {
  ASSERT_NE(Table(), nullptr);
  const uint32_t statut = Statut(u"PEG", 1800, 1000);
  TypeRessource p{};
  Xi()->InitialiserRessource(p, TypeGenreRessource::Professeur);
  p.Identifiant = u"ID-7";
  p.IdentifiantCAS = u"cas.dupont";
  p.Nom = u"Dupont";
  p.Code = u"DUP";
  p.EffectifSaisi = 3;
  p.EffectifCalcule = 4;
  p.EstPublie = true;
  p.HorsEnseignement = true;  // a teacher's is not kept
  p.MaxHeuresJour = 8;
  p.MaxHeuresHebdo = 30;
  p.DomaineModifie = TypeDomaine{1, 2};
  p.Proprietaire = 0;
  p.NumeroCivilite = numeroCivilite;
  p.NumeroStatut = statut;
  // Eight different values in a row: two quotas exchanged in the writing or the reading would show
  // at once.
  p.QuotiteService = 1;
  p.QuotiteT1 = 2;
  p.QuotiteT1MaxHebdo = 3;
  p.QuotiteT1MaxCycle = 4;
  p.QuotiteT2 = 5;
  p.QuotiteT3 = 6;
  p.NombreMoisDeTravail = 7;
  p.QuotiteMensuelle = 8;
  p.ModeCalculHS = CalculReel;
  p.MotDePasse = u"s3cr€t";
  p.Prenom = u"Élise";
  p.Email = u"e.dupont@lycee.fr";
  p.NomJF = u"Martin";
  p.Adresse.Adresse1 = u"1 rue Haute";
  p.Adresse.CodePostal = u"75001";
  p.Telephone.Fixe = u"0102030405";
  p.Telephone.Portable.Indicatif = u"33";
  p.Telephone.Portable.Numero = u"0607080910";
  p.InfoNaissance.Date = TDateTime(30000.5);
  p.JoursParAnMaximum = 180;
  p.JoursParSemaineMaximum = 5;
  p.DemiJoursParSemaineMaximum = 9;
  p.AvecReceptionSMS = true;
  const uint32_t n = Xi()->CreerCS(p);
  const uint32_t ident = Xi()->NumeroEnIdent(n);

  // The expected article is typed out by hand rather than derived from p, so that a wrong mapping
  // cannot appear on both sides of the comparison.
  TArticle a;
  a.Ident = ident;
  a.Identifiant = u"ID-7";
  a.IdentifiantCAS = u"cas.dupont";
  a.Nom = u"Dupont";
  a.Code = u"DUP";
  a.EffectifSaisi = 3;
  a.EffectifCalcule = 4;
  a.EstPublie = true;
  // The flag is still written for a teacher; it is the reading that drops it, as the check on
  // r.HorsEnseignement shows further down.
  a.HorsEnseignement = true;
  a.MaxHeuresJour = 8;
  a.MaxHeuresHebdo = 30;
  a.Domaine = 0x06;
  a.Genre = 0;
  const int32_t quotites[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  std::copy(std::begin(quotites), std::end(quotites), a.Quotites);
  a.ModeCalculHS = 1;
  a.IdentCivilite = identCivilite;
  a.IdentStatut = base->XiStatutProfesseur()->NumeroEnIdent(statut);
  a.MotDePasse = u"s3cr€t";
  a.Prenom = u"Élise";
  a.Email = u"e.dupont@lycee.fr";
  a.NomJF = u"Martin";
  a.Adresse[0] = u"1 rue Haute";
  a.Adresse[4] = u"75001";
  a.Fixe = u"0102030405";
  a.Indicatif = u"33";
  a.Numero = u"0607080910";
  a.Naissance = 30000.5;
  a.Jours[0] = 180;
  a.Jours[1] = 5;
  a.Jours[2] = 9;
  a.AvecReceptionSMS = true;
  // The comparison covers the entire stream, header included, so a missing field or a trailing
  // byte fails as surely as a wrong value.
  EXPECT_EQ(Ecrire(), Datum(Xi()->CompteurIdent(), {a}));
  EXPECT_TRUE(erreurEcriture.empty());

  // A mobile dialling code stored with its "+" reads without it.
  a.Indicatif = u"+33";
  EXPECT_TRUE(Lire(Datum(Xi()->CompteurIdent(), {a})).empty());
  const TypeRessource r = Lu(ident);
  EXPECT_EQ(r.MotDePasse, u"s3cr€t");
  EXPECT_EQ(r.Prenom, u"Élise");
  EXPECT_EQ(r.Telephone.Portable.Indicatif, u"33");
  EXPECT_EQ(r.Telephone.Portable.Numero, u"0607080910");
  EXPECT_EQ(r.Adresse.CodePostal, u"75001");
  EXPECT_EQ(r.NumeroCivilite, numeroCivilite);
  EXPECT_EQ(r.NumeroStatut, statut);
  EXPECT_EQ(r.ModeCalculHS, CalculReel);
  EXPECT_EQ(r.QuotiteMensuelle, 8);
  EXPECT_EQ(r.DemiJoursParSemaineMaximum, 9);
  EXPECT_TRUE(r.AvecReceptionSMS);
  EXPECT_FALSE(r.HorsEnseignement);
  EXPECT_EQ(r.DomaineModifie, (TypeDomaine{1, 2}));
  EXPECT_EQ(r.InfoNaissance.Date.Value, 30000.5);
}

TEST_F(NetRessource, AnUnknownStatusGivesTheStatusNearestTheCommonCoefficientSilently) {
  // Measured from 4887, the three statuses lie at 113, 0 and 87, so an unknown ident has to give
  // the second one, neither the first created nor the last.
  const uint32_t demi = Statut(u"Demi", 1500, 1000);     // 5000
  const uint32_t juste = Statut(u"Juste", 14887, 10000);  // 4887
  Statut(u"Proche", 1480, 1000);                           // 4800
  struct TCas {
    uint32_t IdentStatut;
    uint32_t Attendu;
  };
  const uint32_t identDemi = base->XiStatutProfesseur()->NumeroEnIdent(demi);
  // Ident 0 means no status and stays 0, a known ident is resolved as usual, and only 999, which
  // no status has, triggers the search. None of the three may produce a message.
  for (const TCas& c : {TCas{0, 0}, TCas{identDemi, demi}, TCas{999, juste}}) {
    TArticle a;
    a.Ident = 5;
    a.Nom = u"Durand";
    a.IdentCivilite = identCivilite;
    a.IdentStatut = c.IdentStatut;
    EXPECT_TRUE(Lire(Datum(5, {a})).empty()) << c.IdentStatut;
    EXPECT_EQ(Lu(5).NumeroStatut, c.Attendu) << c.IdentStatut;
  }
}

// Works on a base of its own, without the fixture, and calls the search directly. The search
// starts from the distance between the value and 0, and a status must be strictly nearer than that
// to be chosen.
TEST(ChercherStatutProfesseurParCoefficient, NoStatusNearerThanTheValueItselfGivesZero) {
  TPossede<TBaseXiZV> base(Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>()));
  TXiStatutProfesseur* t = base->XiStatutProfesseur();
  auto statut = [&](int32_t AQuotite, int32_t AT1) {
    TypeStatutProfesseur s{};
    t->InitialiserArticle(s);
    s.Ident = t->GetIdentValide();
    // The ident in the name keeps the statuses distinct.
    s.Nom = Chaine(u"S") + plat::FromUtf8(std::to_string(s.Ident));
    s.Quotite = AQuotite;
    s.T1 = AT1;
    return t->CreerCS(s);
  };
  EXPECT_EQ(ChercherStatutProfesseurParCoefficient(4887, base.get()), 0u);  // no status
  // |10000 - 4887| is 5113, more than 4887, so this status is not eligible although it is the
  // first one.
  const uint32_t double_ = statut(2000, 1000);                       // 10000: farther than 4887 from it
  // With T1 at 0 there is no ratio to compute and the coefficient counts as 0. Its distance is
  // exactly 4887, and a tie is not enough.
  const uint32_t sansT1 = statut(0, 0);                              // 0: as far as the value itself
  EXPECT_EQ(ChercherStatutProfesseurParCoefficient(4887, base.get()), 0u);
  (void)double_;
  (void)sansT1;
  // At a distance of 113 this status is the first to beat the starting limit. The last check then
  // asks for 10000, which the first status matches exactly.
  const uint32_t demi = statut(1500, 1000);  // 5000
  EXPECT_EQ(ChercherStatutProfesseurParCoefficient(4887, base.get()), demi);
  EXPECT_EQ(ChercherStatutProfesseurParCoefficient(10000, base.get()), double_);
}

TEST_F(NetRessource, ARoomWithoutItsSiteIsStoredWithSiteZeroAndTheError) {
  struct TCas {
    uint32_t IdentSite;
    uint32_t Attendu;
    const char* Erreur;
  };
  // The site is a strict reference: even 0 is reported as a missing article, whereas a status or a
  // calendar of 0 passes silently. A null Erreur means that no message at all is expected.
  for (const TCas& c : {TCas{identSite, numeroSite, nullptr}, TCas{0, 0, "Article inexistant TXiSite - IDENT = 0"},
                        TCas{77, 0, "Article inexistant TXiSite - IDENT = 77"}}) {
    TArticle salle;
    salle.Ident = 3;
    salle.Nom = u"B12";
    salle.Genre = 5;
    salle.NombreSalles = 2;
    salle.Protection = 1;
    salle.IdentSite = c.IdentSite;
    salle.AccessibleALaReservation = true;
    salle.EmailResponsable = u"intendance@lycee.fr";
    const std::vector<std::string> m = Lire(Datum(3, {salle}));
    if (c.Erreur) {
      EXPECT_TRUE(Contient(m, c.Erreur)) << c.IdentSite;
    } else {
      EXPECT_TRUE(m.empty()) << c.IdentSite;
    }
    // Read in the three cases: the faulty reference becomes 0, but the article and its other
    // fields have to be kept.
    const TypeRessource r = Lu(3);
    EXPECT_EQ(r.NumeroSite, c.Attendu);
    EXPECT_EQ(r.NombreSalles, 2u);
    EXPECT_EQ(r.Protection, AccesProtege);
    EXPECT_TRUE(r.AccessibleALaReservation);
    EXPECT_EQ(r.EmailResponsable, u"intendance@lycee.fr");
  }
}

TEST_F(NetRessource, AClassIsWrittenWithoutFirstNameAndFreeOfAccess) {
  TypeRessource classe{};
  Xi()->InitialiserRessource(classe, TypeGenreRessource::Classe);
  classe.Nom = u"2nde A";
  // The first name and the protection are filled on purpose, since the expected article leaves
  // them empty and at 0: the writer has to ignore them for a class.
  classe.Prenom = u"à taire";
  classe.Protection = AccesProtege;
  classe.LiensSelonEleves = true;
  classe.HorsEnseignement = true;
  const uint32_t ident = Xi()->NumeroEnIdent(Xi()->CreerCS(classe));
  TArticle a;
  a.Ident = ident;
  a.Nom = u"2nde A";
  a.Genre = 2;
  // These values come from InitialiserRessource, and copying them keeps the test independent of
  // the defaults it chooses.
  a.EstPublie = classe.EstPublie;
  a.EffectifSaisi = classe.EffectifSaisi;
  a.EffectifCalcule = classe.EffectifCalcule;
  a.HorsEnseignement = true;
  a.MaxHeuresJour = classe.MaxHeuresJour;
  a.MaxHeuresHebdo = classe.MaxHeuresHebdo;
  // FBits is the raw 64-bit mask, the form in which the domain is stored.
  a.Domaine = classe.DomaineModifie.FBits;
  a.LiensSelonEleves = true;
  EXPECT_EQ(Ecrire(), Datum(Xi()->CompteurIdent(), {a}));
  // Read back: no first name, free of access, not outside teaching (a
  // class), the default calendar (none here).
  EXPECT_TRUE(Lire(Datum(ident, {a})).empty());
  const TypeRessource r = Lu(ident);
  EXPECT_TRUE(r.Prenom.empty());
  EXPECT_EQ(r.Protection, AccesLibre);
  EXPECT_FALSE(r.HorsEnseignement);
  EXPECT_TRUE(r.LiensSelonEleves);
  EXPECT_EQ(r.NumeroCalendrier, 0u);
}

TEST_F(NetRessource, ACalendarAndACivilityNotFoundTakeTheirDefaultsSilently) {
  auto calendrier = [&](const char16_t* ALibelle, bool ADefaut) {
    TypeCalendrier c{};
    base->XiCalendrier()->InitialiserArticle(c);
    c.Libelle = ALibelle;
    c.EstParDefaut = ADefaut;
    return base->XiCalendrier()->CreerCS(c);
  };
  // The semester exists but is not the default, so a fallback that simply took any calendar could
  // be told apart from one that follows EstParDefaut.
  const uint32_t annuel = calendrier(u"Annuel", true), semestre = calendrier(u"Semestre", false);
  const uint32_t identSemestre = base->XiCalendrier()->NumeroEnIdent(semestre);
  TypeCivilite vide{};
  const uint32_t civiliteVide = base->XiCivilite()->CreerCS(vide);
  // The fallback for civilities is the article registered here as the empty one; without this
  // registration the test would have no number to expect.
  base->XiCivilite()->FNumeroArticleVide = civiliteVide;
  struct TCas {
    uint32_t Ident, Attendu;
  };
  // An absent ident and an unknown one both lead to the default calendar; an ident that exists
  // must win over the default.
  for (const TCas& c : {TCas{0, annuel}, TCas{999, annuel}, TCas{identSemestre, semestre}}) {
    TArticle option;
    option.Ident = 6;
    option.Nom = u"Latin";
    option.Genre = 4;
    option.IdentCalendrier = c.Ident;
    EXPECT_TRUE(Lire(Datum(6, {option})).empty()) << c.Ident;
    EXPECT_EQ(Lu(6).NumeroCalendrier, c.Attendu) << c.Ident;
  }
  // The same three cases for a teacher's civility. A valid calendar is supplied each time, to show
  // that it is discarded because of the genre and not because it could not be found.
  for (const TCas& c : {TCas{0, civiliteVide}, TCas{999, civiliteVide}, TCas{identCivilite, numeroCivilite}}) {
    TArticle prof;
    prof.Ident = 7;
    prof.Nom = u"Durand";
    prof.IdentCivilite = c.Ident;
    prof.IdentCalendrier = identSemestre;  // a teacher has no calendar
    EXPECT_TRUE(Lire(Datum(7, {prof})).empty()) << c.Ident;
    EXPECT_EQ(Lu(7).NumeroCivilite, c.Attendu) << c.Ident;
    EXPECT_EQ(Lu(7).NumeroCalendrier, 0u);
  }
}

TEST_F(NetRessource, AnEnumerationOutOfItsTypeDropsTheArticleAndTheNextIsRead) {
  // A genre of 9 would index past the six empty resources.
  struct TCas {
    uint32_t Genre, Mode, Protection;
  };
  // Each case goes out of range in a single field: 6 is the first genre after Salle (5), and 2 is
  // the first value refused for the mode and for the protection. The protection is tried on a
  // room, the mode on a teacher.
  for (const TCas& c : {TCas{9, 0, 0}, TCas{6, 0, 0}, TCas{0, 2, 0}, TCas{5, 0, 2}}) {
    TArticle mauvais;
    mauvais.Ident = 1;
    mauvais.Nom = u"Hors";
    mauvais.Genre = c.Genre;
    mauvais.ModeCalculHS = c.Mode;
    mauvais.Protection = c.Protection;
    // The civility and the site are valid, so neither can be the reason for dropping the article.
    mauvais.IdentCivilite = identCivilite;
    mauvais.IdentSite = identSite;
    TArticle bon;
    bon.Ident = 2;
    bon.Nom = u"TD 1";
    bon.Genre = 3;
    bon.HorsEnseignement = true;
    // The bad article comes first: its bytes must be consumed to the end for the reader to stand
    // on the next "ArTi" mark. Were it to stop at the wrong enumeration, the second article would
    // be lost too.
    const std::vector<std::string> m = Lire(Datum(2, {mauvais, bon}));
    EXPECT_TRUE(Contient(m, "LireArticle RESSOURCE : Erreur de convertion")) << c.Genre << c.Mode << c.Protection;
    EXPECT_EQ(Xi()->NombreArticles(), 1u);
    EXPECT_EQ(Xi()->IdentEnNumero(1), 0u);
    EXPECT_TRUE(Lu(2).HorsEnseignement);  // kept for a TD group
  }
}

TEST_F(NetRessource, SearchOnlyFindsTheEmptyResourcesAndMakesNone) {
  TRef<TServiceRessourceEssai> service = Service();
  // Indexed by genre and left at 0 for those without an empty resource, so the final loop checks
  // both the ones found and the ones that must remain absent.
  uint32_t vides[6] = {};
  for (TypeGenreRessource g : {TypeGenreRessource::Groupe, TypeGenreRessource::Salle}) {
    TypeRessource r{};
    Xi()->InitialiserRessource(r, g);
    r.Code = u"X";  // the code does not matter
    vides[static_cast<int>(g)] = Xi()->CreerCS(r);
  }
  // A teacher with a name must not be taken for the empty teacher, so entry 0 is still expected to
  // be 0.
  TypeRessource nomme{};
  Xi()->InitialiserRessource(nomme, TypeGenreRessource::Professeur);
  nomme.Nom = u"Dupont";
  Xi()->CreerCS(nomme);
  // With true the table looks for the empty resources without creating the missing ones; the
  // service is installed only to prove that it receives no call.
  Table()->GererArticlesInitiaux(true);
  EXPECT_TRUE(service->Appels.empty());
  for (int g = 0; g < 6; ++g) EXPECT_EQ(Xi()->FNumeroArticleVide[g], vides[g]) << g;
}

TEST_F(NetRessource, FullModeAsksTheServiceForEachMissingEmptyResource) {
  TRef<TServiceRessourceEssai> service = Service();
  service->Echecs = TypeListeGenreRessource{TypeGenreRessource::Option};
  TypeRessource salle{};
  Xi()->InitialiserRessource(salle, TypeGenreRessource::Salle);
  // The room already has its empty resource, which leaves genres 0 to 4 to be requested: five
  // calls.
  const uint32_t salleVide = Xi()->CreerCS(salle);
  Table()->GererArticlesInitiaux(false);
  ASSERT_EQ(service->Appels.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    const TServiceRessourceEssai::TAppel& a = service->Appels[i];
    // The calls come in the order of the genres, and the refused option, genre 4, is among them:
    // its exception must not escape from GererArticlesInitiaux.
    EXPECT_EQ(a.Genre, static_cast<TypeGenreRessource>(i));
    EXPECT_EQ(a.Textes, u"||");
    EXPECT_EQ(a.Partition, 0u);
    EXPECT_TRUE(a.RelationsTDs);
    EXPECT_EQ(a.Effectif, 0u);
    EXPECT_TRUE(a.Vide);
    EXPECT_EQ(a.Apport, 0);
  }
  for (int g = 0; g < 4; ++g) {
    EXPECT_NE(Xi()->FNumeroArticleVide[g], 0u) << g;
    EXPECT_EQ(Xi()->GenreRessourceNumero(Xi()->FNumeroArticleVide[g]), static_cast<TypeGenreRessource>(g));
  }
  EXPECT_EQ(Xi()->FNumeroArticleVide[4], 0u);  // the service failed: no empty option
  // The number of the room found in the table, not that of a new one.
  EXPECT_EQ(Xi()->FNumeroArticleVide[5], salleVide);

  // Every genre of an empty table, from Professeur to Salle.
  Xi()->Vider();
  // The table has just been emptied, the room's empty resource included, so six requests are
  // expected instead of five. The notes of the first pass have to go for the count to hold.
  service->Appels.clear();
  service->Echecs = {};
  Table()->GererArticlesInitiaux(false);
  ASSERT_EQ(service->Appels.size(), 6u);
  EXPECT_EQ(service->Appels.front().Genre, TypeGenreRessource::Professeur);
  EXPECT_EQ(service->Appels.back().Genre, TypeGenreRessource::Salle);
}

TEST_F(NetRessource, TheHooksFollowTheServersOrders) {
  TReglesEssai regles(Xi());
  DefinirReglesReseauZV(&regles);
  // Plays one order of the server: the article's bytes are decoded into a raw buffer of the size
  // the table announces, then handed over with the command and the ident. For S the buffer is
  // passed empty, the ident being enough.
  auto commande = [&](T_NetCommande AGenre, const TArticle& AArticle) {
    TMemoryStream flux;
    const std::string o = AArticle.Octets();
    flux.WriteBuffer(o.data(), static_cast<int64_t>(o.size()));
    flux.SetPosition(0);
    TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
    std::vector<uint8_t> article(static_cast<size_t>(Table()->TailleNetArticle()));
    Table()->LireNetArticle_(f.get(), article);
    TRef<IErreur> e;
    Table()->TraiterCommandeArticle(AGenre, AArticle.Ident, AGenre == S ? std::vector<uint8_t>() : article, e);
    EXPECT_FALSE(e) << Messages(e).front();
  };
  TArticle a;
  a.Ident = 40;
  a.Nom = u"2nde B";
  a.Genre = 2;
  // While the base is not loaded, no resource is added to the refresh set.
  commande(C, a);
  // Kept now because ident 40 can no longer be turned into a number once the article is gone,
  // while the expected list needs that number.
  const uint32_t n = Xi()->IdentEnNumero(40);
  ASSERT_NE(n, 0u);
  EXPECT_TRUE(regles.Appels.empty());
  // From here on the orders must reach the rules; the creation of ident 40 came before and leaves
  // no trace in the list.
  netBase->ActiverEtatBase(ebBaseChargee);
  a.Nom = u"2nde C";
  commande(M, a);
  EXPECT_EQ(Lu(40).Nom, u"2nde C");
  commande(S, a);
  EXPECT_EQ(Xi()->IdentEnNumero(40), 0u);
  a.Ident = 41;
  commande(C, a);
  const uint32_t m = Xi()->IdentEnNumero(41);
  // The modification gives one line, the deletion one, and the creation of ident 41 two: the
  // refresh first, then the visibility. The list is compared as a whole, so an extra call or a
  // changed order fails.
  const std::vector<std::string> attendus{"MettreAJour " + std::to_string(n),
                                          "SupprimerVisibilite " + std::to_string(n) + " present",
                                          "MettreAJour " + std::to_string(m),
                                          "InitialiserVisibilite " + std::to_string(m)};
  EXPECT_EQ(regles.Appels, attendus);
}

}  // namespace

namespace {

// The descriptions of the tables a resource refers to: their ident column.
struct TCibles {
  // Owns the descriptions; Structures holds plain pointers into it, so both have to live as long
  // as the description under test.
  std::vector<std::unique_ptr<TStructureTable>> Tables;
  TStructuresTable Structures;
  TCibles() {
    for (const char16_t* c : {u"TXiCopieUtilisateur", u"TXiCivilite", u"TXiStatutProfesseur", u"TXiLieu", u"TXiPays",
                              u"TXiProvince", u"TXiCalendrier", u"TXiSite"}) {
      auto t = std::make_unique<TStructureTable>(FSSQL_Aucun);
      // The class name serves in the table name, so each foreign key checked below shows which
      // class it was resolved through.
      t->NomTable = Chaine(u"ZTV_") + c;
      TStructureChamp* ident = t->AjouterChamp(std::make_unique<TStructureChampCardinal>(u"IDENT"));
      t->SetContraintePK({u"PK_" + t->NomTable, {ident}});
      // The pointer is taken before the move; moving the unique_ptr does not move the object, so
      // the address remains valid.
      Structures[c] = t.get();
      Tables.push_back(std::move(t));
    }
  }
};

TEST_F(NetRessource, TheSQLDescriptionHasEveryFieldButThePassword) {
  TCibles cibles;
  TStructureTable t(FSSQL_Aucun);
  // The target tables are passed by class name, since the foreign keys need their descriptions to
  // point at.
  ASSERT_TRUE(Table()->GetInfosStructure(cibles.Structures, t));
  EXPECT_EQ(t.NomTable, u"ZTV_RESSOURCE");
  const char16_t* colonnes[] = {
      u"IDENT", u"IDENTIFIANT", u"IDENTIFIANTCAS", u"NOM", u"CODE", u"TAUXOCCUPATION", u"EFFECTIFSAISI",
      u"EFFECTIFCALCULE", u"ESTPUBLIE", u"HORSENSEIGNEMENT", u"MAXHEURESJOUR", u"MAXHEURESHEBDO", u"DOMAINEMODIFIE",
      u"IDENTPROPRIETAIRE", u"GENRE", u"QUOTITESERVICE", u"QUOTITET1", u"QUOTITET1MAXHEBDO", u"QUOTITET1MAXCYCLE",
      u"QUOTITET2", u"QUOTITET3", u"NOMBREMOISDETRAVAIL", u"QUOTITEMENSUELLE", u"MODECALCULHS", u"IDENTCIVILITE",
      u"IDENTSTATUT", u"PRENOM", u"EMAIL", u"NOMJF", u"ADRESSE1", u"ADRESSE2", u"ADRESSE3", u"ADRESSE4", u"CODEPOSTAL",
      u"IDENTLIEU", u"IDENTPAYS", u"IDENTPROVINCE", u"TELEPHONEFIXE", u"TELEPHONEPORTABLEINDICATIF",
      u"TELEPHONEPORTABLENUMERO", u"INFONAISSANCEDATE", u"IDENTCALENDRIER", u"LIENSSELONELEVES", u"NOMBRESALLES",
      u"PROTECTION", u"IDENTSITE", u"EMAILRESPONSABLE", u"JOURSPARANMAXIMUM", u"JOURSPARSEMAINEMAXIMUM",
      u"DEMIJOURSPARSEMAINEMAXIMUM", u"AVECRECEPTIONSMS", u"ACCESSIBLEALARESERVATION"};
  // The count is checked first, fatally, because the loop then indexes the columns by position.
  // The order is that of the stored article, with the password missing between IDENTSTATUT and
  // PRENOM.
  ASSERT_EQ(t.NombreChamps(), 52);
  for (int i = 0; i < 52; ++i) EXPECT_EQ(t.Champ(i)->Nom(), colonnes[i]) << i;
  EXPECT_EQ(t.GetChamp(u"IDENTIFIANT")->GetDeclaration(), u"VARCHAR (80)");
  EXPECT_EQ(t.GetChamp(u"IDENTCIVILITE")->GetDeclaration(), u"INTEGER NOT NULL");
  EXPECT_EQ(t.GetChamp(u"GENRE")->GetDeclaration(), u"VARCHAR (50)");
  EXPECT_EQ(t.GetChamp(u"CODEPOSTAL")->GetDeclaration(), u"VARCHAR (5)");
  EXPECT_EQ(t.GetChamp(u"INFONAISSANCEDATE")->GetDeclaration(), u"DATETIME");
  ASSERT_TRUE(t.ContraintePK());
  EXPECT_EQ(t.ContraintePK()->FNom, u"PK_ZTV_RESSOURCE");
  std::vector<Chaine> fk;
  // Flattens each foreign key to "name=column>table", so that one comparison covers the three
  // parts and the order of the keys.
  for (const auto& c : t.ContraintesFK()) fk.push_back(c.FNom + u"=" + c.Champ->Nom() + u">" + c.TableFK->NomTable);
  EXPECT_EQ(fk, (std::vector<Chaine>{u"FK_RESSOURCEPROPRIETAIRE=IDENTPROPRIETAIRE>ZTV_TXiCopieUtilisateur",
                                     u"FK_RESSOURCECIVILITE=IDENTCIVILITE>ZTV_TXiCivilite",
                                     u"FK_RESSOURCESTATUT=IDENTSTATUT>ZTV_TXiStatutProfesseur",
                                     u"FK_RESSOURCELIEU=IDENTLIEU>ZTV_TXiLieu", u"FK_RESSOURCEPAYS=IDENTPAYS>ZTV_TXiPays",
                                     u"FK_RESSOURCEPROVINCE=IDENTPROVINCE>ZTV_TXiProvince",
                                     u"FK_RESSOURCECALENDRIER=IDENTCALENDRIER>ZTV_TXiCalendrier",
                                     u"FK_RESSOURCESITE=IDENTSITE>ZTV_TXiSite"}));
  ASSERT_EQ(t.Index().size(), 1u);
  EXPECT_EQ(t.Index()[0].FNom, u"IX_ZTV_RESSOURCE");
  EXPECT_FALSE(t.Index()[0].FUnique);
  // The columns are compared by address: the index has to refer to the very fields of this
  // description, in this order.
  EXPECT_EQ(t.Index()[0].FChamps, (std::vector<TStructureChamp*>{t.GetChamp(u"GENRE"), t.GetChamp(u"NOM"),
                                                                  t.GetChamp(u"PRENOM"), t.GetChamp(u"CODE")}));

  // Filled directly in the network form, so the references are idents, and 4 and 3 need no article
  // in the base. The fields left at zero serve to check how absent values are written.
  TypeNetRessource n{};
  n.Ident = 12;
  n.Nom = u"Dupont";
  n.Genre = TypeGenreRessource::Professeur;
  n.MotDePasse = u"s3cr€t";
  n.Adresse.Adresse1 = u"1 rue Haute";
  n.Adresse.IdentLieu = 4;
  n.Telephone.Portable.Numero = u"0607080910";
  n.InfoNaissance.Date = TDateTime(2.5);
  n.IdentCivilite = 3;
  // Gives access by name to the fields of t, so the values set through it can also be read from t,
  // as the last loop does.
  const TDictionnaireStructureChamp valeurs(t);
  Table()->GetValeursStructure(valeurs, &n);
  // Texts and enumerations come out between quotes, the latter by name, and a reference of 0
  // becomes NULL: IdentLieu 4 gives 4, IdentPays 0 gives NULL.
  const std::pair<const char16_t*, const char16_t*> attendus[] = {
      {u"IDENT", u"12"},        {u"NOM", u"'Dupont'"},         {u"GENRE", u"'Professeur'"},
      {u"MODECALCULHS", u"'AvecT3Min'"}, {u"PROTECTION", u"'AccesLibre'"}, {u"ADRESSE1", u"'1 rue Haute'"},
      {u"IDENTLIEU", u"4"},     {u"IDENTPAYS", u"NULL"},       {u"TELEPHONEPORTABLENUMERO", u"'0607080910'"},
      {u"IDENTCIVILITE", u"3"}, {u"IDENTSITE", u"NULL"}};
  for (const auto& [nom, valeur] : attendus) EXPECT_EQ(valeurs.GetChamp(nom)->GetValeur(), valeur) << plat::ToUtf8(nom);
  // Goes through every column, not just those expected above, so a password copied under another
  // name would be found. The first four characters suffice for the search.
  for (int i = 0; i < t.NombreChamps(); ++i)
    EXPECT_EQ(t.Champ(i)->GetValeur().find(u"s3cr"), Chaine::npos) << plat::ToUtf8(t.Champ(i)->Nom());
}

}  // namespace
