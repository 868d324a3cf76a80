// Reading what a peer or a damaged file may send: truncated streams, huge
// or negative counts and sizes, blocks nested without end, class names that
// name no instantiable class, and every truncation and byte change of a
// well-formed object tree. A failure is -1 or an exception of the system,
// never a crash, an overlong read, an allocation of a claimed size or a leak
// (the sanitizers watch the last three).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "foundation/containers/TableauIndices.h"
#include "foundation/object/Serialisable.h"
#include "foundation/object/TypeInfoDescribe.h"
#include "foundation/testing/LectureObjets.h"
#include "foundation/testing/Octets.h"

namespace {

// A tree node whose children may be of any class a stream names: the reader
// keeps what it gets and checks its type before using it.
class TNoeudHostile : public TObjetSerialisable {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TNoeudHostile>)
 public:
  using TObjetSerialisable::TObjetSerialisable;
  ~TNoeudHostile() override {
    Liberer(FFils);
    Liberer(FIndices);
  }
  void SerialiserTout(IFormatter* f, TypeClasseFormatSerialisation s) override {
    TObjetSerialisable::SerialiserTout(f, s);
    f->Write(FValeur);
    f->Write(FTexte);
    f->PrmWrite(&FNombres, TypeInfo<std::vector<int32_t>>());
    f->WriteStartingBlock(u"B");
    f->Write(FValeur);
    f->WriteEndingBlock();
    f->SerialiserObjet(FIndices, s);
    f->SerialiserObjet(FFils, s);
  }
  void DeserialiserTout(IFormatter* f, TypeClasseFormatSerialisation s) override {
    TObjetSerialisable::DeserialiserTout(f, s);
    f->Read(FValeur);
    f->Read(FTexte);
    f->PrmRead(&FNombres, TypeInfo<std::vector<int32_t>>());
    if (f->ReadStartingBlock(u"B") >= 0) {
      f->Read(FValeur);
      f->ReadEndingBlock();
    }
    FIndices = f->DeserialiserObjet(s);
    FFils = f->DeserialiserObjet(s);
  }
  int32_t FValeur = 0;
  Chaine FTexte;
  std::vector<int32_t> FNombres;
  TObject* FIndices = nullptr;
  TObject* FFils = nullptr;
};
constinit const TClasseDe<TNoeudHostile> TNoeudHostile::Classe{u"TNoeudHostile", &TObjetSerialisable::Classe};

// A tree of three nodes with texts, numbers, blocks and index tables,
// written with the formatter F.
template <class F>
std::string ArbreSerialise() {
  TNoeudHostile::Classe.DeclarerMetaInfoClasse();
  TTableauIndices::Classe.DeclarerMetaInfoClasse();
  TNoeudHostile* racine = Creer<TNoeudHostile>();
  TNoeudHostile* n = racine;
  for (int i = 0; i < 3; ++i) {
    n->FValeur = 100 + i;
    n->FTexte = u"nœud " + Chaine(static_cast<size_t>(i + 1), u'é');
    n->FNombres = {i, -i, 1 << (8 * i)};
    auto* t = Creer<TTableauIndices>(16);
    t->AjouterIndices(std::vector<uint32_t>{3, 7, static_cast<uint32_t>(40 + i)});
    n->FIndices = t;
    if (i < 2) {
      n->FFils = Creer<TNoeudHostile>();
      n = static_cast<TNoeudHostile*>(n->FFils);
    }
  }
  Formateur<F> w(true);
  w.f->SerialiserObjet(racine, &TFSComplet::Classe);
  Liberer(racine);
  return w.flux->Octets();
}

template <class F>
void RelireArbre() {
  Formateur<F> r(true, ArbreSerialise<F>());
  auto* lu = dynamic_cast<TNoeudHostile*>(r.f->DeserialiserObjet(&TFSComplet::Classe));
  ASSERT_NE(lu, nullptr);
  auto* fils = dynamic_cast<TNoeudHostile*>(lu->FFils);
  ASSERT_NE(fils, nullptr);
  EXPECT_EQ(fils->FValeur, 101);
  EXPECT_EQ(fils->FTexte, u"nœud éé");
  EXPECT_EQ(fils->FNombres, (std::vector<int32_t>{1, -1, 256}));
  auto* indices = dynamic_cast<TTableauIndices*>(lu->FIndices);
  ASSERT_NE(indices, nullptr);
  EXPECT_EQ(indices->NombreElements(), 3);
  EXPECT_EQ(indices->GetIndice(3), 40u);
  EXPECT_EQ(r.flux->Restant(), 0);
  Liberer(lu);
}

TEST(LecturesHostiles, ArbreBienFormeRelu) {
  RelireArbre<TBinaryFormatter>();
  RelireArbre<TBinaryFormatterWithSize>();
}

TEST(LecturesHostiles, ChaqueTroncatureEtChaqueOctetAltere) {
  for (bool avecTaille : {false, true}) {
    const std::string o = avecTaille ? ArbreSerialise<TBinaryFormatterWithSize>() : ArbreSerialise<TBinaryFormatter>();
    LireToutesLesAlterations(o, avecTaille);
  }
}

// One hostile input, read once in each exception mode: without exceptions
// the read answers -1 and leaves the stream at APosition; with them it
// raises the read error.
struct CasHostile {
  const char* nom;
  bool avecTaille;
  const char* octets;
  std::function<int(IBinaryFormatter*)> lire;
  int64_t position;
};

