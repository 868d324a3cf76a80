/*
 * Checks the family and availability tables of the product net base by comparing exact bytes,
 * reading them back, and inspecting the SQL columns. The family tests put a recording service
 * behind the table, so that the calls made while the reserved family is settled can be compared in
 * order. The availability tests send network orders and watch which resources the rules are told
 * to refresh. Expected bytes are built from idents, while the model works with numbers, so the
 * tests convert between the two throughout.
 */
#include "nettables/NetTableZV_Famille.h"

#include "nettables/NetTableZV_Disponibilite.h"
#include "nettables/ServicesProduitZV.h"
#include "nettables/testing/NetTablesProduitEssai.h"

namespace {

using namespace essai_nettables;

// The family service over the base's family table; it records its calls.
class TServiceFamilleEssai : public TObjetInterfacable, public TOperationsNonDisponibles<IServiceFamille> {
  // Creer and ModifierNom really change the table, because the tests look the family up by its new
  // name afterwards. The operations not overridden come from TOperationsNonDisponibles.
  ZV_INTERFACES(TObjetInterfacable, IServiceFamille)
 public:
  explicit TServiceFamilleEssai(TXiFamille* AFamilles) : TObjetInterfacable(true), FFamilles(AFamilles) {}
  // The new number goes back through ANumeroCree, and the empty result stands for no error.
  TRef<IResultat> Creer(TypeGenresFamilles AGenres, const Chaine& ANom, uint32_t& ANumeroCree) override {
    Appels.push_back("Creer " + plat::ToUtf8(ANom));
    TypeFamille f{0, AGenres, ANom};
    ANumeroCree = FFamilles->CreerCS(f);
    return {};
  }
  TRef<IResultat> ModifierNom(uint32_t ANumero, const Chaine& ANom) override {
    Appels.push_back("ModifierNom " + std::to_string(ANumero) + " " + plat::ToUtf8(ANom));
    TypeFamille f{};
    // The article is read first so that only its name changes; its genres and ident go back as
    // they were.
    FFamilles->TryGet(ANumero, f);
    f.Nom = ANom;
    FFamilles->ModifierArticle(ANumero, f);
    return {};
  }
  // Records the call without changing the family, so a test can check that the genre was asked
  // for, not that it was added.
  TRef<IResultat> AjouterGenre(uint32_t ANumero, TypeGenreFamilles AGenre) override {
    Appels.push_back("AjouterGenre " + std::to_string(ANumero) + " " + std::to_string(static_cast<int>(AGenre)));
    return {};
  }
  std::vector<std::string> Appels;

