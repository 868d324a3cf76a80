/*
 * Keeps the account of an operation applied to a table of articles, and gives the fixed messages
 * of the related result classes. GererResultat files each article's outcome as a success, a
 * failure or a cancellation and attaches its report as a child; GererException turns an exception
 * into a result and sends it down the same path. Renseigner is for the end, when it hands this
 * object to the caller or leaves nil. Error and cancellation status are computed from the success
 * count and the two number lists, not from the children.
 */
#include "app/runtime/ResultatTableau.h"

#include "foundation/object/Ressources.h"
#include "foundation/serial/Formatter.h"
#include "app/runtime/NiveauUniteServices.h"

namespace {
ZV_RESSOURCE(RS_ErreurAnnulationTraitementAvecErreur, u"Erreur sur traitement comptabilisée dans les Echecs");
ZV_RESSOURCE(RS_ErreurAnnulationTraitementSansErreur, u"Erreur sur traitement comptabilisée dans les Succes");
ZV_RESSOURCE(RS_ErreurDroitsInsuffisants, u"Droits insuffisants");
ZV_RESSOURCE(RS_ErreurSuppressionElementImpossible, u"Erreur(s) lors de la suppression d'un article");
ZV_RESSOURCE(RS_ErreurModificationElementImpossible, u"Modification impossible");
ZV_RESSOURCE(RS_ErreurModificationElementParDefautImpossible, u"C'est un article par défaut !!");
ZV_RESSOURCE(RS_ErreurSuppressionPartielle, u"Erreur(s) lors de la suppression d'un tableau d'articles");
ZV_RESSOURCE(RS_ErreurModificationPartielle, u"Erreur(s) lors de la modification d'un tableau d'articles");
ZV_RESSOURCE(RS_ErreurCreationPartielle, u"Erreur(s) lors de la création d'un tableau d'articles");

TArrayOfNumero* NouvelleListeNumeros() { return Creer<TArrayOfNumero>(true, false); }

// The count goes first, as a signed 32-bit value, then the numbers in list order: failures 7 and 9
// are written as 2, 7, 9. LireNumeros relies on this layout.
void EcrireNumeros(IFormatter* AFormatter, const TArrayOfNumero& ANumeros) {
  AFormatter->Write(int32_t{ANumeros.GetNombreElements()});
  for (uint32_t n : ANumeros.Elements()) AFormatter->Write(n);
}

// Adds to what the list already holds and does not clear it.
void LireNumeros(IFormatter* AFormatter, TArrayOfNumero& ANumeros) {
  int32_t n = 0;
  AFormatter->Read(n);
  // The count comes from the stream, so it is checked before it sizes the list; 4 is the byte size
  // of one number. A zero, negative or refused count leaves the list as it was.
  if (n <= 0 || AFormatter->ControlerNombre(n, 4) != 0) return;
  ANumeros.SetTaille(ANumeros.GetNombreElements() + n);
  for (int32_t i = 0; i < n; ++i) {
    uint32_t v = 0;
    AFormatter->Read(v);
    ANumeros.AjouterElement(v);
  }
}
}  // namespace

ZV_CLASSE_RECENSEE(TResultatOperationTableau, TResultat, KNiveauUniteServices);
ZV_CLASSE_RECENSEE(TResultatBase, TErreur_, KNiveauUniteServices);
ZV_CLASSE_RECENSEE(TResultatBaseAnnulationTraitementAvecErreur, TResultatBase, KNiveauUniteServices);
// Registered under TResultat, whereas its AvecErreur counterpart goes through TResultatBase to
// TErreur_.
ZV_CLASSE_RECENSEE(TResultatBaseAnnulationTraitementSansErreur, TResultat, KNiveauUniteServices);
ZV_CLASSE_RECENSEE(TResultatBaseDroitsInsuffisants, TResultatBaseAnnulationTraitementAvecErreur, KNiveauUniteServices);
ZV_CLASSE_RECENSEE(TResultatBaseSuppressionElementImpossible, TResultatBase, KNiveauUniteServices);
ZV_CLASSE_RECENSEE(TResultatBaseModificationElementImpossible, TResultatBase, KNiveauUniteServices);
ZV_CLASSE_RECENSEE(TResultatBaseModificationElementParDefautImpossible, TResultatBase, KNiveauUniteServices);
ZV_CLASSE_RECENSEE(TResultatBaseSuppressionTableauPartielle, TResultatOperationTableau, KNiveauUniteServices);
ZV_CLASSE_RECENSEE(TResultatBaseModificationTableauPartielle, TResultatOperationTableau, KNiveauUniteServices);
ZV_CLASSE_RECENSEE(TResultatBaseCreationTableauPartielle, TResultatOperationTableau, KNiveauUniteServices);

// The text is loaded at each call, so these objects hold no message of their own.
#define ZV_MESSAGE(Nom, Ressource) \
  Chaine Nom::GetMessage() { return LoadResString(Ressource); }
ZV_MESSAGE(TResultatBaseAnnulationTraitementAvecErreur, RS_ErreurAnnulationTraitementAvecErreur)
ZV_MESSAGE(TResultatBaseAnnulationTraitementSansErreur, RS_ErreurAnnulationTraitementSansErreur)
ZV_MESSAGE(TResultatBaseDroitsInsuffisants, RS_ErreurDroitsInsuffisants)
ZV_MESSAGE(TResultatBaseSuppressionElementImpossible, RS_ErreurSuppressionElementImpossible)
ZV_MESSAGE(TResultatBaseModificationElementImpossible, RS_ErreurModificationElementImpossible)
ZV_MESSAGE(TResultatBaseModificationElementParDefautImpossible, RS_ErreurModificationElementParDefautImpossible)
ZV_MESSAGE(TResultatBaseSuppressionTableauPartielle, RS_ErreurSuppressionPartielle)
ZV_MESSAGE(TResultatBaseModificationTableauPartielle, RS_ErreurModificationPartielle)
ZV_MESSAGE(TResultatBaseCreationTableauPartielle, RS_ErreurCreationPartielle)
#undef ZV_MESSAGE

