// The older layouts of the programmes and documents: the subject a
// programme named, kept for the relations read after it, and the fixed
// blocks of the 7.0 bases.
#include "nettables/NetTableZV_ProgrammeAnciennes.h"

#include "nettables/NetBaseZV.h"
#include "nettables/testing/NetTablesAnciennesEssai.h"

namespace {

using namespace essai_anciennes;

// Each test starts with one teacher and one subject in the base, so the idents in its articles
// have something to translate to. `prof` and `matiere` hold numbers; the tests turn them into
// idents before they build bytes.
class NetProgrammeAnciennes : public NetTablesAnciennes {
 protected:
  void SetUp() override {
    prof = Ajouter<TypeRessource>(base->XiRessource(), [](TypeRessource& r) {
      r.Genre = TypeGenreRessource::Professeur;
      r.Nom = u"Durand";
    });
    matiere = Ajouter<TypeMatiere>(base->XiMatiere(), [](TypeMatiere& m) { m.Libelle = u"Anglais"; });
  }
  TXiProgramme* Programmes() const { return base->XiProgramme(); }
  uint32_t prof = 0, matiere = 0;
};

// Picks versions on both sides of the layout changes and checks the class chosen for each.
TEST_F(NetProgrammeAnciennes, EachVersionReadsTheLayoutItWrote) {
  struct TCas {
    uint32_t Ligne, Version, SousVersion, Release;
    const char16_t* Classe;
  };
  // Row 57 changes layout twice: 7.0.50 gives the fixed block, 8.0.2 the fields with a subject,
  // 8.0.4 the current table. Row 58 changes once, so 8.0.2 already gives its current class.
  const TCas cas[] = {
      {57, 7, 0, 50, u"TNetProgrammeAvant8_0_0"}, {57, 8, 0, 2, u"TNetProgrammeAvant8_0_4"},
      {57, 8, 0, 4, u"TNetProgramme"},            {58, 7, 0, 50, u"TNetProgrammeContenuAvant8_0_0"},
      {58, 8, 0, 2, u"TNetProgrammeContenu"},     {59, 8, 0, 3, u"TNetRelationProgrammeRessourceAvant8_0_4"},
      {59, 8, 0, 4, u"TNetRelationProgrammeRessource"}, {60, 7, 0, 50, u"TNetDocumentJointAvant8_0_0"},
      {60, 7, 0, 99, u"TNetDocumentJoint"},
  };
  for (const TCas& c : cas) {
    // Row numbers start at 1 and the array at 0: row 57 is element 56.
    const std::u16string_view classe = ClasseNetXiPourVersion(LignesNetBaseZV()[c.Ligne - 1],
                                                              CreerVersion(u"ZV", c.Version, c.SousVersion, c.Release, 0));
    EXPECT_EQ(classe, c.Classe) << c.Ligne << " " << c.Version << "." << c.SousVersion << "." << c.Release;
    // A right name is not enough: the factory must also know it, or no table could be made from
    // it.
    EXPECT_NE(FabriqueNetXiZV(classe), nullptr) << plat::ToUtf8(Chaine(classe));
  }
}

// The programmes are read first because a relation's 12 bytes hold no subject: its value can only
// come from the dictionary that reading filled.
TEST_F(NetProgrammeAnciennes, AProgrammeRelationBefore804GetsIdentRpr1AndItsProgrammesSubject) {
  Version(8, 0, 3);
  auto* programmes = Table<TNetProgrammeAvant8_0_4>(Programmes(), u"PRO");
  // Articles carry idents, never the base's numbers, so both references are translated before the
  // bytes are built.
  const uint32_t ip = Ident(base->XiRessource(), prof), im = Ident(base->XiMatiere(), matiere);
  // Three programmes: with a subject, without, with one the base lacks.
  const std::vector<std::string> m =
      LireArticles(programmes, 3, {KArTi + U32(1) + Texte("Grammaire") + U32(ip) + U32(im) + O8(1),
                                   KArTi + U32(2) + Texte("Oral") + U32(ip) + U32(0) + O8(0),
                                   KArTi + U32(3) + Texte("Lecture") + U32(ip) + U32(555) + O8(0)});
  // The error for subject 555 does not stop the reading: all three programmes are counted below.
  EXPECT_TRUE(Contient(m, "Article inexistant TXiMatiere - IDENT = 555"));
  const auto lus = Articles<TypeProgramme>(Programmes());
  ASSERT_EQ(lus.size(), 3u);
  EXPECT_EQ(lus[0].Nom, u"Grammaire");
  EXPECT_EQ(lus[0].NoRessource, prof);
  EXPECT_TRUE(lus[0].EstDeploye);
  // The dictionary is keyed by number, while the articles named the programmes by idents 1, 2 and
  // 3.
  const uint32_t p1 = Programmes()->IdentEnNumero(1), p2 = Programmes()->IdentEnNumero(2),
                 p3 = Programmes()->IdentEnNumero(3);
  // Programmes without a usable subject have an entry too: `p2` named 0 and `p3` named the unknown
  // 555, and both give 0.
  EXPECT_EQ(Programmes()->LDictionnaireConversionProgrammme8040,
            (std::map<uint32_t, uint32_t>{{p1, matiere}, {p2, 0}, {p3, 0}}));

  auto* relations = Table<TNetRelationProgrammeRessourceAvant8_0_4>(base->XiRelationProgrammeRessource());
  // Relation 7 names programme 1 and relation 8 programme 2. A subject of 0 taken from the
  // dictionary raises no error here.
  EXPECT_TRUE(LireArticles(relations, 8, {KArTi + U32(7) + U32(1) + U32(ip), KArTi + U32(8) + U32(2) + U32(ip)}).empty());
  const auto r = Articles<TypeRelationProgrammeRessource>(base->XiRelationProgrammeRessource());
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].Ident, 7u);
  EXPECT_EQ(r[0].NumeroProgramme, p1);
  EXPECT_EQ(r[0].NumeroRessource, prof);
  // Nothing in the relation's article gives this value; it went from programme 1's article through
  // the dictionary.
  EXPECT_EQ(r[0].NumeroMatiere, matiere);
  EXPECT_EQ(r[0].IdentRPR, 1u);
  EXPECT_EQ(r[1].NumeroMatiere, 0u);
  EXPECT_EQ(r[1].IdentRPR, 1u);
}

