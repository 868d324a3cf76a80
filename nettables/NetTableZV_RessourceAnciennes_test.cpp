// The resources of older bases: the layout each version reads, the packed
// blocks of 7.0.2 and 8.0.0 written by hand at their offsets (a teacher, a
// class with a curriculum, a TD group with a partition, a room), the owner
// from his stored login, and the field-by-field layout before 8.0.5.
#include "nettables/NetTableZV_RessourceAnciennes.h"

#include <gtest/gtest.h>

#include "nettables/GrilleHoraireLueZV.h"
#include "nettables/NetTableZV_Responsable.h"
#include "nettables/NetBaseZV_ConversionAvant8.h"
#include "nettables/ServicesProduitZV.h"
#include "nettables/testing/ArticlesAnciensEssai.h"

using namespace EssaiNetTablesZV;

namespace {

// Several cases sit just under a boundary: 7.0.1 still reads the layout before 7.0.2, 8.0.4 the
// one before 8.0.5, and 8.0.5 gets the current class. The last repeats 7.0.98 with a sub-release
// of 9 and must land on the same class.
TEST(NetRessourceAnciennes, EachVersionReadsItsLayoutWhateverItsSubRelease) {
  struct Cas {
    TypeVersion Version;
    const char16_t* Classe;
  };
  const Cas cas[] = {{V(5, 0, 98), u"TNetRessourceAvant5_0_99"}, {V(6, 0, 98), u"TNetRessourceAvant7_0_0"},
                     {V(7, 0, 1), u"TNetRessourceAvant7_0_2"},   {V(7, 0, 98), u"TNetRessourceAvant8_0_0"},
                     {V(8, 0, 4), u"TNetRessourceAvant_8_0_5"},  {V(8, 0, 5), u"TNetRessource"},
                     {CreerVersion(u"ZV", 7, 0, 98, 9), u"TNetRessourceAvant8_0_0"}};
  TBaseEssai b;
  for (const Cas& c : cas) {
    // The version picks a class name, and the factory found under that name builds the object. The
    // ASSERT on the factory stops the test before a null one is called.
    const std::u16string_view classe = ClasseNetXiPourVersion(Ligne(23), c.Version);
    EXPECT_EQ(classe, c.Classe) << plat::ToUtf8(c.Classe);
    TFabriqueNetXiZV fabrique = FabriqueNetXiZV(classe);
    ASSERT_NE(fabrique, nullptr) << plat::ToUtf8(c.Classe);
    TPossede<TNetXi> t(fabrique(b.net.get(), Ligne(23), b.base->XiRessource()));
    EXPECT_EQ(Chaine(t->ClassType()->ClassName()), Chaine(c.Classe));
  }
}

// Notes the partitions asked for.
class TServicePartitionsEssai : public TObjetInterfacable, public TOperationsNonDisponibles<IServiceRessource> {
  ZV_INTERFACES(TObjetInterfacable, IServiceRessource)
 public:
  TServicePartitionsEssai() : TObjetInterfacable(true) {}
  TRef<IResultat> CreerRessource(TypeGenreRessource, const Chaine&, const Chaine&, const Chaine&, uint32_t, bool,
                                 uint32_t, bool, int32_t, uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
    return {};
  }
  TRef<IResultat> AjouterPartitionsAuxRessources(const std::vector<uint32_t>& ARessources,
                                                 const std::vector<uint32_t>& APartitions,
                                                 TypeOptionOperationTableau AOption) override {
    Ressources = ARessources;
    Partitions = APartitions;
    Option = AOption;
    return {};
  }
  std::vector<uint32_t> Ressources, Partitions;
  // Starts on another value than the one the conversion passes, so the check on
  // OOT_ContinuerSiErreur cannot succeed without a call.
  TypeOptionOperationTableau Option = OOT_AnnulerSiErreur;
};

class NetRessourceAncienne : public ::testing::Test {
 protected:
  void SetUp() override {
    TypeCivilite vide{};
    vide.Ident = b.base->XiCivilite()->GetIdentValide();
    // The table has to know the number of the empty civility before a teacher is read: it is what
    // a teacher without a known civility is expected to get.
    b.base->XiCivilite()->FNumeroArticleVide = b.base->XiCivilite()->CreerCS(vide);
    numeroLieu = b.base->XiLieu()->CreerCS(TypeLieu{b.base->XiLieu()->GetIdentValide(), 0, u"Brest"});
    TypeCursus c{b.base->XiCursus()->GetIdentValide(), u"Licence 1", u"L1", 0};
    numeroCursus = b.base->XiCursus()->CreerCS(c);
  }
  uint32_t Ident(TXiClientServeur_* ATable, uint32_t ANumero) const { return ATable->NumeroEnIdent(ANumero); }
  // Goes back from the ident written in the block to the article stored. The check is an EXPECT
  // because ASSERT needs a function returning void; a resource that was not stored fails here and
  // the test goes on.
  TypeRessource Ressource(uint32_t AIdent) const {
    TypeRessource r{};
    EXPECT_TRUE(b.base->XiRessource()->TryGet(b.base->XiRessource()->IdentEnNumero(AIdent), r)) << AIdent;
    return r;
  }
  // A resource of the 7.0.2 (656 bytes) or 8.0.0 (678 bytes) layout; AFin:
  // the offset of the last 89 bytes.
  static TArticleAncien Bloc(bool A800, uint32_t AIdent, TypeGenreRessource AGenre) {
    TArticleAncien a(A800 ? 678 : 656);
    // A text field takes its size plus one byte, which gives the offsets: 4 + 81 = 85 for the
    // name, 85 + 31 = 116 for the code, 116 + 17 = 133 for the partition ident.
    a.U32(0, AIdent).Ansi(4, "ext" + std::to_string(AIdent), 80).Ansi(85, "Nom" + std::to_string(AIdent), 30);
    // The byte at 154 is set whatever the genre, so the genre alone decides whether
    // HorsEnseignement survives the reading: a TD group keeps it, a teacher and a class lose it.
    a.Ansi(116, "C" + std::to_string(AIdent), 16).U32(141, 25).U32(145, 24).O8(153, 0).O8(154, 1);
    a.U32(155, 12).U32(159, 40).U32(163, 0x0000000000000006u).O8(170, 0x5A);
    a.Brouille(171, "MARTIN", 36).O8(207, static_cast<uint8_t>(AGenre)).Ansi(280, "Anne", 30);
    return a;
  }
  // The 8.0.0 layout adds a dial code of 20 characters plus one byte at 546, which moves what
  // follows by 21: 567 + 21 = 588.
  static size_t Fin(bool A800) { return A800 ? 588 : 567; }

