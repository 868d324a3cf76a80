/*
 * Implements a memory stream that serialises itself and a dictionary that owns such streams by
 * name. The class declarations, run when the unit starts, put both in the registry, where an
 * instanciator calls the class's virtual Create. Writing and reading go through IBinaryFormatter
 * for the raw content and through the plain formatter for counts, names and the position. The cast
 * to the binary interface comes first in each of these methods, so a formatter of another kind is
 * refused before anything is written or emptied.
 */
#include "foundation/serial/FluxSerialisable.h"

#include <algorithm>

#include "foundation/containers/Association.h"
#include "foundation/object/Possede.h"
#include "foundation/serial/BinaryFormatter.h"
#include "foundation/object/NiveauUniteFondation.h"

constinit const TClasseFluxSerialisable TFluxSerialisable::Classe{u"TFluxSerialisable", &ClasseTObject};
constinit const TClasseDe<TDictionnaireFlux> TDictionnaireFlux::Classe{u"TDictionnaireFlux",
                                                                      &TObjetSerialisable::Classe};

void DeclarerFluxSerialisables() {
  TFluxSerialisable::Classe.DeclarerMetaInfoClasse();
  TDictionnaireFlux::Classe.DeclarerMetaInfoClasse();
}

ZV_UNITE(FluxSerialisable, KNiveauUniteFondation, &DeclarerFluxSerialisables, nullptr);

// ---------------------------------------------------------------------------

TFluxSerialisable* TClasseFluxSerialisable::Create() const { return Creer<TFluxSerialisable>(); }

void TClasseFluxSerialisable::DeclarerInstanciateurs(const TRef<IMetaInfoClasse>& AMetaInfo) const {
  AMetaInfo->AjouterInterface(IInstanciateur::IID, Creer<TInstanciateurFluxSerialisable>(this));
}

TRef<IMetaInfoClasse> TClasseFluxSerialisable::DeclarerMetaInfoClasse() const {
  // Held across the test and the addition, so that two threads cannot both find the instanciator
  // missing and attach it twice.
  TVerrouMetaInfo verrou;
  TRef<IMetaInfoClasse> m = TSingletonMetaInfo::GetMetaInfoClasse(this);
  if (!Supports<IInstanciateur>(m)) DeclarerInstanciateurs(m);
  return m;
}

TObject* TInstanciateurFluxSerialisable::Instancier() {
  // The downcast holds because the constructor accepts only a TClasseFluxSerialisable; the virtual
  // Create then lets a derived class reference supply its own stream.
  return static_cast<const TClasseFluxSerialisable*>(FClasse)->Create();
}

// ---------------------------------------------------------------------------

HRESULT TFluxSerialisable::QueryInterface(const TGUID& iid, void** obj) {
  if (iid == IInterface::IID) {
    *obj = static_cast<IInterface*>(this);
    return S_OK;
  }
  // No count is taken here on behalf of the caller, in keeping with _AddRef and _Release, which do
  // nothing: the owner must outlive every pointer handed out.
  if (zv_detail::Chercher<ISerialisableComplet, IAvecMetaInfoClasse>(this, iid, obj)) return S_OK;
  *obj = nullptr;
  return E_NOINTERFACE;
}

void TFluxSerialisable::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  TRef<IBinaryFormatter> binaire = As<IBinaryFormatter>(AFormatter);
  // Saved first because writing the whole content moves the position. The saved value is both put
  // back and written after the content, so a stream of three bytes standing at 1 is written as
  // those bytes followed by 1.
  const int64_t position = GetPosition();
  try {
    binaire->Write(static_cast<TStream*>(this));
  } catch (...) {
    // The stream's position is put back; the error goes on.
    SetPosition(position);
    throw;
  }
  SetPosition(position);
  AFormatter->Write(position);
}

void TFluxSerialisable::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  TRef<IBinaryFormatter> binaire = As<IBinaryFormatter>(AFormatter);
  // On a failed read that does not raise, the stream keeps whatever position the read left and no
  // position is looked for.
  if (binaire->Read(static_cast<TStream*>(this)) < 0) return;
  int64_t position = 0;
  // A position read from outside stays within the bytes read: a later write
  // must not fill gigabytes up to it.
  if (AFormatter->Read(position) >= 0) SetPosition(std::clamp<int64_t>(position, 0, GetSize()));
}

// ---------------------------------------------------------------------------

