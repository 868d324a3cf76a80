// The web-publication settings on the network: the stored article, and the
// bring-up of a base's settings tree to the default tree through the
// publication service.
#include "nettables/NetTableZV_PublicationSurInternet.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "app/runtime/testing/DossierTemporaire.h"
#include "app/translation/ChangementDeLangue.h"
#include "app/translation/Traduction.h"
#include "foundation/object/Resultat.h"
#include "foundation/serial/BinaryFormatter.h"
#include "foundation/serial/Streams.h"
#include "model/base/BaseXiZV.h"
#include "model/base/MajGlobalesTablesXiZV.h"
#include "model/publication/ServicePublicationSurInternet.h"
#include "model/publication/SupPublicationSurInternet.h"
#include "nettables/ArbrePublicationSurInternet.h"
#include "nettables/NetBaseZV.h"

namespace {

// The publication service as the data server runs it on the working copy;
// it notes the calls and can refuse the writes.
class TServicePublicationFaux : public TServiceInvocable, public IServicePublicationSurInternet {
  ZV_INTERFACES(TServiceInvocable, IServicePublicationSurInternet)
 public:
  // The table is held as a plain pointer and must outlive the service.
  TServicePublicationFaux(TListeProxiesServicesInvocables* AListe, TXiPublicationSurInternet* ATable)
      : TServiceInvocable(AListe), FTable(ATable) {}

  // Writes straight into the table, with the value also serving as default, and hands back the
  // number, not the ident. Neither the parent nor a duplicate key is checked here, so a wrong
  // request from the manager shows up in the table.
  TRef<IResultat> Creer(uint32_t AIdentPere, const Chaine& ANom, uint32_t AIndice, const Chaine& AValeur,
                        TypeHttpVariable AType, uint32_t& ANumeroCree, bool APublie, bool AModifie) override {
    ++Creations;
    TypePublicationSurInternet p{};
    p.Ident = FTable->GetIdentValide();
    p.IdentPere = AIdentPere;
    p.Nom = ANom;
    p.Indice = AIndice;
    p.Valeur = p.ValeurParDefaut = AValeur;
    p.TypeVariable = AType;
    p.Publie = APublie;
    p.Modifie = AModifie;
    ANumeroCree = FTable->CreerCS(p);
    return nullptr;
  }
  TRef<IResultat> ModifierValeur(uint32_t ANumero, const Chaine& AValeur, bool AModifie) override {
    // Noted before the refusal, so the list counts attempts, refused ones included.
    Ecritures.push_back({ANumero, AValeur, AModifie});
    if (RefuserEcritures) return NouvelleErreur(u"Modification refusée");
    TypePublicationSurInternet p;
    FTable->Get(ANumero, p);
    if (p.Valeur == AValeur && p.Modifie == AModifie) return nullptr;
    p.Valeur = AValeur;
    // A value written as a default replaces the default too, while a user's value leaves it. After
    // a write of "8" with true over a created "12", the value is "8" and the default still "12".
    if (!AModifie) p.ValeurParDefaut = AValeur;
    p.Modifie = AModifie;
    FTable->ModifierCS(ANumero, p);
    return nullptr;
  }
  // The bring-up does not move an article to another index, so a call here is answered with an
  // error.
  TRef<IResultat> ModifierIndice(uint32_t, uint32_t) override { return NouvelleErreur(u"non attendu"); }
  TRef<IResultat> ModifierPublie(uint32_t ANumero, bool APublie, bool) override {
    TypePublicationSurInternet p;
    FTable->Get(ANumero, p);
    // Publication changes are not noted: Ecritures holds value writes only.
    if (p.Publie != APublie) {
      p.Publie = APublie;
      FTable->ModifierCS(ANumero, p);
    }
    return nullptr;
  }
  TRef<IResultat> Supprimer(uint32_t ANumero) override {
    TypePublicationSurInternet p;
    FTable->Get(ANumero, p);
    // The name is read before the deletion, since the article is gone afterwards; the list keeps
    // the order in which articles went.
    Suppressions.push_back(p.Nom);
    FTable->DetruireCS(ANumero);
    return nullptr;
  }

