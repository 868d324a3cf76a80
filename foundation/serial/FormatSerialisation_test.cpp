#include "foundation/serial/FormatSerialisation.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/object/Serialisable.h"
#include "foundation/serial/BinaryFormatter.h"

namespace {

// Records which form was used and which strategy was handed on.
class TTestFormes : public TObjetSerialisable,
                    public virtual ISerialisableModeRequete,
                    public virtual ISerialisableFichierCommandesPlusFormat {
  ZV_INTERFACES(TObjetSerialisable, ISerialisableModeRequete, ISerialisableFichierCommandesPlusFormat)
  ZV_CLASSE_SERIALISABLE(TClasseDe<TTestFormes>)
 public:
  using TObjetSerialisable::TObjetSerialisable;
  void SerialiserTout(IFormatter* f, TypeClasseFormatSerialisation s) override { Noter(u"complet", s), f->Write(u"C"); }
  void DeserialiserTout(IFormatter* f, TypeClasseFormatSerialisation s) override { Noter(u"complet", s); }
  void SerialiserRequete(IFormatter* f, TypeClasseFormatSerialisation s) override { Noter(u"requete", s), f->Write(u"R"); }
  void DeserialiserRequete(IFormatter* f, TypeClasseFormatSerialisation s) override { Noter(u"requete", s); }
  void DeserialiserFichierCommandesPlusFormat(IFormatter* f, TypeClasseFormatSerialisation s) override {
    Noter(u"ancien", s);
  }
  void Noter(const Chaine& forme, TypeClasseFormatSerialisation s) {
    FForme = forme;
    FFormat = s;
  }
  Chaine FForme;
  TypeClasseFormatSerialisation FFormat = nullptr;
};
constinit const TClasseDe<TTestFormes> TTestFormes::Classe{u"TTestFormes", &TObjetSerialisable::Classe};

// Offers the complete form only.
class TTestComplet : public TObjetSerialisable {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TTestComplet>)
 public:
  using TObjetSerialisable::TObjetSerialisable;
  void SerialiserTout(IFormatter* f, TypeClasseFormatSerialisation s) override {
    TObjetSerialisable::SerialiserTout(f, s);
    f->Write(int32_t(42));
    FFormat = s;
  }
  TypeClasseFormatSerialisation FFormat = nullptr;
};
constinit const TClasseDe<TTestComplet> TTestComplet::Classe{u"TTestComplet", &TObjetSerialisable::Classe};

std::string Ecrire(TObject* o, TypeClasseFormatSerialisation s) {
  TBinaryFormatter f(TEncoding::Utf8, true);
  f.SerialiserObjet(o, s);
  return static_cast<TMemoryStream*>(f.GetStream())->Octets();
}

TEST(FormatSerialisation, RepliSurLaFormeCompleteEnTransmettantLaStrategie) {
  TTestComplet o;
  const std::string complet = Ecrire(&o, &TFSComplet::Classe);
  EXPECT_EQ(o.FFormat, &TFSComplet::Classe);
  const std::vector<TypeClasseFormatSerialisation> strategies = {
      &TFSModeRequete::Classe,      &TFSModeReponse::Classe,      &TFSElements::Classe,
      &TFSDeclarationObjet::Classe, &TFSFichierCommandes::Classe, &TFSTraceInfoInvocation::Classe};
  for (TypeClasseFormatSerialisation s : strategies) {
    EXPECT_EQ(Ecrire(&o, s), complet) << plat::ToUtf8(s->ClassName());
    EXPECT_EQ(o.FFormat, s);
  }
}

TEST(FormatSerialisation, ChaqueStrategieCherchequeSonInterface) {
  TTestFormes o;
  Ecrire(&o, &TFSModeRequete::Classe);
  EXPECT_EQ(o.FForme, u"requete");
  Ecrire(&o, &TFSModeReponse::Classe);
  EXPECT_EQ(o.FForme, u"complet");
  EXPECT_EQ(o.FFormat, &TFSModeReponse::Classe);

  TBinaryFormatter f(TEncoding::Utf8, false);
  TFSFichierCommandesPlusFormat::Classe.DeserialiserObjet(&o, &f);
  EXPECT_EQ(o.FForme, u"ancien");
  TTestComplet c;
  TFSFichierCommandesPlusFormat::Classe.DeserialiserObjet(&c, &f);  // read as the current form (complete here)
}

TEST(FormatSerialisation, LesAnciensFormatsRefusentDEcrire) {
  TTestFormes o;
  const std::vector<TypeClasseFormatSerialisation> anciens = {&TFSFichierCommandesPlusFormat::Classe,
                                                              &TFSFichierCommandesAvantArticleNetXiSerialise::Classe};
  for (TypeClasseFormatSerialisation s : anciens) {
    try {
      Ecrire(&o, s);
      ADD_FAILURE();
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), u"L'écriture dans un ancien format n'est pas supportée");
    }
  }
}

TEST(FormatSerialisation, LaTraceDInvocationNeLitRien) {
  TMemoryStream flux;
  flux.Write("\x01\x02\x03\x04", 4);
  flux.SetPosition(0);
  TBinaryFormatter f(TEncoding::Utf8, true, &flux);
  TTestFormes o;
  TFSTraceInfoInvocation::Classe.DeserialiserObjet(&o, &f);
  EXPECT_EQ(flux.GetPosition(), 0);
  EXPECT_EQ(o.FForme, u"");
}

TEST(FormatSerialisation, StrategiesDeclareesParNom) {
  TRef<IMetaInfoClasse> m = Supports<IMetaInfoClasse>(TSingletonMetaInfo::GetMetaInfoParNom(u"TFSMODEREQUETE"));
  ASSERT_TRUE(m);
  EXPECT_EQ(m->GetClasse(), &TFSModeRequete::Classe);
  EXPECT_EQ(m->GetMetaInfoClasseMere()->GetNom(), u"TFSCOMPLET");
}

// Counts its complete readings.
class TTestLu : public TObjetSerialisable {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TTestLu>)
 public:
  using TObjetSerialisable::TObjetSerialisable;
  void DeserialiserTout(IFormatter*, TypeClasseFormatSerialisation) override { ++FLu; }
  int FLu = 0;
};
constinit const TClasseDe<TTestLu> TTestLu::Classe{u"TTestLu", &TObjetSerialisable::Classe};

// Objects of one class read one after the other: a part held by a container
// is read through the container, as its queries answer, even after objects
// of its class read by themselves.
TEST(FormatSerialisation, UnePartieSeLitParSonConteneurApresDesObjetsDeSaClasse) {
  TTestFormes conteneur;
  TTestLu seul, partie, autre;
  ASSERT_TRUE(partie.SetConteneur(conteneur.AsIInterface()));
  for (TTestLu* o : {&seul, &autre, &partie, &seul, &partie}) {
    conteneur.FForme.clear();
    const int avant = o->FLu;
    TFSComplet::Classe.DeserialiserInterface(o->AsIInterface(), nullptr);
    EXPECT_EQ(conteneur.FForme, o == &partie ? u"complet" : u"");
    EXPECT_EQ(o->FLu, o == &partie ? avant : avant + 1);
  }
  EXPECT_EQ(seul.FLu, 2);
  EXPECT_EQ(autre.FLu, 1);
  EXPECT_EQ(partie.FLu, 0);
}

}  // namespace
