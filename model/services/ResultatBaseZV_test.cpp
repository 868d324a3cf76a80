/*
 * Checks that the base result classes survive a binary round trip and carry the expected messages
 * and flags. Relu writes a result to a memory stream through the formatter, rewinds it and reads
 * it back as a new object, which the first test compares with the original for each class in
 * ZV_RESULTATS_BASE_ZV. The other tests build results directly and look at their exact text, at
 * the error and cancellation flags, and at the exception type DeclencherResultat raises.
 */
#include "model/services/ResultatBaseZV.h"

#include <gtest/gtest.h>

#include "foundation/serial/BinaryFormatter.h"
#include "net/orders/ClassesRecevables.h"

namespace {

// The result written whole and read back by a reader that admits only the
// classes a peer may send.
TRef<IResultat> Relu(const TRef<IResultat>& AResultat) {
  auto* flux = Creer<TMemoryStream>();
  TPossede<TBinaryFormatter> f(CreerFormatterPair(flux, true));
  f->SerialiserInterface(AResultat.get(), &TFSComplet::Classe);
  // Writing leaves the position at the end of the data, so without this rewind the read would
  // start after the object just written.
  flux->SetPosition(0);
  return Supports<IResultat>(f->DeserialiserInterface(&TFSComplet::Classe));
}

TEST(ResultatBaseZV, EveryClassReadBackKeepsItsClassItsTextAndItsFlags) {
  std::vector<TRef<IResultat>> tous;
// Each list entry turns into one push_back. Nom alone is used; the other three parameters are
// there because the list passes four arguments per class.
#define ZV_CREER_(Nom, Base, Message, Corps) tous.push_back(TRef<IResultat>(static_cast<IResultat*>(Creer<Nom>())));
  ZV_RESULTATS_BASE_ZV(ZV_CREER_)
#undef ZV_CREER_
  ASSERT_EQ(tous.size(), 23u);
  for (const TRef<IResultat>& r : tous) {
    const TRef<IResultat> lu = Relu(r);
    const Chaine classe(dynamic_cast<TObjetSerialisable*>(r.get())->ClassName());
    SCOPED_TRACE(plat::ToUtf8(classe));
    // This assertion has to come before the dynamic_cast, since lu.get() and the later calls
    // through lu need a result that was really read.
    ASSERT_TRUE(lu);
    auto* objet = dynamic_cast<TObjetSerialisable*>(lu.get());
    ASSERT_NE(objet, nullptr);
    EXPECT_EQ(Chaine(objet->ClassName()), classe);
    EXPECT_EQ(lu->GetMessage(), r->GetMessage());
    EXPECT_EQ(lu->GetEstAnnulation(), r->GetEstAnnulation());
    EXPECT_TRUE(lu->GetEstUneErreur());
  }
}

TEST(ResultatBaseZV, TheTextsAreTheProductsOwn) {
  // The expected texts are compared character for character, accents and final full stops
  // included, so rewording a message means changing it here too.
  const std::pair<TRef<IResultat>, Chaine> cas[] = {
      {TRef<IResultat>(Creer<TResultatBaseRessourceErronnee>()), u"La ressource est érronée"},
      {TRef<IResultat>(Creer<TResultatBaseArticleProtege>()), u"Article protégé"},
      {TRef<IResultat>(Creer<TResultatBaseContexteIncorrect>()), u"Contexte d'appel incorrect"},
      {TRef<IResultat>(Creer<TResultatBaseAffectationCalendrierParDefaut>()),
       u"Pour modifier le calendrier par défaut, vous devez désigner le nouveau."},
      {TRef<IResultat>(Creer<TResultatBaseSMSimpossibleSansNoTelephone>()),
       u"Il est impossible d'autoriser une personne sans numéro de téléphone portable à recevoir des SMS."},
      {TRef<IResultat>(Creer<TResultatBaseLiensPartieEntreClasseEtTDOption>()),
       u"On ne peut pas créer de PointeurLiensPartie entre une classe et un de ses TD/options"},
  };
  for (const auto& [r, texte] : cas) EXPECT_EQ(r->GetMessage(), texte);
  // The context result is an error though it derives from the plain result.
  EXPECT_TRUE(TRef<IResultat>(Creer<TResultatBaseContexteIncorrect>())->GetEstUneErreur());
}

// As the two texts are equal, a caller can tell these results apart by GetEstAnnulation or by the
// exception type, not by the message.
TEST(ResultatBaseZV, BothElementAlreadyAssignedResultsShareATextAndOnlyOneIsACancellation) {
  TRef<IResultat> echec(Creer<TResultatBaseElementAffecteAAutreElement>());
  TRef<IResultat> annulation(Creer<TResultatBaseAnnulationElementAffecteAAutreElement>());
  EXPECT_EQ(echec->GetMessage(), u"L'élement est déjà affecté");
  EXPECT_EQ(annulation->GetMessage(), echec->GetMessage());
  EXPECT_TRUE(echec->GetEstUneErreur());
  EXPECT_FALSE(echec->GetEstAnnulation());
  EXPECT_TRUE(annulation->GetEstUneErreur());
  EXPECT_TRUE(annulation->GetEstAnnulation());
  // Raised, the cancellation becomes an EResultatAnnulation.
  EXPECT_THROW(DeclencherResultat<TResultatBaseAnnulationElementAffecteAAutreElement>(), EResultatAnnulation);
  EXPECT_THROW(DeclencherResultat<TResultatBaseElementAffecteAAutreElement>(), EResultat);
}

}  // namespace
