#include "foundation/serial/Formatter.h"

#include "foundation/object/RTTIComparateurs.h"
#include "foundation/serial/ClassesAdmises.h"
#include "foundation/text/ChaineCompacte.h"
#include "platform/text/Format.h"

void TCustomFormatSerialisation::SerialiserObjet(TObject* AObjet, IFormatter* AFormatter) const {
  if (IInterface* i = AObjet ? InterfaceDeObjet(AObjet) : nullptr) SerialiserInterface(i, AFormatter);
}

void TCustomFormatSerialisation::DeserialiserObjet(TObject* AObjet, IFormatter* AFormatter) const {
  if (IInterface* i = AObjet ? InterfaceDeObjet(AObjet) : nullptr) DeserialiserInterface(i, AFormatter);
}

// ---------------------------------------------------------------------------

TCustomFormatter::TCustomFormatter(TEncoding AEncodage, bool AAvecExceptions, TStream* AStream, bool AOwnedStream,
                                   IInterface* AConteneur)
    : TObjetInterfacable(AConteneur, false),
      FWithExceptions(AAvecExceptions),
      FStream(AStream ? AStream : Creer<TMemoryStream>()),
      FFluxPossede(AOwnedStream || !AStream ? FStream : nullptr),
      FEncodage(AEncodage) {}

TCustomFormatter::~TCustomFormatter() = default;

void ErreurTailleHorsFormat(int64_t ATaille) {
  throw ERangeError(plat::Format(u"La taille de %d octets dépasse ce que le format peut porter", {ATaille}));
}

int TCustomFormatter::EchecLecture() {
  if (FWithExceptions) ErreurLectureFlux();
  return -1;
}

int TCustomFormatter::ControlerNombre(int64_t ANombre, int64_t ATailleMinimale) {
  if (ANombre <= 0) return 0;
  if (ATailleMinimale < 1) ATailleMinimale = 1;
  if (ANombre > GetStream()->Restant() / ATailleMinimale) return EchecLecture();
  return 0;
}

int TCustomFormatter::EcrireMetaInfo(const TRef<IMetaInfo>& AMetaInfo) {
  return Write(AMetaInfo ? AMetaInfo->GetNom() : Chaine(u"NIL"));
}

int TCustomFormatter::LireMetaInfo(TRef<IMetaInfo>& AMetaInfo) {
  AMetaInfo = nullptr;
  Chaine nom;
  const int r = Read(nom);
  if (nom == u"NIL") return r;
  if (FMetaInfoLue && nom == FNomLu) {
    AMetaInfo = FMetaInfoLue;
    return r;
  }
  AMetaInfo = TSingletonMetaInfo::GetMetaInfoParNom(nom);
  if (!AMetaInfo) ErreurMetaInfoManquante(nom);
  FNomLu = std::move(nom);
  FMetaInfoLue = AMetaInfo;
  FInstanciateurLu = nullptr;
  return r;
}

int TCustomFormatter::Write(TClass AValeur) {
  TVerrouMetaInfo verrou;
  return EcrireMetaInfo(TRef<IMetaInfo>(TSingletonMetaInfo::GetMetaInfoClasse(AValeur)));
}

int TCustomFormatter::Read(TClass& AValeur) {
  AValeur = nullptr;
  TVerrouMetaInfo verrou;
  TRef<IMetaInfo> m;
  const int r = LireMetaInfo(m);
  if (TRef<IMetaInfoClasse> mc = Supports<IMetaInfoClasse>(m)) AValeur = mc->GetClasse();
  return r;
}

void TCustomFormatter::SerialiserInterface(IInterface* AInterface, TypeClasseFormatSerialisation AFormat) {
  if (!AInterface) {
    EcrireMetaInfo(nullptr);
    return;
  }
  TRef<IAvecMetaInfoClasse> avec = Supports<IAvecMetaInfoClasse>(AInterface);
  if (!avec) return;
  {
    TVerrouMetaInfo verrou;
    EcrireMetaInfo(TRef<IMetaInfo>(avec->GetMetaInfoClasse()));
  }
  AFormat->SerialiserInterface(AInterface, this);
}

void TCustomFormatter::SerialiserObjet(TObject* AObjet, TypeClasseFormatSerialisation AFormat) {
  if (!AObjet) {
    EcrireMetaInfo(nullptr);
    return;
  }
  if (IInterface* i = InterfaceDeObjet(AObjet)) SerialiserInterface(i, AFormat);
}

void TCustomFormatter::SetClassesAdmises(const TRef<IClassesAdmises>& AClasses) { FClassesAdmises = AClasses; }

