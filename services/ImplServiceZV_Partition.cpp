/*
 * Creates, copies, renames and deletes the partitions of classes in the working copy's partition
 * table. The operations on arrays run the single ones item by item through OperationTableau, which
 * applies the error option and gathers the results. Resources inside a partition are copied and
 * deleted through the resource service, never directly here. Creation and deletion end by
 * recolouring the class, so the colours follow the set of partitions it then has.
 */
#include "services/ImplServiceZV_Partition.h"

#include <string>

#include "data/xi/TXi.h"
#include "model/services/ServiceZV_Ressource.h"
#include "rules/SupPartition.h"

// Each entry ties a parameter of a method, both given as text, to the table its numbers belong to:
// classes to the resource table, partitions to their own. The compiler does not check these
// strings, so a renamed method or parameter must be changed here too.
void TServicePartition::DefinirProxies() {
  TXiClientServeur_* classes = BaseXiZV()->XiRessource();
  TXiClientServeur_* p = Partitions();
  DeclarerProxyService<IServicePartition>({
      Numeros(u"Creer", u"ANumeroClasse", classes),
      Numeros(u"DupliquerPourLaClasseNumero", u"ANumeroClasse", classes),
      Numeros(u"CreerPourTableauClasse", u"ATableauClasse.Elements", classes),
      Numeros(u"ModifierNomPourTableauClasses", u"ATableauClasse.Elements", classes),
      Numeros(u"Creer", u"ANumeroCree", p),
      Numeros(u"DupliquerPourLaClasseNumero", u"ANumeroCree", p),
      Numeros(u"DupliquerPourLaClasseNumero", u"ANumeroPartition", p),
      Numeros(u"ModifierNom", u"ANumeroPartition", p),
      Numeros(u"Supprimer", u"ANumeroPartition", p),
      Numeros(u"SupprimerTableau", u"ATableauPartitions.Elements", p),
  });
}

Chaine TServicePartition::NomDeCopie(const Chaine& ANom, uint32_t k) {
  if (k <= 1) return ANom;
  const Chaine chiffres = plat::FromUtf8(std::to_string(k));
  // The digits take the place of the end: a name of 30 characters with k = 10 keeps 28 and gets
  // "10". A shorter name is kept whole, so "P" with k = 2 gives "P2".
  return ANom.substr(0, KTailleMaxNom - chiffres.size()) + chiffres;
}

TRef<IResultat> TServicePartition::Creer(const Chaine& ANom, uint32_t ANumeroClasse, uint32_t& ANumeroCree) {
  TXiRessource* ressources = BaseXiZV()->XiRessource();
  VerifierModifiable(ressources, ANumeroClasse);
  TypeRessource classe{};
  ressources->Get(ANumeroClasse, classe);
  // Teachers and rooms are resources too and can pass the check above, so the kind has to be
  // tested before a partition is attached.
  if (classe.Genre != TypeGenreRessource::Classe) DeclencherResultat<TResultatBaseContexteIncorrect>();
  ANumeroCree = CreerArticle(Partitions(), 0, [&](TypePartition& p) {
    p.Nom = ANom;
    p.NumeroClasse = ANumeroClasse;
  });
  // Runs after the creation so that the new partition is among those coloured.
  RecolorerPartitionsDeLaClasse(ANumeroClasse, BaseXiZV());
  return nullptr;
}

TRef<IResultat> TServicePartition::CreerPourTableauClasse(const Chaine& ANom, const TCardinalDynArray& ATableauClasse,
                                                          TypeOptionOperationTableau AOption) {
  return OperationTableau<TResultatBaseCreationTableauPartielle>(
      Partitions(), ATableauClasse, AOption,
      [&](uint32_t c) {
        // The number created is dropped: callers of the array form get results, not partition
        // numbers.
        uint32_t n = 0;
        return Creer(ANom, c, n);
      },
      true);
}

