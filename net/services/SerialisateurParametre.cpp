#include "net/services/SerialisateurParametre.h"

#include "foundation/serial/FormatSerialisation.h"
#include "platform/text/Numbers.h"

namespace {

class TSerialisateurParametre : public TObjetInterfacable, public virtual ISerialisateurParametre {
  ZV_INTERFACES(TObjetInterfacable, ISerialisateurParametre)
 public:
  TSerialisateurParametre() : TObjetInterfacable(true) {}
  TRef<ISerialisateurParametre> GetSerialisateurElements() override { return nullptr; }
  void SetSerialisateurElements(const TRef<ISerialisateurParametre>&) override {}
};

class TSerialisateurParametreRaw : public TSerialisateurParametre {
 public:
  explicit TSerialisateurParametreRaw(int32_t ATaille) : FTaille(ATaille) {}
  void ConteneurVersFormateur(const TConteneurParametre& AConteneur, IFormatter* AFormatter) override {
    for (int32_t i = 0; i < FTaille; ++i)
      AFormatter->Write(static_cast<uint8_t>(static_cast<size_t>(i) < AConteneur.Octets.size() ? AConteneur.Octets[i] : 0));
  }
  void FormateurVersConteneur(TConteneurParametre& AConteneur, IFormatter* AFormatter) override {
    AConteneur.Octets.assign(static_cast<size_t>(FTaille), 0);
    for (int32_t i = 0; i < FTaille; ++i) AFormatter->Read(AConteneur.Octets[i]);
  }
  int32_t TailleMemoire() override { return FTaille; }
  Chaine Decrire() override { return u"Raw(" + plat::IntToStr(FTaille) + u")"; }

 private:
  int32_t FTaille;
};

class TSerialisateurParametreString : public TSerialisateurParametre {
 public:
  void ConteneurVersFormateur(const TConteneurParametre& AConteneur, IFormatter* AFormatter) override {
    AFormatter->Write(AConteneur.Texte);
  }
  void FormateurVersConteneur(TConteneurParametre& AConteneur, IFormatter* AFormatter) override {
    AConteneur.Texte.clear();
    AFormatter->Read(AConteneur.Texte);
  }
  int32_t TailleMemoire() override { return 4; }
  Chaine Decrire() override { return u"String"; }
};

class TSerialisateurParametreInterface : public TSerialisateurParametre {
 public:
  explicit TSerialisateurParametreInterface(const TGUID& AGuid) : FGuid(AGuid) {}
  void ConteneurVersFormateur(const TConteneurParametre& AConteneur, IFormatter* AFormatter) override {
    AFormatter->SerialiserInterface(AConteneur.Interface.get(), &TFSComplet::Classe);
  }
  // Nil is kept as nil; an object that does not support the interface is
  // not kept.
  void FormateurVersConteneur(TConteneurParametre& AConteneur, IFormatter* AFormatter) override {
    TRef<IInterface> lu = AFormatter->DeserialiserInterface(&TFSComplet::Classe);
    void* support = nullptr;
    if (lu && lu->QueryInterface(FGuid, &support) == S_OK) {
      lu->_Release();  // the reference the query took
      AConteneur.Interface = lu;
    } else {
      AConteneur.Interface = nullptr;
    }
  }
  int32_t TailleMemoire() override { return 4; }
  Chaine Decrire() override { return u"Interface" + plat::GuidToString(FGuid); }

 private:
  TGUID FGuid;
};

class TSerialisateurParametreTableauDynamique : public TSerialisateurParametre {
 public:
  explicit TSerialisateurParametreTableauDynamique(TRef<ISerialisateurParametre> AElements)
      : FElements(std::move(AElements)) {}
  TRef<ISerialisateurParametre> GetSerialisateurElements() override { return FElements; }
  void SetSerialisateurElements(const TRef<ISerialisateurParametre>& AValeur) override { FElements = AValeur; }
  void ConteneurVersFormateur(const TConteneurParametre& AConteneur, IFormatter* AFormatter) override {
    AFormatter->Write(static_cast<int32_t>(AConteneur.Elements.size()));
    for (const TConteneurParametre& e : AConteneur.Elements) FElements->ConteneurVersFormateur(e, AFormatter);
  }
  // The count is checked against what remains before anything is sized
  // (each element takes at least one byte); 0 or less reads as empty.
  void FormateurVersConteneur(TConteneurParametre& AConteneur, IFormatter* AFormatter) override {
    AConteneur.Elements.clear();
    int32_t nombre = 0;
    AFormatter->Read(nombre);
    if (nombre <= 0) return;
    if (AFormatter->ControlerNombre(nombre, 1) < 0) return;
    AConteneur.Elements.resize(static_cast<size_t>(nombre));
    for (TConteneurParametre& e : AConteneur.Elements) FElements->FormateurVersConteneur(e, AFormatter);
  }
  int32_t TailleMemoire() override { return 4; }
  Chaine Decrire() override { return u"TableauDynamique(" + FElements->Decrire() + u")"; }

 private:
  TRef<ISerialisateurParametre> FElements;
};

}  // namespace

TRef<ISerialisateurParametre> SerialisateurRaw(int32_t ATaille) { return Creer<TSerialisateurParametreRaw>(ATaille); }
TRef<ISerialisateurParametre> SerialisateurString() { return Creer<TSerialisateurParametreString>(); }
TRef<ISerialisateurParametre> SerialisateurInterface(const TGUID& AGuid) {
  return Creer<TSerialisateurParametreInterface>(AGuid);
}
TRef<ISerialisateurParametre> SerialisateurTableauDynamique(const TRef<ISerialisateurParametre>& AElements) {
  return Creer<TSerialisateurParametreTableauDynamique>(AElements);
}