// At this version the articles are bare blocks with no `KArTi` before them, so any padding
// miscounted here would shift every later field.
TEST_F(NetProgrammeAnciennes, The70BasesKeepProgrammesContentsAndDocumentsInFixedBlocks) {
  Version(7, 0, 50);
  const uint32_t ip = Ident(base->XiRessource(), prof);
  auto* programmes = Table<TNetProgrammeAvant8_0_0>(Programmes());
  // The 60 bytes: ident 4, name 41 (its length byte and 40 characters), padding 3, which puts the
  // resource at 48 and the subject at 52; then the flag at 56 and 3 bytes of padding. The byte E9
  // must come out as é.
  EXPECT_TRUE(LireArticles(programmes, 4, {U32(4) + Ansi("Phon\xE9tique", 40) + Zeros(3) + U32(ip) +
                                               U32(Ident(base->XiMatiere(), matiere)) + O8(1) + Zeros(3)})
                  .empty());
  const auto p = Articles<TypeProgramme>(Programmes());
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].Nom, u"Phonétique");
  const uint32_t numero = Programmes()->IdentEnNumero(4);
  // The fixed layout feeds the dictionary as the later one does; `at` throws if the programme has
  // no entry.
  EXPECT_EQ(Programmes()->LDictionnaireConversionProgrammme8040.at(numero), matiere);

  auto* contenus = Table<TNetProgrammeContenuAvant8_0_0>(base->XiProgrammeContenu());
  // The name starts at 8 and takes 21 bytes, the description starts at 29 and takes 81, up to 110;
  // two bytes of padding bring NbSeance to 112, and the block ends at 120.
  EXPECT_TRUE(LireArticles(contenus, 6, {U32(6) + U32(4) + Ansi("S1", 20) + Ansi("Les voyelles", 80) + Zeros(2) +
                                             I32(3) + I32(1)})
                  .empty());
  const auto c = Articles<TypeProgrammeContenu>(base->XiProgrammeContenu());
  ASSERT_EQ(c.size(), 1u);
  // Ident 4 in the block has become the number of the programme read above, so that table had to
  // be filled first.
  EXPECT_EQ(c[0].NoProgramme, numero);
  EXPECT_EQ(c[0].Description, u"Les voyelles");
  EXPECT_EQ(c[0].NbSeance, 3);
  EXPECT_EQ(c[0].NoOrdre, 1);

  // A path of 255 characters is read whole; the file the document names
  // is missing: 0 and the error, the document still loaded.
  auto* documents = Table<TNetDocumentJointAvant8_0_0>(base->XiDocumentJoint());
  // 255 is the longest text a one-byte length can announce. With that byte the path fills 12 to
  // 268, so the block needs no padding at its end.
  const std::string chemin(255, 'c');
  const std::vector<std::string> m = LireArticles(documents, 2, {U32(2) + U32(ip) + U32(77) + Ansi(chemin, 255)});
  EXPECT_TRUE(Contient(m, "Article inexistant TXiFichierExterne - IDENT = 77"));
  const auto d = Articles<TypeDocumentJoint>(base->XiDocumentJoint());
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].PathOriginalSurClient, Chaine(255, u'c'));
  EXPECT_EQ(d[0].NumeroProfesseur, prof);
  EXPECT_EQ(d[0].NumeroFichierExterne, 0u);
}

}  // namespace
