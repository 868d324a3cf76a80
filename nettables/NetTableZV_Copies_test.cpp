// The user and user-group copies, the print formats, the public holidays,
// the admission modes and the label lists on the network: their layouts and
// their references.
#include "nettables/NetTableZV_Copies.h"

#include <gtest/gtest.h>

#include "nettables/NetTableZV_FormatImpression.h"
#include "nettables/NetTableZV_JourFerie.h"
#include "nettables/NetTableZV_LibellesResponsable.h"
#include "nettables/NetTableZV_LibellesRessource.h"
#include "nettables/NetTableZV_ModaliteAdmission.h"
#include "nettables/testing/EssaiNetTablesZV.h"

using namespace EssaiNetTablesZV;

namespace {

class NetTablesCopies : public ::testing::Test {
 protected:
  TXiCopieUtilisateur* Copies() const { return base.base->XiCopieUtilisateur(); }
  TXiCopieGroupeUtilisateur* CopiesGroupe() const { return base.base->XiCopieGroupeUtilisateur(); }
  static std::string CopieUtilisateur(uint32_t AIdent, uint32_t AIdentOriginal, const std::string& ANom,
                                      uint32_t AIdentGroupe) {
    return KArTi + U32(AIdent) + U32(AIdentOriginal) + Texte(ANom) + U32(AIdentGroupe);
  }
  TBaseEssai base;
};

TEST_F(NetTablesCopies, AUserCopyWhoseGroupCopyIsGoneLoadsWithNoGroupSilently) {
  TypeCopieGroupeUtilisateur g{0, 0, u"Profs"};
  const uint32_t groupe = CopiesGroupe()->CreerCS(g);
  const uint32_t identGroupe = CopiesGroupe()->NumeroEnIdent(groupe);
  const std::vector<std::string> m =
      Lire(base.Table(4), U32(2) + U32(2) + CopieUtilisateur(1, 0, "Durand", identGroupe) +
                              CopieUtilisateur(2, 0, "Martin", identGroupe + 9));
  EXPECT_TRUE(m.empty()) << m.front();
  TypeCopieUtilisateur lu{};
  ASSERT_TRUE(Copies()->TryGet(Copies()->IdentEnNumero(1), lu));
  EXPECT_EQ(lu.Nom, u"Durand");
  EXPECT_EQ(lu.NoCopieGroupe, groupe);
  ASSERT_TRUE(Copies()->TryGet(Copies()->IdentEnNumero(2), lu));
  EXPECT_EQ(lu.NoCopieGroupe, 0u);
}

TEST_F(NetTablesCopies, WritingAUserCopyNamingNoGroupCopyRecordsTheNumeroError) {
  auto* table = dynamic_cast<TNetCopieUtilisateur*>(base.Table(4));
  ASSERT_NE(table, nullptr);
  TypeCopieUtilisateur c{5, 0, u"Durand", 33};
  TypeNetCopieUtilisateur net{};
  TRef<IErreur> e;
  table->SerialiserArticle(c, net, e, 1);
  EXPECT_TRUE(Contient(Messages(e), "Article inexistant TXiCopieGroupeUtilisateur - Numero = 33"));
  EXPECT_EQ(net.IdentCopieGroupe, 0u);
  c.NoCopieGroupe = 0;
  e = nullptr;
  table->SerialiserArticle(c, net, e, 1);
  EXPECT_FALSE(e);
}

TEST_F(NetTablesCopies, ACopyWhoseUserOrGroupIsMissingLoadsWithNoOriginalAndWritesIdentZero) {
  // No user database here: no user or group is known.
  EXPECT_TRUE(Lire(base.Table(4), U32(1) + U32(1) + CopieUtilisateur(1, 42, "Durand", 0)).empty());
  EXPECT_TRUE(
      Lire(base.Table(3), U32(1) + U32(1) + KArTi + U32(1) + U32(43) + Texte("Profs")).empty());
  TypeCopieUtilisateur u{};
  ASSERT_TRUE(Copies()->TryGet(Copies()->IdentEnNumero(1), u));
  EXPECT_EQ(u.NoOriginal, 0u);
  TypeCopieGroupeUtilisateur g{};
  ASSERT_TRUE(CopiesGroupe()->TryGet(CopiesGroupe()->IdentEnNumero(1), g));
  EXPECT_EQ(g.NoOriginal, 0u);
  EXPECT_EQ(Ecrire(base.Table(4)), U32(1) + U32(1) + CopieUtilisateur(1, 0, "Durand", 0));
  EXPECT_EQ(Ecrire(base.Table(3)), U32(1) + U32(1) + KArTi + U32(1) + U32(0) + Texte("Profs"));
}

TEST_F(NetTablesCopies, APrintFormatTakesItsGenreIn4BytesAndRequiresItsFile) {
  TypeFichierExterne f{0, 4, u"MODELES\\liste.mimp", 10, u""};
  const uint32_t fichier = base.base->XiFichierExterne()->CreerCS(f);
  const uint32_t identFichier = base.base->XiFichierExterne()->NumeroEnIdent(fichier);
  auto format = [](uint32_t AIdent, uint32_t AGenre, uint32_t AIdentFichier) {
    return KArTi + U32(AIdent) + Texte("Liste") + U32(AGenre) + U32(AIdentFichier) + D64(46000.5);
  };
  TypeFormatImpression p{0, u"Liste", GFI_FormatPerso, fichier, TDateTime(46000.5)};
  const uint32_t n = base.base->XiFormatImpression()->CreerCS(p);
  const uint32_t ident = base.base->XiFormatImpression()->NumeroEnIdent(n);
  EXPECT_EQ(Ecrire(base.Table(78)), U32(ident) + U32(1) + format(ident, 1, identFichier));
  base.base->XiFormatImpression()->Vider();
  // File ident 0: loaded, with no file and an error; genre 2: dropped.
  const std::vector<std::string> m =
      Lire(base.Table(78), U32(3) + U32(3) + format(1, 0, 0) + format(2, 2, identFichier) + format(3, 1, identFichier));
  EXPECT_TRUE(Contient(m, "Article inexistant TXiFichierExterne - IDENT = 0"));
  TypeFormatImpression lu{};
  ASSERT_TRUE(base.base->XiFormatImpression()->TryGet(base.base->XiFormatImpression()->IdentEnNumero(1), lu));
  EXPECT_EQ(lu.NumeroFichierExterne, 0u);
  EXPECT_EQ(lu.GenreFormat, GFI_Modele);
  EXPECT_EQ(base.base->XiFormatImpression()->IdentEnNumero(2), 0u);
  ASSERT_TRUE(base.base->XiFormatImpression()->TryGet(base.base->XiFormatImpression()->IdentEnNumero(3), lu));
  EXPECT_EQ(lu.NumeroFichierExterne, fichier);
  EXPECT_EQ(lu.DateModification, TDateTime(46000.5));
}

TEST_F(NetTablesCopies, AHolidayIs20PackedBytesAndAChangeThroughTheNetworkMarksEveryResource) {
  TReglesEnregistreuses regles;
  const std::string article = U32(3) + D64(46001.0) + D64(46003.0);
  ASSERT_EQ(article.size(), 20u);
  EXPECT_TRUE(Lire(base.Table(7), U32(3) + U32(1) + KArTi + article).empty());
  EXPECT_TRUE(regles.Appels.empty());  // loading marks nothing
  EXPECT_EQ(Ecrire(base.Table(7)), U32(3) + U32(1) + KArTi + article);
  auto* table = dynamic_cast<TNetJourFerie*>(base.Table(7));
  ASSERT_NE(table, nullptr);
  const std::string nouveau = U32(4) + D64(46010.0) + D64(46010.0);
  TRef<IErreur> e;
  table->TraiterCommandeArticle(C, 4, std::vector<uint8_t>(nouveau.begin(), nouveau.end()), e);
  EXPECT_FALSE(e);
  table->TraiterCommandeArticle(S, 3, {}, e);
  EXPECT_FALSE(e);
  EXPECT_EQ(regles.Appels, (std::vector<std::string>{"AjouterToutesRessourcesAMettreAJour 0",
                                                     "AjouterToutesRessourcesAMettreAJour 0"}));
  TypeJourFerie lu{};
  ASSERT_TRUE(base.base->XiJourFerie()->TryGet(base.base->XiJourFerie()->IdentEnNumero(4), lu));
  EXPECT_EQ(lu.DateDebut, TDateTime(46010.0));
  EXPECT_EQ(base.base->XiJourFerie()->IdentEnNumero(3), 0u);
}

TEST_F(NetTablesCopies, AnAdmissionModeIs126BytesAndKeepsA60CharacterLabel) {
  const std::u16string libelle(60, u'é');
  TypeModaliteAdmission a{0, TypeChaineCourte60(libelle)};
  const uint32_t n = base.base->XiModaliteAdmission()->CreerCS(a);
  const uint32_t ident = base.base->XiModaliteAdmission()->NumeroEnIdent(n);
  const std::string article = U32(ident) + ChaineCourte(libelle, 60);
  ASSERT_EQ(article.size(), 126u);
  const std::string octets = Ecrire(base.Table(8));
  EXPECT_EQ(octets, U32(ident) + U32(1) + KArTi + article);
  base.base->XiModaliteAdmission()->Vider();
  EXPECT_TRUE(Lire(base.Table(8), octets).empty());
  TypeModaliteAdmission lu{};
  ASSERT_TRUE(base.base->XiModaliteAdmission()->TryGet(base.base->XiModaliteAdmission()->IdentEnNumero(ident), lu));
  EXPECT_EQ(lu.Libelle.EnChaine(), libelle);
}

TEST_F(NetTablesCopies, TheLabelListsAreTheIdentThenTheLabel) {
  for (uint32_t ligne : {67u, 68u}) {
    const std::string octets = U32(2) + U32(1) + KArTi + U32(2) + Texte("Mère");
    EXPECT_TRUE(Lire(base.Table(ligne), octets).empty()) << ligne;
    EXPECT_EQ(Ecrire(base.Table(ligne)), octets) << ligne;
  }
  TypeLienParente lu{};
  ASSERT_TRUE(base.base->XiLienParente()->TryGet(base.base->XiLienParente()->IdentEnNumero(2), lu));
  EXPECT_EQ(lu.Libelle, u"Mère");
  EXPECT_EQ(base.Table(67)->ClassName(), u"TNetProfession");
  EXPECT_EQ(base.Table(68)->ClassName(), u"TNetLienParente");
}

TEST_F(NetTablesCopies, ALongLabelRequiresItsResource) {
  for (uint32_t ligne : {29u, 50u}) {
    const std::vector<std::string> m = Lire(base.Table(ligne), U32(1) + U32(1) + KArTi + U32(1) + U32(0) + Texte("1re S"));
    EXPECT_TRUE(Contient(m, "Article inexistant TXiRessource - IDENT = 0")) << ligne;
  }
  TypeLibelleSalle lu{};
  ASSERT_TRUE(base.base->XiLibelleSalle()->TryGet(base.base->XiLibelleSalle()->IdentEnNumero(1), lu));
  EXPECT_EQ(lu.NumeroSalle, 0u);
  EXPECT_EQ(lu.NomComplet, u"1re S");
}

}  // namespace

