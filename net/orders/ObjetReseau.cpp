#include "net/orders/ObjetReseau.h"

#include <unordered_map>

#include "foundation/object/ClassesStatiques.h"

namespace {
[[noreturn]] void ErreurIdentifiantPris(const TGUID& AIdentifiant) {
  throw EListError(plat::Format(u"L'identifiant réseau %s est déjà celui d'un autre objet", {plat::GuidToString(AIdentifiant)}));
}

}  // namespace

const TClasseDe<TObjetReseau, TClasseSerializable> TObjetReseau::Classe{u"TObjetReseau", &TSerializable::Classe};

TObjetReseau::~TObjetReseau() { TGestionnaireIdentificationReseau::EnleverObjetReseau(AsIInterface()); }

void TObjetReseau::AfterConstruction() {
  // Before the construction ends: the references the declaration takes do
  // not free a self-freeing object yet.
  TGestionnaireIdentificationReseau::DeclarerObjetReseau(AsIInterface());
  TSerializable::AfterConstruction();
}

void TObjetReseau::SetIdentifiantReseau(const TGUID& AValeur) {
  if (AValeur == FIdentifiant) return;
  TGestionnaireIdentificationReseau::DeplacerObjetReseau(AsIInterface(), FIdentifiant, AValeur);
  FIdentifiant = AValeur;
}

void TObjetReseau::SerialiserDeclaration(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  AFormatter->Write(FIdentifiant);
}

void TObjetReseau::DeserialiserDeclaration(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  // Read aside: an identifier that a peer chose must not take the place of
  // another live object's, even for an object that is not listed.
  TGUID lu{};
  AFormatter->Read(lu);
  if (lu == FIdentifiant) return;
  if (IInterface* titulaire = TGestionnaireIdentificationReseau::AccederObjetReseau(lu);
      titulaire && titulaire != AsIInterface())
    ErreurIdentifiantPris(lu);
  SetIdentifiantReseau(lu);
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
  if (const TRef<IObjetReseau> o = Supports<IObjetReseau>(AObjet)) o->SetIdentifiantReseau(AGuid);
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

void TGestionnaireIdentificationReseau::DeplacerObjetReseau(IInterface* AObjet, const TGUID& AAncien,
                                                            const TGUID& ANouveau) {
  if (!GDictionnaire || AAncien == ANouveau) return;
  const auto ancien = AAncien.EstNul() ? GDictionnaire->end() : GDictionnaire->find(AAncien);
  if (ancien == GDictionnaire->end() || ancien->second != AObjet) return;  // not listed: nothing moves
  if (!ANouveau.EstNul()) {
    if (const auto pris = GDictionnaire->find(ANouveau); pris != GDictionnaire->end() && pris->second != AObjet)
      ErreurIdentifiantPris(ANouveau);
    GDictionnaire->insert_or_assign(ANouveau, AObjet);
  }
  GDictionnaire->erase(AAncien);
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
