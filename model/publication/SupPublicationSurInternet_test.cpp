/*
 * Checks the path lookups, the typed readers and the writes of the settings tree on a working copy
 * built anew for each fixture test. The service placed in the proxy list writes straight into the
 * same table, so a test can compare what was asked of the service with what the table then holds.
 * Lookups take idents and the table's own calls take numbers; the fixture keeps numbers and
 * converts them when a parent is needed. The category mappings are checked last, without a base.
 */
#include "model/publication/SupPublicationSurInternet.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "foundation/object/Resultat.h"
#include "model/base/BaseXiZV.h"
#include "model/base/MajGlobalesTablesXiZV.h"
#include "model/publication/ServicePublicationSurInternet.h"
#include "model/testing/ArticleEssai.h"

namespace {

// The publication service as the data server runs it on the working copy,
// or refusing, or failing, as a test asks; it notes every call.
class TServicePublicationEssai : public TServiceInvocable, public IServicePublicationSurInternet {
  ZV_INTERFACES(TServiceInvocable, IServicePublicationSurInternet)
 public:
  TServicePublicationEssai(TListeProxiesServicesInvocables* AListe, TXiPublicationSurInternet* ATable)
      : TServiceInvocable(AListe), FTable(ATable) {}

  struct TAppel {
    uint32_t Numero;
    Chaine Valeur;
    bool Modifie;
    // Compares the three fields, which lets a whole list of calls be checked in one expectation:
    // number, text and flag, in call order.
    bool operator==(const TAppel&) const = default;
  };
  enum class TypeReponse { Accepter, Refuser, Lever };

  // The call is noted before the answer is chosen, so a refused or raising call counts too. Both
  // of these leave before the table is touched.
  TRef<IResultat> ModifierValeur(uint32_t ANumero, const Chaine& AValeur, bool AModifie) override {
    Appels.push_back({ANumero, AValeur, AModifie});
    if (Reponse == TypeReponse::Refuser) return NouvelleErreur(u"Modification refusée");
    if (Reponse == TypeReponse::Lever) throw std::runtime_error("connexion perdue");
    // The whole article is read first, so that parent, name, kind and index go back unchanged with
    // the new value.
    TypePublicationSurInternet p;
    FTable->Get(ANumero, p);
    // Same text and same flag: nothing is stored, yet the nil answer counts as a success. The
    // write of "16" by ident further down ends here and still answers true.
    if (p.Valeur == AValeur && p.Modifie == AModifie) return nullptr;
    p.Valeur = AValeur;
    // Only a value not set by a user becomes the default as well: "12" written over "8" with
    // AModifie true leaves ValeurParDefaut at "8".
    if (!AModifie) p.ValeurParDefaut = AValeur;
    p.Modifie = AModifie;
    FTable->ModifierCS(ANumero, p);
    return nullptr;
  }
  // This operation and the three after it answer an error because nil would read as a success.
  TRef<IResultat> Creer(uint32_t, const Chaine&, uint32_t, const Chaine&, TypeHttpVariable, uint32_t&, bool,
                        bool) override {
    return NouvelleErreur(u"non attendu");
  }
  TRef<IResultat> ModifierIndice(uint32_t, uint32_t) override { return NouvelleErreur(u"non attendu"); }
  TRef<IResultat> ModifierPublie(uint32_t, bool, bool) override { return NouvelleErreur(u"non attendu"); }
  TRef<IResultat> Supprimer(uint32_t) override { return NouvelleErreur(u"non attendu"); }

  std::vector<TAppel> Appels;
  TypeReponse Reponse = TypeReponse::Accepter;

 protected:
  // The proxy is declared under the interface's IID, the key by which the list is searched; a test
  // later sets nil under that same key to take the service away.
  void DefinirProxies() override {
    TRef<TProxyGeneriqueServiceInvocable> p = CreerProxyService<IServicePublicationSurInternet>();
    DeclarerProxy(IServicePublicationSurInternet::IID, TRef<IProxyServiceInvocable>(p.get()), KVisibiliteTous);
  }

