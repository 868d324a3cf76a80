/*
 * Checks coded results from several sides: the message and trace they give, which nodes count as
 * errors, how plain results are wrapped and chained, and what survives a write and read. The nodes
 * mostly come from Code and are read through IResultatParCode, with ObjetResultat giving access to
 * the IResultat side and a cast to the class giving access to Ajout. Every test builds its own
 * trees, so the tests can run in any order. Expected texts are compared whole, accents included.
 */
#include "app/runtime/ResultatParCode.h"

#include <gtest/gtest.h>

#include "foundation/serial/BinaryFormatter.h"

namespace {

TRef<IResultatParCode> Code(uint32_t ACode, uint32_t ASecondaire, uint32_t ANumero) {
  return TRef<IResultatParCode>(Creer<TResultatParCode>(ACode, ASecondaire, ANumero));
}

// The secondary code is classed on its full 32 bits, but a module's message is looked up on the
// low byte: 143 + 256 = 399 is above 142, hence specific, and 399 - 256 = 143 selects the text. An
// empty message says nothing about the class of a code: 7/52 and 0/41 have none, yet both are
// general.
TEST(ResultatParCode, MessagesOfGeneralAndSpecificCodes) {
  const struct {
    uint32_t code, secondaire;
    const char16_t* message;
    bool general, specifique;
  } cas[] = {
      {3, 41, u"Salle inexistante", true, false},
      {155, 144, u"Site de départ inexistant", false, true},
      {5, 200, u"", false, true},
      {2, 143, u"Erreur lors de la reconstruction de l'ordre (déserialisation nom de la table)", false, true},
      {155, 143 + 256, u"Suppression impossible", false, true},  // compared as a byte
      {7, 3, u"Element inexistant", true, false},
      {7, 97, u"Salle GEP Inexistante", true, false},
      {7, 142, u"Cette commande n'est pas prévue pour ce modèle de calendrier", true, false},
      {7, 52, u"", true, false},
      {0, 41, u"", true, false},
  };
  for (const auto& c : cas) {
    auto r = Code(c.code, c.secondaire, 12);
    EXPECT_EQ(r->GetMessage(), c.message) << c.code << "/" << c.secondaire;
    EXPECT_EQ(r->EstUnCodeSecondaireGeneral(), c.general) << c.secondaire;
    EXPECT_EQ(r->EstUnCodeSecondaireSpecifique(), c.specifique) << c.secondaire;
  }
  // Any non-zero module code is enough here; the node has no child.
  EXPECT_TRUE(Code(3, 41, 12)->ObjetResultat()->GetEstUneErreur());
  EXPECT_EQ(Code(3, 41, 12)->GetCodeSecondaireGeneral(), eCRSGSalleInexistante);
}

TEST(ResultatParCode, TraceShowsTheTree) {
  auto r = Code(3, 41, 12);
  EXPECT_EQ(r->Trace(0, false), u" Module = 3 Code = 41 Num(du traiter)= 12 Salle inexistante");
  // Ajout is declared on the class and not on the interface, hence the cast; r still holds the
  // parent.
  dynamic_cast<TResultatParCode*>(r.get())->Ajout(Code(3, 29, 4));
  EXPECT_EQ(r->Trace(0, false),
            u" Module = 3 Code = 41 Num(du traiter)= 12 Salle inexistante\r\n\r\n"
            u"-- Module = 3 Code = 29 Num(du traiter)= 4 Matière inexistante");
}

TEST(ResultatParCode, PureContainersOfCodedResults) {
  auto* p = Creer<TResultatParCode>();
  TRef<IResultatParCode> r(p);
  EXPECT_FALSE(r->ObjetResultat()->GetEstUneErreur());
  // 4294967295 is KNumeroResultatAucun, the number of a node built without an article.
  EXPECT_EQ(r->GetNumero(), 4294967295u);
  p->Ajout(Code(3, 41, 1));
  p->Ajout(Code(3, 43, 2));
  EXPECT_TRUE(r->ObjetResultat()->GetEstUneErreur());
  EXPECT_TRUE(r->EstUnPereDeResultatsParCode());
  // The two children stay in place, but a node with its own module code no longer counts as a pure
  // container.
  p->SetCode(4);
  EXPECT_FALSE(r->EstUnPereDeResultatsParCode());
  EXPECT_THROW(r->ObjetResultat()->DeclencherException(), TExceptionResultatParCode);
}

TEST(ResultatParCode, RaisesOnlyForErrors) {
  TRef<IResultatParCode> vide(Creer<TResultatParCode>());
  // No expectation is needed on this call or the next: an exception leaving either one fails the
  // test.
  vide->ObjetResultat()->DeclencherException();  // not an error: nothing
  TResultatParCode::RaiseException(nullptr);
  try {
    TResultatParCode::RaiseException(NouvelleErreur(u"X"));
    ADD_FAILURE();
  } catch (const TExceptionResultatParCode& e) {
    // The plain error was wrapped before being raised, so the exception holds a code-1 node whose
    // message is that of the wrapped result.
    TRef<IResultatParCode> c = Supports<IResultatParCode>(e.Resultat());
    ASSERT_TRUE(c);
    EXPECT_EQ(c->GetCode(), 1u);
    EXPECT_EQ(e.Resultat()->GetMessage(), u"X");
  }
  try {
    // Secondary code 39, eCRSGArticleExistant, selects the dedicated exception class. The module
    // code is not passed here; GetResultatModule(6) supplies one afterwards.
    TResultatParCode::RaiseInfosException(39, 8);
    ADD_FAILURE();
  } catch (const TExceptionInfosRPCArticleExistant& e) {
    EXPECT_EQ(e.Message(), u"TExceptionInfosRPCArticleExistant");
    EXPECT_EQ(e.Numero(), 8u);
    EXPECT_EQ(Supports<IResultatParCode>(e.GetResultatModule(6))->GetCode(), 6u);
  }
  try {
    // Code 40 gives the base class. The derived handler must come first, as the base handler would
    // also catch the derived exception and hide a wrong choice.
    TResultatParCode::RaiseInfosException(40, 8);
    ADD_FAILURE();
  } catch (const TExceptionInfosRPCArticleExistant&) {
    ADD_FAILURE();
  } catch (const TExceptionInfosResultatParCode& e) {
    EXPECT_EQ(e.Message(), u"TExceptionInfosResultatParCode");
  }
  EXPECT_THROW(TResultatParCode::RaiseInfosExceptionAssert(1, 2), TExceptionInfosResultatParCodeAssert);
}

TEST(ResultatParCode, ChainingReports) {
  TRef<IResultat> final;
  EXPECT_TRUE(TResultatParCode::ChainerCompteRendu(nullptr, final));
  // With no final result yet, the first error becomes the root itself; the next one, Y, goes under
  // it as its first child.
  EXPECT_FALSE(TResultatParCode::ChainerCompteRendu(NouvelleErreur(u"X"), final));
  TRef<IResultatParCode> c = Supports<IResultatParCode>(final);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->GetCode(), 1u);
  EXPECT_EQ(final->GetMessage(), u"X");
  EXPECT_FALSE(TResultatParCode::ChainerCompteRendu(NouvelleErreur(u"Y"), final));
  ASSERT_EQ(final->NombreFils(), 1);
  EXPECT_EQ(final->Fils()[0]->GetMessage(), u"Y");