namespace {

TEST_F(NetTablesCopies, TheSqlDescriptionsOfCopiesFormatsHolidaysAndLabels) {
  struct TCas {
    uint32_t ligne;
    const char16_t* table;
    std::vector<Chaine> colonnes;
    const char16_t* index;
  };
  const TCas cas[] = {
      {3, u"ZTV_CopieGroupeUtilisateur", {u"IDENT", u"NOM"}, u"IX_ZTV_CopieGroupeUtilisateur"},
      {4, u"ZTV_COPIEUTILISATEUR", {u"IDENT", u"NOM", u"IDENTCOPIEGROUPEUTILISATEUR"}, u"IX_ZTV_COPIEUTILISATEUR"},
      {7, u"ZTV_JOURFERIE", {u"IDENT", u"DATEDEBUT", u"DATEFIN"}, u"IX_ZTV_JOURFERIE_DATEDEBUT"},
      {8, u"ZTV_MODALITEADMISSION", {u"IDENT", u"LIBELLE"}, u"IX_ZTV_MODALITEADMISSION"},
      {29, u"ZTV_LIBELLECLASSE", {u"IDENT", u"IDENTCLASSE", u"NOMCOMPLET"}, u"IX_ZTV_LIBELLECLASSE"},
      {50, u"ZTV_LIBELLESALLE", {u"IDENT", u"IDENTSALLE", u"NOMCOMPLET"}, u"IX_ZTV_LIBELLESALLE"},
      {67, u"ZTV_PROFESSION", {u"IDENT", u"LIBELLE"}, u"IX_ZTV_PROFESSION"},
      {68, u"ZTV_LIENPARENTE", {u"IDENT", u"LIBELLE"}, u"IX_ZTV_LIENPARENTE"},
      {78, u"ZTV_FORMATIMPRESSION", {u"IDENT", u"NOMFORMAT", u"GENREFORMAT", u"IDENTFICHIEREXTERNE", u"DATEMODIFICATION"},
       u"IX_ZTV_FORMATIMPRESSION"},
  };
  TStructureTable ressources(FSSQL_Aucun), fichiers(FSSQL_Aucun);
  for (TStructureTable* s : {&ressources, &fichiers}) {
    TStructureChamp* ident = s->AjouterChamp(std::make_unique<TStructureChampCardinal>(u"IDENT"));
    s->SetContraintePK({u"PK", {ident}});
  }
  const TStructuresTable structures{{u"TXiRessource", &ressources}, {u"TXiFichierExterne", &fichiers}};
  for (const TCas& c : cas) {
    auto* s = dynamic_cast<IStructureNetXi*>(base.Table(c.ligne));
    TStructureTable t(FSSQL_Aucun);
    ASSERT_TRUE(s->GetInfosStructure(structures, t)) << c.ligne;
    EXPECT_EQ(t.NomTable, c.table);
    EXPECT_EQ(t.ContraintePK()->FNom, u"PK_" + Chaine(c.table));
    std::vector<Chaine> noms;
    for (int i = 0; i < t.NombreChamps(); ++i) noms.push_back(t.Champ(i)->Nom());
    EXPECT_EQ(noms, c.colonnes) << c.ligne;
    if (c.index) {
      ASSERT_EQ(t.Index().size(), 1u) << c.ligne;
      EXPECT_EQ(t.Index()[0].FNom, c.index);
    } else {
      EXPECT_TRUE(t.Index().empty()) << c.ligne;
    }
  }
  TStructureTable t(FSSQL_Aucun);
  dynamic_cast<IStructureNetXi*>(base.Table(29))->GetInfosStructure(structures, t);
  ASSERT_EQ(t.ContraintesFK().size(), 1u);
  EXPECT_EQ(t.ContraintesFK()[0].FNom, u"FK_LibelleClasseRESSOURCE");
  TStructureTable f(FSSQL_Aucun);
  dynamic_cast<IStructureNetXi*>(base.Table(78))->GetInfosStructure(structures, f);
  ASSERT_EQ(f.ContraintesFK().size(), 1u);
  EXPECT_EQ(f.ContraintesFK()[0].FNom, u"FK_FORMATIMPRFICHIEREXTERNE");
  // The format's genre is its ordinal; a holiday's dates are read out of
  // their packed places.
  const TDictionnaireStructureChamp cf(f);
  TypeNetFormatImpression format{3, u"Liste", GFI_FormatPerso, 9, TDateTime(0)};
  dynamic_cast<IStructureNetXi*>(base.Table(78))->GetValeursStructure(cf, &format);
  EXPECT_EQ(cf.GetChamp(u"GENREFORMAT")->GetValeur(), u"1");
  EXPECT_EQ(cf.GetChamp(u"IDENTFICHIEREXTERNE")->GetValeur(), u"9");
  TStructureTable j(FSSQL_Aucun);
  dynamic_cast<IStructureNetXi*>(base.Table(7))->GetInfosStructure(structures, j);
  const TDictionnaireStructureChamp cj(j);
  const std::string octets = U32(5) + D64(46001.0) + D64(46002.0);
  std::vector<uint8_t> brut(octets.begin(), octets.end());
  dynamic_cast<IStructureNetXi*>(base.Table(7))->GetValeursStructure(cj, brut.data() + 0);
  EXPECT_EQ(cj.GetChamp(u"IDENT")->GetValeur(), u"5");
  EXPECT_NE(cj.GetChamp(u"DATEDEBUT")->GetValeur(), cj.GetChamp(u"DATEFIN")->GetValeur());
}

}  // namespace
