#include "foundation/containers/CustomArray.h"

#include "foundation/containers/ArrayOfDomaine.h"
#include "foundation/containers/ArrayOfObject.h"
#include "foundation/serial/BinaryFormatter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

template <class A>
std::vector<typename A::TElement> Contenu(const A& a) {
  auto e = a.Elements();
  return {e.begin(), e.end()};
}
using VC = std::vector<uint32_t>;

struct TTableau {
  TArrayOfCardinal* T;
  explicit TTableau(std::initializer_list<uint32_t> e, int pas = 16) : T(Creer<TArrayOfCardinal>(0, pas)) {
    for (uint32_t v : e) T->AjouterElement(v);
  }
  ~TTableau() { T->Free(); }
};

TEST(CustomArray, SearchAscendingAndDescendingOnASortedArray) {
  TTableau t{1, 3, 3, 5};
  t.T->Trier();
  ASSERT_TRUE(t.T->Trie());
  const struct {
    uint32_t valeur;
    int depart;
    bool croissant, trouve;
    int position;
  } cas[] = {
      {3, 3, false, true, 2}, {3, 0, true, true, 1}, {4, 0, true, false, 3}, {9, 0, true, false, 4},
      {0, 3, false, false, -1}, {3, 4, true, false, 4}, {1, -1, true, false, -1},
  };
  for (const auto& c : cas) {
    int p = 99;
    EXPECT_EQ(t.T->ChercherElement(c.valeur, p, c.depart, c.croissant), c.trouve) << c.valeur << " " << c.depart;
    EXPECT_EQ(p, c.position) << c.valeur << " " << c.depart;
  }
  // Unsorted: linear search.
  TTableau u{5, 3, 1, 3};
  u.T->SetElement(0, 5);
  int p = 0;
  EXPECT_TRUE(u.T->ChercherElement(3, p, 3, false));
  EXPECT_EQ(p, 3);
  EXPECT_FALSE(u.T->ChercherElement(4, p, 0, true));
  EXPECT_EQ(p, 4);
}

TEST(CustomArray, GrowsByItsStep) {
  TTableau t{};
  for (uint32_t v = 0; v < 16; ++v) t.T->AjouterElement(v);
  EXPECT_EQ(t.T->GetTaille(), 16);
  t.T->AjouterElement(16);
  EXPECT_EQ(t.T->GetTaille(), 32);
  t.T->ExtraireElement(16);
  EXPECT_EQ(t.T->GetTaille(), 32);  // never shrinks by itself
  t.T->Compacter();
  EXPECT_EQ(t.T->GetTaille(), 16);
  t.T->SetTaille(3);  // below the count: ignored
  EXPECT_EQ(t.T->GetTaille(), 16);
}

TEST(CustomArray, KeptSortedArraysPlaceAndRefuse) {
  auto* n = Creer<TArrayOfNumero>(false, true);
  for (uint32_t v : {5u, 2u, 9u}) n->AjouterElement(v);
  EXPECT_EQ(n->AjouterElement(5), 1);  // present: its position, nothing added
  EXPECT_EQ(Contenu(*n), (VC{2, 5, 9}));
  n->InsererElement(1, 0);
  n->SetElement(0, 7);
  EXPECT_EQ(Contenu(*n), (VC{2, 5, 9}));
  n->SetDoublonsAutorises(true);
  EXPECT_EQ(n->AjouterElement(5), 1);  // before the equal one
  EXPECT_EQ(Contenu(*n), (VC{2, 5, 5, 9}));
  EXPECT_TRUE(n->Trie());
  n->Free();

  TTableau t{4, 1};
  EXPECT_FALSE(t.T->Trie());
  t.T->AjouterElement(1);
  t.T->SetDoublonsAutorises(false);  // sorts, keeps the flag while duplicates remain
  EXPECT_EQ(Contenu(*t.T), (VC{1, 1, 4}));
  EXPECT_TRUE(t.T->GetDoublonsAutorises());
  EXPECT_TRUE(t.T->GetToujoursTrie());
  t.T->SetModeComparaison(1);  // reverse order, re-sorted at once
  EXPECT_EQ(Contenu(*t.T), (VC{4, 1, 1}));
}

