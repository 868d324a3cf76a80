/*
 * Carries the mechanics that product services share: setting up a proxy from declarations, running
 * an operation in a transaction, deleting an article, looping over article numbers, and saving the
 * current-article buffers. Declarations are applied while a service is made; the rest runs during
 * its calls. `DansTransactionService` is the common base: deletion and the array loop hand it
 * their work as a lambda, so an item's transaction can sit inside one around the whole loop.
 */
#include "services/ServiceZV.h"

#include "data/xi/TXi.h"

void AppliquerDeclarations(TProxyGeneriqueServiceInvocable* AProxy,
                           const std::vector<TDeclarationParametreService>& ADeclarations) {
  for (const TDeclarationParametreService& d : ADeclarations) {
    TRef<ISerialisateurParametre> s;
    switch (d.Genre) {
      case TDeclarationParametreService::dpImpose:
        // An imposed value needs no serialiser: `continue` goes on with the next declaration, past
        // the call at the end of the loop body.
        AProxy->ImposerParametre(d.Methode, d.Chemin, d.Valeur);
        continue;
      case TDeclarationParametreService::dpNumero:
        s = SerialisateurNumeroArticle(d.Table);
        break;
      case TDeclarationParametreService::dpArticle:
        s = SerialisateurArticle(d.Table);
        break;
      case TDeclarationParametreService::dpNumeroEtGenre:
        s = SerialisateurNumeroEtGenreArticle(d.ParametreGenre, d.TablesParGenre);
        break;
    }
    AProxy->DefinirSerialisateurParametre(d.Methode, d.Chemin, s);
  }
}

TRef<IResultat> DansTransactionService(TServicesBase* AService, const std::function<TRef<IResultat>()>& AOperation) {
  TRef<ITransactionBase> t = AService->CreerTransaction(false);
  TRef<IResultat> r;
  try {
    r = AOperation();
  } catch (...) {
    TServicesBaseTransactionnel::CommitOuRollback(t.get(), r);  // an exception is being handled: rolled back
    throw;
  }
  // An operation that answers an error without raising is rolled back here, and the caller still
  // gets its result.
  TServicesBaseTransactionnel::CommitOuRollback(t.get(), r);
  return r;
}

TRef<IResultat> TServiceZV::DansTransaction(const std::function<TRef<IResultat>()>& AOperation) {
  return DansTransactionService(this, AOperation);
}

TRef<IResultat> TServiceZV::SupprimerArticle(TXiClientServeur_* ATable, uint32_t ANumero,
                                             const std::function<void()>& ARefus, bool AAvecTransaction) {
  auto supprimer = [&]() -> TRef<IResultat> {
    // The order matters: an invalid number is refused before ARefus runs, as its cascades may
    // already change other tables. The deletable check then sees what the cascades left. Without a
    // transaction of its own, undoing those changes when the check raises is up to the caller.
    TXi::VerifierReference(ATable, ANumero, false);
    if (ARefus) ARefus();
    VerifierSupprimable(ATable, ANumero);
    ATable->DetruireCS(ANumero);
    return nullptr;
  };
  return AAvecTransaction ? DansTransaction(supprimer) : supprimer();
}

TRef<IResultat> BouclerTableauService(TServicesBase* AService, TResultatOperationTableau* ATableau,
                                      TXiClientServeur_* ATable, const TCardinalDynArray& ANumeros,
                                      TypeOptionOperationTableau AOption,
                                      const std::function<TRef<IResultat>(uint32_t)>& AOperation,
                                      bool ATransactionAutour, bool AResultatsSeulement,
                                      bool AExceptionsSortantes) {
  ATableau->SetTableXi(ATable);
  const TCardinalDynArray numeros = ANumeros;  // the operation may change the caller's array
  // Take numbers 5, 8, 9 where 8 raises: 5 has ended its own transaction, 8 is rolled back, and by
  // default `GererException` decides. If it answers true, 9 is tried next; if false, the exception
  // leaves and 9 is not reached.
  auto boucle = [&]() -> TRef<IResultat> {
    for (uint32_t n : numeros) {
      try {
        // Each item in a transaction of its own: a failing item leaves
        // nothing of its changes, whatever the option.
        TRef<IResultat> r;
        if (AExceptionsSortantes)
          // Rolled back only when it raises: an item's error result keeps
          // what its operation did (an array of its own, partly done).
          DansTransactionService(AService, [&] {
            // The result goes out through r while the transaction sees nil, so an error result
            // does not roll it back.
            r = AOperation(n);
            return TRef<IResultat>();
          });
        else
          r = DansTransactionService(AService, [&] { return AOperation(n); });
        ATableau->GererResultat(r, n, AOption);
      } catch (EResultat& e) {
        // Stands before the general handler because handlers are tried in order;
        // AResultatsSeulement plays no part here.
        if (AExceptionsSortantes || !ATableau->GererException(e, n, AOption)) throw;
      } catch (Exception& e) {
        if (AExceptionsSortantes || AResultatsSeulement || !ATableau->GererException(e, n, AOption)) throw;
      }
    }
    return nullptr;
  };
  // The loop answers nil, so this outer transaction is rolled back only by an exception that
  // leaves the loop; errors merely recorded in ATableau do not undo it.
  if (ATransactionAutour && AOption == OOT_AnnulerSiErreur)
    DansTransactionService(AService, boucle);
  else
    boucle();
  TRef<IResultat> resultat;
  ATableau->Renseigner(resultat, AOption);
  return resultat;
}

