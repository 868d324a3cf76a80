/*
 * Builds small trees of results and errors, throws them as exceptions and passes both through the
 * formatters and back. Most round trips write through a Formateur, move its stream back to the
 * start and read with the same formatter; without that move the read would begin where the writing
 * ended. Arbre flattens a tree into one line, so a whole structure can be compared as text. Two
 * cases write their stream field by field instead, to give the reader a child of the wrong kind or
 * a count it cannot meet.
 */
#include "foundation/object/Resultat.h"

#include <gtest/gtest.h>

#include "foundation/testing/Octets.h"

namespace {

// The class name belongs to TObjetSerialisable, not to the interface, hence the cross-cast. A null
// reference or a result of another kind gives "?".
Chaine Classe(const TRef<IResultat>& r) {
  auto* o = dynamic_cast<TObjetSerialisable*>(r.get());
  return o ? Chaine(o->ClassName()) : Chaine(u"?");
}

// The tree as text: class, message, flags, then the children in brackets.
Chaine Arbre(const TRef<IResultat>& r) {
  if (!r) return u"nil";
  Chaine t = Classe(r) + u"(" + r->GetMessage() + (r->GetEstUneErreur() ? u",E" : u"") +
             (r->GetEstAnnulation() ? u",A" : u"") + u")";
  if (r->NombreFils() > 0) {
    t += u"[";
    // Depth first, with a space after every child including the last, so expected texts end in ")
    // ] ]" and not ")]]".
    for (const TRef<IResultat>& f : r->Fils()) t += Arbre(f) + u" ";
    t += u"]";
  }
  return t;
}

TRef<IResultat> Resultat() { return TRef<IResultat>(Creer<TResultat>()); }

// The tree is a root over A and B, with A1 and A2 under A. Add called on the parent and AddTo
// called on the child must make the same link.
TEST(Resultat, FilsEtDescendants) {
  TRef<IResultat> racine = Resultat(), a = NouvelleErreur(u"A"), a1 = NouvelleErreur(u"A1"),
                  a2 = NouvelleErreur(u"A2"), b = NouvelleErreur(u"B");
  a->Add(a1);
  a2->AddTo(a);
  racine->Add(a);
  racine->Add(b);
  // A null child or a null parent is ignored: the root still lists only "AB" afterwards.
  racine->Add(nullptr);
  a->AddTo(nullptr);
  Chaine fils, descendants;
  for (auto& f : racine->Fils()) fils += f->GetMessage();
  for (auto& d : racine->Descendants()) descendants += d->GetMessage();
  EXPECT_EQ(fils, u"AB");
  // Each node comes before its own children, and the node asked is left out, as the empty list of
  // a lone result shows.
  EXPECT_EQ(descendants, u"AA1A2B");
  EXPECT_TRUE(Resultat()->Descendants().empty());
  // The root holds two errors but is not one itself: the answer does not take the children into
  // account.
  EXPECT_FALSE(EstUneErreur(racine));
  EXPECT_TRUE(EstUneErreur(b));
  EXPECT_FALSE(EstUneErreur(nullptr));
}

TEST(Resultat, DeclencherException) {
  struct {
    TRef<IResultat> r;
    bool annulation;
    const char16_t* message;
  } cas[] = {{TRef<IResultat>(Creer<TErreurAnnulation>(Chaine(u"stop"))), true, u"stop"},
             {NouvelleErreur(u"échec"), false, u"échec"},
             {Resultat(), false, u""}};
  for (auto& c : cas) {
    try {
      c.r->DeclencherException();
    } catch (const EResultatAnnulation& e) {
      EXPECT_TRUE(c.annulation);
      EXPECT_EQ(e.Resultat(), c.r);
    } catch (const EResultat& e) {
      EXPECT_FALSE(c.annulation);
      EXPECT_EQ(e.Message(), c.message);
      EXPECT_EQ(e.Resultat(), c.r);
    }
  }
}

// A null result is accepted and gives an empty message.
TEST(Resultat, EResultatSansResultat) {
  EResultat e{TRef<IResultat>()};
  EXPECT_EQ(e.Message(), u"");
  EXPECT_FALSE(e.Resultat());
}

TEST(Resultat, AjouterResultatParent) {
  TRef<IResultat> r = NouvelleErreur(u"R"), p = NouvelleErreur(u"P"), autre = NouvelleErreur(u"X");
  p->Add(autre);
  EResultat e(r);
  // The parent takes the place of the exception's result and the old result goes under it, after
  // the children already there: P then holds X and R. The message follows the new result, from "R"
  // to "P".
  e.AjouterResultatParent(p);
  EXPECT_EQ(e.Resultat(), p);
  EXPECT_EQ(e.Message(), u"P");
  EXPECT_EQ(p->Fils().back(), r);
}

TEST(Resultat, AjouterAErreur) {
  TRef<IErreur> cible;
  TRef<IErreur> e = Supports<IErreur>(NouvelleErreur(u"détail"));
  // With a null target the call creates it with the general message and puts the detail under it.
  // Once the target exists, as for the second error, only the child is added and the text passed
  // is dropped.
  e->AjouterAErreur(cible, u"général");
  ASSERT_TRUE(cible);
  EXPECT_EQ(cible->GetMessage(), u"général");
  EXPECT_EQ(cible->Fils().front(), TRef<IResultat>(e));
  TRef<IErreur> e2 = Supports<IErreur>(NouvelleErreur(u"second"));
  e2->AjouterAErreur(cible, u"ignoré");
  EXPECT_EQ(cible->GetMessage(), u"général");
  EXPECT_EQ(cible->NombreFils(), 2);
}

TEST(Resultat, ArbreAllerRetour) {
  TRef<IResultat> racine = Resultat(), erreur = NouvelleErreur(u"Erreur de lecture");
  erreur->Add(TRef<IResultat>(Creer<TErreurAnnulation>(Chaine(u"annulé"))));
  erreur->Add(Resultat());
  racine->Add(erreur);
  for (bool avecTaille : {false, true}) {
    Formateur<TBinaryFormatter> w(true);
    Formateur<TBinaryFormatterWithSize> ws(true);
    // The cast gives both branches of the conditional a common type, since the two formatters are
    // different classes.
    IFormatter* f = avecTaille ? static_cast<IFormatter*>(ws.f) : w.f;
    TMemoryStream* flux = avecTaille ? ws.flux : w.flux;
    f->SerialiserInterface(racine.get(), &TFSComplet::Classe);
    flux->SetPosition(0);
    TRef<IResultat> lu = Supports<IResultat>(f->DeserialiserInterface(&TFSComplet::Classe));
    EXPECT_EQ(Arbre(lu), Arbre(racine));
    // The literal is needed as well as the comparison above, which two trees flattened in the same
    // wrong way would pass.
    EXPECT_EQ(Arbre(lu), u"TResultat()[TErreur(Erreur de lecture,E)[TErreurAnnulation(annulé,E,A) TResultat() ] ]");
    // The reader must consume exactly what was written; a leftover byte would shift whatever
    // followed in the stream.
    EXPECT_EQ(flux->Restant(), 0);
  }
}

TEST(Resultat, FormeDUneErreur) {
  Formateur<> w(true);
  TRef<IResultat> e = NouvelleErreur(u"x");
  w.f->SerialiserInterface(e.get(), &TFSComplet::Classe);
  // The class name goes out in upper case. The five zero bytes are the one-byte temporary flag and
  // the four-byte child count, here 0; the message comes after this base content.
  EXPECT_EQ(w.Hex(), HexTexte("TERREUR") + " 00 00 00 00 00 " + HexTexte("x"));
}

TEST(Resultat, EResultatRedeclencheApresLecture) {
  for (bool avecResultat : {false, true}) {
    Formateur<> w(true);
    EResultat e = avecResultat ? EResultat(NouvelleErreur(u"message du résultat")) : EResultat(u"message propre");
    w.f->SerialiserObjet(&e, &TFSComplet::Classe);
    w.Rembobiner();
    TObject* o = w.f->DeserialiserObjet(&TFSComplet::Classe);
    auto* lu = dynamic_cast<EResultat*>(o);
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(lu->Message(), avecResultat ? u"message du résultat" : u"message propre");
    TRef<IExceptionResultat> ie = Supports<IExceptionResultat>(static_cast<IInterface*>(lu));
    ASSERT_TRUE(ie);
    // The result is taken out before the exception is freed, and its own reference keeps it usable
    // for the throw further down.
    TRef<IResultat> r = ie->GetResultat();
    // Dropped before Liberer, because this reference points into the object about to be freed and
    // releasing it later would touch dead memory.
    ie = nullptr;
    Liberer(o);
    if (!avecResultat) {
      EXPECT_FALSE(r);
      continue;
    }
    try {
      r->DeclencherException();
    } catch (const EResultat& re) {
      EXPECT_EQ(Arbre(re.Resultat()), u"TErreur(message du résultat,E)");
    }
  }
}

TEST(Resultat, ExceptionsDeLaFamilleNetRelues) {
  Formateur<> w(true);
  EExceptionAbandonLecture a(TypeCauseAbandonLecture::VersionUlterieure, NouvelleErreur(u"trop récent"));
  a.SetTitre(u"Titre");
  w.f->SerialiserObjet(&a, &TFSComplet::Classe);
  w.Rembobiner();
  TObject* o = w.f->DeserialiserObjet(&TFSComplet::Classe);
  auto* lu = dynamic_cast<EExceptionAbandonLecture*>(o);
  ASSERT_NE(lu, nullptr);
  EXPECT_EQ(lu->Message(), u"trop récent");
  // The cause and the title are not carried by the stream: VersionUlterieure comes back as
  // PasDErreur and "Titre" as empty. Only the message survives among the values checked here.
  EXPECT_EQ(lu->Cause(), TypeCauseAbandonLecture::PasDErreur);
  EXPECT_EQ(lu->Titre(), u"");
  EXPECT_NE(dynamic_cast<EExceptionNet*>(o), nullptr);
  Liberer(o);
}

TEST(Resultat, UnEnfantQuiNEstPasUnResultatEstIgnore) {
  // A result claiming one child, which is a (declared) exception.
  Formateur<> w(true);
  // The order the reader expects: class name, temporary flag, child count, then the child with its
  // own class name and message.
  w.f->Write(u"TRESULTAT");
  w.f->Write(false);
  w.f->Write(int32_t(1));
  w.f->Write(u"EEXCEPTIONSERIALISABLE");
  w.f->Write(u"m");
  w.Rembobiner();
  TRef<IResultat> lu = Supports<IResultat>(w.f->DeserialiserInterface(&TFSComplet::Classe));
  ASSERT_TRUE(lu);
  EXPECT_EQ(lu->NombreFils(), 0);
}

TEST(Resultat, UnNombreDEnfantsImpossibleEchoue) {
  for (bool exceptions : {false, true}) {
    Formateur<> w(exceptions);
    w.f->Write(u"TRESULTAT");
    w.f->Write(false);
    // Announces 2147483647 children, while the stream ends after a single nil one. A formatter
    // made with exceptions throws EReadError; one made without returns the result with no
    // children.
    w.f->Write(int32_t(0x7FFFFFFF));
    w.f->Write(u"NIL");
    w.Rembobiner();
    if (exceptions) {
      EXPECT_THROW(w.f->DeserialiserInterface(&TFSComplet::Classe), EReadError);
    } else {
      TRef<IResultat> lu = Supports<IResultat>(w.f->DeserialiserInterface(&TFSComplet::Classe));
      ASSERT_TRUE(lu);
      EXPECT_EQ(lu->NombreFils(), 0);
    }
  }
}

}  // namespace