TEST(LecturesHostiles, ComptesEtTaillesMensongers) {
  const CasHostile cas[] = {
      {"Integer coupé", false, "07 00", [](auto* f) { int32_t v; return f->Read(v); }, 2},
      {"GUID coupé", false, "01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F",
       [](auto* f) { TGUID g; return f->Read(g); }, 15},
      {"Extended coupé", false, "00 00 00 00 00 00 00 80 FF",
       [](auto* f) { Extended e; return f->Read(e); }, 9},
      {"compte de texte coupé", false, "03 00", [](auto* f) { Chaine t; return f->Read(t); }, 2},
      {"taille négative", true, "FB FF FF FF 01", [](auto* f) { bool b; return f->Read(b); }, 4},
      {"taille énorme", true, "FF FF FF 7F 01", [](auto* f) { int32_t v; return f->Read(v); }, 5},
      {"bloc plus long que le flux", true, "10 00 00 00 01 02",
       [](auto* f) { return f->ReadStartingBlock(u"B"); }, 6},
      {"compte de bloc coupé", true, "10 00", [](auto* f) { return f->ReadStartingBlock(u"B"); }, 2},
      {"tableau plus long que le flux", false, "00 00 00 40 01 00 00 00",
       [](auto* f) {
         std::vector<int32_t> v;
         return f->PrmRead(&v, TypeInfo<std::vector<int32_t>>());
       },
       4},
      {"tableau de textes plus long que le flux", true, "04 00 00 00 03 00 00 00 00 00 00 00",
       [](auto* f) {
         std::vector<Chaine> v;
         return f->PrmRead(&v, TypeInfo<std::vector<Chaine>>());
       },
       8},
  };
  for (const CasHostile& c : cas) {
    for (bool exceptions : {false, true}) {
      TMemoryStream* flux = Creer<TMemoryStream>();
      const std::string o = Octets(c.octets);
      flux->Write(o.data(), static_cast<int64_t>(o.size()));
      flux->SetPosition(0);
      TBinaryFormatter* f = c.avecTaille ? Creer<TBinaryFormatterWithSize>(TEncoding::Utf8, exceptions, flux, true)
                                         : Creer<TBinaryFormatter>(TEncoding::Utf8, exceptions, flux, true);
      if (exceptions) {
        EXPECT_THROW(c.lire(f), EReadError) << c.nom;
      } else {
        EXPECT_EQ(c.lire(f), -1) << c.nom;
        EXPECT_EQ(flux->GetPosition(), c.position) << c.nom;
      }
      Liberer(f);
    }
  }
}

TEST(LecturesHostiles, BlocsImbriquesSansFin) {
  const int profondeur = TCustomFormatter::ProfondeurMaximale + 10;
  Formateur<TBinaryFormatterWithSize> w(true);
  for (int i = 0; i < profondeur; ++i) w.f->WriteStartingBlock(u"B");
  for (int i = 0; i < profondeur; ++i) w.f->WriteEndingBlock();
  for (bool exceptions : {false, true}) {
    Formateur<TBinaryFormatterWithSize> r(exceptions, w.flux->Octets());
    int ouverts = 0;
    while (ouverts < TCustomFormatter::ProfondeurMaximale && r.f->ReadStartingBlock(u"B") >= 0) ++ouverts;
    EXPECT_EQ(ouverts, TCustomFormatter::ProfondeurMaximale);
    if (exceptions) {
      EXPECT_THROW(r.f->ReadStartingBlock(u"B"), EReadError);
    } else {
      EXPECT_EQ(r.f->ReadStartingBlock(u"B"), -1);
    }
    EXPECT_EQ(r.f->NiveauBlocs(), TCustomFormatter::ProfondeurMaximale);
  }
}

// Names a stream may carry that must not create anything: classes known to
// the registry without a factory, strategies, entries of other kinds, and
// names of no entry at all (which raise whatever the mode).
TEST(LecturesHostiles, SeulesLesClassesInstanciablesSontCreees) {
  struct {
    const char16_t* nom;
    bool erreur;
  } cas[] = {
      {u"TOBJECT", false},     {u"TFSComplet", false},   {u"TMETAINFOCLASSE", false},
      {u"TObjetInterfacable", false}, {u"", true},       {u"TNOEUDHOSTILE2", true},
      {u"NI", true},           {u"nil", true},
  };
  TSingletonMetaInfo::GetMetaInfoClasse(&TMetaInfoClasse::Classe);
  for (const auto& c : cas) {
    for (bool exceptions : {false, true}) {
      Formateur<> w(exceptions);
      w.f->Write(Chaine(c.nom));
      w.f->Write(int32_t(5));
      w.Rembobiner();
      if (c.erreur) {
        try {
          w.f->DeserialiserObjet(&TFSComplet::Classe);
          ADD_FAILURE() << plat::ToUtf8(c.nom);
        } catch (const Exception& e) {
          EXPECT_EQ(e.Message(), u"Les méta-informations de nom \"" + Chaine(c.nom) +
                                     u"\" sont incomplètes ou manquantes.");
        }
      } else {
        EXPECT_EQ(w.f->DeserialiserObjet(&TFSComplet::Classe), nullptr) << plat::ToUtf8(c.nom);
        int32_t v = 0;
        EXPECT_EQ(w.f->Read(v), 4);
        EXPECT_EQ(v, 5);
      }
    }
  }
}

}  // namespace