TEST(CustomArray, RemovalInclusionAndEquality) {
  TTableau t{3, 1, 3, 2, 3};
  EXPECT_EQ(t.T->SupprimerValeur(3, 1), 1);
  EXPECT_EQ(Contenu(*t.T), (VC{1, 3, 2, 3}));
  EXPECT_EQ(t.T->SupprimerValeur(3, 0), 0);
  EXPECT_EQ(t.T->SupprimerValeur(3, -1), 2);
  EXPECT_EQ(Contenu(*t.T), (VC{1, 2}));
  TTableau vide{}, grand{2, 1, 7};
  EXPECT_FALSE(vide.T->EstInclusDans(*grand.T));
  EXPECT_TRUE(t.T->EstInclusDans(*grand.T));
  TTableau a{1, 2}, b{2, 1}, c{1, 2}, vide2{};
  EXPECT_FALSE(a.T->MemesValeursQue(*b.T));
  EXPECT_TRUE(a.T->MemesValeursQue(*c.T));
  EXPECT_TRUE(vide.T->MemesValeursQue(*vide2.T));
  a.T->DeplacerElement(0, 1);
  EXPECT_EQ(Contenu(*a.T), (VC{2, 1}));
  EXPECT_EQ(a.T->ElementOuValeurNulle(5), 0u);
  EXPECT_TRUE(a.T->EstValeurNulle(-1));
}

TEST(CustomArray, IteratorSeesTheLiveArray) {
  TTableau vide{};
  auto it0 = vide.T->GetEnumerator();
  EXPECT_FALSE(it0.MoveNext());
  TTableau t{1};
  auto it = t.T->GetEnumerator();
  VC vus;
  while (it.MoveNext()) {
    vus.push_back(it.GetCurrent());
    if (vus.size() == 1) t.T->AjouterElement(2);
  }
  EXPECT_EQ(vus, (VC{1, 2}));
}

int GLiberes = 0;
struct TSuivi : TObject {
  ~TSuivi() override { ++GLiberes; }
};

TEST(CustomArray, CopiesNeverOwnTheObjects) {
  GLiberes = 0;
  auto* a = Creer<TArrayOfObject>(0, 4);
  a->SetLibererElements(true);
  a->AjouterElement(Creer<TSuivi>());
  a->AjouterElement(Creer<TSuivi>());
  auto* copie = static_cast<TArrayOfObject*>(a->Dupliquer());
  EXPECT_FALSE(copie->GetLibererElements());
  EXPECT_EQ(copie->GetNombreElements(), 2);
  EXPECT_EQ(copie->GetIncrementTaille(), 4);
  auto* b = Creer<TArrayOfObject>(0, 4);
  b->SetLibererElements(true);
  b->Assign(*a);
  EXPECT_FALSE(b->GetLibererElements());
  copie->Free();
  b->Free();
  EXPECT_EQ(GLiberes, 0);
  a->ExtraireElement(0);  // released by its owner
  EXPECT_EQ(GLiberes, 1);
  a->Free();
  EXPECT_EQ(GLiberes, 2);
}