TRef<IResultat> TServicePartition::DupliquerPourLaClasseNumero(uint32_t ANumeroPartition, uint32_t ANumeroClasse,
                                                               uint32_t& ANumeroCree) {
  // Only the reference is checked here, not the kind of resource; a room gets past this line and
  // is refused later by Creer.
  TXi::VerifierReference(BaseXiZV()->XiRessource(), ANumeroClasse, false);
  TypePartition source{};
  Partitions()->Get(ANumeroPartition, source);
  const Chaine nom = source.Nom;
  // A name the class holds goes on to the next; the default partition
  // (no name) has only its own. Any failure of the creation ends the
  // operation: a name is never its cause, so that trying further names
  // would never end.
  for (uint32_t k = 1;; ++k) {
    // If the class holds "Groupes" and "Groupes2", tries 1 and 2 find them and try 3 creates
    // "Groupes3".
    const Chaine candidat = NomDeCopie(nom, k);
    const uint32_t existante = NumeroPartitionDeNomDansClasse(ANumeroClasse, candidat, BaseXiZV());
    if (!existante) {
      Creer(candidat, ANumeroClasse, ANumeroCree);
      break;
    }
    // Final for the default partition; for a named one it is overwritten when a later try creates
    // the copy.
    ANumeroCree = existante;
    // Without this stop, try 2 of an empty name would be "2", and a named partition would be made
    // instead of filling the default one.
    if (nom.empty()) break;
  }
  TRef<IServiceRessource> ressources = AccederServiceRessource(ListeProxies());
  // ANumeroCree is by now either the new partition or the target's existing default one. Each
  // copied resource gets a number of its own, which is not reported.
  for (uint32_t r : BaseXiZV()->XiRelationRessourcePartition()->ListeRessourcesDePartitionNumero(ANumeroPartition)) {
    uint32_t copie = 0;
    ressources->Dupliquer(r, ANumeroCree, copie);
  }
  return nullptr;
}

// A rename does not recolour the class, unlike a creation or a deletion.
TRef<IResultat> TServicePartition::ModifierNom(uint32_t ANumeroPartition, const Chaine& ANom) {
  ModifierArticleSansVerification(Partitions(), ANumeroPartition, [&](TypePartition& p) { p.Nom = ANom; });
  return nullptr;
}

TRef<IResultat> TServicePartition::ModifierNomPourTableauClasses(const TCardinalDynArray& ATableauClasse,
                                                                 const Chaine& AAncienNom, const Chaine& ANouveauNom,
                                                                 TypeOptionOperationTableau AOption) {
  return OperationTableau<TResultatBaseModificationTableauPartielle>(
      Partitions(), ATableauClasse, AOption,
      [&](uint32_t c) {
        // The items are class numbers, so the partition has to be looked up in each class; 0 means
        // that the class has none of that name.
        const uint32_t p = NumeroPartitionDeNomDansClasse(c, AAncienNom, BaseXiZV());
        if (!p) DeclencherResultat<TResultatBaseArticleInexistant>();
        return ModifierNom(p, ANouveauNom);
      },
      true);
}

TRef<IResultat> TServicePartition::Supprimer(uint32_t ANumeroPartition, bool ASurSuppressionPromotion) {
  TypePartition p{};
  // Read before the deletion because the name decides whether the partition goes, and the class
  // number is still needed for recolouring once the article is gone. An unknown number fails here,
  // before the transaction starts.
  Partitions()->Get(ANumeroPartition, p);
  return DansTransaction([&]() -> TRef<IResultat> {
    Cascader(BaseXiZV()->XiRelationRessourcePartition()->ListeRessourcesDePartitionNumero(ANumeroPartition),
             [&](const TCardinalDynArray& r, TypeOptionOperationTableau o) {
               return AccederServiceRessource(ListeProxies())->SupprimerTableau(r, o);
             });
    // A named partition is always destroyed; the unnamed one only when ASurSuppressionPromotion is
    // true. In either case its resources have been deleted above.
    if (ASurSuppressionPromotion || !Chaine(p.Nom).empty()) Partitions()->DetruireCS(ANumeroPartition);
    RecolorerPartitionsDeLaClasse(p.NumeroClasse, BaseXiZV());
    return nullptr;
  });
}

TRef<IResultat> TServicePartition::SupprimerTableau(const TCardinalDynArray& ATableauPartitions,
                                                    bool ASurSuppressionPromotion, TypeOptionOperationTableau AOption) {
  // Each item goes through Supprimer, so the rule for the default partition holds in the array
  // form too.
  return OperationTableau<TResultatBaseSuppressionTableauPartielle>(
      Partitions(), ATableauPartitions, AOption,
      [&](uint32_t n) { return Supprimer(n, ASurSuppressionPromotion); });
}