  struct TEcriture {
    uint32_t Numero;
    Chaine Valeur;
    bool Modifie;
  };
  int Creations = 0;
  std::vector<TEcriture> Ecritures;
  std::vector<Chaine> Suppressions;
  // Makes ModifierValeur alone fail; creations, publication changes and deletions still work.
  bool RefuserEcritures = false;

 protected:
  // Offers the service through its interface, which is all that the manager asks the base for; it
  // does not know this class.
  void DefinirProxies() override {
    TRef<TProxyGeneriqueServiceInvocable> p = CreerProxyService<IServicePublicationSurInternet>();
    DeclarerProxy(IServicePublicationSurInternet::IID, TRef<IProxyServiceInvocable>(p.get()), KVisibiliteTous);
  }

 private:
  TXiPublicationSurInternet* FTable;
};

// Joins a real base, a proxy list and the service above, with a manager set for a base read in
// version 8.0.6. The service pointer does not own its object, so it must not be used once the list
// has been emptied.
struct Publication : ::testing::Test {
  Publication() {
    maj->MettreAJourGlobales(0, b.get());
    TSetupBaseXi::SetListeProxies(b.get(), liste.get());
    service = ::Creer<TServicePublicationFaux>(liste.get(), t);
  }
  // The links to the base are undone before the list is emptied. The members then go in reverse
  // order of declaration, so the manager disappears while the base it was given still exists.
  ~Publication() override {
    maj->MettreAJourGlobales(0, nullptr);
    TSetupBaseXi::SetListeProxies(b.get(), nullptr);
    liste->Vider();
  }
  // The whole table, by (parent's path, name, index).
  using TCle = std::tuple<Chaine, Chaine, uint32_t>;
  // Takes a copy of the table keyed by path, as idents depend on the order of creation. Two
  // articles with the same key would collapse into the last one read.
  std::map<TCle, TypePublicationSurInternet> Contenu() {
    std::map<TCle, TypePublicationSurInternet> r;
    for (uint32_t n : t->NumerosArticles()) {
      TypePublicationSurInternet p;
      t->Get(n, p);
      r[{Chemin(p.IdentPere), p.Nom, p.Indice}] = p;
    }
    return r;
  }
  // Climbs from parent to parent until ident 0, which gives the empty path, and adds name and
  // index on the way back, as in "/Espace[4]/Onglet[3]". A cycle among the parents would never
  // end.
  Chaine Chemin(uint32_t AIdent) {
    if (!AIdent) return u"";
    TypePublicationSurInternet p;
    t->Get(t->IdentEnNumero(AIdent), p);
    return Chemin(p.IdentPere) + u"/" + p.Nom + u"[" + plat::FromUtf8(std::to_string(p.Indice)) + u"]";
  }
  // AChemin is the parent's path. A missing article marks the test as failed but lets it go on
  // with an empty one. The map is rebuilt at each call, so the answer is up to date.
  TypePublicationSurInternet Article(const Chaine& AChemin, const Chaine& ANom, uint32_t AIndice = 0) {
    auto c = Contenu();
    auto it = c.find({AChemin, ANom, AIndice});
    EXPECT_NE(it, c.end()) << plat::ToUtf8(AChemin) << " " << plat::ToUtf8(ANom);
    return it == c.end() ? TypePublicationSurInternet{} : it->second;
  }
  // Goes through the service, so it counts among the creations. It returns the ident and not the
  // number, ready to be the parent of the next article.
  uint32_t Nouveau(uint32_t AIdentPere, const Chaine& ANom, TypeHttpVariable AType, const Chaine& AValeur = u"",
                   uint32_t AIndice = 0) {
    uint32_t n = 0;
    service->Creer(AIdentPere, ANom, AIndice, AValeur, AType, n, true, false);
    return t->NumeroEnIdent(n);
  }
  // False runs the full bring-up, true only the renumbering.
  void BringUp(bool AChercherSeulement = false) { gestionnaire->GererArticlesPreExistants(AChercherSeulement); }