 private:
  // A plain pointer, not owned: the base must outlive the service. The fixture ensures it by
  // declaring b before liste and emptying the list in its destructor.
  TXiPublicationSurInternet* FTable;
};

using TAppel = TServicePublicationEssai::TAppel;
using TypeReponse = TServicePublicationEssai::TypeReponse;

// The working copy of rank 0 with its settings tree, its proxy list and
// the publication service in it.
struct Parametres : ::testing::Test {
  // The base takes rank 0 and receives its proxy list before the service is created in that list.
  // The articles follow, parents first, since a child stores the ident of its parent.
  Parametres() {
    maj->MettreAJourGlobales(0, b.get());
    TSetupBaseXi::SetListeProxies(b.get(), liste.get());
    service = ::Creer<TServicePublicationEssai>(liste.get(), t);
    espace = Article(0, u"Espace", TypeHttpCategorie);
    longueur = Article(IdentDe(espace), u"LongueurMotDePasse", TypeHttpCardinal, u"8");
    reservation = Article(IdentDe(espace), u"ReservationDeSalle", TypeHttpCategorie);
    jourFerie = Article(IdentDe(reservation), u"AutoriserJourFerieInvalide", TypeHttpBoolean, u"TRUE");
    couleur = Article(IdentDe(espace), u"Couleur", TypeHttpColor, u"#112233");
    // "#GG" is not hexadecimal: this is the damaged colour that must read as the caller's default.
    abimee = Article(IdentDe(espace), u"Fond", TypeHttpColor, u"#GG");
    taux = Article(IdentDe(espace), u"Taux", TypeHttpDouble, u"1.5");
    titre = Article(IdentDe(espace), u"Titre", TypeHttpString, u"Bienvenue");
    // A second "Espace" at the root, told apart by index 1 alone, with its own password length of
    // 20. A lookup that ignored the index or the parent could answer 20 where 8 is expected.
    etudiants = Article(0, u"Espace", TypeHttpCategorie, u"", 1);
    Article(IdentDe(etudiants), u"LongueurMotDePasse", TypeHttpCardinal, u"20");
  }
  // Undoes the constructor while the base still exists: rank 0 is cleared, the list is detached,
  // then emptied. Some tests have already done one of the first two steps, so these must bear
  // being repeated with nil.
  ~Parametres() override {
    maj->MettreAJourGlobales(0, nullptr);
    TSetupBaseXi::SetListeProxies(b.get(), nullptr);
    liste->Vider();
  }
  uint32_t Article(uint32_t AIdentPere, const Chaine& ANom, TypeHttpVariable AType, const Chaine& AValeur = u"",
                   uint32_t AIndice = 0) {
    return TestZV::NouvelArticle(*t, ident, [&](TypePublicationSurInternet& p) {
      p.IdentPere = AIdentPere;
      p.Nom = ANom;
      p.TypeVariable = AType;
      p.Indice = AIndice;
      // Value and default start equal, so a later difference between them shows a write marked as
      // a user's.
      p.Valeur = p.ValeurParDefaut = AValeur;
    });
  }
  uint32_t IdentDe(uint32_t ANumero) { return t->NumeroEnIdent(ANumero); }
  TypePublicationSurInternet Lu(uint32_t ANumero) {
    TypePublicationSurInternet p;
    t->Get(ANumero, p);
    return p;
  }
  // The text starts as "reste", so an empty answer proves that the reader cleared it and did not
  // merely leave it alone.
  Chaine Valeur(TypeHttpVariable AType, uint32_t APere, const Chaine& ANom, uint32_t AIndice = 0) {
    Chaine v = u"reste";
    LireValeurVariable(AType, APere, ANom, v, AIndice);
    return v;
  }

