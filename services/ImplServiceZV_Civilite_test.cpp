#include "services/ImplServiceZV_Civilite.h"

#include <gtest/gtest.h>

#include "model/services/ServiceZV_Eleve.h"
#include "model/services/ServiceZV_Professeur.h"
#include "rules/ReglesZV.h"
#include "services/testing/NoteurService.h"
#include "services/testing/ServicesEssai.h"

namespace {

using namespace EssaiServicesZV;
using VC = std::vector<Chaine>;

// Gives the people of the table the civility, one by one; raises after
// moving ARefuse.
template <class TTable, class T>
void DonnerCivilite(TTable* ATable, const TCardinalDynArray& ATableau, uint32_t ANumeroCivilite, uint32_t ARefuse = 0) {
  for (uint32_t n : ATableau) {
    T x;
    // The whole article is read, changed in one field and written back, so the person's other
    // fields keep their values.
    ATable->Get(n, x);
    x.NumeroCivilite = ANumeroCivilite;
    ATable->ModifierCS(n, x);
    // The raise comes after the write, so a test sees a rollback only if the change already made
    // is really undone. With the default 0 a person is refused only if the number 0 is in the
    // table.
    if (n == ARefuse) DeclencherResultat<TResultatBaseModificationElementImpossible>();
  }
}
// Builds the journal line from the number of people and the numeric value of the option: two
// teachers with option 0 give "professeurs 2 option 0". The people's own numbers are not in it.
Chaine Appel(const char* AQui, const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption) {
  return plat::FromUtf8(std::string(AQui) + " " + std::to_string(ATableau.size()) + " option " + std::to_string(AOption));
}

struct TProfesseurs : TNoteurService<IServiceProfesseur> {
  TProfesseurs(TListeProxiesServicesInvocables* AListe, std::vector<Chaine>& AJournal, TBaseXiZV* ABase)
      : TNoteurService(AListe, AJournal), FBase(ABase) {}
  TRef<IResultat> ModifierCiviliteDuTableau(const TCardinalDynArray& ATableau, uint32_t ANumeroCivilite,
                                            TypeOptionOperationTableau AOption) override {
    // Noted before anyone is moved, so a call that ends in a raise still leaves its line in the
    // journal.
    Noter(Appel("professeurs", ATableau, AOption));
    DonnerCivilite<TXiRessource, TypeRessource>(FBase->XiRessource(), ATableau, ANumeroCivilite, Refuse);
    return nullptr;
  }
  TBaseXiZV* FBase;
  // Number of the teacher whose move raises; a test sets it between two deletions.
  uint32_t Refuse = 0;
};
struct TEleves : TNoteurService<IServiceEleve> {
  TEleves(TListeProxiesServicesInvocables* AListe, std::vector<Chaine>& AJournal, TBaseXiZV* ABase)
      : TNoteurService(AListe, AJournal), FBase(ABase) {}
  TRef<IResultat> ModifierCiviliteTableau(const TCardinalDynArray& ATableau, uint32_t ANumeroCivilite,
                                          TypeOptionOperationTableau AOption) override {
    Noter(Appel("eleves", ATableau, AOption));
    DonnerCivilite<TXiEleve, TypeEleve>(FBase->XiEleve(), ATableau, ANumeroCivilite);
    return nullptr;
  }
  TBaseXiZV* FBase;
};

class Civilite : public ::testing::Test {
 protected:
  // Members are built in the order of declaration: the rules first, then e, then s and table,
  // which are both taken from e and must stay below it.
  TEnregistrementReglesZV Regles;
  TServicesEssai e;
  IServiceCivilite* s = e.Service<TServiceCivilite>();
  TXiCivilite* table = e.Base()->XiCivilite();
  VC journal;
  // Creates a civility through the service and returns its number; a null result means success.
  uint32_t Nouvelle(const Chaine& ANom) {
    uint32_t n = 0;
    EXPECT_EQ(s->Creer(ANom, n).get(), nullptr);
    return n;
  }
  uint32_t CiviliteDe(uint32_t ARessource) { return e.Base()->XiRessource()->GetArticleEx(ARessource)->FContenu.NumeroCivilite; }
};

TEST_F(Civilite, ANameIsKeptToItsFirstFiveCharacters) {
  const uint32_t n = Nouvelle(u"Madame");
  // "Madame" has six letters and loses the last one. The renaming below takes the same cut:
  // "Monsieur" becomes "Monsi".
  EXPECT_EQ(table->GetArticleEx(n)->FContenu.Nom, u"Madam");
  EXPECT_EQ(s->ModifierNom(n, u"Monsieur").get(), nullptr);
  EXPECT_EQ(table->GetArticleEx(n)->FContenu.Nom, u"Monsi");
}

TEST_F(Civilite, DeletingMovesTheTeachersThenTheStudentsToTheEmptyCivility) {
  auto* profs = Creer<TProfesseurs>(e.Liste.get(), journal, e.Base());
  Creer<TEleves>(e.Liste.get(), journal, e.Base());
  const uint32_t vide = Nouvelle(u"");
  // The table must know which article is the empty civility before the deletion, since the people
  // are moved to that one.
  table->FNumeroArticleVide = vide;
  const uint32_t mme = Nouvelle(u"Mme");
  // Creates a teacher, then gives him the civility "Mme" by rewriting his article directly in the
  // table.
  auto prof = [&](const Chaine& ANom) {
    const uint32_t p = e.P.Ressource(TypeGenreRessource::Professeur, ANom);
    TypeRessource r;
    e.Base()->XiRessource()->Get(p, r);
    r.NumeroCivilite = mme;
    e.Base()->XiRessource()->ModifierCS(p, r);
    return p;
  };
  const uint32_t martin = prof(u"Martin"), durand = prof(u"Durand");
  const uint32_t eleve = e.P.Eleve(u"Léa");
  TypeEleve x;
  e.Base()->XiEleve()->Get(eleve, x);
  x.NumeroCivilite = mme;
  e.Base()->XiEleve()->ModifierCS(eleve, x);

  // One teacher that cannot be moved: nothing changes.
  profs->Refuse = durand;
  EXPECT_ANY_THROW(s->Supprimer(mme));
  EXPECT_EQ(journal, (VC{u"professeurs 2 option 0"}));
  // Whether or not Martin was moved before Durand was refused, he must have his old civility
  // again.
  EXPECT_EQ(CiviliteDe(martin), mme);
  EXPECT_NE(table->GetArticle(mme), nullptr);

  // The journal is a plain vector outside the base: a rollback does not empty it, so the line of
  // the failed attempt is removed by hand.
  journal.clear();
  profs->Refuse = 0;
  EXPECT_EQ(s->Supprimer(mme).get(), nullptr);
  // Still two teachers: the failed attempt left both on "Mme". The comparison also fixes the
  // order, teachers before students.
  EXPECT_EQ(journal, (VC{u"professeurs 2 option 0", u"eleves 1 option 0"}));
  EXPECT_EQ(CiviliteDe(martin), vide);
  EXPECT_EQ(e.Base()->XiEleve()->GetArticleEx(eleve)->FContenu.NumeroCivilite, vide);
  EXPECT_EQ(table->GetArticle(mme), nullptr);
  // The empty civility stays.
  EXPECT_ANY_THROW(s->Supprimer(vide));
  EXPECT_ANY_THROW(s->ModifierNom(vide, u"X"));
}

TEST_F(Civilite, WithoutTheTeacherServiceADeletionThatNeedsItRollsBack) {
  const uint32_t mme = Nouvelle(u"Mme");
  const uint32_t p = e.P.Ressource(TypeGenreRessource::Professeur, u"Martin");
  TypeRessource r;
  e.Base()->XiRessource()->Get(p, r);
  r.NumeroCivilite = mme;
  e.Base()->XiRessource()->ModifierCS(p, r);
  // Caught by hand rather than with a macro, because the message is checked too. FAIL ends the
  // test if nothing was raised.
  try {
    s->Supprimer(mme);
    FAIL();
  } catch (const Exception& ex) {
    EXPECT_NE(plat::ToUtf8(ex.Message()).find("Service non recensé"), std::string::npos);
  }
  EXPECT_NE(table->GetArticle(mme), nullptr);
  // A civility nobody has goes without either service.
  const uint32_t libre = Nouvelle(u"Dr");
  EXPECT_EQ(s->SupprimerTableau({libre}, OOT_AnnulerSiErreur).get(), nullptr);
  EXPECT_EQ(table->GetArticle(libre), nullptr);
}

}  // namespace
