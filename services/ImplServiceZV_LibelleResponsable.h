// The services of the labels a guardian's record points to (professions,
// family situations), one shape over the label table: creation on a model
// record (its every field kept but the number, which the table assigns) or
// from a label, renaming, deletion of one or of an array. A label refers to
// nothing, no rule of the table is tested and no operation needs a right.
// Deleting a label (it must be an article, 0 refused, before anything)
// gives its guardians no label through the guardian service of the
// service's own list, then destroys it, in one transaction: a guardian
// that cannot be changed leaves everything as it was.
//
// Each service is `TServiceLibelleResponsable_` over its interface, its
// record, the type of its label parameter and its `TypeFormeLibelleResponsable`
// (the table, the guardians' lookup and array operation, the parameter
// names its proxy declares).
//
// Thread contract: main thread.
#pragma once

#include "model/services/ServiceZV_Responsable.h"
#include "services/ServiceZV.h"

template <class R>
struct TypeFormeLibelleResponsable {
  TXiTableLibelleResponsableZV_Base<R>* (*Table)(TBaseXiZV&);
  // The guardians that point to a label.
  std::vector<uint32_t> (TXiResponsable::*Responsables)(uint32_t);
  // The guardian service's array operation that sets that reference.
  TRef<IResultat> (IServiceResponsable::*ModifierResponsables)(const TCardinalDynArray&, uint32_t,
                                                               TypeOptionOperationTableau);
  // The parameters of the interface: the model record, the label's number,
  // the array of numbers.
  const char16_t* ParametreRecord;
  const char16_t* ParametreNumero;
  const char16_t* ParametreTableau;
};

template <class I, class R, class TLibelle, const TypeFormeLibelleResponsable<R>& AForme>
class TServiceLibelleResponsable_ : public TServiceZV, public I {
  ZV_INTERFACES(TServiceZV, I)
 public:
  using TServiceZV::TServiceZV;

  TRef<IResultat> CreerSurModele(R& ARecord, uint32_t& ANumeroCree) override {
    VerifierClesEtrangeres(ARecord);
    ANumeroCree = Table()->CreerCS(ARecord);
    return nullptr;
  }
  TRef<IResultat> Creer(TLibelle ALibelle, uint32_t& ANumeroCree) override {
    ANumeroCree = CreerArticle(Table(), 0, [&](R& r) {
      r.Libelle = ALibelle;
      VerifierClesEtrangeres(r);
    });
    return nullptr;
  }
  TRef<IResultat> ModifierLibelle(uint32_t ANumero, TLibelle ALibelle) override {
    ModifierArticleSansVerification(Table(), ANumero, [&](R& r) { r.Libelle = ALibelle; });
    return nullptr;
  }
  TRef<IResultat> Supprimer(uint32_t ANumero) override {
    TXi::VerifierReference(Table(), ANumero, false);
    return DansTransaction([&]() -> TRef<IResultat> {
      Cascader((BaseXiZV()->XiResponsable()->*AForme.Responsables)(ANumero),
               [&](const TCardinalDynArray& n, TypeOptionOperationTableau o) {
                 return (AccederServiceResponsable(ListeProxies()).get()->*AForme.ModifierResponsables)(n, 0, o);
               });
      Table()->DetruireCS(ANumero);
      return nullptr;
    });
  }
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption) override {
    return OperationTableau<TResultatBaseSuppressionTableauPartielle>(Table(), ATableau, AOption,
                                                                      [this](uint32_t n) { return Supprimer(n); });
  }
  // A label names nothing: checks nothing.
  void VerifierClesEtrangeres(const R&) const {}

 protected:
  void DefinirProxies() override {
    auto* t = Table();
    DeclarerProxyService<I>({
        Article(u"CreerSurModele", AForme.ParametreRecord, t),
        Numeros(u"CreerSurModele", u"ANumeroCree", t),
        Numeros(u"Creer", u"ANumeroCree", t),
        Numeros(u"ModifierLibelle", AForme.ParametreNumero, t),
        Numeros(u"Supprimer", AForme.ParametreNumero, t),
        Numeros(u"SupprimerTableau", AForme.ParametreTableau, t),
    });
  }

 private:
  TXiTableLibelleResponsableZV_Base<R>* Table() const { return AForme.Table(*BaseXiZV()); }
};