TEST(CustomArray, AddingOrRemovingAnArrayToItselfUsesItsValuesAsTheyWere) {
  TTableau t{1, 2}, s{2, 1, 3};
  t.T->Ajouter(*t.T);  // full at each addition: the array grows under the walk
  EXPECT_EQ(Contenu(*t.T), (VC{1, 2, 1, 2}));
  s.T->SetToujoursTrie(true);
  s.T->SetDoublonsAutorises(false);
  s.T->Ajouter(*s.T);
  EXPECT_EQ(Contenu(*s.T), (VC{1, 2, 3}));
  t.T->Enlever(*t.T);
  EXPECT_EQ(t.T->GetNombreElements(), 0);
  GLiberes = 0;
  auto* o = Creer<TArrayOfObject>(0, 1);
  o->SetLibererElements(true);
  for (int i = 0; i < 3; ++i) o->AjouterElement(Creer<TSuivi>());
  o->Enlever(*o);
  EXPECT_EQ(o->GetNombreElements(), 0);
  EXPECT_EQ(GLiberes, 3);
  o->Free();
}

TEST(CustomArray, RemovingAnOwnedObjectByValueFreesItOnce) {
  GLiberes = 0;
  auto* o = Creer<TArrayOfObject>(0, 4);
  o->SetLibererElements(true);
  auto* x = Creer<TSuivi>();
  auto* y = Creer<TSuivi>();
  o->AjouterElement(x);
  o->AjouterElement(y);
  EXPECT_TRUE(o->SupprimerElement(x));  // searched again after its removal
  EXPECT_EQ(GLiberes, 1);
  EXPECT_EQ(o->GetNombreElements(), 1);
  EXPECT_EQ(o->ElementOuValeurNulle(0), y);
  o->Free();
  EXPECT_EQ(GLiberes, 2);
}

TEST(CustomArray, StoringAnOwnedObjectInItsOwnSlotKeepsIt) {
  GLiberes = 0;
  auto* o = Creer<TArrayOfObject>(0, 4);
  o->SetLibererElements(true);
  auto* x = Creer<TSuivi>();
  o->AjouterElement(x);
  o->SetElement(0, x);
  EXPECT_EQ(GLiberes, 0);
  EXPECT_EQ(o->ElementOuValeurNulle(0), x);
  o->SetElement(0, Creer<TSuivi>());  // the replaced object is released
  EXPECT_EQ(GLiberes, 1);
  o->Free();
  EXPECT_EQ(GLiberes, 2);
}

TEST(CustomArray, ElementTypesAndTheirNullValues) {
  auto* s = Creer<TArrayOfString>(0, 4);
  s->SetToujoursTrie(true);
  for (const char16_t* v : {u"b", u"A", u"a", u"C"}) s->AjouterElement(v);
  EXPECT_EQ(s->GetNombreElements(), 4);
  EXPECT_EQ(s->ElementOuValeurNulle(3), u"C");
  EXPECT_TRUE(s->ElementExiste(u"B"));  // case-insensitive
  s->Free();
  auto* d = Creer<TArrayOfDateTime>(0, 4);
  d->AjouterElement(TDateTime(1.5));
  EXPECT_EQ(d->ElementOuValeurNulle(4).Value, 0.0);  // cleared to 0 outside
  EXPECT_TRUE(d->EstValeurNulle(4));
  EXPECT_FALSE(d->EstValeurNulle(0));
  d->Free();
  auto* i = Creer<TArrayOfInteger>(0, 4);
  i->AjouterElement(0);
  EXPECT_FALSE(i->EstValeurNulle(0));  // integers are never null
  i->Free();
  auto* f = Creer<TArrayOfInterface>(0, 4);
  auto* o = Creer<TObjetInterfacable>(true);
  f->AjouterElement(TRef<IInterface>(o->AsIInterface()));
  EXPECT_EQ(o->CompteurReferences(), 1);
  f->Free();  // drops its reference, which frees the object
}

}  // namespace

