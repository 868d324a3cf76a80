/*
 * Checks how the visibility tables decide which subjects, resources, courses and relations a user
 * sees, and how they are filled, filtered, saved and reloaded. The tables, the current profile and
 * the main net base are shared by the whole process, so whatever sets them up also undoes them, in
 * a destructor or by hand. Tests build users, groups and owned articles, fill the tables from the
 * owners, then compare stored flags with the answers of the rules. A second fixture switches
 * filtering on, which reverses several answers.
 */
#include "rules/SupVisibilite.h"

#include <gtest/gtest.h>

#include "foundation/serial/Streams.h"
#include "net/netbase/ListeNetBases.h"
#include "net/netbase/NetBaseTrans.h"
#include "rules/ReglesZV.h"
#include "rules/parametres/ParametresUtilisateur.h"
#include "rules/testing/BaseReglesEssai.h"
#include "users/testing/BaseUtilisateursTest.h"

namespace {

using GA = TypeGenreAdministre;
using G = TypeGenreRessource;
using TestRegles::NouvelArticle;

// The user database: groups A and B in the current profile; the connected
// user (number 5, as the product base's) in A, "autre" in B, "seul"
// without group; the working copy global.
struct Visibilite : ::testing::Test {
  // Initialisers run in declaration order, so the users are added as "autre", "seul", "moi".
  // Adding one ahead of them would shift the number of moi, which must come out as 5.
  TestUtilisateurs::TUtilisateursEnregistres u;
  TestRegles::TBaseReglesGlobaleEssai e;
  uint32_t profil = u.AjouterProfil(u"P", u"49300");
  uint32_t groupeA = u.AjouterGroupe(u"A", GA_Modif);
  uint32_t groupeB = u.AjouterGroupe(u"B", GA_Modif);
  uint32_t autre = u.AjouterUtilisateur(u"autre");
  uint32_t seul = u.AjouterUtilisateur(u"seul");
  uint32_t moi = u.AjouterUtilisateur(u"moi");
  uint32_t diz = u.Utilisateurs->NumeroSuperviseur;

