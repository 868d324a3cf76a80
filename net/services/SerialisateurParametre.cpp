#include "net/services/SerialisateurParametre.h"

#include "foundation/serial/FormatSerialisation.h"
#include "net/NiveauUniteReseau.h"
#include "net/orders/ClassesRecevables.h"
#include "platform/init/Unites.h"
#include "platform/text/Numbers.h"

// Each kind is a serialisable class: written whole, a serialiser is its
// class name, the inherited part, then its settings, so that it travels
// inside the method descriptions of a proxy.
class TSerialisateurParametre : public TObjetSerialisable, public virtual ISerialisateurParametre {
  ZV_INTERFACES(TObjetSerialisable, ISerialisateurParametre)
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  explicit TSerialisateurParametre(bool ADetacher = true) : TObjetSerialisable(ADetacher) {}
  TRef<ISerialisateurParametre> GetSerialisateurElements() override { return nullptr; }
  void SetSerialisateurElements(const TRef<ISerialisateurParametre>&) override {}
};

// Written: the size (Integer).
class TSerialisateurParametreRaw : public TSerialisateurParametre {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TSerialisateurParametreRaw>)
 public:
  explicit TSerialisateurParametreRaw(bool ADetacher = true) : TSerialisateurParametre(ADetacher) {}
  explicit TSerialisateurParametreRaw(int32_t ATaille) : FTaille(ATaille) {}
  void ConteneurVersFormateur(const TConteneurParametre& AConteneur, IFormatter* AFormatter) override {
    for (int32_t i = 0; i < FTaille; ++i)
      AFormatter->Write(static_cast<uint8_t>(static_cast<size_t>(i) < AConteneur.Octets.size() ? AConteneur.Octets[i] : 0));
  }
  // The size comes from a peer when the serialiser travelled: it is
  // checked against what remains before the container is sized.
  void FormateurVersConteneur(TConteneurParametre& AConteneur, IFormatter* AFormatter) override {
    if (AFormatter->ControlerNombre(FTaille, 1) != 0) ErreurLectureFlux();
    AConteneur.Octets.assign(static_cast<size_t>(std::max(FTaille, 0)), 0);
    for (int32_t i = 0; i < FTaille; ++i) AFormatter->Read(AConteneur.Octets[i]);
  }
  int32_t TailleMemoire() override { return FTaille; }
  Chaine Decrire() override { return u"Raw(" + plat::IntToStr(FTaille) + u")"; }
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    TSerialisateurParametre::SerialiserTout(AFormatter, AFormat);
    AFormatter->Write(FTaille);
  }
  // A negative size is refused.
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    TSerialisateurParametre::DeserialiserTout(AFormatter, AFormat);
    AFormatter->Read(FTaille);
    if (FTaille < 0) ErreurLectureFlux();
  }

 private:
  int32_t FTaille = 0;
};

// Written: nothing of its own.
class TSerialisateurParametreString : public TSerialisateurParametre {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TSerialisateurParametreString>)
 public:
  using TSerialisateurParametre::TSerialisateurParametre;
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

// Written: the interface's GUID (16 bytes).
class TSerialisateurParametreInterface : public TSerialisateurParametre {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TSerialisateurParametreInterface>)
 public:
  explicit TSerialisateurParametreInterface(bool ADetacher = true) : TSerialisateurParametre(ADetacher) {}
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
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    TSerialisateurParametre::SerialiserTout(AFormatter, AFormat);
    AFormatter->Write(FGuid);
  }
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    TSerialisateurParametre::DeserialiserTout(AFormatter, AFormat);
    AFormatter->Read(FGuid);
  }

 private:
  TGUID FGuid{};
};

