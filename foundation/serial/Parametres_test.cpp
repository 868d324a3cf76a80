/*
 * Exercises parameters, named holders of one value, by writing them through a formatter, comparing
 * the bytes in hexadecimal or reading them back, and watching what happens to the objects they
 * hold. Two serialized forms appear: TFSElements, where the tests look at the value, and
 * TFSComplet, which also carries the name and index. A round trip writes, calls Rembobiner, then
 * reads from the same stream. The ownership tests rest on LibererValeur, which decides whether a
 * parameter frees its object. The others follow the links between parameter classes and data
 * types, copying with Assign, and the text of a trace.
 */
#include "foundation/serial/Parametres.h"

#include <gtest/gtest.h>

#include <functional>

#include "foundation/testing/Octets.h"

namespace {

// The element form is the class name in upper case followed by the bare value, here 5 as four
// bytes with the lowest first. The parameter's own name is not in it.
TEST(Parametres, ElementsEntierCinq) {
  Formateur<> w;
  TParametreInteger* p = TParametreInteger::Create(5);
  w.f->SerialiserObjet(p, &TFSElements::Classe);
  EXPECT_EQ(w.Hex(), HexTexte("TPARAMETREINTEGER") + " 05 00 00 00");
  p->SetEstTemporaire(false);
  Liberer(p);
}

TEST(Parametres, SingleEcritEnDouble) {
  Formateur<> w;
  TParametreSingle p;
  p.SetValeur(0.5f);
  w.f->SerialiserObjet(&p, &TFSElements::Classe);
  EXPECT_EQ(w.Hex(), HexTexte("TPARAMETRESINGLE") + " 00 00 00 00 00 00 E0 3F");
}

// Create gives a parameter with an empty name and the temporary flag set. The test clears that
// flag before Liberer, as the tests do wherever they release or store what Create returned.
TEST(Parametres, CreeDepuisUneValeurSansNomEtTemporaire) {
  TParametreString* p = TParametreString::Create(u"x");
  EXPECT_EQ(p->Nom(), u"");
  EXPECT_TRUE(p->EstTemporaire());
  EXPECT_EQ(p->GetValeur(), u"x");
  p->SetEstTemporaire(false);
  Liberer(p);
}

TEST(Parametres, FormeCompleteAllerRetour) {
  // The values are picked to show damage: 0xFFFFFFFF would turn negative if read as signed, -5 and
  // -7 check the sign, é checks a letter outside ASCII, and 0.125, 2.5 and 4.25 are exact in
  // binary.
  std::vector<std::function<TCustomParametre*()>> cas = {
      [] { auto* p = Creer<TParametreBooleen>(); p->SetValeur(true); return p; },
      [] { auto* p = Creer<TParametreCardinal>(); p->SetValeur(0xFFFFFFFFu); return p; },
      [] { auto* p = Creer<TParametreInt64>(); p->SetValeur(-5); return p; },
      [] { auto* p = Creer<TParametreInteger>(); p->SetValeur(-7); return p; },
      [] { auto* p = Creer<TParametreReal>(); p->SetValeur(2.5); return p; },
      [] { auto* p = Creer<TParametreDuree>(); p->SetValeur(TypeDuree::DepuisReel(0.125)); return p; },
      [] { auto* p = Creer<TParametreString>(); p->SetValeur(u"é"); return p; },
      [] { auto* p = Creer<TParametreDateTime>(); p->SetValeur(TDateTime(4.25)); return p; },
      [] { auto* p = Creer<TParametreDomaine>(); p->SetValeur(TypeDomaine{3, 4}); return p; },
      [] { auto* p = Creer<TParametreClass>(); p->SetValeur(&TParametreReal::Classe); return p; },
  };
  for (auto& creer : cas) {
    TCustomParametre* p = creer();
    p->SetNom(u"Nom");
    p->SetIndiceParcours(3);
    Formateur<> w(true);
    w.f->SerialiserObjet(p, &TFSComplet::Classe);
    // The loop knows its parameters only by their base class, so values are compared as bytes: the
    // value is written alone here, and the one read back is written the same way below.
    Formateur<> elements(true);
    p->SerialiserValeur(elements.f, &TFSElements::Classe);
    w.Rembobiner();
    // The cast gives null for a null result as well as for an object that is no parameter, and the
    // ASSERT then leaves the test before lu is used.
    auto* lu = dynamic_cast<TCustomParametre*>(w.f->DeserialiserObjet(&TFSComplet::Classe));
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(lu->ClassType(), p->ClassType());
    EXPECT_EQ(lu->Nom(), u"Nom");
    EXPECT_EQ(lu->IndiceParcours(), 3);
    Formateur<> relu(true);
    lu->SerialiserValeur(relu.f, &TFSElements::Classe);
    EXPECT_EQ(relu.Hex(), elements.Hex()) << plat::ToUtf8(p->ClassName());
    // The read must use up exactly what the write produced. A reader that stopped early could
    // still give the right value, but would leave the stream misplaced for a following object.
    EXPECT_EQ(w.flux->Restant(), 0);
    Liberer(lu);
    Liberer(p);
  }
}

// Reports its own destruction through a flag that belongs to the test. The flag is held by
// reference, so it must outlive the object.
struct TTemoin : TObject {
  explicit TTemoin(bool& ALibere) : FLibere(ALibere) {}
  ~TTemoin() override { FLibere = true; }
  bool& FLibere;
};

// With the flag off, both objects outlive the parameter. With it on, premier goes when second
// replaces it and second goes with the parameter.
TEST(Parametres, ObjetLibereSelonLibererValeur) {
  for (bool liberer : {false, true}) {
    bool premierLibere = false, secondLibere = false;
    auto* premier = Creer<TTemoin>(premierLibere);
    auto* second = Creer<TTemoin>(secondLibere);
    auto* p = Creer<TParametreObject>();
    p->SetLibererValeur(liberer);
    p->SetValeur(premier);
    p->SetValeur(premier);  // the same object again stays
    // Were the object released when set a second time, the parameter would be left holding a freed
    // pointer, which the next SetValeur would free again.
    EXPECT_FALSE(premierLibere);
    p->SetValeur(second);
    EXPECT_EQ(premierLibere, liberer);
    Liberer(p);
    EXPECT_EQ(secondLibere, liberer);
    // With the flag off the test still owns both objects and must free them itself.
    if (!liberer) {
      Liberer(premier);
      Liberer(second);
    }
  }
}

// An object created by reading has no other owner, so the reading parameter must turn its own
// LibererValeur on, even though the element form does not carry the flag.
TEST(Parametres, ObjetLuAppartientAuParametre) {
  Formateur<> w(true);
  TParametreObject p;
  p.SetValeur(TParametreInteger::Create(4));
  static_cast<TParametreInteger*>(p.GetValeur())->SetEstTemporaire(false);
  p.SetLibererValeur(true);
  p.SerialiserValeur(w.f, &TFSElements::Classe);
  w.Rembobiner();
  TParametreObject lu;  // LibererValeur not carried in this form
  lu.DeserialiserValeur(w.f, &TFSElements::Classe);
  ASSERT_NE(dynamic_cast<TParametreInteger*>(lu.GetValeur()), nullptr);
  EXPECT_TRUE(lu.LibererValeur());  // freed with the parameter (the sanitizer checks)
  w.Rembobiner();
  lu.DeserialiserValeur(w.f, &TFSElements::Classe);  // read again: the first object is freed
  ASSERT_NE(dynamic_cast<TParametreInteger*>(lu.GetValeur()), nullptr);
}

// Read again in the complete form, a parameter releases what it held under
// its own flag, whatever flag the stream carries.
TEST(Parametres, RelectureSelonLeDrapeauTenuPasCeluiDuFlux) {
  // With tenu true the stream says false and ancien is freed. With tenu false the stream says true
  // and ancien survives, to be freed by the test at the end of the turn.
  for (bool tenu : {false, true}) {
    Formateur<> w(true);
    {
      TParametreObject source;  // no value; the stream's flag is the opposite
      source.SetLibererValeur(!tenu);
      source.SerialiserTout(w.f, &TFSComplet::Classe);
    }
    w.Rembobiner();
    bool libere = false;
    auto* ancien = Creer<TTemoin>(libere);
    TParametreObject p;
    p.SetLibererValeur(tenu);
    p.SetValeur(ancien);
    p.DeserialiserTout(w.f, &TFSComplet::Classe);
    EXPECT_EQ(libere, tenu) << tenu;  // the sanitizer sees a double free or a leak
    // The source held no object, so the old pointer is gone from p in both turns, including the
    // one where the object itself is still alive.
    EXPECT_EQ(p.GetValeur(), nullptr);
    if (!tenu) Liberer(ancien);
  }
}

// The links are walked both ways: from a parameter class to the data type it holds, then from that
// type back to the class description the walk started from.
TEST(Parametres, LiensDuRegistre) {
  struct {
    TRef<IMetaInfoClasse> classe;
    const char16_t* type;
  } cas[] = {
      {TParametreInteger::Classe.DeclarerMetaInfoClasse(), u"INTEGER"},
      {TParametreCardinal::Classe.DeclarerMetaInfoClasse(), u"CARDINAL"},
      {TParametreObject::Classe.DeclarerMetaInfoClasse(), u"TOBJECT"},
      {TParametreInterface::Classe.DeclarerMetaInfoClasse(), u"IINTERFACE"},
      {TParametreDomaine::Classe.DeclarerMetaInfoClasse(), u"TypeDomaine"},
      {TParametreDuree::Classe.DeclarerMetaInfoClasse(), u"TypeDuree"},
  };
  for (auto& c : cas) {
    TRef<IAvecMetaInfoTypeDonnee> t = Supports<IAvecMetaInfoTypeDonnee>(c.classe);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->GetMetaInfoTypeDonnee()->GetNom(), c.type);
    TRef<IAvecClasseParametre> retour = Supports<IAvecClasseParametre>(t->GetMetaInfoTypeDonnee());
    ASSERT_TRUE(retour);
    EXPECT_EQ(retour->GetMetaInfoClasseParametre(), c.classe);
  }
  // The type found under an alias leads to the parameter class too.
  TRef<IAvecClasseParametre> l = Supports<IAvecClasseParametre>(TSingletonMetaInfo::GetMetaInfoParNom(u"longword"));
  // An alias must end at the same class as the main name: longword leads to TParametreCardinal,
  // whose type is listed above as CARDINAL.
  ASSERT_TRUE(l);
  EXPECT_EQ(l->GetMetaInfoClasseParametre()->GetClasse(), &TParametreCardinal::Classe);
  TRef<IInstanciateurParametre> inst = Supports<IInstanciateurParametre>(l->GetMetaInfoClasseParametre());
  // The instance gets the name passed in and belongs to the caller, who frees it.
  TCustomParametre* p = inst->InstancierParametre(u"N", false);
  EXPECT_EQ(p->ClassType(), &TParametreCardinal::Classe);
  EXPECT_EQ(p->Nom(), u"N");
  Liberer(p);
}

