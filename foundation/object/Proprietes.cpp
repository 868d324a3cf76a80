/*
 * Turns the property declarations found on class references into descriptor objects that can trace
 * themselves. Building a list walks the class and its ancestors, has the descriptors' class create
 * one object per declaration, and pads with empty descriptors so that a declared index can match a
 * list position. Kind and type name are resolved at that moment and stored in the descriptor.
 */
#include "foundation/object/Proprietes.h"

#include <vector>

constinit const TClasseProprietePubliee TProprietePubliee::Classe{u"TProprietePubliee", &ClasseTObjetInterfacable};

Chaine TInfoProprietePubliee::NomType() const {
  // A name written in the declaration wins over the class's own name; the type description is
  // asked last, and without it the name is empty.
  if (NomDuType) return NomDuType;
  if (Classe) return Chaine(Classe->ClassName());
  PTypeInfo t = Type ? Type() : nullptr;
  return t ? t->Nom : Chaine();
}

TTypeKind TInfoProprietePubliee::TypeKind() const {
  if (Kind != tkUnknown) return Kind;
  PTypeInfo t = Type ? Type() : nullptr;
  return t ? t->Kind : tkUnknown;
}

TProprietePubliee* TClasseProprietePubliee::Creer(TClass AClasseParente, const TInfoProprietePubliee& AInfos) const {
  return ::Creer<TProprietePubliee>(AClasseParente, AInfos);
}

TProprietePubliee::TProprietePubliee(TClass AClasseParente, const Chaine& ALibelle, const Chaine& ANomDuType,
                                     TTypeKind AType, TClass AClasse, bool AStockee)
    : FClasseParente(AClasseParente),
      FLibelle(ALibelle),
      FNomDuType(NomMetaInfoMajuscules(ANomDuType)),
      FType(AType),
      FClasse(AClasse ? AClasse : &ClasseTObject),
      FStockee(AStockee) {}

TProprietePubliee::TProprietePubliee(TClass AClasseParente, const TInfoProprietePubliee& AInfos)
    : TProprietePubliee(AClasseParente, AInfos.Nom, AInfos.NomType(), AInfos.TypeKind(),
                        AInfos.TypeKind() == tkClass ? AInfos.Classe : nullptr, AInfos.Stockee) {}

Chaine TProprietePubliee::TracerAttributs(TCustomTraceur* ATraceur) {
  Chaine r;
  if (!GetTraceActive()) return r;
  TCustomTraceur* t = TraceurOuDefaut(ATraceur);
  r += t->TracerAttribut(u"Libelle", FLibelle);
  r += t->TracerAttribut(u"NomDuType", FNomDuType);
  r += t->TracerAttribut(u"Type", NomTypeKind(FType));
  if (FType == tkClass) r += t->TracerAttribut(u"Classe", Chaine(FClasse->ClassName()));
  return r;
}

TListeProprietesPubliees::TListeProprietesPubliees(TClass AClasseParente, TypeClasseProprietePubliee AClasseElements)
    : TObjectList(true),
      FClasseParente(AClasseParente),
      FClasseElements(AClasseElements ? AClasseElements : &TProprietePubliee::Classe) {
  std::vector<TClass> lignee;
  // Inserting at the front puts the root class first, so inherited properties take the lower
  // positions.
  for (TClass c = AClasseParente; c; c = c->ClassParent()) lignee.insert(lignee.begin(), c);
  int32_t position = 0;
  for (TClass c : lignee) {
    for (int i = 0; i < c->NombreProprietesDeclarees(); ++i) {
      const TInfoProprietePubliee& p = c->ProprietesDeclarees()[i];
      // SansIndex is INT32_MIN and so never enters this loop. With indexes 0, 1 and 3, position is
      // 2 when the third property arrives: one empty descriptor is added and the property lands at
      // 3.
      while (position < p.Index) {
        AjouterProprieteVide();
        ++position;
      }
      Add(FClasseElements->Creer(AClasseParente, p));
      ++position;
    }
  }
}

int TListeProprietesPubliees::AjouterProprieteVide() {
  // A gap is a plain TProprietePubliee even when the list was given another descriptor class.
  return Add(::Creer<TProprietePubliee>(FClasseParente, Chaine(), Chaine(), tkUnknown, nullptr, false));
}