TDictionnaireFlux::TDictionnaireFlux(bool ADetacher)
    : TObjetSerialisable(ADetacher), FAssociationNomFlux(Creer<TAssociationStringObject>(true, false)) {}

// Defined here, where the association's type is complete; the header only forward-declares it.
TDictionnaireFlux::~TDictionnaireFlux() = default;

void TDictionnaireFlux::Stocker(const Chaine& ANom, TFluxSerialisable* AStream) {
  // Replacing a value does not release the old one: the dictionary frees it.
  TObject* ancien = FAssociationNomFlux->GetValeur(ANom);
  FAssociationNomFlux->SetValeur(ANom, AStream);
  // The old stream is freed only once the name leads to the new one. Storing the same stream again
  // under its name must not free it, hence the comparison.
  if (ancien && ancien != AStream) Liberer(ancien);
}

void TDictionnaireFlux::Ajouter(const Chaine& ANom, TFluxSerialisable* AStream, bool ADevientProprietaire) {
  if (ADevientProprietaire) {
    Stocker(ANom, AStream);
    return;
  }
  // The copy stays owned by this local until Stocker takes it, so an error raised by CopyFrom does
  // not leak it. A nil source gives an empty stream under the name.
  TPossede<TFluxSerialisable> copie = CreerPossede<TFluxSerialisable>();
  if (AStream) copie->CopyFrom(AStream, 0);
  Stocker(ANom, copie.Detacher());
}

// Setting nil takes the name out of the association, so NombreFlux no longer counts it.
void TDictionnaireFlux::Supprimer(const Chaine& ANom) { FAssociationNomFlux->SetValeur(ANom, nullptr); }

TFluxSerialisable* TDictionnaireFlux::Get(const Chaine& ANom) const {
  return static_cast<TFluxSerialisable*>(FAssociationNomFlux->GetValeur(ANom));
}

int64_t TDictionnaireFlux::GetTaille() const {
  int64_t taille = 0;
  FAssociationNomFlux->ParcourirParCles(
      [&](const Chaine&, TObject* const& AFlux, TObject*) {
        taille += static_cast<TFluxSerialisable*>(AFlux)->GetSize();
        // False lets the walk go on to the next name.
        return false;
      },
      nullptr);
  return taille;
}

int TDictionnaireFlux::NombreFlux() const { return FAssociationNomFlux->NombreCles(); }

void TDictionnaireFlux::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TRef<IBinaryFormatter> binaire = As<IBinaryFormatter>(AFormatter);
  TObjetSerialisable::SerialiserTout(AFormatter, AFormat);
  AFormatter->Write(static_cast<int32_t>(NombreFlux()));
  FAssociationNomFlux->ParcourirParCles(
      [&](const Chaine& ANom, TObject* const& AFlux, TObject*) {
        AFormatter->Write(ANom);
        // The value is kept as a TObject: it is cast down to its real class first, then up to
        // TStream to select the formatter's stream overload.
        binaire->Write(static_cast<TStream*>(static_cast<TFluxSerialisable*>(AFlux)));
        return false;
      },
      nullptr);
}

void TDictionnaireFlux::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TRef<IBinaryFormatter> binaire = As<IBinaryFormatter>(AFormatter);
  // Emptied before the first read, so a reading that stops early leaves only entries from the new
  // data, never a mix with the old ones.
  FAssociationNomFlux->Vider();
  TObjetSerialisable::DeserialiserTout(AFormatter, AFormat);
  int32_t nombre = 0;
  if (AFormatter->Read(nombre) < 0) return;
  // Each entry is at least a name count and a stream count.
  if (AFormatter->ControlerNombre(nombre, 8) < 0) return;
  // Entries stored before a failed read stay in the dictionary. If a name comes twice, the later
  // stream replaces the earlier one, which Stocker frees.
  for (int32_t i = 0; i < nombre; ++i) {
    Chaine nom;
    if (AFormatter->Read(nom) < 0) return;
    // Owned locally until Detacher, so the early return on a failed read frees the partly read
    // stream.
    TPossede<TFluxSerialisable> flux = CreerPossede<TFluxSerialisable>();
    if (binaire->Read(static_cast<TStream*>(flux.get())) < 0) return;
    // Reading leaves the stream at its end; the position was not written for dictionary entries,
    // so each one starts again at 0.
    flux->SetPosition(0);
    Stocker(nom, flux.Detacher());
  }
}