  TRef<IResultat> mere;
  // Unlike the two-argument form, a nil parent is created from 9, 1 and 5, so even the first error
  // is a child.
  EXPECT_FALSE(TResultatParCode::ChainerCompteRendu(NouvelleErreur(u"Z"), mere, 9, 1, 5));
  EXPECT_EQ(Supports<IResultatParCode>(mere)->GetCode(), 9u);
  EXPECT_EQ(mere->NombreFils(), 1);

  // Starts non-nil so that the clearing done by CompteRendu can be seen.
  TRef<IResultatParCode> sortie = Code(1, 1, 1);
  EXPECT_TRUE(TResultatParCode::CompteRendu(nullptr, &sortie));
  EXPECT_FALSE(sortie);
  auto coded = Code(3, 41, 1);
  EXPECT_FALSE(TResultatParCode::CompteRendu(coded->ObjetResultat(), &sortie));
  EXPECT_EQ(sortie, coded);  // a coded result is its own coded form
}

TEST(ResultatParCode, SerialisesItsNumbersNotItsWrappedResult) {
  auto* flux = Creer<TMemoryStream>();
  auto* f = Creer<TBinaryFormatter>(TEncoding::Utf8, false, flux, true);
  auto r = Code(3, 41, 12);
  dynamic_cast<TResultatParCode*>(r.get())->Ajout(Code(3, 29, 4));
  TRef<IResultat> enveloppe(Creer<TResultatParCode>(NouvelleErreur(u"X")));
  f->SerialiserInterface(r->ObjetResultat().get(), &TFSComplet::Classe);
  f->SerialiserInterface(enveloppe.get(), &TFSComplet::Classe);
  // Writing left the position at the end of the stream. The two roots are then read back in the
  // order they were written.
  flux->SetPosition(0);
  TRef<IResultatParCode> lu = Supports<IResultatParCode>(f->DeserialiserInterface(&TFSComplet::Classe));
  ASSERT_TRUE(lu);
  // Comparing traces covers the three numbers of both the parent and its child at once.
  EXPECT_EQ(lu->Trace(0, false), r->Trace(0, false));
  TRef<IResultatParCode> lu2 = Supports<IResultatParCode>(f->DeserialiserInterface(&TFSComplet::Classe));
  ASSERT_TRUE(lu2);
  EXPECT_EQ(lu2->GetCode(), 1u);
  EXPECT_EQ(lu2->GetMessage(), u"");
  Liberer(f);
}

}  // namespace

// The result classes of this layer take no text: a text literal, which C++
// would turn into the Boolean of their first constructor, does not compile.
static_assert(!std::is_constructible_v<TResultatParCode, const char16_t*>);
static_assert(!std::is_constructible_v<TResultatParCode, const char*>);
// Refusing text must not remove the Boolean constructor itself.
static_assert(std::is_constructible_v<TResultatParCode, bool>);
