#include "net/orders/ObjetReseau.h"

#include <unordered_map>

#include "foundation/object/ClassesStatiques.h"

const TClasseDe<TObjetReseau, TClasseSerializable> TObjetReseau::Classe{u"TObjetReseau", &TSerializable::Classe};

TObjetReseau::~TObjetReseau() { TGestionnaireIdentificationReseau::EnleverObjetReseau(AsIInterface()); }

void TObjetReseau::AfterConstruction() {
  // Before the construction ends: the references the declaration takes do
  // not free a self-freeing object yet.
  TGestionnaireIdentificationReseau::DeclarerObjetReseau(AsIInterface());
  TSerializable::AfterConstruction();
}

void TObjetReseau::SerialiserDeclaration(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  AFormatter->Write(FIdentifiant);
}

void TObjetReseau::DeserialiserDeclaration(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  AFormatter->Read(FIdentifiant);
}

// ---------------------------------------------------------------------------

namespace {
using TDictionnaire = std::unordered_map<TGUID, IInterface*, HashGUID>;
TDictionnaire* GDictionnaire = nullptr;

TDictionnaire& Dictionnaire() {
  if (!GDictionnaire) {
    GDictionnaire = new TDictionnaire;
    TClasseFinalisable::AjouterClasse(&TGestionnaireIdentificationReseau::Classe);
  }
  return *GDictionnaire;
}
}  // namespace

const TClasseFinalisable TGestionnaireIdentificationReseau::Classe{
    "TGestionnaireIdentificationReseau", [] { TGestionnaireIdentificationReseau::Finaliser(); }};

bool TGestionnaireIdentificationReseau::DeclarerObjetReseau(IInterface* AObjet) {
  const TRef<IObjetReseau> o = Supports<IObjetReseau>(AObjet);
  if (!o) return false;
  TGUID id = o->GetIdentifiantReseau();
  if (id.EstNul()) {
    id = plat::NewGuid();
    o->SetIdentifiantReseau(id);
  }
  return Dictionnaire().emplace(id, AObjet).second;
}

bool TGestionnaireIdentificationReseau::DeclarerObjetReseau(IInterface* AObjet, const TGUID& AGuid) {
  if (AGuid.EstNul()) return false;
  TDictionnaire& dictionnaire = Dictionnaire();
  if (!dictionnaire.emplace(AGuid, AObjet).second) return false;
  // A network object takes the identifier it is listed under, so that its
  // destruction removes this entry; the entry of its former identifier goes.
  if (const TRef<IObjetReseau> o = Supports<IObjetReseau>(AObjet)) {
    const TGUID ancien = o->GetIdentifiantReseau();
    if (!ancien.EstNul() && ancien != AGuid)
      if (auto it = dictionnaire.find(ancien); it != dictionnaire.end() && it->second == AObjet) dictionnaire.erase(it);
    o->SetIdentifiantReseau(AGuid);
  }
  return true;
}

bool TGestionnaireIdentificationReseau::EnleverObjetReseau(IInterface* AObjet) {
  if (!GDictionnaire) return false;
  const TRef<IObjetReseau> o = Supports<IObjetReseau>(AObjet);
  if (!o) return false;
  const TGUID id = o->GetIdentifiantReseau();
  if (id.EstNul()) return false;
  bool enleve = false;
  if (auto it = GDictionnaire->find(id); it != GDictionnaire->end() && it->second == AObjet) {
    GDictionnaire->erase(it);
    enleve = true;
  }
  o->SetIdentifiantReseau(TGUID{});
  return enleve;
}

void TGestionnaireIdentificationReseau::EnleverObjetReseau(const TGUID& AGuid) {
  if (GDictionnaire) GDictionnaire->erase(AGuid);
}

IInterface* TGestionnaireIdentificationReseau::AccederObjetReseau(const TGUID& AGuid) {
  if (!GDictionnaire) return nullptr;
  const auto it = GDictionnaire->find(AGuid);
  return it == GDictionnaire->end() ? nullptr : it->second;
}

void TGestionnaireIdentificationReseau::Finaliser() {
  delete GDictionnaire;
  GDictionnaire = nullptr;
}
