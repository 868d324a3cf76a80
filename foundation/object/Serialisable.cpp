/*
 * Registers the two ways of creating a serialisable object and streams the temporary flag its form
 * starts with. Both instanciators end in the virtual Create of the class reference, so the
 * concrete class is chosen there.
 */
#include "foundation/object/Serialisable.h"

constinit const TClasseDe<TObjetSerialisable> TObjetSerialisable::Classe{u"TObjetSerialisable", &ClasseTObjetTemporaire};

void TClasseObjetSerialisable::DeclarerInstanciateurs(const TRef<IMetaInfoClasse>& AMetaInfo) const {
  AMetaInfo->AjouterInterface(IInstanciateur::IID, Creer<TInstanciateurObjetSerialisable>(this));
  AMetaInfo->AjouterInterface(IInstanciateurAvecDetacher::IID, Creer<TInstanciateurObjetSerialisable>(this));
}

TRef<IMetaInfoClasse> TClasseObjetSerialisable::DeclarerMetaInfoClasse() const { return DeclarerEntreeEtInstanciateurs(this); }

void TObjetSerialisable::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  AFormatter->Write(EstTemporaire());
}

void TObjetSerialisable::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  bool temporaire = false;
  // A negative return means the read failed; the object then keeps the flag it had.
  if (AFormatter->Read(temporaire) >= 0) SetEstTemporaire(temporaire);
}

TObject* TInstanciateurObjetSerialisable::Instancier() { return InstancierAvecDetacher(false); }

TObject* TInstanciateurObjetSerialisable::InstancierAvecDetacher(bool ADetacher) {
  // The downcast holds because the constructor accepts only a TClasseObjetSerialisable.
  return static_cast<const TClasseObjetSerialisable*>(FClasse)->Create(ADetacher);
}