  TBaseEssai b;
  uint32_t numeroLieu = 0, numeroCursus = 0;
};

TEST_F(NetRessourceAncienne, A701TeacherTakesItsOwnerFromItsLoginAndKeepsItsOwnData) {
  TArticleAncien a = Bloc(false, 30, TypeGenreRessource::Professeur);
  // Idents 999 and 0, at 241 and 245, stand for no article here: the civility is expected to
  // become the fixture's empty one and the status 0, and neither is reported as an error.
  a.U32(208, 18).U32(212, 1).U32(236, 7).O8(240, 1).U32(241, 999).U32(245, 0);
  a.Ansi(249, "mdp", 30).Ansi(311, "anne@ex.fr", 50).Ansi(362, "Leroy", 30).Ansi(393, "2 quai", 60);
  a.Ansi(515, "29200", 5).U32(521, Ident(b.base->XiLieu(), numeroLieu)).Ansi(525, "0298", 20).Ansi(546, "0611", 20);
  // The three day limits close the block: four bytes each at 567 + 77, + 81 and + 85, they end at
  // 567 + 89 = 656.
  a.D64(567, 30000.0).U32(567 + 77, 200).U32(567 + 81, 4).U32(567 + 85, 8);
  const std::vector<std::string> erreurs =
      Lire(TableAncienne<TNetRessourceAvant7_0_2>(b, 23).get(), Donnee({a.Octets}, true, 30));
  EXPECT_TRUE(erreurs.empty()) << erreurs.front();
  const TypeRessource r = Ressource(30);
  EXPECT_EQ(r.Genre, TypeGenreRessource::Professeur);
  EXPECT_EQ(r.Nom, u"Nom30");
  EXPECT_EQ(r.Identifiant, u"ext30");
  EXPECT_EQ(r.Code, u"C30");
  EXPECT_TRUE(r.IdentifiantCAS.empty());
  EXPECT_EQ(r.Prenom, u"Anne");
  EXPECT_EQ(r.MotDePasse, u"mdp");
  EXPECT_EQ(r.Email, u"anne@ex.fr");
  EXPECT_EQ(r.NomJF, u"Leroy");
  EXPECT_EQ(r.Adresse.Adresse1, u"2 quai");
  EXPECT_EQ(r.Adresse.CodePostal, u"29200");
  EXPECT_EQ(r.Adresse.Ville, numeroLieu);
  EXPECT_EQ(r.Telephone.Fixe, u"0298");
  // This layout has no dial code, 546 holding the number itself, and the reader supplies 33.
  EXPECT_EQ(r.Telephone.Portable.Indicatif, u"33");
  EXPECT_EQ(r.Telephone.Portable.Numero, u"0611");
  EXPECT_EQ(r.InfoNaissance.Date.Value, 30000.0);
  EXPECT_EQ(r.EffectifSaisi, 25u);
  EXPECT_TRUE(r.EstPublie == false);
  EXPECT_FALSE(r.HorsEnseignement);  // a teacher's is never kept
  EXPECT_EQ(r.MaxHeuresJour, 12u);
  EXPECT_EQ(r.MaxHeuresHebdo, 40u);
  EXPECT_EQ(r.DomaineModifie.BitsSemaines(), 0x6u);
  EXPECT_EQ(r.Protection, AccesLibre);
  EXPECT_EQ(r.QuotiteService, 18);
  EXPECT_EQ(r.QuotiteT1, 1);
  EXPECT_EQ(r.QuotiteMensuelle, 7);
  EXPECT_EQ(r.ModeCalculHS, CalculReel);
  EXPECT_EQ(r.NumeroCivilite, b.base->XiCivilite()->FNumeroArticleVide);
  EXPECT_EQ(r.NumeroStatut, 0u);
  EXPECT_EQ(r.JoursParAnMaximum, 200);
  EXPECT_EQ(r.JoursParSemaineMaximum, 4);
  EXPECT_EQ(r.DemiJoursParSemaineMaximum, 8);
  EXPECT_FALSE(r.AvecReceptionSMS);
  // Proprietaire holds an article number, not the login. The fixture creates no user copy, so the
  // reader has to have made this one from the login of the block.
  TypeCopieUtilisateur copie{};
  ASSERT_TRUE(b.base->XiCopieUtilisateur()->TryGet(r.Proprietaire, copie));
  EXPECT_EQ(copie.Nom, u"MARTIN");
}

TEST_F(NetRessourceAncienne, A798ClassGetsItsCurriculumAndATDGroupItsPartitionOnceTheBaseIsLoaded) {
  auto* service = Creer<TServicePartitionsEssai>();
  // Holds a reference for the whole test, so the raw pointer read at the end stays valid.
  TRef<TServicePartitionsEssai> garde(service);
  b.DefinirService<IServiceRessource>(service);
  TypeRessource mere{};
  b.base->XiRessource()->InitialiserRessource(mere, TypeGenreRessource::Classe);
  mere.Ident = b.base->XiRessource()->GetIdentValide();
  mere.Nom = u"5B";
  TypePartition p{};
  p.Ident = b.base->XiPartition()->GetIdentValide();
  p.Nom = u"Groupes";
  p.NumeroClasse = b.base->XiRessource()->CreerCS(mere);
  const uint32_t numeroPartition = b.base->XiPartition()->CreerCS(p);
  TArticleAncien classe = Bloc(true, 50, TypeGenreRessource::Classe);
  // For a class, the curriculum ident lies at 588 + 12 = 600, followed at 604 by the flag expected
  // in LiensSelonEleves.
  classe.U32(Fin(true) + 12, Ident(b.base->XiCursus(), numeroCursus)).O8(Fin(true) + 16, 1);
  classe.Ansi(546, "+33", 20).O8(677, 1);
  TArticleAncien td = Bloc(true, 51, TypeGenreRessource::TD);
  td.U32(133, Ident(b.base->XiPartition(), numeroPartition));
  TArticleAncien option = Bloc(true, 52, TypeGenreRessource::Option);  // no curriculum, no partition
  // The conversion data exist only for a base before 7.0.99, so the version read is set to 7.0.98
  // before the table is built.
  TVersionLueEssai version(7, 0, 98);
  // The table is kept in a variable because the partition links recorded while reading live in it
  // until the conversion below.
  auto t = TableAncienne<TNetRessourceAvant8_0_0>(b, 23, version);
  const std::vector<std::string> erreurs = Lire(t.get(), Donnee({classe.Octets, td.Octets, option.Octets}, false, 52));
  EXPECT_TRUE(erreurs.empty()) << erreurs.front();
  const TypeRessource c = Ressource(50);
  EXPECT_TRUE(c.LiensSelonEleves);
  EXPECT_TRUE(Ressource(51).HorsEnseignement);  // a TD group's is kept
  EXPECT_FALSE(c.HorsEnseignement);
  // One resource-curriculum article, for the class, at period 0.
  TXiRessourceCursus* rc = b.base->XiRessourceCursus();
  ASSERT_EQ(rc->NombreArticles(), 1u);
  TypeRessourceCursus lien{};
  ASSERT_TRUE(rc->TryGet(rc->NumerosArticles().front(), lien));
  EXPECT_EQ(lien.NumeroRessource, b.base->XiRessource()->IdentEnNumero(50));
  EXPECT_EQ(lien.NumeroCursus, numeroCursus);
  EXPECT_EQ(lien.PeriodeCalendrier, 0u);
  // The partition waits for the whole base.
  EXPECT_TRUE(service->Ressources.empty());
  ASSERT_NE(t->InfosConversionAvant8(), nullptr);
  // Called by hand in place of the end of the base's load. Of the three resources only the TD
  // group was given a partition ident, so the service gets one pair, with the idents turned into
  // article numbers.
  t->InfosConversionAvant8()->ConvertirIdentPartitionEnRelationPartition();
  EXPECT_EQ(service->Ressources, std::vector<uint32_t>{b.base->XiRessource()->IdentEnNumero(51)});
  EXPECT_EQ(service->Partitions, std::vector<uint32_t>{numeroPartition});
  EXPECT_EQ(service->Option, OOT_ContinuerSiErreur);
}

TEST_F(NetRessourceAncienne, ARoomTakesItsSiteStrictlyAndAGenreOutOfItsTypeRefusesTheArticle) {
  TArticleAncien salle = Bloc(true, 60, TypeGenreRessource::Salle);
  // Offsets from 588 for a room: the number of rooms at 605, the protection at 609, the site ident
  // at 610 and the e-mail at 614. No site has ident 4242.
  salle.U32(Fin(true) + 17, 3).O8(Fin(true) + 21, 1).U32(Fin(true) + 22, 4242).Ansi(Fin(true) + 26, "r@ex.fr", 50);
  TArticleAncien horsType = Bloc(true, 61, TypeGenreRessource::Salle);
  horsType.O8(207, 9);
  const std::vector<std::string> erreurs = Lire(TableAncienne<TNetRessourceAvant8_0_0>(b, 23).get(),
                                                Donnee({salle.Octets, horsType.Octets}, true, 61));
  // The unknown site is reported, yet the room is stored, with a site of 0.
  EXPECT_TRUE(Contient(erreurs, "IDENT = 4242"));
  const TypeRessource r = Ressource(60);
  EXPECT_EQ(r.NombreSalles, 3u);
  EXPECT_EQ(r.NumeroSite, 0u);
  EXPECT_EQ(r.Protection, AccesProtege);
  EXPECT_EQ(r.EmailResponsable, u"r@ex.fr");
  // A genre outside the type, by contrast, keeps its article out of the table: the ident
  // translates to 0.
  EXPECT_EQ(b.base->XiRessource()->IdentEnNumero(61), 0u);
}

TEST_F(NetRessourceAncienne, TheLayoutBefore805IsReadFieldByFieldWithoutProvince) {
  const uint32_t identLieu = Ident(b.base->XiLieu(), numeroLieu);
  // Fields follow one another without offsets and texts vary in length, so one field too many or
  // too few shifts whatever comes after it. Near the end, 5 is the weekly day limit and the byte 1
  // after the 10 is the SMS flag.
  const std::string article =
      U32(70) + Texte("ext") + Texte("cas") + Texte("Dupuis") + Texte("DUP") + U32(0) + U32(1) + U32(2) + O8(1) +
      O8(0) + U32(6) + U32(30) + std::string(8, '\0') + U32(0) + U32(0) + std::string(32, '\0') + U32(0) + U32(0) +
      U32(0) + Texte("pw") + Texte("Paul") + Texte("p@ex.fr") + Texte("") + Texte("a1") + Texte("") + Texte("") +
      Texte("") + Texte("29000") + U32(identLieu) + U32(0) + Texte("02") + Texte("+33") + Texte("06") + D64(0) +
      U32(0) + O8(0) + U32(0) + U32(0) + U32(0) + Texte("") + U32(0) + U32(5) + U32(10) + O8(1) + O8(0);
  const std::vector<std::string> erreurs =
      Lire(TableAncienne<TNetRessourceAvant_8_0_5>(b, 23).get(), Donnee({article}, true, 70));
  EXPECT_TRUE(erreurs.empty()) << erreurs.front();
  const TypeRessource r = Ressource(70);
  EXPECT_EQ(r.IdentifiantCAS, u"cas");
  EXPECT_EQ(r.Prenom, u"Paul");
  EXPECT_EQ(r.Adresse.Ville, numeroLieu);
  EXPECT_EQ(r.Adresse.NumeroProvince, 0u);
  // Stored as +33: the reader drops the sign.
  EXPECT_EQ(r.Telephone.Portable.Indicatif, u"33");
  EXPECT_EQ(r.JoursParSemaineMaximum, 5);
  EXPECT_TRUE(r.AvecReceptionSMS);
}

// A resource of the two oldest layouts (560 bytes): the head, then the part
// of its genre from byte 184; references by position.
TArticleAncien AncienneAvant7_0_0(bool A700, uint32_t AIdent, TypeGenreRessource AGenre, const std::string& ANom) {
  TArticleAncien a(560);
  a.Ansi(0, "x" + std::to_string(AIdent), 80).Ansi(81, ANom, 30).Ansi(112, "K", 16).U32(140, 30);
  // The flag byte sits at 152 in the oldest layout and at 153 in the next one, where 152 holds the
  // published flag, set to 0 below.
  a.O8(A700 ? 153 : 152, 1).U32(156, 8).U32(160, 20).O8(164, 0x0E).Ansi(171, "ADM", 4).U32(176, AIdent);
  a.O8(180, static_cast<uint8_t>(AGenre));
  if (A700) a.O8(152, 0);
  return a;
}

TEST_F(NetRessourceAncienne, ResourcesBefore699TakeTheirReferencesByPositionAndTheirOwnerByName) {
  // References in these layouts are positions, not idents, so the reader can resolve them only
  // through a record of which article was created for which position.
  TRef<IGestionCleEtrangereALaPosition> positions(Creer<TGestionnaireCleEtrangereALaPosition>());
  TypeCivilite m{};
  m.Nom = TypeChaineCourte5(u"M.");
  const uint32_t monsieur = b.base->XiCivilite()->CreerCS(m);
  // Plays the part of reading the three tables. The blocks below use the same positions: 0x10 at
  // 220, 0x20 at 500 and 0x30 at 188.
  positions->NotifierCreationArticle(b.base->XiCivilite(), monsieur, 0x10);
  positions->NotifierCreationArticle(b.base->XiLieu(), numeroLieu, 0x20);
  positions->NotifierCreationArticle(b.base->XiCursus(), numeroCursus, 0x30);
  for (bool a700 : {false, true}) {
    // Both passes reuse idents 80 and 81 and expect exactly one owner and one link, so the tables
    // filled by the first pass are emptied. The civility, place and curriculum stay, since the
    // positions still point at them.
    b.base->XiRessource()->Vider();
    b.base->XiRessourceCursus()->Vider();
    b.base->XiCopieUtilisateur()->Vider();
    TArticleAncien prof = AncienneAvant7_0_0(a700, 80, TypeGenreRessource::Professeur, "Morvan");
    prof.U32(184, 18).O8(184 + 32, 1).U32(184 + 36, 0x10).U32(184 + 40, 0).Ansi(184 + 75, "Yann", 30);
    prof.Ansi(184 + 106, "y@ex.fr", 50).Ansi(184 + 188, "Port", 60).U32(184 + 316, 0x20).Ansi(184 + 341, "0612", 20);
    prof.D64(184 + 368, 25000.0);
    TArticleAncien classe = AncienneAvant7_0_0(a700, 81, TypeGenreRessource::Classe, "4C");
    classe.U32(184, 0).U32(188, 0x30).O8(192, 1);
    std::vector<std::string> erreurs;
    const std::vector<std::string> articles{prof.Octets, classe.Octets};
    if (a700) {
      TVersionLueEssai version(6, 0, 98);
      auto t = TableAncienne<TNetRessourceAvant7_0_0>(b, 23, version);
      // Has to be set before Lire, or the reader would have nothing to resolve the positions with.
      t->SetGestionCleEtrangereALaPosition(positions);
      erreurs = Lire(t.get(), Donnee(articles, false, 81));
    } else {
      TVersionLueEssai version(5, 0, 98);
      auto t = TableAncienne<TNetRessourceAvant5_0_99>(b, 23, version);
      t->SetGestionCleEtrangereALaPosition(positions);
      erreurs = Lire(t.get(), Donnee(articles, false, 81));
    }
    EXPECT_TRUE(erreurs.empty()) << a700 << " " << (erreurs.empty() ? "" : erreurs.front());
    const TypeRessource r = Ressource(80);
    EXPECT_EQ(r.Nom, u"Morvan");
    EXPECT_EQ(r.Prenom, u"Yann");
    EXPECT_EQ(r.Email, u"y@ex.fr");
    EXPECT_EQ(r.NumeroCivilite, monsieur);
    EXPECT_EQ(r.NumeroStatut, 0u);
    EXPECT_EQ(r.Adresse.Ville, numeroLieu);
    EXPECT_EQ(r.Telephone.Portable.Indicatif, u"33");
    EXPECT_EQ(r.Telephone.Portable.Numero, u"0612");
    EXPECT_EQ(r.InfoNaissance.Date.Value, 25000.0);
    EXPECT_EQ(r.QuotiteService, 18);
    EXPECT_EQ(r.ModeCalculHS, CalculReel);
    EXPECT_EQ(r.DomaineModifie.BitsSemaines(), 0x0Eu);
    EXPECT_EQ(r.EstPublie, !a700);  // always in the oldest layout
    TypeCopieUtilisateur copie{};
    ASSERT_TRUE(b.base->XiCopieUtilisateur()->TryGet(r.Proprietaire, copie));
    EXPECT_EQ(copie.Nom, u"ADM");
    EXPECT_EQ(b.base->XiCopieUtilisateur()->NombreArticles(), 1u);  // the class's owner is the same name
    EXPECT_TRUE(Ressource(81).LiensSelonEleves);
    ASSERT_EQ(b.base->XiRessourceCursus()->NombreArticles(), 1u) << a700;
    TypeRessourceCursus lien{};
    ASSERT_TRUE(b.base->XiRessourceCursus()->TryGet(b.base->XiRessourceCursus()->NumerosArticles().front(), lien));
    EXPECT_EQ(lien.NumeroCursus, numeroCursus);
    // Calendar position 0: none in the oldest layout, the default one after.
    const uint32_t defaut = b.base->XiCalendrier()->NumeroDuCalendrierParDefaut();
    EXPECT_EQ(Ressource(81).NumeroCalendrier, a700 ? defaut : 0u);
    EXPECT_EQ(lien.NumeroCalendrier, a700 ? defaut : 0u);
  }
}

TEST_F(NetRessourceAncienne, HourLimitsReadInAnotherGridAreScaledAndCappedByTheCurrentOne) {
  // From 6 places an hour to 4 (40 places a day of 10 hours), over the
  // working days of the base.
  TParametresTemps* temps = b.base->ParametresTemps();
  temps->SetPlacesParJour(40);
  temps->SetHeuresParJour(10);
  // The places per hour of the grid read are shared state outside the fixture: the value is kept
  // here and put back at the end, so that later tests do not inherit 6 or 0.
  const uint32_t ancienne = PlacesParHeureGrilleLue();
  AffecterPlacesParHeureGrilleLue(6);
  struct Cas {
    TypeGenreRessource Genre;
    uint32_t Jour, Hebdo;
    int32_t Jours, DemiJours;
    uint32_t JourAttendu, HebdoAttendu;
    int32_t JoursAttendus, DemiJoursAttendus;
  };
  const uint32_t semaine = temps->PlacesParSemaine();
  const int32_t ouvres = static_cast<int32_t>(JoursParSemaineMaximumAutorise(*b.base));
  // Limits are scaled by 4 / 6, then capped. First case: 30 gives 20 and 90 gives 60, under the
  // caps. Second: 90 gives 60, cut to the 40 places of a day; two weeks give 4/3 of a week, cut to
  // one; 9 days and 30 half-days fall to the working days and twice that. Third: a room's 90 is
  // cut to 40 and its 12 gives 8, but its day limits are left alone.
  const Cas cas[] = {{TypeGenreRessource::Professeur, 30, 90, 3, 5, 20, 60, 3, 5},
                     {TypeGenreRessource::Professeur, 90, semaine * 2, 9, 30, 40, semaine, ouvres, 2 * ouvres},
                     {TypeGenreRessource::Salle, 90, 12, 9, 30, 40, 8, 9, 30}};
  for (const Cas& c : cas) {
    TypeRessource r{};
    r.Genre = c.Genre;
    r.MaxHeuresJour = c.Jour;
    r.MaxHeuresHebdo = c.Hebdo;
    r.JoursParSemaineMaximum = c.Jours;
    r.DemiJoursParSemaineMaximum = c.DemiJours;
    EXPECT_TRUE(TraduireRessource(r, *temps));
    EXPECT_EQ(r.MaxHeuresJour, c.JourAttendu) << c.Jour;
    EXPECT_EQ(r.MaxHeuresHebdo, c.HebdoAttendu) << c.Hebdo;
    EXPECT_EQ(r.JoursParSemaineMaximum, c.JoursAttendus) << c.Jours;
    EXPECT_EQ(r.DemiJoursParSemaineMaximum, c.DemiJoursAttendus) << c.DemiJours;
  }
  // A grid read without places per hour: nothing to scale from.
  AffecterPlacesParHeureGrilleLue(0);
  TypeRessource r{};
  r.MaxHeuresJour = 30;
  EXPECT_FALSE(TraduireRessource(r, *temps));
  EXPECT_EQ(r.MaxHeuresJour, 30u);
  AffecterPlacesParHeureGrilleLue(ancienne);
}

}  // namespace
