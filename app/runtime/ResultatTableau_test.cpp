/*
 * Drives array results from the recording of articles to the reading back of their serialised
 * form. Most tests give `Operation` a list of numbers and a lambda; it runs the lambda on each
 * number, records what is returned or thrown, and hands back the finished result or an empty
 * reference. The tests then look at the children, the success count and the number lists, going
 * through `Tableau` where the array type is needed. The last two tests write such a result to a
 * memory stream and read it again, first intact, then altered or cut. The assertions at the end
 * run at compile time.
 */
#include "app/runtime/ResultatTableau.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "app/runtime/ResultatParCode.h"
#include "foundation/serial/BinaryFormatter.h"
#include "foundation/testing/LectureObjets.h"

namespace {

using VC = std::vector<uint32_t>;
using TTraitement = std::function<TRef<IResultat>(uint32_t)>;

// The calling order of every array operation.
TRef<IResultat> Operation(const VC& ANumeros, const TTraitement& ATraiter, TypeOptionOperationTableau AOption,
                          bool* ARendu = nullptr) {
  // Held by a bare pointer until `Renseigner` accepts it. When an exception leaves the loop,
  // nothing is freed here, because that exception carries the result.
  auto* r = Creer<TResultatBaseSuppressionTableauPartielle>();
  for (uint32_t n : ANumeros) {
    // Treating and recording share one try block, so an exception raised by `GererResultat` itself
    // reaches `GererException` just like one thrown by the lambda.
    try {
      r->GererResultat(ATraiter(n), n, AOption);
    } catch (Exception& e) {
      // A bare `throw` keeps the exception's real type; `throw e` would copy it as a plain
      // `Exception`, and a handler for `EResultat` would no longer match.
      if (!r->GererException(e, n, AOption)) throw;
    }
  }
  TRef<IResultat> resultat;
  const bool rendu = r->Renseigner(resultat, AOption);
  if (ARendu) *ARendu = rendu;
  // On false the result still belongs to this function, and the caller gets an empty reference.
  if (!rendu) r->Free();
  return resultat;
}

// Null when the result is of another type. The pointer is borrowed and is good only while some
// reference keeps the result alive.
TResultatOperationTableau* Tableau(const TRef<IResultat>& r) { return dynamic_cast<TResultatOperationTableau*>(r.get()); }

TEST(ResultatTableau, ErrorsAreCollectedUnderContinuer) {
  // Articles 4 and 9 return an error and 7 returns an empty reference, which counts as a success
  // without a child: two children, failures {4, 9}, one success.
  const TRef<IResultat> r = Operation(
      {4, 7, 9}, [](uint32_t n) { return n == 7 ? TRef<IResultat>() : NouvelleErreur(u"non"); },
      OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->NombreFils(), 2);
  EXPECT_EQ(Tableau(r)->Echecs().GetItems(), (VC{4, 9}));
  EXPECT_EQ(Tableau(r)->NombreSucces(), 1);
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_FALSE(r->GetEstAnnulation());
  EXPECT_EQ(r->GetMessage(), u"Erreur(s) lors de la suppression d'un tableau d'articles");
}

TEST(ResultatTableau, NothingToReportUnlessAsked) {
  // `rendu` starts as true, so the false expected below shows that `Operation` really stored the
  // answer. Three silent successes give nothing to report here, while the same run with
  // `OOT_ContinuerSiErreurRetourSucces` returns a result without children that counts 3.
  bool rendu = true;
  const auto rien = [](uint32_t) { return TRef<IResultat>(); };
  EXPECT_FALSE(Operation({1, 2, 3}, rien, OOT_ContinuerSiErreur, &rendu));
  EXPECT_FALSE(rendu);
  const TRef<IResultat> r = Operation({1, 2, 3}, rien, OOT_ContinuerSiErreurRetourSucces, &rendu);
  EXPECT_TRUE(rendu);
  ASSERT_TRUE(r);
  EXPECT_EQ(Tableau(r)->NombreSucces(), 3);
  EXPECT_FALSE(r->GetEstUneErreur());
  EXPECT_FALSE(r->GetEstAnnulation());
  // A result that is neither error nor cancellation is kept and reported.
  const TRef<IResultat> info =
      Operation({1}, [](uint32_t) { return TRef<IResultat>(Creer<TResultat>()); }, OOT_ContinuerSiErreur, &rendu);
  EXPECT_TRUE(rendu);
  EXPECT_EQ(Tableau(info)->NombreSucces(), 1);
}

TEST(ResultatTableau, CancellationsByRights) {
  const auto droits = [](uint32_t) { return TRef<IResultat>(Creer<TResultatBaseDroitsInsuffisants>()); };
  // Both articles end in a result that is an error and a cancellation at once; with no success
  // beside them, the whole array is both too.
  const TRef<IResultat> r = Operation({1, 2}, droits, OOT_ContinuerSiErreur);
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_TRUE(r->GetEstAnnulation());
  EXPECT_EQ(r->Fils()[0]->GetMessage(), u"Droits insuffisants");
  // Article 2 now succeeds. That single success is enough to stop the array from being a
  // cancellation, but the failures of 1 and 3 still make it an error.
  const TRef<IResultat> m = Operation(
      {1, 2, 3}, [&](uint32_t n) { return n == 2 ? TRef<IResultat>() : droits(n); }, OOT_ContinuerSiErreur);
  EXPECT_TRUE(m->GetEstUneErreur());
  EXPECT_FALSE(m->GetEstAnnulation());
  // A cancellation without error is still reported, yet the array result is neither an error nor a
  // cancellation.
  const TRef<IResultat> s = Operation(
      {1}, [](uint32_t) { return TRef<IResultat>(Creer<TResultatBaseAnnulationTraitementSansErreur>()); },
      OOT_ContinuerSiErreur);
  EXPECT_FALSE(s->GetEstUneErreur());
  EXPECT_FALSE(s->GetEstAnnulation());
}

TEST(ResultatTableau, TheFirstErrorEndsTheOperationWithoutALoop) {
  // Article 1 succeeds, 2 makes `GererResultat` raise the array result, and `GererException`
  // answers false so that it goes out unchanged. The list of treated numbers stops at {1, 2},
  // which proves that 3 was never tried.
  std::vector<uint32_t> traites;
  try {
    Operation(
        {1, 2, 3},
        [&](uint32_t n) {
          traites.push_back(n);
          return n == 2 ? NouvelleErreur(u"deux") : TRef<IResultat>();
        },
        OOT_AnnulerSiErreur);
    ADD_FAILURE();
  } catch (const EResultat& e) {
    auto* t = Tableau(e.Resultat());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(e.Resultat()->NombreFils(), 1);
    EXPECT_EQ(t->NombreSucces(), 1);
    EXPECT_EQ(t->Echecs().GetItems(), (VC{2}));  // recorded once
    // Had the array result been recorded again on its way out, it would appear among its own
    // descendants.
    for (const auto& d : e.Resultat()->Descendants()) EXPECT_NE(d.get(), e.Resultat().get());
  }
  EXPECT_EQ(traites, (VC{1, 2}));
}

TEST(ResultatTableau, PlatformExceptionsBecomeErrors) {
  // The lambda throws instead of returning: the exception's text becomes the message of a child,
  // and 5 is listed as a failure.
  const TRef<IResultat> r = Operation(
      {5},
      [](uint32_t) -> TRef<IResultat> { throw Exception(u"disque plein"); }, OOT_ContinuerSiErreur);
  ASSERT_EQ(r->NombreFils(), 1);
  EXPECT_EQ(r->Fils()[0]->GetMessage(), u"disque plein");
  EXPECT_EQ(Tableau(r)->Echecs().GetItems(), (VC{5}));
  // An `EResultat` already carries a result, and the message of that result is the one found in
  // the child.
  const TRef<IResultat> e = Operation(
      {6},
      [](uint32_t) -> TRef<IResultat> { throw EResultat(NouvelleErreur(u"porté")); }, OOT_ContinuerSiErreur);
  EXPECT_EQ(e->Fils()[0]->GetMessage(), u"porté");
}

TEST(ResultatTableau, StandardMessagesAndFlags) {
  // The two array rows expect false for both flags although their messages speak of errors: they
  // are created without any article recorded, and the flags follow what was recorded.
  const struct {
    TRef<IResultat> r;
    const char16_t* message;
    bool erreur, annulation;
  } cas[] = {
      {TRef<IResultat>(Creer<TResultatBaseAnnulationTraitementAvecErreur>()),
       u"Erreur sur traitement comptabilisée dans les Echecs", true, true},
      {TRef<IResultat>(Creer<TResultatBaseAnnulationTraitementSansErreur>()),
       u"Erreur sur traitement comptabilisée dans les Succes", false, true},
      {TRef<IResultat>(Creer<TResultatBaseSuppressionElementImpossible>()),
       u"Erreur(s) lors de la suppression d'un article", true, false},
      {TRef<IResultat>(Creer<TResultatBaseModificationElementImpossible>()), u"Modification impossible", true, false},
      {TRef<IResultat>(Creer<TResultatBaseModificationElementParDefautImpossible>()),
       u"C'est un article par défaut !!", true, false},
      {TRef<IResultat>(Creer<TResultatBaseModificationTableauPartielle>()),
       u"Erreur(s) lors de la modification d'un tableau d'articles", false, false},
      {TRef<IResultat>(Creer<TResultatBaseCreationTableauPartielle>()),
       u"Erreur(s) lors de la création d'un tableau d'articles", false, false},
      {TRef<IResultat>(Creer<TResultatBase>()), u"", true, false},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(c.r->GetMessage(), c.message);
    EXPECT_EQ(c.r->GetEstUneErreur(), c.erreur) << plat::ToUtf8(c.message);
    EXPECT_EQ(c.r->GetEstAnnulation(), c.annulation) << plat::ToUtf8(c.message);
  }
  EXPECT_EQ(TResultatBaseDroitsInsuffisants::Classe.ClassName(), u"TResultatBaseDroitsInsuffisants");
}

TEST(ResultatTableau, SerialisesCountsAndNumbers) {
  const TRef<IResultat> r = Operation(
      {4, 7, 9}, [](uint32_t n) { return n == 7 ? TRef<IResultat>() : NouvelleErreur(u"non"); },
      OOT_ContinuerSiErreur);
  auto* flux = Creer<TMemoryStream>();
  auto* f = Creer<TBinaryFormatter>(TEncoding::Utf8, false, flux, true);
  f->SerialiserInterface(r.get(), &TFSComplet::Classe);
  // Writing leaves the position after the last byte, so reading has to start again from 0.
  flux->SetPosition(0);
  const TRef<IResultat> lu = Supports<IResultat>(f->DeserialiserInterface(&TFSComplet::Classe));
  ASSERT_NE(Tableau(lu), nullptr);
  EXPECT_EQ(lu->GetMessage(), u"Erreur(s) lors de la suppression d'un tableau d'articles");
  // No table is attached, so the numbers come back untranslated, equal to those recorded.
  EXPECT_EQ(Tableau(lu)->Echecs().GetItems(), (VC{4, 9}));
  EXPECT_EQ(Tableau(lu)->NombreSucces(), 1);
  EXPECT_EQ(lu->NombreFils(), 2);
  EXPECT_TRUE(lu->GetEstUneErreur());
  Liberer(f);
}

// A peer's reply is read whatever it holds: every truncation and every
// altered byte of an array result with coded and plain children reads as
// some result or as an exception of the system, without a crash or a leak
// (the sanitizers watch).
TEST(ResultatTableau, LectureDeReponsesAltereesOuCoupees) {
  // One article for each kind of outcome: a plain error for 4, a silent success for 7, a coded
  // result for 9 and a refusal of rights for 12. The "é" takes two bytes in UTF-8, so a cut can
  // also fall inside a character.
  const TRef<IResultat> r = Operation(
      {4, 7, 9, 12},
      [](uint32_t n) -> TRef<IResultat> {
        if (n == 7) return TRef<IResultat>();
        if (n == 9) return TRef<IResultat>(static_cast<IResultat*>(Creer<TResultatParCode>(3, 41, n)));
        if (n == 12) return TRef<IResultat>(static_cast<IResultat*>(Creer<TResultatBaseDroitsInsuffisants>()));
        return NouvelleErreur(u"non é");
      },
      OOT_ContinuerSiErreur);
  for (bool avecTaille : {false, true}) {
    auto* flux = Creer<TMemoryStream>();
    TBinaryFormatter* f = avecTaille ? Creer<TBinaryFormatterWithSize>(TEncoding::Utf8, true, flux, true)
                                     : Creer<TBinaryFormatter>(TEncoding::Utf8, true, flux, true);
    f->SerialiserInterface(r.get(), &TFSComplet::Classe);
    // The bytes are taken as a separate string before the formatter is released, as the
    // alterations are read afterwards.
    const std::string o = flux->Octets();
    Liberer(f);
    LireToutesLesAlterations(o, avecTaille);
  }
}

}  // namespace

// The array result and the standard results take no text: a text literal,
// which C++ would turn into the Boolean of their first constructor, does not
// compile.
static_assert(!std::is_constructible_v<TResultatOperationTableau, const char16_t*>);
static_assert(!std::is_constructible_v<TResultatBase, const char16_t*>);
static_assert(!std::is_constructible_v<TResultatBaseDroitsInsuffisants, const char16_t*>);
// The Boolean of the first constructor must stay accepted while text is refused.
static_assert(std::is_constructible_v<TResultatOperationTableau, bool>);