namespace {

struct TFlux {
  TMemoryStream* flux = Creer<TMemoryStream>();
  TBinaryFormatter* f;
  explicit TFlux(bool AExceptions = false) { f = Creer<TBinaryFormatter>(TEncoding::Utf8, AExceptions, flux, true); }
  ~TFlux() { Liberer(f); }
  void Rembobiner() { flux->SetPosition(0); }
};

TEST(CustomArraySerialisation, RestoresSettingsCapacityAndElements) {
  TFlux s;
  auto* a = Creer<TArrayOfNumero>(false, true);
  a->SetTaille(7);
  for (uint32_t v : {9u, 4u, 6u}) a->AjouterElement(v);
  s.f->SerialiserObjet(a, &TFSComplet::Classe);
  a->Free();
  s.Rembobiner();
  auto* lu = dynamic_cast<TArrayOfNumero*>(s.f->DeserialiserObjet(&TFSComplet::Classe));
  ASSERT_NE(lu, nullptr);
  EXPECT_EQ(lu->GetItems(), (VC{4, 6, 9}));
  EXPECT_EQ(lu->GetTaille(), 7);
  EXPECT_EQ(lu->GetIncrementTaille(), 100);
  EXPECT_TRUE(lu->GetToujoursTrie());
  EXPECT_FALSE(lu->GetDoublonsAutorises());
  EXPECT_TRUE(lu->Trie());
  EXPECT_EQ(lu->GetParamComparaison(), nullptr);
  lu->Free();
}

TEST(CustomArraySerialisation, LayoutAfterTheTemporaryFlag) {
  TFlux s;
  auto* a = Creer<TArrayOfInteger>(2, 5);
  a->AjouterElement(-1);
  a->SerialiserTout(s.f, &TFSComplet::Classe);
  a->Free();
  const std::string attendu = std::string("\x00", 1) +             // temporary flag
                              std::string("\x02\x00\x00\x00", 4) + // capacity
                              std::string("\x05\x00\x00\x00", 4) + // step
                              std::string("\x00\x00", 2) +         // LibererElements, Trie
                              std::string("\x00\x00\x00\x00", 4) + // mode
                              std::string("\x03\x00\x00\x00NIL", 7) + std::string("\x00\x01\x01", 3) +
                              std::string("\x01\x00\x00\x00", 4) + std::string("\xFF\xFF\xFF\xFF", 4);
  EXPECT_EQ(s.flux->Octets(), attendu);
}

TEST(CustomArraySerialisation, ObjectElementsTravelAsObjects) {
  TFlux s;
  auto* a = Creer<TArrayOfObject>(0, 4);
  auto* fils = Creer<TArrayOfString>(0, 4);
  fils->AjouterElement(u"été");
  a->AjouterElement(fils);
  a->AjouterElement(nullptr);
  s.f->SerialiserObjet(a, &TFSComplet::Classe);
  a->Free();
  fils->Free();  // the written array did not own it
  s.Rembobiner();
  auto* lu = dynamic_cast<TArrayOfObject*>(s.f->DeserialiserObjet(&TFSComplet::Classe));
  ASSERT_NE(lu, nullptr);
  ASSERT_EQ(lu->GetNombreElements(), 2);
  auto* filsLu = dynamic_cast<TArrayOfString*>(lu->ElementOuValeurNulle(0));
  ASSERT_NE(filsLu, nullptr);
  EXPECT_EQ(filsLu->ElementOuValeurNulle(0), u"été");
  EXPECT_EQ(lu->ElementOuValeurNulle(1), nullptr);
  EXPECT_TRUE(lu->GetLibererElements());
  lu->Free();  // owns what it read
}

TEST(CustomArraySerialisation, ACountBeyondTheStreamAllocatesNothing) {
  TFlux ecrit;
  auto* a = Creer<TArrayOfCardinal>(0, 4);
  a->AjouterElement(1);
  a->SerialiserTout(ecrit.f, &TFSComplet::Classe);
  a->Free();
  std::string o = ecrit.flux->Octets();
  // Count of 100,000,000 elements and capacity of 2,000,000,000.
  o.replace(o.size() - 8, 4, std::string("\x00\xE1\xF5\x05", 4));
  o.replace(1, 4, std::string("\x00\x94\x35\x77", 4));
  TFlux lecture;
  lecture.flux->Write(o.data(), static_cast<int64_t>(o.size()));
  lecture.Rembobiner();
  auto* b = Creer<TArrayOfCardinal>(0, 4);
  b->DeserialiserTout(lecture.f, &TFSComplet::Classe);
  EXPECT_EQ(b->GetNombreElements(), 0);
  EXPECT_LE(b->GetTaille(), 65536);
  b->Free();
  TFlux strict(true);
  strict.flux->Write(o.data(), static_cast<int64_t>(o.size()));
  strict.Rembobiner();
  auto* c = Creer<TArrayOfCardinal>(0, 4);
  EXPECT_ANY_THROW(c->DeserialiserTout(strict.f, &TFSComplet::Classe));
  c->Free();
}

TEST(CustomArraySerialisation, AGrowthStepFromTheStreamIsBounded) {
  TFlux ecrit;
  auto* a = Creer<TArrayOfCardinal>(0, 4);
  a->SerialiserTout(ecrit.f, &TFSComplet::Classe);
  a->Free();
  std::string o = ecrit.flux->Octets();
  o.replace(5, 4, std::string("\xFF\xFF\xFF\x7F", 4));  // step 2^31 - 1
  TFlux lecture;
  lecture.flux->Write(o.data(), static_cast<int64_t>(o.size()));
  lecture.Rembobiner();
  auto* b = Creer<TArrayOfCardinal>(0, 4);
  b->DeserialiserTout(lecture.f, &TFSComplet::Classe);
  EXPECT_EQ(b->GetIncrementTaille(), 65536);
  // The next growth stays within what the bound allows.
  b->AjouterElement(7);
  EXPECT_LE(b->GetTaille(), 65536);
  EXPECT_EQ(b->ElementOuValeurNulle(0), 7u);
  b->Free();
}

TEST(CustomArraySerialisation, ObjectsReadBeforeAFailureAreFreedWithTheArray) {
  TFlux ecrit;
  auto* a = Creer<TArrayOfObject>(0, 4);  // does not own its elements
  auto* premier = Creer<TArrayOfString>(0, 4);
  auto* second = Creer<TArrayOfString>(0, 4);
  second->AjouterElement(u"perdu");
  a->AjouterElement(premier);
  a->AjouterElement(second);
  a->SerialiserTout(ecrit.f, &TFSComplet::Classe);
  a->Free();
  premier->Free();
  second->Free();
  std::string o = ecrit.flux->Octets();
  o.resize(o.size() - 3);  // the second element is cut short
  TFlux strict(true);
  strict.flux->Write(o.data(), static_cast<int64_t>(o.size()));
  strict.Rembobiner();
  auto* lu = Creer<TArrayOfObject>(0, 4);
  EXPECT_ANY_THROW(lu->DeserialiserTout(strict.f, &TFSComplet::Classe));
  EXPECT_TRUE(lu->GetLibererElements());
  lu->Free();  // frees the first element read (the sanitizer checks)
}

TEST(CustomArraySerialisation, ACopyKeepsItsOwnReadComparisonParameter) {
  TFlux ecrit;
  auto* a = Creer<TArrayOfCardinal>(0, 4);
  auto* param = Creer<TArrayOfString>(0, 4);
  param->AjouterElement(u"clé");
  a->SetParamComparaison(param);
  a->SerialiserTout(ecrit.f, &TFSComplet::Classe);
  a->Free();
  param->Free();
  ecrit.Rembobiner();
  auto* lu = Creer<TArrayOfCardinal>(0, 4);
  lu->DeserialiserTout(ecrit.f, &TFSComplet::Classe);
  auto* copie = static_cast<TArrayOfCardinal*>(lu->Dupliquer());
  auto* b = Creer<TArrayOfCardinal>(0, 4);
  b->Assign(*lu);
  b->Assign(*copie);  // the parameter it held before goes
  lu->Free();  // frees what it read; the copies hold their own
  for (TArrayOfCardinal* c : {copie, b}) {
    auto* p = dynamic_cast<TArrayOfString*>(c->GetParamComparaison());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->ElementOuValeurNulle(0), u"clé");
    TFlux s;
    c->SerialiserTout(s.f, &TFSComplet::Classe);
    c->Free();
  }
}