// Written: the content of its element description, named "Elements": the
// temporary flag, the name, the offset (Integer, 0), the modes (a byte, 0),
// then the element serialiser as an interface with the current strategy.
class TSerialisateurParametreTableauDynamique : public TSerialisateurParametre {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TSerialisateurParametreTableauDynamique>)
 public:
  explicit TSerialisateurParametreTableauDynamique(bool ADetacher = true) : TSerialisateurParametre(ADetacher) {}
  explicit TSerialisateurParametreTableauDynamique(TRef<ISerialisateurParametre> AElements)
      : FElements(std::move(AElements)) {}
  TRef<ISerialisateurParametre> GetSerialisateurElements() override { return FElements; }
  void SetSerialisateurElements(const TRef<ISerialisateurParametre>& AValeur) override { FElements = AValeur; }
  void ConteneurVersFormateur(const TConteneurParametre& AConteneur, IFormatter* AFormatter) override {
    AFormatter->Write(static_cast<int32_t>(AConteneur.Elements.size()));
    for (const TConteneurParametre& e : AConteneur.Elements) Elements()->ConteneurVersFormateur(e, AFormatter);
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
    for (TConteneurParametre& e : AConteneur.Elements) Elements()->FormateurVersConteneur(e, AFormatter);
  }
  int32_t TailleMemoire() override { return 4; }
  Chaine Decrire() override { return u"TableauDynamique(" + (FElements ? FElements->Decrire() : Chaine(u"NIL")) + u")"; }
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    TSerialisateurParametre::SerialiserTout(AFormatter, AFormat);
    AFormatter->Write(false);
    AFormatter->Write(Chaine(u"Elements"));
    AFormatter->Write(int32_t{0});
    AFormatter->Write(uint8_t{0});
    AFormatter->SerialiserInterface(FElements.get(), AFormat);
  }
  // An element serialiser read that is not one is refused.
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    TSerialisateurParametre::DeserialiserTout(AFormatter, AFormat);
    bool temporaire = false;
    Chaine nom;
    int32_t offset = 0;
    uint8_t modes = 0;
    AFormatter->Read(temporaire);
    AFormatter->Read(nom);
    AFormatter->Read(offset);
    AFormatter->Read(modes);
    TRef<IInterface> lu = AFormatter->DeserialiserInterface(AFormat);
    FElements = Supports<ISerialisateurParametre>(lu);
    if (!FElements) throw Exception(u"Sérialisateur des éléments invalide");
  }

 private:
  ISerialisateurParametre* Elements() {
    if (!FElements) throw Exception(u"Sérialisateur des éléments invalide");
    return FElements.get();
  }
  TRef<ISerialisateurParametre> FElements;
};

constinit const TClasseAbstraite<> TSerialisateurParametre::Classe{u"TSerialisateurParametre",
                                                                  &TObjetSerialisable::Classe};
constinit const TClasseDe<TSerialisateurParametreRaw> TSerialisateurParametreRaw::Classe{
    u"TSerialisateurParametreRaw", &TSerialisateurParametre::Classe};
constinit const TClasseDe<TSerialisateurParametreString> TSerialisateurParametreString::Classe{
    u"TSerialisateurParametreString", &TSerialisateurParametre::Classe};
constinit const TClasseDe<TSerialisateurParametreInterface> TSerialisateurParametreInterface::Classe{
    u"TSerialisateurParametreInterface", &TSerialisateurParametre::Classe};
constinit const TClasseDe<TSerialisateurParametreTableauDynamique> TSerialisateurParametreTableauDynamique::Classe{
    u"TSerialisateurParametreTableauDynamique", &TSerialisateurParametre::Classe};

void DeclarerClassesSerialisateursParametre() {
  for (const TClasseObjetSerialisable* c : std::initializer_list<const TClasseObjetSerialisable*>{
           &TSerialisateurParametreRaw::Classe, &TSerialisateurParametreString::Classe,
           &TSerialisateurParametreInterface::Classe, &TSerialisateurParametreTableauDynamique::Classe})
    DeclarerClasseRecevable(c);
}

ZV_UNITE(SerialisateurParametre, KNiveauUniteReseau, &DeclarerClassesSerialisateursParametre, nullptr);

TRef<ISerialisateurParametre> SerialisateurRaw(int32_t ATaille) { return Creer<TSerialisateurParametreRaw>(ATaille); }
TRef<ISerialisateurParametre> SerialisateurString() { return Creer<TSerialisateurParametreString>(); }
TRef<ISerialisateurParametre> SerialisateurInterface(const TGUID& AGuid) {
  return Creer<TSerialisateurParametreInterface>(AGuid);
}
TRef<ISerialisateurParametre> SerialisateurTableauDynamique(const TRef<ISerialisateurParametre>& AElements) {
  return Creer<TSerialisateurParametreTableauDynamique>(AElements);
}