// Assign refuses a source of another class, even though both are parameters. Between two of the
// same class it copies the name as well as the value.
TEST(Parametres, AssignDUneAutreClasse) {
  TParametreInteger a;
  TParametreString b;
  b.SetNom(u"n");
  EXPECT_THROW(a.Assign(&b), EInvalidCast);
  TParametreInteger c;
  c.SetNom(u"c");
  c.SetValeur(9);
  a.Assign(&c);
  EXPECT_EQ(a.Nom(), u"c");
  EXPECT_EQ(a.GetValeur(), 9);
}

// After Assign both parameters point to the same object, so the copy's LibererValeur is turned
// off. If both kept it on, the object would be freed twice.
TEST(Parametres, UneCopieNePossedeJamaisLObjet) {
  bool ancienLibere = false, partageLibere = false;
  auto* source = Creer<TParametreObject>();
  source->SetLibererValeur(true);
  source->SetValeur(Creer<TTemoin>(partageLibere));
  auto* copie = Creer<TParametreObject>();
  copie->SetLibererValeur(true);
  copie->SetValeur(Creer<TTemoin>(ancienLibere));
  // Without a check for self-assignment, the usual steps would free the object about to be copied,
  // or drop the flag and leave the object without an owner.
  copie->Assign(copie);  // nothing changes
  EXPECT_FALSE(ancienLibere);
  EXPECT_TRUE(copie->LibererValeur());
  copie->Assign(source);
  EXPECT_TRUE(ancienLibere);  // the object it owned is not lost
  EXPECT_EQ(copie->GetValeur(), source->GetValeur());
  EXPECT_FALSE(copie->LibererValeur());
  // The copy is freed first, while the source still needs the object. The reverse order could not
  // show that the copy leaves it alone.
  Liberer(copie);
  EXPECT_FALSE(partageLibere);
  Liberer(source);  // the one owner frees it once
  EXPECT_TRUE(partageLibere);
}

}  // namespace