TObject* TCustomFormatter::LireEtInstancier() {
  // The usual case, the class of the object before: its name is known by
  // its bytes and its object created without the registry (creating touches
  // no entry, and the kept instanciator is not counted again).
  if (FInstanciateurLu && LireNomInstancie()) return FInstanciateurLu->Instancier();
  TVerrouMetaInfo verrou;
  TRef<IMetaInfo> m;
  LireMetaInfo(m);
  if (m && FClassesAdmises) {
    // A class that is not admitted reads as an unknown one.
    const TRef<IMetaInfoClasse> mc = Supports<IMetaInfoClasse>(m);
    if (!mc || !FClassesAdmises->Admet(mc->GetClasse())) ErreurMetaInfoManquante(m->GetNom());
  }
  if (m && m == FMetaInfoLue && FInstanciateurLu) return FInstanciateurLu->Instancier();
  TRef<IInstanciateur> inst = Supports<IInstanciateur>(m);
  if (inst && m == FMetaInfoLue) {
    FInstanciateurLu = inst;
    RetenirNomInstancie(FNomLu);
  }
  return inst ? inst->Instancier() : nullptr;
}

namespace {
// Frees an object whose reading failed, whether it frees itself with its
// last reference or belongs to whoever created it.
void AbandonnerObjet(TObject* AObjet, TRef<IInterface>& ARef) {
  if (auto* oi = dynamic_cast<TObjetInterfacable*>(AObjet)) {
    if (!ARef) ARef = TRef<IInterface>(oi->AsIInterface());
    oi->Detacher();  // freed when the reference below goes
    ARef = nullptr;
  } else {
    ARef = nullptr;
    Liberer(AObjet);
  }
}

class TNiveau {
 public:
  explicit TNiveau(int& AProfondeur) : FProfondeur(AProfondeur) { ++FProfondeur; }
  ~TNiveau() { --FProfondeur; }

 private:
  int& FProfondeur;
};
}  // namespace

TObject* TCustomFormatter::Deserialiser(TypeClasseFormatSerialisation AFormat, TRef<IInterface>* AInterface) {
  if (FProfondeur >= ProfondeurMaximale) ErreurLectureFlux();
  TNiveau niveau(FProfondeur);
  TObject* o = LireEtInstancier();
  if (!o) return nullptr;
  TRef<IInterface> i(InterfaceDeObjet(o));
  try {
    if (i) AFormat->DeserialiserInterface(i.get(), this);
  } catch (...) {
    // The object read is given up through its interface or freed; the error goes on.
    AbandonnerObjet(o, i);
    throw;
  }
  if (AInterface) {
    *AInterface = std::move(i);
  } else if (o->Attacher()) {
    // The object goes to the caller, who frees it: it no longer frees
    // itself with its last reference, and the reference taken for the
    // reading is given back (the caller frees an object no one refers to).
    i = nullptr;
  } else {
    // An aggregated part counts on its container: the reference taken for
    // the reading is kept, so that the caller's own references do not free
    // the aggregate.
    i.Detacher();
  }
  return o;
}

TRef<IInterface> TCustomFormatter::DeserialiserInterface(TypeClasseFormatSerialisation AFormat) {
  TRef<IInterface> i;
  TObject* o = Deserialiser(AFormat, &i);
  // Whoever receives an interface holds nothing else to free the object
  // with: it goes with its last reference.
  if (auto* oi = dynamic_cast<TObjetInterfacable*>(o)) oi->Detacher();
  return i;
}

TObject* TCustomFormatter::DeserialiserObjet(TypeClasseFormatSerialisation AFormat) {
  return Deserialiser(AFormat, nullptr);
}

void AbandonnerInterfaceLue(TRef<IInterface>& AInterface) {
  IInterface* i = AInterface.Detacher();
  if (!i) return;
  if (dynamic_cast<TObjetInterfacable*>(i)) {
    i->_Release();
  } else if (auto* o = dynamic_cast<TObject*>(i)) {
    Liberer(o);
  }
}

// ---------------------------------------------------------------------------

namespace {
// A class reference is described as a pointer to its descriptor class.
bool EstReferenceDeClasse(PTypeInfo t) {
  return t->Kind == tkClassRef || (t->Kind == tkClass && t->Nom == u"TClasse");
}

// The typed operation matching the described type, for writing (const
// void*) or reading (void*); false when the kind has none here.
template <class F, class P>
bool Dispatcher(F& f, P v, PTypeInfo t, int& r) {
  switch (t->Kind) {
    case tkInteger:
      switch (t->Taille) {
        case 1: r = t->Signe ? f(static_cast<int8_t*>(v)) : f(static_cast<uint8_t*>(v)); return true;
        case 2: r = t->Signe ? f(static_cast<int16_t*>(v)) : f(static_cast<uint16_t*>(v)); return true;
        case 4: r = t->Signe ? f(static_cast<int32_t*>(v)) : f(static_cast<uint32_t*>(v)); return true;
        default: return false;
      }
    case tkFloat:
      switch (t->Taille) {
        case 4: r = f(static_cast<float*>(v)); return true;
        case 8: r = f(static_cast<double*>(v)); return true;
        case sizeof(Extended): r = f(static_cast<Extended*>(v)); return true;
        default: return false;
      }
    case tkInt64: r = f(static_cast<int64_t*>(v)); return true;
    case tkUString:
      r = t->TexteCompact ? f(static_cast<ChaineCompacte*>(v)) : f(static_cast<Chaine*>(v));
      return true;
    case tkClass:
    case tkClassRef:
      if (!EstReferenceDeClasse(t)) return false;
      r = f(static_cast<TClass*>(v));
      return true;
    default: return false;
  }
}

}  // namespace

