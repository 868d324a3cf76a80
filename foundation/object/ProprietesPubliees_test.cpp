// Published properties declared in one list: the bytes written, and the
// declarations refused at compile time.
//
// The refused declarations are kept below, each behind its own switch. The
// build compiles this file once more per switch, alone, and expects the
// compiler to stop with that case's message (foundation/CMakeLists.txt,
// tests "ProprietesPubliees.Refus*"); the unit tests compile it with no
// switch.
#include <gtest/gtest.h>

#include "foundation/object/Serializable.h"
#include "foundation/testing/Octets.h"

namespace {

class TTroisProprietes : public TSerializable {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TTroisProprietes, TClasseSerializable>)
  ZV_PROPRIETES_PUBLIEES(TTroisProprietes, TSerializable,
                         (Numero, uint32_t, 0),
                         (Nom, Chaine, 1),
                         (Duree, double, 2))
  using TSerializable::TSerializable;
};
constinit const TClasseDe<TTroisProprietes, TClasseSerializable> TTroisProprietes::Classe{u"TTroisProprietes",
                                                                                        &TSerializable::Classe};

static_assert(TTroisProprietes::PremierIndexPublie == 0);
static_assert(TTroisProprietes::NombreProprietesPubliees == 3);

// An abstract class hands its list to its class reference itself; its
// subclass's indexes continue from it.
class TOrdreAbstrait : public TSerializable {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<TClasseSerializable>)
  ZV_PROPRIETES_PUBLIEES(TOrdreAbstrait, TSerializable, (Numero, uint32_t, 0))
  using TSerializable::TSerializable;
};
constinit const TClasseAbstraite<TClasseSerializable> TOrdreAbstrait::Classe{u"TOrdreAbstrait", &TSerializable::Classe,
                                                                            TOrdreAbstrait::ProprietesPubliees};
class TOrdreConcret : public TOrdreAbstrait {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TOrdreConcret, TClasseSerializable>)
  ZV_PROPRIETES_PUBLIEES(TOrdreConcret, TOrdreAbstrait, (Actif, bool, 1), (Lien, TRef<IInterface>, 2))
  using TOrdreAbstrait::TOrdreAbstrait;
};
constinit const TClasseDe<TOrdreConcret, TClasseSerializable> TOrdreConcret::Classe{u"TOrdreConcret",
                                                                                  &TOrdreAbstrait::Classe};

#if defined(ZV_REFUS_TROU)
// Refused: index 2 after index 0 leaves a gap (the parameter 1 would have
// no class). Message: "published property Duree: its index must follow the
// previous one".
class TAvecTrou : public TSerializable {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TAvecTrou, TClasseSerializable>)
  ZV_PROPRIETES_PUBLIEES(TAvecTrou, TSerializable, (Numero, uint32_t, 0), (Duree, double, 2))
};
#endif

#if defined(ZV_REFUS_INDEX_DE_LA_BASE)
// Refused: the first index of a subclass is its base's count (3), not 0.
class TIndexDeLaBase : public TTroisProprietes {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TIndexDeLaBase, TClasseSerializable>)
  ZV_PROPRIETES_PUBLIEES(TIndexDeLaBase, TTroisProprietes, (Actif, bool, 0))
};
#endif

#if defined(ZV_REFUS_TYPE)
// Refused: a Word has no parameter class. Message: "published property
// Mot: its type has no parameter class".
class TMauvaisType : public TSerializable {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TMauvaisType, TClasseSerializable>)
  ZV_PROPRIETES_PUBLIEES(TMauvaisType, TSerializable, (Numero, uint32_t, 0), (Mot, uint16_t, 1))
};
#endif

#if defined(ZV_REFUS_BASE)
// Refused: the base named beside the list is not the class's base.
class TMauvaiseBase : public TSerializable {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TMauvaiseBase, TClasseSerializable>)
  ZV_PROPRIETES_PUBLIEES(TMauvaiseBase, TTroisProprietes, (Actif, bool, 3))
};
#endif

// The bytes of this object as written when its three properties were
// declared as descriptors written by hand, with the numbered accessors.
constexpr char COctetsComplet[] =
    "10 00 00 00 54 54 52 4F 49 53 50 52 4F 50 52 49 45 54 45 53 00 00 06 00 00 00 4E 75 6D 65 72 6F 00 00 00 00 00 "
    "07 00 00 00 00 03 00 00 00 4E 6F 6D 00 00 00 00 00 09 00 00 00 46 72 61 6E C3 A7 61 69 73 00 05 00 00 00 44 75 "
    "72 65 65 00 00 00 00 00 00 00 00 00 00 00 04 40";
constexpr char COctetsElements[] =
    "10 00 00 00 54 54 52 4F 49 53 50 52 4F 50 52 49 45 54 45 53 00 07 00 00 00 09 00 00 00 46 72 61 6E C3 A7 61 69 "
    "73 00 00 00 00 00 00 04 40";

TEST(ProprietesPubliees, TroisProprietesEnUneListeEcriventLesMemesOctets) {
  TTroisProprietes* o = Creer<TTroisProprietes>();
  ASSERT_EQ(o->NombreParametres(), 3);
  o->SetNumero(7);
  o->SetNom(u"Français");
  o->SetDuree(2.5);
  struct Cas {
    TypeClasseFormatSerialisation Format;
    const char* Octets;
  };
  for (const Cas& c : {Cas{&TFSComplet::Classe, COctetsComplet}, Cas{&TFSElements::Classe, COctetsElements}}) {
    Formateur<> w(true);
    w.f->SerialiserObjet(o, c.Format);
    EXPECT_EQ(w.Hex(), c.Octets);
    // Read back into a new object through the same list.
    w.Rembobiner();
    auto* lu = dynamic_cast<TTroisProprietes*>(w.f->DeserialiserObjet(c.Format));
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(w.flux->Restant(), 0);
    EXPECT_EQ(lu->GetNumero(), 7u);
    EXPECT_EQ(lu->GetNom(), u"Français");
    EXPECT_EQ(lu->GetDuree(), 2.5);
    Liberer(lu);
  }
  // Each property is the parameter of its index, under its name.
  EXPECT_EQ(o->Parametre(1)->Nom(), u"Nom");
  EXPECT_EQ(o->Parametre(1)->ClassType(), &TParametreString::Classe);
  EXPECT_EQ(o->GetValeurParametreCardinal(0), 7u);
  EXPECT_EQ(o->GetValeurParametreReal(2), 2.5);
  Liberer(o);
}

TEST(ProprietesPubliees, LaSousClasseContinueLaNumerotationDeSaBase) {
  static_assert(TOrdreConcret::PremierIndexPublie == 1 && TOrdreConcret::NombreProprietesPubliees == 3);
  TOrdreConcret* o = Creer<TOrdreConcret>();
  ASSERT_EQ(o->NombreParametres(), 3);
  o->SetNumero(4);
  o->SetActif(true);
  TRef<IInterface> lien(Creer<TParametreInteger>(true)->AsIInterface());
  o->SetLien(lien);
  EXPECT_EQ(o->Parametre(0)->Nom(), u"Numero");
  EXPECT_EQ(o->Parametre(2)->ClassType(), &TParametreInterface::Classe);
  EXPECT_EQ(o->GetValeurParametreCardinal(0), 4u);
  EXPECT_TRUE(o->GetValeurParametreBooleen(1));
  EXPECT_EQ(o->GetLien().get(), lien.get());
  Liberer(o);
}

}  // namespace