  TRef<IMajGlobalesTablesXi> maj{::Creer<TMajGlobalesTablesXiZV>()};
  TPossede<TBaseXiZV> b = CreerPossede<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  TPossede<TListeProxiesServicesInvocables> liste = CreerPossede<TListeProxiesServicesInvocables>();
  // Read from b during initialisation, so it must stay declared after it: members are initialised
  // in declaration order.
  TXiPublicationSurInternet* t = b->XiPublicationSurInternet();
  TServicePublicationEssai* service = nullptr;  // the proxy list holds it
  uint32_t ident = 100;                         // idents other than the numbers
  uint32_t espace = 0, longueur = 0, reservation = 0, jourFerie = 0, couleur = 0, abimee = 0, taux = 0, titre = 0,
           etudiants = 0;
};

TEST_F(Parametres, LesRecherchesParChemin) {
  const uint32_t e = IdentDe(espace);
  const struct {
    const char* Cas;
    uint32_t Pere;
    Chaine Nom;
    uint32_t Indice, Attendu;
  } categories[] = {
      {"à la racine", 0, u"Espace", 0, e},
      {"l'indice compte", 0, u"Espace", 1, IdentDe(etudiants)},
      {"la casse compte", 0, u"ESPACE", 0, 0},
      {"un indice absent", 0, u"Espace", 2, 0},
      {"dans une catégorie", e, u"ReservationDeSalle", 0, IdentDe(reservation)},
      {"sous un autre père", 0, u"ReservationDeSalle", 0, 0},
      {"un paramètre n'est pas une catégorie", e, u"LongueurMotDePasse", 0, 0},
      {"par son ident", e, u"", 0, e},
      {"par son ident, un paramètre", IdentDe(longueur), u"", 0, IdentDe(longueur)},
      {"un ident absent", 9999, u"", 0, 0},
      {"la racine", 0, u"", 0, 0},
  };
  // The cursor is placed on an article that no lookup below asks for, so that any move left behind
  // shows at the end of the test.
  t->AccederParNumero(titre);
  for (const auto& c : categories) EXPECT_EQ(IdentCategorie(c.Pere, c.Nom, c.Indice), c.Attendu) << c.Cas;
  EXPECT_EQ(Valeur(TypeHttpCardinal, e, u"LongueurMotDePasse"), u"8");
  EXPECT_EQ(Valeur(TypeHttpString, e, u"LongueurMotDePasse"), u"");  // another kind
  EXPECT_EQ(Valeur(TypeHttpCardinal, e, u"longueurmotdepasse"), u"");
  EXPECT_EQ(Valeur(TypeHttpString, IdentDe(longueur), u""), u"8");  // by ident, whatever its kind
  EXPECT_EQ(Valeur(TypeHttpCardinal, IdentDe(etudiants), u"LongueurMotDePasse"), u"20");
  // The lookups leave the table's current article where it was.
  EXPECT_EQ(t->NumeroArticleCourant(), titre);
  // The number alone would not be enough: the loaded record must be back as well, since
  // ArticleCourant is what callers read.
  EXPECT_EQ(t->ArticleCourant.Nom, u"Titre");
}

TEST_F(Parametres, LesParametresDesServices) {
  EXPECT_EQ(THttpParametres::GetLongueurMotDePasseProfesseur(), 8u);
  EXPECT_TRUE(THttpParametres::AutoriserJourFerieInvalide());
  // The articles go one at a time, the deepest first, so each default is seen with the rest of its
  // path still in place.
  t->DetruireCS(jourFerie);
  EXPECT_FALSE(THttpParametres::AutoriserJourFerieInvalide());
  t->DetruireCS(longueur);
  EXPECT_EQ(THttpParametres::GetLongueurMotDePasseProfesseur(), 0u);  // the setting missing
  b->XiPublicationSurInternet()->Vider();
  EXPECT_EQ(THttpParametres::GetLongueurMotDePasseProfesseur(), 0u);  // the space missing
  EXPECT_FALSE(THttpParametres::AutoriserJourFerieInvalide());
  // Without the space, the path goes on at the root.
  Article(0, u"LongueurMotDePasse", TypeHttpCardinal, u"5");
  EXPECT_EQ(THttpParametres::GetLongueurMotDePasseProfesseur(), 5u);
  // No working copy.
  maj->MettreAJourGlobales(0, nullptr);
  // The table still holds the 5 at the root, so this 0 comes from the missing working copy and not
  // from a missing setting.
  EXPECT_EQ(THttpParametres::GetLongueurMotDePasseProfesseur(), 0u);
  EXPECT_FALSE(EcrireCardinalVariable(9, 0, u"LongueurMotDePasse"));
}

TEST_F(Parametres, LesLecteursTypesNeLevent) {
  const uint32_t e = IdentDe(espace);
  const TColor defaut = 0x00ABCDEF;
  // The text gives red, green, blue, while a TColor keeps red in its low byte: "#112233" reads as
  // 0x00332211.
  EXPECT_EQ(LireColorVariable(e, u"Couleur", defaut), 0x00332211u);
  // Mended: a damaged colour answers the default instead of raising.
  EXPECT_EQ(LireColorVariable(e, u"Fond", defaut), defaut);
  EXPECT_EQ(LireColorVariable(e, u"Absente", defaut), defaut);
  // Mended: stored by a client of other regional settings.
  EXPECT_EQ(LireDoubleVariable(e, u"Taux"), 1.5);
  EXPECT_EQ(LireCardinalVariable(e, u"Absente"), 0u);
  EXPECT_FALSE(LireBooleanVariable(e, u"Absente"));
}

TEST_F(Parametres, EcrirePasseParLeService) {
  const uint32_t e = IdentDe(espace);
  // Nothing is asked of the service: an empty text to a Cardinal setting,
  // the text the setting holds, a setting of another kind or missing.
  EXPECT_FALSE(EcrireValeurVariable(u"", TypeHttpCardinal, e, 0, u"LongueurMotDePasse"));
  EXPECT_FALSE(EcrireValeurVariable(u"8", TypeHttpCardinal, e, 0, u"LongueurMotDePasse"));
  EXPECT_FALSE(EcrireValeurVariable(u"9", TypeHttpString, e, 0, u"LongueurMotDePasse"));
  EXPECT_FALSE(EcrireValeurVariable(u"9", TypeHttpCardinal, e, 0, u"Absente"));
  // A refused write answers false too; only the empty list of calls shows that these four stopped
  // before the service.
  EXPECT_TRUE(service->Appels.empty());

  t->AccederParNumero(titre);
  EXPECT_TRUE(EcrireCardinalVariable(12, e, u"LongueurMotDePasse"));
  EXPECT_EQ(service->Appels, (std::vector<TAppel>{{longueur, u"12", true}}));
  EXPECT_EQ(Lu(longueur).Valeur, u"12");
  EXPECT_EQ(Lu(longueur).ValeurParDefaut, u"8");  // set by a user: the default stays
  EXPECT_TRUE(Lu(longueur).Modifie);
  // The write had to find its setting first, and that search must also leave the cursor on the
  // title.
  EXPECT_EQ(t->NumeroArticleCourant(), titre);
  THttpParametres::SetLongueurMotDePasseProfesseur(16);
  // The setter returns nothing, so its success is seen by reading the value back.
  EXPECT_EQ(THttpParametres::GetLongueurMotDePasseProfesseur(), 16u);

  // An empty text is written to a string setting; by its ident, an article
  // is written whatever its kind and its text.
  EXPECT_TRUE(EcrireValeurVariable(u"", TypeHttpString, e, 0, u"Titre"));
  EXPECT_EQ(Lu(titre).Valeur, u"");
  // Drops the three writes noted so far ("12", "16" and the empty title), so that the next
  // comparison sees the write by ident alone.
  service->Appels.clear();
  // The setting is a Cardinal and already holds "16": by name, either fact would have stopped the
  // write.
  EXPECT_TRUE(EcrireValeurVariable(u"16", TypeHttpString, IdentDe(longueur), 0, u""));
  EXPECT_EQ(service->Appels, (std::vector<TAppel>{{longueur, u"16", true}}));
}

TEST_F(Parametres, UnRefusLaisseLaCopieCommeLeServeurLaTient) {
  const uint32_t e = IdentDe(espace);
  // One turn gets an error result, the other an exception; the caller must see the same false for
  // both.
  for (TypeReponse reponse : {TypeReponse::Refuser, TypeReponse::Lever}) {
    service->Reponse = reponse;
    service->Appels.clear();
    EXPECT_FALSE(EcrireCardinalVariable(12, e, u"LongueurMotDePasse"));
    // Exactly one call: the write did reach the service, and a failure is not tried again.
    EXPECT_EQ(service->Appels.size(), 1u);
    EXPECT_EQ(Lu(longueur).Valeur, u"8");
    EXPECT_FALSE(Lu(longueur).Modifie);
  }
  // No service in the list, no list.
  liste->DefinirProxy(IServicePublicationSurInternet::IID, nullptr);
  // The number is given directly, so no lookup takes part and the false comes from the missing
  // service.
  EXPECT_FALSE(ServicePublicationSurInternetModifierValeur(longueur, u"12", true));
  TSetupBaseXi::SetListeProxies(b.get(), nullptr);
  EXPECT_FALSE(EcrireCardinalVariable(12, e, u"LongueurMotDePasse"));
  EXPECT_EQ(Lu(longueur).Valeur, u"8");
}

TEST(SupPublicationSurInternet, CorrespondancesDesCategories) {
  const struct {
    const char16_t* Nom;
    int32_t Genre;
    const char16_t* Suffixe;
  } cas[] = {
      {u"PageAccueil", 7, u"PageAccueil"},     {u"PlanningGeneral", 0, u"Plannings"},
      {u"Ressource", 0, u"Enseignants"},       {u"Ressource", 1, u"Diplomes"},
      {u"Ressource", 2, u"Etudiants"},         {u"Ressource", 3, u"Salles"},
      {u"Ressource", 4, u"reste"},             {u"Espace", 0, u"EspaceEnseignants"},
      {u"Espace", 1, u"EspaceEtudiants"},      {u"Espace", 2, u"EspaceInvites"},
      {u"Espace", 3, u"reste"},                {u"Espace", -1, u"reste"},
      {u"Autre", 0, u"reste"},
  };
  for (const auto& c : cas) {
    // Set again for each case: a name or genre outside the mapping must leave this text as it was.
    Chaine s = u"reste";
    SuffixeTraductionCategorie(c.Nom, c.Genre, s);
    EXPECT_EQ(s, c.Suffixe) << plat::ToUtf8(c.Nom) << " " << c.Genre;
  }
  // Genre 0 and the values outside 1 to 3, here 4 and -1, share tab 2.
  const std::pair<int32_t, uint8_t> onglets[] = {{0, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 2}, {-1, 2}};
  for (auto [genre, onglet] : onglets) EXPECT_EQ(NumeroOngletDeGenre(genre), onglet) << genre;
}

}  // namespace