TResultatOperationTableau::TResultatOperationTableau(TBooleen ADetacher)
    : TResultat(ADetacher), FEchecs(NouvelleListeNumeros()), FAnnulations(NouvelleListeNumeros()) {}

TResultatOperationTableau::~TResultatOperationTableau() = default;

// Successes are only counted; the article number is dropped and cannot be found again later.
void TResultatOperationTableau::DeclarerSucces(uint32_t) { ++FNombreSucces; }
void TResultatOperationTableau::DeclarerEchec(uint32_t ANumero) { FEchecs->AjouterElement(ANumero); }
void TResultatOperationTableau::DeclarerAnnulation(uint32_t ANumero) { FAnnulations->AjouterElement(ANumero); }

// Compares object identity, not content. AResultat must not be nil, since its descendants are
// walked.
bool TResultatOperationTableau::EstDansLArbre(const TRef<IResultat>& AResultat) {
  const IResultat* moi = static_cast<IResultat*>(this);
  if (AResultat.get() == moi) return true;
  for (const TRef<IResultat>& d : AResultat->Descendants())
    if (d.get() == moi) return true;
  return false;
}

// Returns true only when the article was counted as a success. A result can be both an error and a
// cancellation, and its number then enters both lists.
bool TResultatOperationTableau::GererResultat(const TRef<IResultat>& AResultat, uint32_t ANumero,
                                              TypeOptionOperationTableau AOption) {
  // A nil result means success and adds no child, which matters to Renseigner.
  if (!AResultat) {
    DeclarerSucces(ANumero);
    return true;
  }
  // A tree holding this result is never added under it.
  if (!EstDansLArbre(AResultat)) Add(AResultat);
  const bool erreur = AResultat->GetEstUneErreur();
  const bool annulation = AResultat->GetEstAnnulation();
  if (!erreur && !annulation) {
    DeclarerSucces(ANumero);
    return true;
  }
  // Must precede the error branch, which may raise: GetEstAnnulation needs the number in both
  // lists, and a raise would skip this step.
  if (annulation) DeclarerAnnulation(ANumero);
  if (erreur) {
    DeclarerEchec(ANumero);
    // The failure is recorded first, so GetEstUneErreur already answers true when this result is
    // asked to raise.
    if (AOption == OOT_AnnulerSiErreur) DeclencherException();
  }
  return false;
}

// True means the exception was absorbed into the account, not that the article succeeded; false
// asks the caller to raise it again. With OOT_AnnulerSiErreur, an absorbed error can also leave
// this method as a new exception.
bool TResultatOperationTableau::GererException(Exception& AException, uint32_t ANumero,
                                               TypeOptionOperationTableau AOption) {
  if (auto* e = dynamic_cast<IExceptionResultat*>(&AException)) {
    TRef<IResultat> r = e->GetResultat();
    // When GererResultat raises inside the caller's try block, the exception carries this very
    // result. Filing it again would record the same article twice.
    if (r && EstDansLArbre(r)) return false;  // this result on its way out: raise it again
    // An exception that holds no result is replaced by an error made from its message.
    GererResultat(r ? r : NouvelleErreur(AException.Message()), ANumero, AOption);
  } else {
    GererResultat(NouvelleErreur(AException.Message()), ANumero, AOption);
  }
  return true;
}

// The caller's reference is cleared first, so false always comes with nil. Three nil successes
// give nil, unless the option is OOT_ContinuerSiErreurRetourSucces; a child that is not an error
// is enough to hand the result out.
bool TResultatOperationTableau::Renseigner(TRef<IResultat>& AResultat, TypeOptionOperationTableau AOption) {
  AResultat = nullptr;
  const bool rendre = AOption == OOT_ContinuerSiErreurRetourSucces || NombreFils() > 0;
  if (rendre) AResultat = TRef<IResultat>(static_cast<IResultat*>(this));
  return rendre;
}

bool TResultatOperationTableau::GetEstUneErreur() { return FEchecs->GetNombreElements() > 0; }

// True when nothing succeeded and every failure was also cancelled. Failures 7 and 9 with
// cancellation 7 give false; adding cancellation 9 gives true. Cancellations without any failure
// give false, which the loop alone would not ensure.
bool TResultatOperationTableau::GetEstAnnulation() {
  if (FNombreSucces != 0 || FAnnulations->GetNombreElements() == 0 || FEchecs->GetNombreElements() == 0)
    return false;
  for (uint32_t n : FEchecs->Elements())
    if (!FAnnulations->ElementExiste(n)) return false;
  return true;
}

void TResultatOperationTableau::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TResultat::SerialiserTout(AFormatter, AFormat);
  AFormatter->Write(Chaine());  // the table's data name: none attached
  AFormatter->Write(FNombreSucces);
  EcrireNumeros(AFormatter, *FEchecs);
  EcrireNumeros(AFormatter, *FAnnulations);
}

// Reads in the exact order of SerialiserTout. The success count is overwritten but the lists are
// extended, so the object should be newly built.
void TResultatOperationTableau::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TResultat::DeserialiserTout(AFormatter, AFormat);
  Chaine table;
  // Read only to move past the string; the value is not kept.
  AFormatter->Read(table);
  AFormatter->Read(FNombreSucces);
  LireNumeros(AFormatter, *FEchecs);
  LireNumeros(AFormatter, *FAnnulations);
}