  TRef<IMajGlobalesTablesXi> maj{::Creer<TMajGlobalesTablesXiZV>()};
  TPossede<TBaseXiZV> b = CreerPossede<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  TPossede<TListeProxiesServicesInvocables> liste = CreerPossede<TListeProxiesServicesInvocables>();
  TXiPublicationSurInternet* t = b->XiPublicationSurInternet();
  TServicePublicationFaux* service = nullptr;  // the proxy list holds it
  TRef<TGestionnaireArticlesInitiauxPublicationSurInternet> gestionnaire{
      ::Creer<TGestionnaireArticlesInitiauxPublicationSurInternet>(b.get(), CreerVersion(u"ZENTAVIO", 8, 0, 6, 7))};
};

// The count covers all levels, while the list compares the 24 root entries. Their order matters
// because the walk creates articles in it, and it is not that of the indices: the Espace sections
// come as 0, 5, 1, 6, 2, 4.
TEST(ArbrePublication, TheDefaultTreeHas1555EntriesInItsOrder) {
  const auto& arbre = ArbrePublicationSurInternet();
  EXPECT_EQ(NombreEntreesArbre(arbre), 1555u);
  std::vector<std::pair<Chaine, uint32_t>> tete;
  for (const auto& e : arbre) tete.push_back({e.Nom, e.Indice});
  const std::vector<std::pair<Chaine, uint32_t>> attendu{
      {u"Divers", 0},         {u"PageAccueil", 0},       {u"Espace", 0},          {u"Espace", 5},
      {u"Espace", 1},         {u"Espace", 6},            {u"Espace", 2},          {u"Espace", 4},
      {u"PlanningGeneral", 0}, {u"Ressource", 0},        {u"Ressource", 1},       {u"Ressource", 2},
      {u"Ressource", 3},      {u"Ressource", 4},         {u"Ressource", 5},       {u"OngletGeneral", 0},
      {u"OngletGeneral", 1},  {u"OngletGeneral", 2},     {u"OngletGeneral", 3},   {u"OngletGeneral", 4},
      {u"OngletGeneral", 5},  {u"RechercheGenerale", 0}, {u"RechercheGenerale", 1}, {u"RechercheGenerale", 2}};
  EXPECT_EQ(tete, attendu);
}

TEST_F(Publication, AFullBringUpOfAnEmptyTableCreatesTheDefaultTree) {
  BringUp();
  EXPECT_EQ(t->NombreArticles(), 1555u);
  // As many creations as articles: no entry was made twice or deleted and made again.
  EXPECT_EQ(service->Creations, 1555);
  // The first sections in creation order.
  std::vector<Chaine> premiers;
  // Only root articles are retained, so the many children created between two sections do not
  // disturb the comparison.
  for (uint32_t n : t->NumerosArticles()) {
    TypePublicationSurInternet p;
    t->Get(n, p);
    if (p.IdentPere == 0 && premiers.size() < 4) premiers.push_back(p.Nom + u"[" + plat::FromUtf8(std::to_string(p.Indice)) + u"]");
  }
  EXPECT_EQ(premiers, (std::vector<Chaine>{u"Divers[0]", u"PageAccueil[0]", u"Espace[0]", u"Espace[5]"}));
  // Values in their text forms.
  const struct {
    Chaine Chemin, Nom;
    uint32_t Indice;
    Chaine Valeur;
    TypeHttpVariable Type;
    bool Publie;
  } cas[] = {
      {u"/PageAccueil[0]", u"Entete.CouleurFond", 0, u"#990000", TypeHttpColor, true},
      {u"/PageAccueil[0]", u"NombreAccesEspace", 0, u"4", TypeHttpCardinal, false},
      {u"/Espace[0]", u"PeriodeConsultationIndispos", 0, Chaine(52, u'1'), TypeHttpDomaine, true},
      {u"/Ressource[0]/Affichage[0]/Genre[0]", u"ModeAffichage", 0, u"01" + Chaine(78, u'0'), TypeHttpEnsemble, true},
      {u"/Ressource[3]/Affichage[1]/Genre[3]", u"Autre", 0, u"true", TypeHttpBoolean, true},
      {u"/Espace[4]/Onglet[3]", u"Couleur", 1, u"#1F5310", TypeHttpColor, true},
      {u"/RechercheGenerale[1]", u"Libelle", 0, u"EcrParametreInternetPublicationRechercheParNomLibelle",
       TypeHttpTraduction, true},
      {u"/Espace[2]/Onglet[3]", u"MotDePasse", 0, u"", TypeHttpString, false},
  };
  // Each kind is stored as text: 52 characters for the domain, 2 + 78 = 80 for the set, "true" for
  // a boolean. A translation entry holds its key and not the translated text.
  for (const auto& c : cas) {
    const TypePublicationSurInternet p = Article(c.Chemin, c.Nom, c.Indice);
    EXPECT_EQ(p.Valeur, c.Valeur) << plat::ToUtf8(c.Chemin + u"/" + c.Nom);
    EXPECT_EQ(p.TypeVariable, c.Type) << plat::ToUtf8(c.Nom);
    EXPECT_EQ(p.Publie, c.Publie) << plat::ToUtf8(c.Nom);
    EXPECT_FALSE(p.Modifie) << plat::ToUtf8(c.Nom);
  }
  // No "Autre" in the first display of the rooms.
  EXPECT_EQ(Contenu().count({u"/Ressource[3]/Affichage[0]/Genre[3]", u"Autre", 0}), 0u);
  const TypePublicationSurInternet mdp = Article(u"/Espace[0]", u"LongueurMotDePasse");
  EXPECT_EQ(mdp.Valeur, u"12");
  // The one entry seen here to be born as modified, which protects it from later refreshes.
  EXPECT_TRUE(mdp.Modifie);
}

TEST_F(Publication, ASecondBringUpChangesNothingAndKeepsWhatAUserSet) {
  BringUp();
  // A user sets the password length and a colour.
  const uint32_t mdp = t->IdentEnNumero(Article(u"/Espace[0]", u"LongueurMotDePasse").Ident);
  // True marks the value as the user's, which the second bring-up must respect.
  service->ModifierValeur(mdp, u"8", true);
  const uint32_t couleur = t->IdentEnNumero(Article(u"/PageAccueil[0]", u"Corps.CouleurFond").Ident);
  service->ModifierValeur(couleur, u"#000000", true);
  // A default no user set drifted.
  const uint32_t taille = t->IdentEnNumero(Article(u"/PageAccueil[0]", u"EnteteHauteurFixe").Ident);
  // False makes the drifted value the stored default as well and leaves the article open to a
  // refresh, so the next bring-up has to restore 150.
  service->ModifierValeur(taille, u"99", false);
  const auto avant = Contenu();
  // Drops the writes made by the test itself, so that the list holds the bring-up's alone.
  service->Ecritures.clear();

  BringUp();
  // The counter was not reset, so the same 1555 means that the second run created nothing.
  EXPECT_EQ(service->Creations, 1555);
  EXPECT_TRUE(service->Suppressions.empty());
  auto apres = Contenu();
  EXPECT_EQ(Article(u"/Espace[0]", u"LongueurMotDePasse").Valeur, u"8");
  EXPECT_EQ(Article(u"/PageAccueil[0]", u"Corps.CouleurFond").Valeur, u"#000000");
  EXPECT_EQ(Article(u"/PageAccueil[0]", u"EnteteHauteurFixe").Valeur, u"150");
  // The list need not be empty: the manager asks for a write on each unmodified article even when
  // the value is the same, and the service ignores those. Only the password's absence can be
  // required.
  for (const auto& e : service->Ecritures) EXPECT_NE(e.Numero, mdp);
  // The one expected difference is put back in the copy, not in the table, so that the loop can
  // demand equality everywhere.
  apres[{u"/PageAccueil[0]", u"EnteteHauteurFixe", 0}].Valeur = u"99";
  apres[{u"/PageAccueil[0]", u"EnteteHauteurFixe", 0}].ValeurParDefaut = u"99";
  EXPECT_EQ(apres.size(), avant.size());
  for (const auto& [cle, p] : avant) {
    const auto& q = apres.at(cle);
    // Comparing the idents as well reveals an article that was deleted and recreated with the same
    // content.
    EXPECT_EQ(std::tie(p.Ident, p.Valeur, p.ValeurParDefaut, p.Publie, p.Modifie, p.TypeVariable),
              std::tie(q.Ident, q.Valeur, q.ValeurParDefaut, q.Publie, q.Modifie, q.TypeVariable))
        << plat::ToUtf8(std::get<0>(cle) + u"/" + std::get<1>(cle));
  }
}

// Three situations meet: AncienneSection is not in the default tree, Divers is there with the
// right kind and must keep its ident, and AvecFicheCours is there as a boolean but stored as a
// string.
TEST_F(Publication, ObsoleteArticlesGoChildrenFirstAndAChangedKindIsRecreated) {
  const uint32_t vieille = Nouveau(0, u"AncienneSection", TypeHttpCategorie);
  Nouveau(vieille, u"AncienneCle", TypeHttpBoolean, u"true");
  // A setting of an older kind, with the entries below its section.
  const uint32_t divers = Nouveau(0, u"Divers", TypeHttpCategorie);
  const uint32_t ancien = Nouveau(divers, u"AvecFicheCours", TypeHttpString, u"oui");
  BringUp();
  EXPECT_EQ(t->NombreArticles(), 1555u);
  // AvecFicheCours goes first, during the walk that replaces it. The other two wait for the
  // cleaning, where the section can go only in the pass after its child's.
  EXPECT_EQ(service->Suppressions, (std::vector<Chaine>{u"AvecFicheCours", u"AncienneCle", u"AncienneSection"}));
  const TypePublicationSurInternet fiche = Article(u"/Divers[0]", u"AvecFicheCours");
  EXPECT_EQ(fiche.TypeVariable, TypeHttpBoolean);
  EXPECT_EQ(fiche.Valeur, u"false");
  EXPECT_NE(fiche.Ident, ancien);
  // The entries below a kept section hang on it.
  EXPECT_EQ(Article(u"/Divers[0]", u"NomEtablissement").IdentPere, divers);
}

TEST_F(Publication, SearchOnlyRenumbersTheDisplayGenresAndNothingElse) {
  // On an empty table no resource section is found, so the renumbering has nothing to do and
  // creates nothing.
  BringUp(true);
  EXPECT_EQ(t->NombreArticles(), 0u);
  BringUp();
  const Chaine affichage = u"/Ressource[1]/Affichage[2]";
  // Gives the number, not the ident, of a genre's "Position" setting, as ModifierValeur expects.
  auto numero = [&](uint32_t g) { return t->IdentEnNumero(Article(affichage + u"/Genre[" + plat::FromUtf8(std::to_string(g)) + u"]", u"Position").Ident); };
  // Genres 9 and 0 stand at 1 and 2: both at 3 now, as genre 1; genre 2
  // at 0 and genre 3 at 25.
  service->ModifierValeur(numero(9), u"3", false);
  service->ModifierValeur(numero(0), u"3", false);
  service->ModifierValeur(numero(2), u"0", false);
  service->ModifierValeur(numero(3), u"25", false);
  // The writes that set the scene are dropped, leaving only those of the renumbering to be
  // counted.
  service->Ecritures.clear();
  const int creations = service->Creations;
  BringUp(true);
  EXPECT_EQ(service->Creations, creations);
  EXPECT_TRUE(service->Suppressions.empty());
  // In index order, each against the earlier ones: 0 keeps 3, 1 moves to 4,
  // 2 (at 0) and 3 (at 25) take the first free ones from 1, 9 moves past 3
  // and 4 to 5.
  std::map<uint32_t, Chaine> positions;
  for (uint32_t g : {0u, 1u, 2u, 3u, 4u, 9u, 11u}) positions[g] = Article(affichage + u"/Genre[" + plat::FromUtf8(std::to_string(g)) + u"]", u"Position").Valeur;
  // Genres 4 and 11 stand at 7 and 11, which no earlier section holds, so they stay where they
  // are.
  EXPECT_EQ(positions, (std::map<uint32_t, Chaine>{{0, u"3"}, {1, u"4"}, {2, u"1"}, {3, u"2"}, {4, u"7"}, {9, u"5"}, {11, u"11"}}));
  // Each written once, through the service, as set by a user.
  EXPECT_EQ(service->Ecritures.size(), 4u);
  // Being marked as modified, the new positions are not put back to their defaults by the next
  // full bring-up.
  for (const auto& e : service->Ecritures) EXPECT_TRUE(e.Modifie);
}

TEST_F(Publication, AWriteThatFailsEndsTheRenumbering) {
  BringUp();
  const Chaine affichage = u"/Ressource[0]/Affichage[3]";
  auto numero = [&](uint32_t g) { return t->IdentEnNumero(Article(affichage + u"/Genre[" + plat::FromUtf8(std::to_string(g)) + u"]", u"Position").Ident); };
  // Two sections share position 2, so at least one has to move and a write must be tried.
  service->ModifierValeur(numero(0), u"2", false);
  service->ModifierValeur(numero(3), u"2", false);
  service->Ecritures.clear();
  // Switched on only now, as the full bring-up and the two changes above need their writes.
  service->RefuserEcritures = true;
  BringUp(true);
  // The first write is refused: no second try, no loop.
  EXPECT_EQ(service->Ecritures.size(), 1u);
}

TEST_F(Publication, TheStoredArticleIsWrittenFieldByFieldAndAnUnknownKindIsDropped) {
  TPossede<TNetBaseZV> netBase{Creer<TNetBaseZV>(0, b.get(), 0)};
  TNetXi* table = static_cast<TNetXi*>(netBase->NetDonneeDeNom(u"PUBLICATIONSURINTERNET"));
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->ClassName(), u"TNetPublicationSurInternet");
  EXPECT_TRUE(table->GestionnaireArticlesInitiaux());
  const uint32_t ident = Nouveau(0, u"Divers", TypeHttpCategorie, u"", 0);
  TMemoryStream flux;
  TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
  table->SerialiserTout(f.get(), nullptr);
  std::string octets = flux.Octets();
  auto u32 = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
  // Ident, parent, name, kind (4 bytes), index, value, default, published,
  // modified (1 byte each).
  const std::string article = u32(ident) + u32(0) + u32(6) + "Divers" + u32(0) + u32(0) + u32(0) + u32(0) +
                              std::string("\x01\x00", 2);
  // A string is a 4-byte length and its bytes, so each empty value is four zeros. After the name
  // come the kind (0, a category), the index and the two empty strings; the counter and the
  // article count precede the marker.
  EXPECT_EQ(octets, u32(t->CompteurIdent()) + u32(1) + "ArTi" + article);
  // Kind 16 is none of the 16 kinds.
  octets[8 + 4 + 18] = 16;
  t->Vider();
  TMemoryStream lu;
  lu.WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  // Writing left the position at the end of the stream; reading has to start from its beginning.
  lu.SetPosition(0);
  TPossede<TBinaryFormatter> g(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &lu, false));
  // The reading may report the dropped article by an exception; the test accepts that and judges
  // by the number of articles alone.
  try {
    table->DeserialiserTout(g.get(), nullptr);
  } catch (const EResultat&) {
  }
  EXPECT_EQ(t->NombreArticles(), 0u);
}

}  // namespace