TRef<IResultat> TServiceZV::BouclerTableau(TResultatOperationTableau* ATableau, TXiClientServeur_* ATable,
                                           const TCardinalDynArray& ANumeros, TypeOptionOperationTableau AOption,
                                           const std::function<TRef<IResultat>(uint32_t)>& AOperation,
                                           bool ATransactionAutour) {
  return BouclerTableauService(this, ATableau, ATable, ANumeros, AOption, AOperation, ATransactionAutour, false);
}

void TServiceZV::Cascader(
    const TCardinalDynArray& ANumeros,
    const std::function<TRef<IResultat>(const TCardinalDynArray&, TypeOptionOperationTableau)>& AOperationTableau) {
  if (ANumeros.empty()) return;
  AOperationTableau(ANumeros, OOT_AnnulerSiErreur);
}

namespace {
// Copies the buffer, cancels its pending edit, and hands the copy on; every
// exception swallowed.
template <class T, class F>
void EnregistrerCourant(TXiClientServeur<T>* ATable, F&& AEnregistrer) {
  try {
    // The copy comes first, because the rollback discards the edit held in the buffer.
    const T copie = ATable->ArticleCourant;
    ATable->RollbackCourant();
    AEnregistrer(copie);
  } catch (...) {
  }
}
}  // namespace

void CreerCoursDepuisCourant(TServiceZV* AService) {
  TXiCours* cours = AService->BaseXiZV()->XiCours();
  // Stays 0 if the copy, the rollback or the creation raises, since `EnregistrerCourant` ends that
  // exception; the cursor is then sent to 0.
  uint32_t numero = 0;
  EnregistrerCourant(cours, [&](const TypeCours& c) { numero = cours->CreerCS(c); });
  try {
    cours->AccederParNumero(numero);
  } catch (...) {
  }
}

void EnregistrerCoursCourant(TServiceZV* AService) {
  TXiCours* cours = AService->BaseXiZV()->XiCours();
  // Read before the buffer's edit is cancelled, so that the copy goes back to the article it came
  // from.
  const uint32_t n = cours->NumeroArticleCourant();
  EnregistrerCourant(cours, [&](const TypeCours& c) { cours->ModifierCS(n, c); });
}

void EnregistrerRelationCoursCourante(TServiceZV* AService) {
  TXiRelationCours* relations = AService->BaseXiZV()->XiRelationCours();
  const uint32_t n = relations->NumeroArticleCourant();
  EnregistrerCourant(relations, [&](const TypeRelationCours& r) { relations->ModifierCS(n, r); });
}

void DetruireRelationCoursCourante(TServiceZV* AService) {
  try {
    TXiRelationCours* relations = AService->BaseXiZV()->XiRelationCours();
    // Deletion needs only the number, so the buffer is neither copied nor rolled back first.
    relations->DetruireCS(relations->NumeroArticleCourant());
  } catch (...) {
  }
}

void EnregistrerDisponibiliteCoursCourante(TServiceZV* AService) {
  TXiDisponibiliteCours* dispos = AService->BaseXiZV()->XiDisponibiliteCours();
  const uint32_t n = dispos->NumeroArticleCourant();
  EnregistrerCourant(dispos, [&](const TypeDisponibiliteCours& d) { dispos->ModifierCS(n, d); });
}