 private:
  TXiFamille* FFamilles;
};

class NetFamille : public NetTablesProduit {
 protected:
  // The service must be registered before a test loads initial articles, as the manager reaches it
  // through the base. The TRef in garde keeps it alive while the tests use the raw pointer.
  void SetUp() override {
    service = Creer<TServiceFamilleEssai>(base->XiFamille());
    garde = TRef<TServiceFamilleEssai>(service);
    essai.DefinirService<IServiceFamille>(service);
  }
  // Creates the family straight in the model, bypassing the service, so nothing is recorded in
  // Appels. Returns its number.
  uint32_t Famille(const Chaine& ANom, const TypeGenresFamilles& AGenres) {
    TypeFamille f{0, AGenres, ANom};
    return base->XiFamille()->CreerCS(f);
  }
  TServiceFamilleEssai* service = nullptr;
  TRef<TServiceFamilleEssai> garde;
};

TEST_F(NetFamille, AFamilyIsWrittenFieldByFieldAndReadsBack) {
  ASSERT_NE(dynamic_cast<TNetFamille*>(Table(13)), nullptr);
  const uint32_t n = Famille(u"Équipements", {GF_Matieres, GF_Salles});
  const uint32_t ident = Ident(base->XiFamille(), n);
  const std::string octets = Ecrire(Table(13));
  // The set is stored as one byte with a bit for each genre, at the position of its ordinal.
  const uint8_t genres = (1u << GF_Matieres) | (1u << GF_Salles);
  // Expected stream: the ident and the count of articles, the article marker, then ident, genres'
  // byte and name.
  EXPECT_EQ(octets, U32(ident) + U32(1) + KArTi + U32(ident) + std::string(1, static_cast<char>(genres)) +
                        Texte("Équipements"));
  // The table is emptied first, so whatever is found afterwards can only come from the bytes.
  base->XiFamille()->Vider();
  EXPECT_TRUE(Lire(Table(13), octets).empty());
  TypeFamille f{};
  ASSERT_TRUE(base->XiFamille()->TryGet(base->XiFamille()->IdentEnNumero(ident), f));
  EXPECT_EQ(f.Nom, u"Équipements");
  EXPECT_TRUE(f.Genres.Contient(GF_Salles));
  EXPECT_FALSE(f.Genres.Contient(GF_Professeurs));
}

// Each case starts from at most one family and compares both the service calls and the reserved
// number. An empty list of calls matters as much as a filled one: it shows that a search alone, or
// the mode being off, changes nothing.
TEST_F(NetFamille, TheReservedFamilyIsFoundRenamedOrCreatedAsTheModeAndTheSearchSay) {
  struct TCas {
    const char* quoi;
    bool modeCFA;
    bool chercherSeulement;
    const char16_t* nom;  // the family there before, nullptr for none
    TypeGenresFamilles genres;
    std::vector<std::string> appels;  // "%n" stands for the family's number
    bool reservee;
  };
  // The first two cases differ in mode and in search and still rename, since a "CCCA" of subjects
  // ignores both. With rooms as its genre it is left alone. A "CFA" of rooms is reserved even in a
  // search, but gets the missing genre, ordinal 0, only in a full pass.
  const TCas cas[] = {
      {"CCCA of subjects, search only", false, true, u"CCCA", {GF_Matieres}, {"ModifierNom %n CFA"}, true},
      {"CCCA of subjects, full", true, false, u"CCCA", {GF_Matieres}, {"ModifierNom %n CFA"}, true},
      {"CCCA of rooms, mode off", false, false, u"CCCA", {GF_Salles}, {}, false},
      {"mode off, CFA there", false, false, u"CFA", {GF_Matieres}, {}, false},
      {"mode on, no CFA, search only", true, true, nullptr, {}, {}, false},
      {"mode on, no CFA, full", true, false, nullptr, {}, {"Creer CFA"}, true},
      {"mode on, CFA of rooms, search only", true, true, u"CFA", {GF_Salles}, {}, true},
      {"mode on, CFA of rooms, full", true, false, u"CFA", {GF_Salles}, {"AjouterGenre %n 0"}, true},
      {"mode on, CFA of subjects, full", true, false, u"CFA", {GF_Matieres}, {}, true},
  };
  for (const TCas& c : cas) {
    // Families and recorded calls are cleared for each case; a "CFA" left by the one before would
    // change the outcome.
    base->XiFamille()->Vider();
    service->Appels.clear();
    base->ParametresConfiguration()->SetCFAActive(c.modeCFA);
    const uint32_t avant = c.nom ? Famille(c.nom, c.genres) : 0;
    Table(13)->GererArticlesInitiaux(c.chercherSeulement);
    std::vector<std::string> attendus;
    for (std::string a : c.appels) {
      // The number is known only once the family exists, so the placeholder is replaced here: with
      // number 1, "ModifierNom %n CFA" becomes "ModifierNom 1 CFA".
      if (const size_t p = a.find("%n"); p != std::string::npos) a.replace(p, 2, std::to_string(avant));
      attendus.push_back(a);
    }
    EXPECT_EQ(service->Appels, attendus) << c.quoi;
    const uint32_t reservee = base->XiFamille()->FNumeroFamilleCFA;
    EXPECT_EQ(reservee != 0, c.reservee) << c.quoi;
    if (c.reservee) {
      // Looking up "CFA" also proves that the rename or the creation reached the table.
      EXPECT_EQ(reservee, base->XiFamille()->NumeroArticleDeNom(u"CFA")) << c.quoi;
    }
  }
}

TEST_F(NetFamille, WithoutTheFamilyServiceNothingIsRenamedNorReserved) {
  // Removing the proxies takes away the service that SetUp registered.
  TSetupBaseXi::SetListeProxies(base, nullptr);
  const uint32_t ccca = Famille(u"CCCA", {GF_Matieres});
  Table(13)->GererArticlesInitiaux(true);
  EXPECT_EQ(base->XiFamille()->FNumeroFamilleCFA, 0u);
  EXPECT_EQ(base->XiFamille()->NumeroArticleDeNom(u"CCCA"), ccca);
}

// The genres are given as rooms then subjects, but come out in the order of the enumeration,
// joined by ", " and quoted as one SQL text.
TEST_F(NetFamille, AFamilyDescribesItsGenresAsTheirIdentifiers) {
  TDescriptionEssai d(Table(13));
  ASSERT_TRUE(d.Decrite);
  EXPECT_EQ(d.Table.NomTable, u"ZTV_FAMILLE");
  EXPECT_EQ(d.Colonnes(),
            (std::vector<std::string>{"IDENT INTEGER NOT NULL", "GENRES VARCHAR (255)", "NOM VARCHAR (30) NOT NULL"}));
  EXPECT_EQ(d.Table.ContraintePK()->FNom, u"PK_ZTV_FAMILLE");
  ASSERT_EQ(d.Table.Index().size(), 1u);
  EXPECT_EQ(d.Table.Index()[0].FNom, u"IX_ZTV_FAMILLE");
  TypeNetFamille n{3, {GF_Salles, GF_Matieres}, u"Équipements"};
  const TDictionnaireStructureChamp colonnes(d.Table);
  Supports<IStructureNetXi>(Table(13))->GetValeursStructure(colonnes, &n);
  EXPECT_EQ(colonnes.GetChamp(u"GENRES")->GetValeur(), u"'GF_Matieres, GF_Salles'");
  EXPECT_EQ(colonnes.GetChamp(u"NOM")->GetValeur(), u"'Équipements'");
}

// --- Availabilities ---

class NetDisponibilite : public NetTablesProduit {
 protected:
  // Despite its name, salle holds the number of a teacher; any resource serves these tests.
  void SetUp() override { salle = Professeur(u"Martin"); }
  // The stored block of an availability.
  static std::string Bloc(uint32_t AIdent, uint32_t AIdentArticle, uint8_t AGenre, uint32_t ADebut, uint32_t AFin,
                          const TypeDomaine& ADomaine) {
    // The fields follow each other without padding: 4 + 4 + 1 + 4 + 4 bytes, then the 8 of the
    // domain's bits, 25 in all.
    return U32(AIdent) + U32(AIdentArticle) + std::string(1, static_cast<char>(AGenre)) + U32(ADebut) + U32(AFin) +
           Octets(ADomaine.FBits);
  }
  // Hands one order to the table as a server's would arrive, and returns the error, null when
  // there is none.
  TRef<IErreur> Ordre(TNetXi* ATable, T_NetCommande ACommande, uint32_t AIdent, const std::string& ABloc) {
    TRef<IErreur> e;
    dynamic_cast<TNetXiTrans*>(ATable)->TraiterCommandeArticle(ACommande, AIdent,
                                                                std::vector<uint8_t>(ABloc.begin(), ABloc.end()), e);
    return e;
  }
  uint32_t salle = 0;
};

// Row 35 holds the availabilities of resources and row 36 those of courses. The bytes are checked
// on the first only; for the second, the class is.
TEST_F(NetDisponibilite, BothTablesShareOnePacked25ByteLayout) {
  EXPECT_EQ(TypeInfo<TypeNetDisponibilite>()->Taille, 25);
  TypeDisponibiliteRessource d{0, GRDisponibilite, salle, 10, 20, TypeDomaine{1, 40}};
  const uint32_t n = base->XiDisponibiliteRessource()->CreerCS(d);
  const uint32_t ident = Ident(base->XiDisponibiliteRessource(), n);
  const std::string octets = Ecrire(Table(35));
  // The first 8 bytes, the ident and the count ahead of the articles, are skipped. The stored
  // element is the resource's ident, not its number.
  EXPECT_EQ(octets.substr(8), KArTi + Bloc(ident, Ident(base->XiRessource(), salle), 1, 10, 20, TypeDomaine{1, 40}));
  base->XiDisponibiliteRessource()->Vider();
  EXPECT_TRUE(Lire(Table(35), octets).empty());
  TypeDisponibiliteRessource lu{};
  ASSERT_TRUE(base->XiDisponibiliteRessource()->TryGet(base->XiDisponibiliteRessource()->IdentEnNumero(ident), lu));
  EXPECT_EQ(lu.NumeroArticle, salle);
  EXPECT_EQ(lu.Genre, GRDisponibilite);
  EXPECT_EQ(lu.PlaceDebut, 10u);
  EXPECT_EQ(lu.PlaceFin, 20u);
  EXPECT_EQ(lu.DomaineDisponibilite.FBits, (TypeDomaine{1, 40}).FBits);
  EXPECT_NE(dynamic_cast<TNetDisponibiliteCours*>(Table(36)), nullptr);
}

// A dangling reference does not drop the article: it loads with element number 0 and the message
// names the ident that was not found.
TEST_F(NetDisponibilite, AnUnknownElementLoadsWithNoneAndAnError) {
  const std::vector<std::string> m = Lire(Table(35), U32(3) + U32(1) + KArTi + Bloc(3, 999, 0, 1, 2, TypeDomaine{}));
  EXPECT_TRUE(Contient(m, "Article inexistant TXiRessource - IDENT = 999"));
  TypeDisponibiliteRessource lu{};
  ASSERT_TRUE(base->XiDisponibiliteRessource()->TryGet(base->XiDisponibiliteRessource()->IdentEnNumero(3), lu));
  EXPECT_EQ(lu.NumeroArticle, 0u);
}

// Three orders on one availability must each mark its resource, including the last, which leaves
// the table empty.
TEST_F(NetDisponibilite, AResourceAvailabilityChangedThroughTheNetworkMarksItsResourceToRefresh) {
  TReglesEnregistreuses regles;
  const uint32_t identSalle = Ident(base->XiRessource(), salle);
  EXPECT_FALSE(Ordre(Table(35), C, 5, Bloc(5, identSalle, 0, 1, 2, TypeDomaine{3})));
  EXPECT_FALSE(Ordre(Table(35), M, 5, Bloc(5, identSalle, 0, 1, 4, TypeDomaine{3})));
  EXPECT_FALSE(Ordre(Table(35), S, 5, ""));
  // The rules receive the resource's number, although the block carried its ident.
  const std::string attendu = "AjouterRessourceAMettreAJour " + std::to_string(salle);
  EXPECT_EQ(regles.Appels, (std::vector<std::string>{attendu, attendu, attendu}));
  EXPECT_EQ(base->XiDisponibiliteRessource()->NombreArticles(), 0u);
}

// The counterpart for courses: the same kind of orders succeed, but the rules must not be called
// at all.
TEST_F(NetDisponibilite, ACourseAvailabilityDeletedNotifiesNothing) {
  TReglesEnregistreuses regles;
  // A course alone (its subject, typology and weightings do not matter here).
  TypeCours c{};
  base->XiCours()->InitialiserArticle(c);
  c.Ident = base->XiCours()->GetIdentValide();
  const uint32_t cours = base->XiCours()->CreerArticle(c);
  ASSERT_NE(cours, 0u);
  const uint32_t identCours = Ident(base->XiCours(), cours);
  EXPECT_FALSE(Ordre(Table(36), C, 8, Bloc(8, identCours, 0, 1, 2, TypeDomaine{3})));
  // Ident 999 aside, a known ident must resolve: the availability read back points to the course's
  // number.
  TypeDisponibiliteCours lu{};
  ASSERT_TRUE(base->XiDisponibiliteCours()->TryGet(base->XiDisponibiliteCours()->IdentEnNumero(8), lu));
  EXPECT_EQ(lu.NumeroArticle, cours);
  EXPECT_FALSE(Ordre(Table(36), S, 8, ""));
  EXPECT_EQ(base->XiDisponibiliteCours()->NombreArticles(), 0u);
  EXPECT_TRUE(regles.Appels.empty());
}

TEST_F(NetDisponibilite, EachTableDescribesTheSameColumnsWithItsElementsForeignKey) {
  struct TCas {
    uint32_t ligne;
    const char16_t* nom;
    const char* fk;
  };
  // Only the table name and the foreign key's target differ between the two rows; the columns
  // below are compared with one shared list.
  const TCas cas[] = {{36, u"ZTV_DISPONIBILITECOURS", "FK_DISPONIBILITECOURSCOURS IDENTARTICLE -> TXiCours"},
                      {35, u"ZTV_DISPONIBILITERESSOURCE", "FK_DISPONIBILITERESSOURCERESS IDENTARTICLE -> TXiRessource"}};
  for (const TCas& c : cas) {
    TDescriptionEssai d(Table(c.ligne), {u"TXiCours", u"TXiRessource"});
    ASSERT_TRUE(d.Decrite);
    EXPECT_EQ(d.Table.NomTable, c.nom);
    EXPECT_EQ(d.Colonnes(), (std::vector<std::string>{"IDENT INTEGER NOT NULL", "IDENTARTICLE INTEGER NOT NULL",
                                                      "GENRE VARCHAR (50)", "PLACEDEBUT INTEGER", "PLACEFIN INTEGER",
                                                      "DOMAINEDISPONIBILITE VARCHAR (160)"}));
    EXPECT_EQ(d.Table.ContraintePK()->FNom, u"PK_" + Chaine(c.nom));
    EXPECT_EQ(d.ClesEtrangeres(), (std::vector<std::string>{c.fk}));
    // The net article is filled by hand and never stored, so ident 6 needs no element behind it:
    // the description writes the value as it stands.
    TypeNetDisponibilite n{};
    n.Ident = 1;
    n.IdentArticle = 6;
    n.Genre = GRVoeu;
    n.PlaceFin = 9;
    const TDictionnaireStructureChamp colonnes(d.Table);
    Supports<IStructureNetXi>(Table(c.ligne))->GetValeursStructure(colonnes, &n);
    EXPECT_EQ(colonnes.GetChamp(u"IDENTARTICLE")->GetValeur(), u"6");
    EXPECT_EQ(colonnes.GetChamp(u"GENRE")->GetValeur(), u"'GRVoeu'");
    EXPECT_EQ(colonnes.GetChamp(u"PLACEFIN")->GetValeur(), u"9");
  }
}

}  // namespace