namespace {

TEST_F(Publication, ThePasswordLengthAndTheEstablishmentNameComeFromTheBase) {
  // An older base: no password length; no main establishment: the default
  // name.
  gestionnaire = TRef<TGestionnaireArticlesInitiauxPublicationSurInternet>(
      ::Creer<TGestionnaireArticlesInitiauxPublicationSurInternet>(b.get(), CreerVersion(u"ZENTAVIO", 6, 0, 98, 0)));
  BringUp();
  // 6.0.98 lies just below 6.0.99, the version from which the length is 12.
  EXPECT_EQ(Article(u"/Espace[0]", u"LongueurMotDePasse").Valeur, u"0");
  EXPECT_EQ(Article(u"/Divers[0]", u"NomEtablissement").Valeur, TXiEtablissement::NomEtablissementParDefaut());
  // A main establishment: its name, at the next bring-up.
  TypeEtablissement e{};
  b->XiEtablissement()->InitialiserArticle(e);
  e.Ident = b->XiEtablissement()->GetIdentValide();
  e.Nom = u"Lycée Condorcet";
  // The main establishment is designated by the number that the creation returns, and the manager
  // reads the name through it.
  b->XiEtablissement()->FNumeroEtablissementPrincipal = b->XiEtablissement()->CreerArticle(e);
  BringUp();
  // The name was created as an unmodified default, so this bring-up may replace it.
  EXPECT_EQ(Article(u"/Divers[0]", u"NomEtablissement").Valeur, u"Lycée Condorcet");
  EXPECT_EQ(Article(u"/Espace[0]", u"LongueurMotDePasse").Valeur, u"0");
}

TEST_F(Publication, WithoutTheServiceNothingIsChanged) {
  // Emptying the list takes the service away from the base. GererArticle then returns 0 for each
  // root entry, so nothing below is visited, and the cleaning returns at once.
  liste->Vider();
  BringUp();
  BringUp(true);
  EXPECT_EQ(t->NombreArticles(), 0u);
}

}  // namespace