TEST(CustomArraySerialisation, InstanciatorsMakeArraysOfTheirClass) {
  TRef<IMetaInfoClasse> m = TArrayOfNumero::Classe.DeclarerMetaInfoClasse();
  TRef<IInstanciateurArray> ia = Supports<IInstanciateurArray>(m);
  ASSERT_TRUE(ia);
  TCustomArray* a = ia->InstancierArray(10, 7);
  ASSERT_NE(dynamic_cast<TArrayOfNumero*>(a), nullptr);
  EXPECT_EQ(a->GetTaille(), 10);
  EXPECT_EQ(a->GetIncrementTaille(), 7);
  a->Free();
  TRef<IInstanciateur> i = Supports<IInstanciateur>(m);
  auto* b = static_cast<TCustomArray*>(i->Instancier());
  EXPECT_EQ(b->GetIncrementTaille(), 100);
  EXPECT_EQ(b->GetTaille(), 0);
  b->Free();
}

TEST(CustomArray, ClassArraysOrderByName) {
  auto* c = Creer<TArrayOfClass>(0, 4);
  c->SetToujoursTrie(true);
  c->AjouterElement(&TArrayOfString::Classe);
  c->AjouterElement(&TArrayOfCardinal::Classe);
  EXPECT_EQ(c->ElementOuValeurNulle(0), &TArrayOfCardinal::Classe);
  c->Free();
}

}  // namespace