  // "seul" is left out of the assignments on purpose: it exists as a user but has no group in the
  // profile. The current profile is given by ident, not by number, hence the conversion.
  Visibilite() {
    u.Affecter(moi, groupeA, profil);
    u.Affecter(autre, groupeB, profil);
    Requetes_AdministreUtilisateur::SetIdentProfilServeurCourant(u.Profils->NumeroEnIdent(profil));
    CreerTablesVisibilite();
  }
  // Both are global state: without this, the next test would start with these tables and this
  // profile.
  ~Visibilite() override {
    LibererTablesVisibilite();
    Requetes_AdministreUtilisateur::SetIdentProfilServeurCourant(0);
  }
  // Takes a fresh ident from the shared counter at each call, so two copies never collide. The
  // user number may name nobody; a test passes 999 to get an owner that no longer exists.
  uint32_t CopieDe(uint32_t AUtilisateur) {
    return e.B.XiCopieUtilisateur()->CreerCS({++e.E.Ident, AUtilisateur, u"Copie", 0});
  }
  // The owner is a user copy, not a user: pass the result of CopieDe, or 0 for a subject without
  // owner.
  uint32_t MatiereDe(uint32_t ACopie) {
    return NouvelArticle(*e.B.XiMatiere(), e.E.Ident, [&](TypeMatiere& m) {
      m.Proprietaire = ACopie;
      m.Libelle = u"Matière " + plat::IntToStr(e.E.Ident);
      m.CodeMatiere = m.Libelle;
    });
  }
  // Saved blocks identify objects by ident while the tables in memory work with numbers, so the
  // stream tests convert here.
  uint32_t Ident(uint32_t AMatiere) { return e.B.XiMatiere()->NumeroEnIdent(AMatiere); }
};

// Unsigned bytes compare directly with the expected vectors, which a std::string of plain char
// would not.
std::vector<uint8_t> Octets(TMemoryStream& AFlux) {
  const std::string o = AFlux.Octets();
  return {o.begin(), o.end()};
}

// A formatter over the stream for the scope.
TPossede<TBinaryFormatter> FormatterSur(TMemoryStream& AFlux) {
  return CreerPossede<TBinaryFormatter>(TEncoding::Utf8, true, &AFlux, false);
}

TEST_F(Visibilite, LesPreferencesParDefautSuiventLeGroupeDeLUtilisateurConnecte) {
  // The fixture ties moi to the connected user through this number alone. Stopping here gives a
  // clear failure instead of puzzling ones about groups below.
  ASSERT_EQ(moi, 5u);
  InitialiserPreferencesVisibilite();
  // Group A is the connected user's own, so it starts as interesting, and B does not; the
  // supervisor's user entry does as well.
  EXPECT_TRUE(EstInteressantPourAdministre(GA::Grp, groupeA));
  EXPECT_FALSE(EstInteressantPourAdministre(GA::Grp, groupeB));
  EXPECT_TRUE(EstInteressantPourAdministre(GA::User, diz));
  // A group made afterwards: not his.
  const uint32_t groupeC = u.AjouterGroupe(u"C", GA_Modif);
  // Calls the table's reaction to a new group directly. The two checks after it differ: the first
  // asks whether a preference is stored, the second what it says, so a stored "no" is told apart
  // from a missing entry.
  TablePreferencesVisibilite()->SurCreationGroupeUtilisateurs(groupeC);
  EXPECT_TRUE(AccederPreferenceVisibilite(GA::Grp, groupeC));
  EXPECT_FALSE(EstInteressantPourAdministre(GA::Grp, groupeC));
  // Filled once: a second fill adds nothing.
  const uint32_t nombre = TablePreferencesVisibilite()->NombreArticles();
  InitialiserPreferencesVisibilite();
  EXPECT_EQ(TablePreferencesVisibilite()->NombreArticles(), nombre);
  // No group has the number 999, and a preference for an unknown group is refused.
  EXPECT_FALSE(CreerPreferenceVisibilite(GA::Grp, 999, true));
}

TEST_F(Visibilite, LaVisibiliteParDefautVientDuProprietaire) {
  InitialiserPreferencesVisibilite();
  // Each row pairs an owner with the expected default. A vanished user counts like no owner and
  // leaves the subject visible, whereas an existing user without a group in the profile hides it.
  struct Cas {
    const char* Nom;
    uint32_t Copie;
    bool Visible;
  } cas[] = {
      {"sans propriétaire", 0, true},
      {"un utilisateur disparu", CopieDe(999), true},
      {"un utilisateur sans groupe dans le profil", CopieDe(seul), false},
      {"un utilisateur d'un autre groupe", CopieDe(autre), false},
      {"un utilisateur de mon groupe", CopieDe(moi), true},
      {"le superviseur", CopieDe(diz), true},
  };
  for (const Cas& c : cas) {
    const uint32_t m = MatiereDe(c.Copie);
    // The first call creates the article from the owner and answers true; the repeated call below
    // finds it there and answers false.
    EXPECT_TRUE(InitialiserVisibiliteMatiere(m)) << c.Nom;
    EXPECT_EQ(EstMatiereVisible(m), c.Visible) << c.Nom;
    EXPECT_FALSE(InitialiserVisibiliteMatiere(m)) << c.Nom << ": one article per object";
  }
  // A subject that does not exist is reported as hidden and gets no article.
  EXPECT_FALSE(EstMatiereVisible(999));
  EXPECT_FALSE(InitialiserVisibiliteMatiere(999));
}

// The process's main net base, empty, for the scope.
class TBaseXiVide : public TBaseXi {
 public:
  // Overriding the table creation with nothing gives a base that can carry loading states without
  // holding any data.
  explicit TBaseXiVide(uint32_t ARang) : TBaseXi(ARang) {}
  void InstancierTables() override {}
};
class TInstanciateurVide : public TCustomInstanciateurBase {
 public:
  // Both results go back through the reference parameters. The net base is built on the TBaseXi
  // created just before, so the order matters, and the instantiator passes itself as the net
  // base's personalisation.
  void InstancierBase(int32_t ARangBase, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override {
    ABaseXi = Creer<TBaseXiVide>(static_cast<uint32_t>(ARangBase));
    ANetBase = Creer<TNetBaseMonoFichier>(static_cast<uint32_t>(ARangBase), ABaseXi, 0,
                                          TRef<TListeNetFormatterClass>(), TRef<IPersonnalisationNetBase>(this));
  }
  TInterlocuteur* GetInterlocuteurServeur() override { return nullptr; }
};
struct TNetBasePrincipaleEssai {
  // Saves the current instantiator and update hook first, then replaces them, and asks for base 0
  // last so that it is obtained with the empty instantiator in place.
  TNetBasePrincipaleEssai() : Precedent(ListeNetBases().InstanciateurBase()), Maj(ListeNetBases().MajGlobalesTablesXi()) {
    ListeNetBases().SetMajGlobalesTablesXi(nullptr);
    ListeNetBases().SetInstanciateurBase(TRef<IInstanciateurBase>(Creer<TInstanciateurVide>()));
    Net = ListeNetBases().GetNetBase(0);
  }
  // Base 0 is released before the saved instantiator and hook return, so the empty base does not
  // outlive the set-up that made it.
  ~TNetBasePrincipaleEssai() {
    ListeNetBases().FreeNetBase(0);
    ListeNetBases().SetInstanciateurBase(Precedent);
    ListeNetBases().SetMajGlobalesTablesXi(Maj);
  }
  TRef<IInstanciateurBase> Precedent;
  TRef<IMajGlobalesTablesXi> Maj;
  // Not owned here: the list holds the base, and the destructor frees it through the list by its
  // rank.
  TNetBase* Net;
};

TEST_F(Visibilite, RienNEstCreePendantLeChargementDeLaBase) {
  InitialiserPreferencesVisibilite();
  const uint32_t m = MatiereDe(0);
  {
    TNetBasePrincipaleEssai net;
    net.Net->ActiverEtatBase(ebEnChargement);
    // True does not mean an article was made: while the base loads, the call succeeds and the
    // table stays empty, as the next check shows.
    EXPECT_TRUE(InitialiserVisibiliteMatiere(m));
    EXPECT_EQ(TableVisibiliteMatiere()->NombreArticles(), 0u);
    // Preferences are deleted only once the base is loaded.
    EXPECT_FALSE(SupprimerPreferenceVisibilite(GA::Grp, groupeB));
    // The loading state is left before the loaded state is entered; the same call on the same
    // subject now creates its article.
    net.Net->DesactiverEtatBase(ebEnChargement);
    net.Net->ActiverEtatBase(ebBaseChargee);
    EXPECT_TRUE(InitialiserVisibiliteMatiere(m));
    EXPECT_EQ(TableVisibiliteMatiere()->NombreArticles(), 1u);
    // The deletion refused during loading goes through now, by way of the table's reaction to a
    // removed group.
    TablePreferencesVisibilite()->SurSuppressionGroupeUtilisateurs(groupeB);
    EXPECT_FALSE(AccederPreferenceVisibilite(GA::Grp, groupeB));
  }
  // Removing group B's preference must not touch group A's.
  EXPECT_TRUE(AccederPreferenceVisibilite(GA::Grp, groupeA));
}

// A data server in the same process as a client reaches the rules with
// the visibility tables and no product base: nothing is created or read.
TEST(VisibiliteSansBase, RienNEstCreeNiLuSansBaseProduit) {
  // This test uses no fixture, because the fixture would bring a product base. The assertion
  // guards that precondition against something left behind by another test.
  ASSERT_EQ(BaseXiZV(), nullptr);
  CreerTablesVisibilite();
  // False here, unlike during loading, where the same call answers true without creating anything.
  EXPECT_FALSE(InitialiserVisibiliteMatiere(1));
  InitialiserVisibilitesMatiere();
  EXPECT_FALSE(EstMatiereVisible(1));
  EXPECT_EQ(TableVisibiliteMatiere()->NombreArticles(), 0u);
  LibererTablesVisibilite();
}

TEST_F(Visibilite, SansFiltrageToutPasseLeFiltre) {
  const uint32_t cachee = MatiereDe(CopieDe(seul));
  InitialiserVisibilitesMatiere();
  // Makes sure the table really hides the subject, so that the positive answers below can come
  // only from filtering being off.
  ASSERT_FALSE(EstMatiereVisible(cachee));
  EXPECT_FALSE(FiltrageDonneesActif());
  EXPECT_TRUE(MatiereVisibleSelonFiltrage(cachee));
  // Without filtering, even numbers that name nothing pass; the filtered fixture expects the
  // opposite for the same 999.
  EXPECT_TRUE(MatiereVisibleSelonFiltrage(999));
  EXPECT_TRUE(RessourceVisibleSelonFiltrage(999));
  EXPECT_TRUE(RessourceCouranteVisibleSelonFiltrage());
  // The course is given the hidden subject, the case in which active filtering could hide it.
  const uint32_t cours = e.Cours([&](TypeCours& c) { c.NumeroMatiere = cachee; });
  ASSERT_TRUE(e.B.XiCours()->AccederParNumero(cours));
  EXPECT_TRUE(CoursCourantEstVisualisable());
  MettreAJourVisibiliteCoursCourant();
  EXPECT_TRUE(e.B.XiCours()->GetArticle(cours)->FContenu.EstVisualisable);
  // The update must leave the course cursor where the caller put it.
  EXPECT_EQ(e.B.XiCours()->NumeroArticleCourant(), cours);
}

TEST_F(Visibilite, UnBlocDUneAutreTailleNEstPasLuEtLeSuivantSeLitBien) {
  const uint32_t m1 = MatiereDe(0), m2 = MatiereDe(0);
  TMemoryStream flux;
  {
    // The writing formatter lives in its own scope, so it is gone before the stream is rewound and
    // read by a second one.
    TPossede<TBinaryFormatter> formatter = FormatterSur(flux);
    TBinaryFormatter* f = formatter.get();
    // Subjects with records of 12 bytes: refused.
    f->Write(uint32_t{1});
    // A block starts with the record count and the record size. The size 12 is not the one
    // expected for subjects, so the 12 filler bytes must be passed over without being interpreted.
    f->Write(uint32_t{12});
    for (int i = 0; i < 12; ++i) f->Write(uint8_t{0xEE});
    // Then a block of 8: the second subject, then an ident that is gone.
    f->Write(uint32_t{2});
    f->Write(uint32_t{8});
    f->Write(Ident(m2));
    f->Write(true);
    f->Write(uint32_t{4242});
    f->Write(true);
  }
  flux.SetPosition(0);
  TPossede<TBinaryFormatter> formatter = FormatterSur(flux);
  TBinaryFormatter* f = formatter.get();
  // A refused block answers false but still leaves the stream at the start of the next one;
  // otherwise the following read would take filler bytes for a header.
  EXPECT_FALSE(LireVisibilitesMatiere(f));
  EXPECT_EQ(TableVisibiliteMatiere()->NombreArticles(), 0u);
  // The unknown ident 4242 is dropped without making the read fail, so two records give one
  // article.
  EXPECT_TRUE(LireVisibilitesMatiere(f));
  EXPECT_EQ(TableVisibiliteMatiere()->NombreArticles(), 1u);
  EXPECT_TRUE(EstMatiereVisible(m2));
  // m1 has no article, and a subject without one is not visible.
  EXPECT_FALSE(EstMatiereVisible(m1));
  // Reaching the exact end shows that both blocks were consumed in full, the dropped record
  // included.
  EXPECT_EQ(flux.GetPosition(), flux.GetSize());
}

TEST_F(Visibilite, LesBlocsSEcriventDansLOrdreDeLIndexEtSeRelisent) {
  const uint32_t salle = e.Ressource(G::Salle), prof = e.Ressource(G::Professeur);
  // Created in the reverse of the expected order, room before teacher and user before group, so
  // the bytes can match only if writing follows the index.
  ASSERT_TRUE(CreerVisibiliteRessource(salle, true));
  ASSERT_TRUE(CreerVisibiliteRessource(prof, false));
  ASSERT_TRUE(CreerPreferenceVisibilite(GA::User, diz, true));
  ASSERT_TRUE(CreerPreferenceVisibilite(GA::Grp, groupeB, false));
  TMemoryStream flux;
  {
    TPossede<TBinaryFormatter> formatter = FormatterSur(flux);
    TBinaryFormatter* f = formatter.get();
    EcrireVisibilitesRessource(f);
    EcrirePreferencesVisibilite(f);
  }
  // Four bytes, lowest first: 12 becomes 0C 00 00 00.
  auto c = [](uint32_t v) {
    return std::vector<uint8_t>{uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
  };
  std::vector<uint8_t> attendu;
  auto ajouter = [&](const std::vector<uint8_t>& o) { attendu.insert(attendu.end(), o.begin(), o.end()); };
  // The teacher first (genre, then ident), each: ident, genre, flag.
  ajouter(c(2)), ajouter(c(8));
  ajouter(c(e.B.XiRessource()->NumeroEnIdent(prof))), ajouter(c(0)), attendu.push_back(0);
  ajouter(c(e.B.XiRessource()->NumeroEnIdent(salle))), ajouter(c(5)), attendu.push_back(1);
  // The group before the user: genre, ident, flag.
  ajouter(c(2)), ajouter(c(12));
  ajouter(c(0)), ajouter(c(u.Groupes->NumeroEnIdent(groupeB))), attendu.push_back(0);
  ajouter(c(1)), ajouter(c(u.Utilisateurs->NumeroEnIdent(diz))), attendu.push_back(1);
  EXPECT_EQ(Octets(flux), attendu);

  // Called again to start from new tables, so the checks below bear on what the stream brings
  // back.
  CreerTablesVisibilite();
  flux.SetPosition(0);
  TPossede<TBinaryFormatter> formatter = FormatterSur(flux);
  TBinaryFormatter* f = formatter.get();
  EXPECT_TRUE(LireVisibilitesRessource(f));
  EXPECT_TRUE(LirePreferencesVisibilite(f));
  EXPECT_TRUE(EstRessourceVisible(salle));
  EXPECT_FALSE(EstRessourceVisible(prof));
  EXPECT_EQ(TableVisibiliteRessource()->NombreArticles(), 2u);
  EXPECT_TRUE(EstInteressantPourAdministre(GA::User, diz));
  // The group must come back as a stored "no", not as a missing preference.
  EXPECT_TRUE(AccederPreferenceVisibilite(GA::Grp, groupeB));
  EXPECT_FALSE(EstInteressantPourAdministre(GA::Grp, groupeB));
}

TEST_F(Visibilite, LesBlocsBrutsDesDonneesAnciennes) {
  const uint32_t m = MatiereDe(0);
  TMemoryStream flux;
  auto cardinal = [&](uint32_t v) { flux.Write(&v, 4); };
  // Subjects of 12 bytes: skipped whole.
  cardinal(1), cardinal(12), cardinal(0), cardinal(0), cardinal(0);
  // Subjects of 8: the subject visible, then an ident that is gone.
  cardinal(2), cardinal(8), cardinal(Ident(m)), cardinal(1), cardinal(4242), cardinal(1);
  // Preferences: the supervisor not interesting, then a record cut short.
  cardinal(2), cardinal(12);
  // The first byte is the genre, 1 for a user as in the formatter test; the zeros stand for the
  // ident, patched below, and the flag.
  const uint8_t pref[12] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  flux.Write(pref, 12);
  // 5 bytes of a 12-byte record: the block announces 24 bytes of records but only 17 follow.
  flux.Write(pref, 5);
  const uint32_t identDiz = u.Utilisateurs->NumeroEnIdent(diz);
  // The subject blocks take 20 + 24 = 44 bytes and the preference header 8 more, so the first
  // record starts at 52 and its ident, after the genre, at 56.
  flux.SetPosition(36 + 16 + 4);
  flux.Write(&identDiz, 4);
  flux.SetPosition(0);
  EXPECT_FALSE(LireVisibilitesMatiere(&flux));
  // 8 bytes of header plus one record of 12: the refused block was jumped over exactly.
  EXPECT_EQ(flux.GetPosition(), 20);
  EXPECT_TRUE(LireVisibilitesMatiere(&flux));
  EXPECT_TRUE(EstMatiereVisible(m));
  EXPECT_EQ(TableVisibiliteMatiere()->NombreArticles(), 1u);
  // The block's end lies beyond the data: the move fails.
  EXPECT_FALSE(LirePreferencesVisibilite(&flux));
  // The complete record read before the failure is kept, so a false result does not mean the table
  // is unchanged.
  EXPECT_TRUE(AccederPreferenceVisibilite(GA::User, diz));
  EXPECT_FALSE(EstInteressantPourAdministre(GA::User, diz));
}

TEST_F(Visibilite, UneRelationDUneSalleVersUneAutreRessourceNEstJamaisVisible) {
  const uint32_t salle = e.Ressource(G::Salle), prof = e.Ressource(G::Professeur), classe = e.Ressource(G::Classe);
  const uint32_t td = e.Partie(G::TD, classe);
  // The last two rows use the same pair and differ only in filtering. A room tied to another
  // resource stays hidden whichever side it is on, and filtering is not even needed for that.
  struct Cas {
    const char* Nom;
    uint32_t R1, R2;
    bool Filtrer, Visible;
  } cas[] = {
      {"salle vers professeur", salle, prof, false, false},
      {"salle vers elle-même", salle, salle, false, true},
      {"TD vers salle", td, salle, false, false},
      {"classe vers TD, sans filtre", classe, td, false, true},
      {"classe vers TD, filtrée sans visibilité", classe, td, true, false},
  };
  // The relation of the two, made when missing.
  auto relation = [&](uint32_t AR1, uint32_t AR2) {
    const uint32_t n = e.B.XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(AR1, AR2);
    return n ? n : e.RelationRessources(AR1, AR2);
  };
  for (const Cas& c : cas) {
    const uint32_t r = relation(c.R1, c.R2);
    ASSERT_NE(r, 0u) << c.Nom;
    // Filtering is passed in by the caller here, so the result does not depend on the user's
    // settings.
    MettreAJourVisibiliteRelationRessources(r, c.Filtrer);
    EXPECT_EQ(e.B.XiRelationRessources()->GetArticle(r)->FContenu.EstVisualisable, c.Visible) << c.Nom;
  }
  // Filtered: a class and its TD both visible.
  CreerVisibiliteRessource(classe, true);
  CreerVisibiliteRessource(td, true);
  const uint32_t r = relation(classe, td);
  // Same relation as the last row above, which was hidden; only the two visibilities just created
  // have changed.
  MettreAJourVisibiliteRelationRessources(r, true);
  EXPECT_TRUE(e.B.XiRelationRessources()->GetArticle(r)->FContenu.EstVisualisable);
}

TEST_F(Visibilite, LesReglesReseauTiennentLesTablesAJour) {
  InitialiserPreferencesVisibilite();
  IReglesReseauZV& regles = ReglesReseauZV();
  const uint32_t cachee = MatiereDe(CopieDe(autre));
  regles.AjouterVisibiliteMatiere(cachee);
  EXPECT_EQ(TableVisibiliteMatiere()->NombreArticles(), 1u);
  EXPECT_FALSE(EstMatiereVisible(cachee));
  regles.SupprimerVisibiliteMatiere(cachee);
  EXPECT_EQ(TableVisibiliteMatiere()->NombreArticles(), 0u);
  const uint32_t salle = e.Ressource(G::Salle);
  EXPECT_TRUE(regles.InitialiserVisibiliteRessource(salle));
  EXPECT_TRUE(regles.SupprimerVisibiliteRessource(salle));
  // The second removal finds nothing and says so.
  EXPECT_FALSE(regles.SupprimerVisibiliteRessource(salle));
  const uint32_t module = NouvelArticle(*e.B.XiModule(), e.E.Ident, [](TypeModule&) {});
  EXPECT_TRUE(regles.CreerVisibiliteModule(module));
  EXPECT_TRUE(EstModuleVisible(module));
  EXPECT_TRUE(regles.SupprimerVisibiliteModule(module));
  EXPECT_FALSE(regles.FiltrageDonneesActif());
  // Every object filled once, in ident order.
  InitialiserVisibilites();
  // The subject's article, removed above, is back: the global fill covers every subject, and the
  // module removed above likewise.
  EXPECT_EQ(TableVisibiliteMatiere()->NombreArticles(), e.B.XiMatiere()->NombreArticles());
  EXPECT_EQ(TableVisibiliteModule()->NombreArticles(), 1u);
  // One section for each visibility table plus the preferences; their names and order are checked
  // in a test of their own.
  EXPECT_EQ(SectionsVisibilite().size(), 7u);
}

}  // namespace

namespace {

TEST_F(Visibilite, UnPereEtSesFilsPortentUnSeulDrapeau) {
  auto coursDe = [&](TypeParenteCours AParente) {
    return e.Cours([&](TypeCours& c) {
      c.ParenteCours = AParente;
      // Starts hidden, so a true flag later proves that the course was recalculated.
      c.EstVisualisable = false;
    });
  };
  const uint32_t pere = coursDe(CoursPere), f1 = coursDe(CoursFils), f2 = coursDe(CoursFils), seul = coursDe(CoursSimple);
  e.Parente(pere, f1);
  e.Parente(pere, f2);
  // The cursor is on one child, yet the update must reach the parent and the other child too, and
  // leave the unrelated course alone.
  ASSERT_TRUE(e.B.XiCours()->AccederParNumero(f1));
  MettreAJourVisibiliteCoursCourant();
  for (uint32_t c : {pere, f1, f2}) EXPECT_TRUE(e.B.XiCours()->GetArticle(c)->FContenu.EstVisualisable) << c;
  EXPECT_FALSE(e.B.XiCours()->GetArticle(seul)->FContenu.EstVisualisable);
  EXPECT_EQ(e.B.XiCours()->NumeroArticleCourant(), f1);
  // Through the rules, by number: the cursor stays where it was.
  ReglesReseauZV().CalculerVisibiliteCours(seul);
  EXPECT_TRUE(e.B.XiCours()->GetArticle(seul)->FContenu.EstVisualisable);
  EXPECT_EQ(e.B.XiCours()->NumeroArticleCourant(), f1);
}

TEST_F(Visibilite, RafraichirRecalculeChaqueRelation) {
  const uint32_t salle = e.Ressource(G::Salle), prof = e.Ressource(G::Professeur);
  const uint32_t r = e.RelationRessources(salle, prof), soi = e.RelationRessources(prof, prof);
  for (uint32_t n : {r, soi}) {
    TypeRelationRessources rel = e.B.XiRelationRessources()->GetArticle(n)->FContenu;
    // Each relation gets the opposite of its right value: true for room to teacher, false for the
    // teacher with itself. Both checks fail if the refresh skips one.
    rel.EstVisualisable = n == r;
    e.B.XiRelationRessources()->ModifierArticle(n, rel);
  }
  ReglesReseauZV().RafraichirVisibilites();
  EXPECT_FALSE(e.B.XiRelationRessources()->GetArticle(r)->FContenu.EstVisualisable);
  EXPECT_TRUE(e.B.XiRelationRessources()->GetArticle(soi)->FContenu.EstVisualisable);
}

TEST_F(Visibilite, LesSectionsDuParametrageDansLeurOrdre) {
  std::vector<Chaine> noms;
  std::vector<uint32_t> depuis;
  for (const TSectionParametresUtilisateur& s : SectionsVisibilite()) {
    noms.push_back(s.Nom);
    depuis.push_back(s.DepuisVersion.NoRelease);
  }
  EXPECT_EQ(noms, (std::vector<Chaine>{u"VisibiliteMatiere", u"VisibiliteRessource", u"VisibiliteEleve",
                                       u"VisibiliteModule", u"VisibiliteCursus", u"VisibiliteModeleCours",
                                       u"PreferencesVisibilite"}));
  // Matched by position with the names above: modules and cursus carry release 4, course models 5,
  // and the others 0.
  EXPECT_EQ(depuis, (std::vector<uint32_t>{0, 0, 0, 4, 4, 5, 0}));
}

}  // namespace

namespace {

// The same, with the user's settings filtering the data.
struct VisibiliteFiltree : Visibilite {
  // Declared in the derived fixture, so it is built after the base it points to and destroyed
  // before it.
  TParametresUtilisateur P{&e.B, e.B.ParametresTemps()};
  VisibiliteFiltree() {
    // Filtering is on before the preferences are filled and before any test body runs.
    P.SetFiltrageDonneesActif(true);
    InitialiserPreferencesVisibilite();
  }
  uint32_t CoursDe(TypeParenteCours AParente, uint32_t AMatiere) {
    return e.Cours([&](TypeCours& c) {
      c.ParenteCours = AParente;
      c.NumeroMatiere = AMatiere;
    });
  }
  bool Visualisable(uint32_t ACours) { return e.B.XiCours()->GetArticle(ACours)->FContenu.EstVisualisable; }
};

TEST_F(VisibiliteFiltree, LeFiltreSuitLesTables) {
  const uint32_t cachee = MatiereDe(CopieDe(autre)), visible = MatiereDe(CopieDe(moi));
  InitialiserVisibilitesMatiere();
  EXPECT_TRUE(FiltrageDonneesActif());
  EXPECT_TRUE(ReglesReseauZV().FiltrageDonneesActif());
  EXPECT_FALSE(MatiereVisibleSelonFiltrage(cachee));
  EXPECT_TRUE(MatiereVisibleSelonFiltrage(visible));
  EXPECT_FALSE(MatiereVisibleSelonFiltrage(999));
  // A visible TD of a hidden class does not pass.
  const uint32_t classe = e.Ressource(G::Classe), td = e.Partie(G::TD, classe);
  CreerVisibiliteRessource(classe, false);
  CreerVisibiliteRessource(td, true);
  ASSERT_TRUE(e.B.XiRessource()->AccederParNumero(td));
  // Both the TD and its class must be visible. Looking up the class must not move the resource
  // cursor off the TD, as the next line checks.
  EXPECT_FALSE(RessourceCouranteVisibleSelonFiltrage());
  EXPECT_EQ(e.B.XiRessource()->NumeroArticleCourant(), td);
}

TEST_F(VisibiliteFiltree, UnPereEstVisibleQuandUnDeSesFilsLEst) {
  const uint32_t cachee = MatiereDe(CopieDe(autre)), visible = MatiereDe(CopieDe(moi));
  InitialiserVisibilitesMatiere();
  // The parent's own subject is not looked at.
  const uint32_t pere = CoursDe(CoursPere, visible), f1 = CoursDe(CoursFils, cachee), f2 = CoursDe(CoursFils, cachee);
  e.Parente(pere, f1);
  e.Parente(pere, f2);
  ASSERT_TRUE(e.B.XiCours()->AccederParNumero(pere));
  MettreAJourVisibiliteCoursCourant();
  // The parent has a visible subject but only hidden children, so the whole family is hidden.
  for (uint32_t c : {pere, f1, f2}) EXPECT_FALSE(Visualisable(c)) << c;
  // A visible resource of one child makes the whole family visible.
  const uint32_t salle = e.Ressource(G::Salle);
  CreerVisibiliteRessource(salle, true);
  e.RelationCours(f2, salle);
  // The cursor is on f1 while the room belongs to f2: the answer is worked out over all the
  // children, then written to each member.
  ASSERT_TRUE(e.B.XiCours()->AccederParNumero(f1));
  MettreAJourVisibiliteCoursCourant();
  for (uint32_t c : {pere, f1, f2}) EXPECT_TRUE(Visualisable(c)) << c;
  // Filtered relations: a class and its TD both visible.
  const uint32_t classe = e.Ressource(G::Classe), td = e.Partie(G::TD, classe);
  CreerVisibiliteRessource(classe, true);
  CreerVisibiliteRessource(td, true);
  // This time the refresh takes filtering from the user's settings, and the relation it must
  // update is looked up by its pair of resources.
  ReglesReseauZV().RafraichirVisibilites();
  EXPECT_TRUE(e.B.XiRelationRessources()
                  ->GetArticle(e.B.XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(classe, td))
                  ->FContenu.EstVisualisable);
}

}  // namespace