namespace {
TEST(Resultat, UnResultatLuCommeObjetAppartientAlAppelant) {
  Formateur<> w(true);
  TRef<IResultat> e = NouvelleErreur(u"x");
  w.f->SerialiserInterface(e.get(), &TFSComplet::Classe);
  w.Rembobiner();
  TObject* o = w.f->DeserialiserObjet(&TFSComplet::Classe);
  {
    TRef<IResultat> r(dynamic_cast<IResultat*>(o));  // references taken and dropped leave it alive
    EXPECT_EQ(r->GetMessage(), u"x");
  }
  // Reads the object after the reference above has gone, which would be a use after free if
  // dropping that reference had destroyed it. The caller still has to call Liberer.
  EXPECT_EQ(dynamic_cast<TErreur*>(o)->LeMessage(), u"x");
  Liberer(o);
}
}  // namespace

namespace {

// A text given to a result class builds what it says or does not compile.
// The Boolean constructors (the `ADetacher` of the serialisable objects) take
// a bool and nothing else: C++ would otherwise turn a text literal into true
// and choose them over the text constructor, giving an error without message.
static_assert(std::is_constructible_v<TErreur, const char16_t*>);
static_assert(std::is_constructible_v<TErreur, bool>);
static_assert(!std::is_constructible_v<TErreur, const char*>);  // narrow text: no constructor
// TResultat takes no text, so a pointer could only get in by turning into a bool, and so could the
// int below.
static_assert(!std::is_constructible_v<TResultat, const char16_t*>);
static_assert(!std::is_constructible_v<TResultat, const char*>);
static_assert(!std::is_constructible_v<TErreur_, const char16_t*>);
static_assert(!std::is_constructible_v<TResultat, int>);

TEST(Resultat, UnTexteDonneAUneErreurEnEstLeMessage) {
  const struct {
    TRef<IResultat> resultat;
    bool annulation;
  } cas[] = {
      {TRef<IResultat>(Creer<TErreur>(u"x")), false},
      {TRef<IResultat>(Creer<TErreurAnnulation>(u"x")), true},
      {TRef<IResultat>(Creer<TErreur>(Chaine(u"x"))), false},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(c.resultat->GetMessage(), u"x");
    EXPECT_TRUE(c.resultat->GetEstUneErreur());
    EXPECT_EQ(c.resultat->GetEstAnnulation(), c.annulation);
  }
  // Here true is the detach flag and not a text, so the error has no message.
  TRef<IResultat> sansMessage(Creer<TErreur>(true));
  EXPECT_EQ(sansMessage->GetMessage(), u"");
}

}  // namespace