namespace {

// A parameter of class P holding v, traced, then freed.
template <class P>
Chaine TraceDe(const typename P::Type& v, bool AActif = true) {
  P* p = Creer<P>();
  p->SetValeur(v);
  p->SetTraceActive(AActif);
  TCustomTraceur t;
  // The text is taken before the parameter is freed, so the table of cases holds plain strings and
  // no live parameters.
  Chaine r = p->Tracer(true, &t);
  Liberer(p);
  return r;
}

// A trace is the class name, then the type name and the value, each indented by two spaces and
// ended by CR LF. A null object or interface shows a zero address and a NIL line. With tracing off
// the text is empty.
TEST(Parametres, TraceDeChaqueSorteDeParametre) {
  TypeDomaine d;
  d.FromStringCourte(u"[2,4]");
  struct Cas {
    Chaine Trace;
    const char16_t* Attendu;
  };
  const Cas cas[] = {
      {TraceDe<TParametreBooleen>(true), u"TParametreBooleen\r\n  BOOLEAN\r\n  Valeur = TRUE\r\n"},
      {TraceDe<TParametreCardinal>(7), u"TParametreCardinal\r\n  CARDINAL\r\n  Valeur = 7\r\n"},
      {TraceDe<TParametreDuree>(TypeDuree::DepuisReel(0.0)), u"TParametreDuree\r\n  TypeDuree\r\n  Valeur = 0\r\n"},
      {TraceDe<TParametreInt64>(-1), u"TParametreInt64\r\n  INT64\r\n  Valeur = -1\r\n"},
      {TraceDe<TParametreInteger>(42), u"TParametreInteger\r\n  INTEGER\r\n  Valeur = 42\r\n"},
      {TraceDe<TParametreInterface>(nullptr),
       u"TParametreInterface\r\n  IINTERFACE\r\n  Valeur = $00000000\r\n  NIL\r\n"},
      {TraceDe<TParametreObject>(nullptr), u"TParametreObject\r\n  TOBJECT\r\n  Valeur = $00000000\r\n  NIL\r\n"},
      {TraceDe<TParametreReal>(2.5), u"TParametreReal\r\n  REAL\r\n  Valeur = 2.5\r\n"},
      {TraceDe<TParametreSingle>(0.25f), u"TParametreSingle\r\n  SINGLE\r\n  Valeur = 0.25\r\n"},
      {TraceDe<TParametreString>(u"abc"), u"TParametreString\r\n  STRING\r\n  Valeur = abc\r\n"},
      {TraceDe<TParametreDomaine>(d), u"TParametreDomaine\r\n  TypeDomaine\r\n  Valeur = [2,4]\r\n"},
      {TraceDe<TParametreClass>(&TParametreClass::Classe), u"TParametreClass\r\n  TClass\r\n  Valeur = TParametreClass\r\n"},
      {TraceDe<TParametreInteger>(42, false), u""},
  };
  for (const Cas& c : cas) EXPECT_EQ(c.Trace, c.Attendu);
  // A parameter holding a traceable parameter traces it inside its own.
  TParametreInteger* cinq = Creer<TParametreInteger>();
  cinq->SetValeur(5);
  TParametreObject* o = Creer<TParametreObject>();
  o->SetValeur(cinq);
  // The outer parameter takes charge of cinq, so freeing o at the end is enough.
  o->SetLibererValeur(true);
  // The address changes from run to run, so the expected text is built here. The cast to TObject
  // matters because a base part may lie at another address than the whole object.
  const Chaine hex = u"$" + plat::IntToHex(reinterpret_cast<uintptr_t>(static_cast<TObject*>(cinq)), 8);
  TCustomTraceur t;
  // The inner trace has the same layout as a lone one, moved two spaces to the right: its type and
  // value lines start with four.
  EXPECT_EQ(o->Tracer(true, &t), u"TParametreObject\r\n  TOBJECT\r\n  Valeur = " + hex +
                                     u"\r\n  TParametreInteger\r\n    INTEGER\r\n    Valeur = 5\r\n");
  Liberer(o);
}

}  // namespace