namespace {

TEST(CustomArray, ElementsThroughTypedParameters) {
  auto* a = Creer<TArrayOfCardinal>(0, 4);
  auto* p = Creer<TParametreCardinal>();
  p->SetValeur(5);
  EXPECT_EQ(a->AjouterElementParam(p), 0);
  p->SetValeur(8);
  a->InsererElementParam(p, 0);
  EXPECT_EQ(a->GetItems(), (VC{8, 5}));
  a->GetElementParam(1, p);
  EXPECT_EQ(p->GetValeur(), 5u);
  a->GetElementParam(9, p);
  EXPECT_EQ(p->GetValeur(), 0u);
  p->SetValeur(6);
  a->SetElementParam(1, p);
  EXPECT_TRUE(a->ElementParamExiste(p));
  int i = -1;
  EXPECT_TRUE(a->ChercherElementParam(p, i, 0, true));
  EXPECT_EQ(i, 1);
  EXPECT_TRUE(a->SupprimerElementParam(p));
  EXPECT_EQ(a->GetItems(), (VC{8}));
  auto* texte = Creer<TParametreString>();
  EXPECT_THROW(a->AjouterElementParam(texte), EInvalidCast);
  texte->Free();
  p->Free();
  a->Free();
}

TEST(CustomArray, RegistryLinksArrayClassesAndElementTypes) {
  // The numbers' array class is the one of Cardinal elements, declared
  // first (by its unit, at start-up).
  TRef<IMetaInfoClasse> cardinal = TArrayOfCardinal::Classe.DeclarerMetaInfoClasse();
  TRef<IAvecMetaInfoTypeElements> type = Supports<IAvecMetaInfoTypeElements>(cardinal);
  ASSERT_TRUE(type);
  TRef<IMetaInfo> element = type->GetMetaInfoTypeElements();
  ASSERT_TRUE(element);
  EXPECT_EQ(element.get(), TMethodesCardinal::DeclarerMetaInfo().get());
  TRef<IAvecClasseArray> classe = Supports<IAvecClasseArray>(element);
  ASSERT_TRUE(classe);
  EXPECT_EQ(classe->GetMetaInfoClasseArray()->GetClasse(), &TArrayOfNumero::Classe);
}

TEST(CustomArray, WeekSetArrays) {
  auto* d = Creer<TArrayOfDomaine>(0, 4);
  d->AjouterElement(TypeDomaine{3});
  EXPECT_TRUE(d->ElementExiste(TypeDomaine{3}));
  EXPECT_TRUE(d->EstValeurNulle(1));
  EXPECT_EQ(d->ElementOuValeurNulle(1), DomaineVide);
  d->Free();
}

}  // namespace