namespace {
[[noreturn]] void ErreurValeurLue() { throw ERangeError(u"Erreur de lecture du flux"); }
}  // namespace

int TCustomFormatter::PrmWriteComposee(const void* AValeur, PTypeInfo t) {
  const auto* o = static_cast<const uint8_t*>(AValeur);
  int r = 0;
  if (t->Kind == tkArray) {
    if (!t->TypeElement) return -2;
    for (int32_t i = 0; i < t->NbElements && r >= 0; ++i)
      r = SommeTailles(r, PrmWrite(o + static_cast<ptrdiff_t>(i) * t->TypeElement->Taille, t->TypeElement));
    return r;
  }
  // A record that is one value goes as its text form.
  if (t->FormeSimple != fsAucune) return t->FormeTexte ? Write(t->FormeTexte->ToStringRepr(AValeur)) : -2;
  for (const TChampTypeInfo& c : t->Champs)
    if (!c.Attributs.EnMemoire && r >= 0) r = SommeTailles(r, PrmWrite(o + c.Offset, c.Type));
  return r;
}

int TCustomFormatter::PrmReadComposee(void* AValeur, PTypeInfo t) {
  auto* o = static_cast<uint8_t*>(AValeur);
  int r = 0;
  if (t->Kind == tkArray) {
    if (!t->TypeElement) return -2;
    for (int32_t i = 0; i < t->NbElements && r >= 0; ++i)
      r = SommeTailles(r, PrmRead(o + static_cast<ptrdiff_t>(i) * t->TypeElement->Taille, t->TypeElement));
    return r;
  }
  if (t->FormeSimple != fsAucune) {
    if (!t->FormeTexte) return -2;
    // The text is read into storage kept from one value to the next.
    Chaine& texte = FTexteValeur;
    r = Read(texte);
    if (r < 0) return r;
    // A short string never cuts a text read: a longer one is bad data.
    const int32_t capacite = t->CapaciteChaineCourte();
    if (capacite > 0 && texte.size() > static_cast<size_t>(capacite)) ErreurValeurLue();
    t->FormeTexte->FromStrinRepr(AValeur, texte);
    return r;
  }
  for (const TChampTypeInfo& c : t->Champs)
    if (!c.Attributs.EnMemoire && r >= 0) r = SommeTailles(r, PrmRead(o + c.Offset, c.Type));
  return r;
}

int TCustomFormatter::PrmWrite(const void* AValeur, PTypeInfo APtrTypeInfo) {
  int r = 0;
  auto ecrire = [this](const auto* v) {
    // A compact text is written as the same text held as a Chaine.
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(*v)>, ChaineCompacte>) return Write(v->EnChaine());
    else return Write(*v);
  };
  // Dispatcher casts to non-const pointers; writing only reads through them.
  if (APtrTypeInfo && Dispatcher(ecrire, const_cast<void*>(AValeur), APtrTypeInfo, r)) return r;
  if (APtrTypeInfo && (APtrTypeInfo->Kind == tkRecord || APtrTypeInfo->Kind == tkArray) &&
      (r = PrmWriteComposee(AValeur, APtrTypeInfo)) != -2)
    return r;
  throw Exception(plat::Format(u"%s.Write () ne sait pas écrire une donnée de type %s",
                               {ClassName(), NomTypeKind(APtrTypeInfo ? APtrTypeInfo->Kind : tkUnknown)}));
}

int TCustomFormatter::PrmRead(void* AValeur, PTypeInfo APtrTypeInfo) {
  int r = 0;
  auto lire = [this](auto* v) {
    if constexpr (std::is_same_v<std::remove_pointer_t<decltype(v)>, ChaineCompacte>) {
      // Read as a Chaine, into storage kept from one value to the next.
      FTexteValeur.clear();
      const int lu = Read(FTexteValeur);
      *v = FTexteValeur;
      return lu;
    } else {
      if constexpr (std::is_same_v<std::remove_pointer_t<decltype(v)>, Chaine>) v->clear();
      return Read(*v);
    }
  };
  if (APtrTypeInfo && Dispatcher(lire, AValeur, APtrTypeInfo, r)) return r;
  if (APtrTypeInfo && (APtrTypeInfo->Kind == tkRecord || APtrTypeInfo->Kind == tkArray) &&
      (r = PrmReadComposee(AValeur, APtrTypeInfo)) != -2)
    return r;
  throw Exception(plat::Format(u"%s.Read () ne sait pas lire une donnée de type %s",
                               {ClassName(), NomTypeKind(APtrTypeInfo ? APtrTypeInfo->Kind : tkUnknown)}));
}