namespace {

TEST_F(Publication, ATranslatedDefaultFollowsTheLanguageAtEachBringUp) {
  TDossierTemporaire dossier;
  // The language settings and the dictionary are reached through static calls, so they are set up
  // here and put back at the end for the tests that follow.
  TChangementDeLangue::AutoriserMiseAJour({});
  TChangementDeLangue::DefinirRepertoireLangue(dossier.Texte());
  TDictionnaire::Reinitialiser();
  dossier.Ecrire("Francais.lng",
                 "<chaine cle=\"EcrParametreInternetPublicationTexteIntroductif\">Bienvenue</chaine>");
  dossier.Ecrire("Anglais.lng", "<chaine cle=\"EcrParametreInternetPublicationTexteIntroductif\">Welcome</chaine>");
  ASSERT_TRUE(TChangementDeLangue::ChargerModuleDeRessources(dossier.Texte() + u"Francais.lng"));
  BringUp();
  EXPECT_EQ(Article(u"/PageAccueil[0]", u"TexteIntroductif").Valeur, u"Bienvenue");
  // The second module gives another text for the same key. As no user set the article, the
  // bring-up replaces its value.
  ASSERT_TRUE(TChangementDeLangue::ChargerModuleDeRessources(dossier.Texte() + u"Anglais.lng"));
  BringUp();
  EXPECT_EQ(Article(u"/PageAccueil[0]", u"TexteIntroductif").Valeur, u"Welcome");
  // A translation entry keeps its key.
  EXPECT_EQ(Article(u"/RechercheGenerale[0]", u"MessageAucunElement").Valeur,
            u"EcrParametreInternetPublicationRechercheParCodeMessageAucunElement");
  TChangementDeLangue::DefinirRepertoireLangue({});
  TDictionnaire::Reinitialiser();
}

}  // namespace