namespace {

TEST(CustomArray, SeTraceAvecSesReglagesEtSesElements) {
  TArrayOfCardinal* a = Creer<TArrayOfCardinal>(4, 10);
  a->AjouterElement(5);
  a->AjouterElement(3);
  const Chaine reglages =
      u"  NombreElements = 2\r\n"
      u"  Taille = 4\r\n"
      u"  IncrementTaille = 10\r\n"
      u"  LibererElements = 0\r\n"
      u"  Trie = 0\r\n"
      u"  ModeComparaison = 0\r\n"
      u"  ToujoursTrie = 0\r\n"
      u"  DoublonsAutorises = 1\r\n";
  const Chaine elements =
      u"  Elements\r\n"
      u"    0\r\n"
      u"      CARDINAL\r\n"
      u"      Valeur = 5\r\n"
      u"    1\r\n"
      u"      CARDINAL\r\n"
      u"      Valeur = 3\r\n";
  TCustomTraceur t;
  EXPECT_EQ(a->Tracer(true, &t), u"TArrayOfCardinal\r\n" + reglages + u"  ParamComparaison\r\n" + elements);
  EXPECT_EQ(static_cast<TMemoryStream*>(t.Stream())->Octets(), plat::ToUtf8(a->Tracer(true, nullptr)));

  // A traceable comparison parameter traces inside its paragraph; through
  // the interface the same text comes.
  TCustomTracable* param = Creer<TCustomTracable>();
  a->SetParamComparaison(param);
  {
    TRef<ITracable> i = Supports<ITracable>(a->AsIInterface());
    ASSERT_TRUE(i);
    TCustomTraceur u;
    EXPECT_EQ(i->Tracer(true, &u),
              u"TArrayOfCardinal\r\n" + reglages + u"  ParamComparaison\r\n    TCustomTracable\r\n" + elements);
    i->SetTraceActive(false);
    EXPECT_EQ(i->TraceDebug(), u"");
    EXPECT_EQ(a->TracerAttributs(&u), u"");
  }
  a->SetParamComparaison(nullptr);
  Liberer(param);
  Liberer(a);
}

TEST(CustomArray, TraceDUnTableauDObjets) {
  TArrayOfObject* a = Creer<TArrayOfObject>(0, 1);
  TParametreInteger* p = Creer<TParametreInteger>();
  p->SetValeur(9);
  a->AjouterElement(p);
  a->AjouterElement(nullptr);
  a->SetLibererElements(true);
  const Chaine hex = u"$" + plat::IntToHex(reinterpret_cast<uintptr_t>(static_cast<TObject*>(p)), 8);
  TCustomTraceur t;
  const Chaine trace = a->Tracer(false, &t);
  const Chaine elements = trace.substr(trace.find(u"  Elements"));
  EXPECT_EQ(elements,
            u"  Elements\r\n"
            u"    0\r\n"
            u"      TOBJECT\r\n"
            u"      Valeur = " + hex + u"\r\n"
            u"      TParametreInteger\r\n"
            u"        INTEGER\r\n"
            u"        Valeur = 9\r\n"
            u"    1\r\n"
            u"      TOBJECT\r\n"
            u"      Valeur = $00000000\r\n"
            u"      NIL\r\n");
  Liberer(a);
}

}  // namespace
