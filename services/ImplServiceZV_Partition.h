// The partition service: the partitions that divide a class into its TD
// groups and options, over the working copy's partition table. Each class
// has one partition without a name, its default partition; the others are
// found by (class, name). After a partition is created or deleted, the
// partitions of its class are coloured again (the named ones alternating,
// the default one apart). No functional right is checked here; a deletion
// checks, through the resource service, those of the resources it deletes.
//
// Thread contract: main thread.
#pragma once

#include "model/services/ServiceZV_Partition.h"
#include "services/ServiceZV.h"

class TServicePartition : public TServiceZV, public IServicePartition {
  ZV_INTERFACES(TServiceZV, IServicePartition)
 public:
  using TServiceZV::TServiceZV;

  // The longest name a copy takes: a copy's counter replaces the end of a
  // longer name.
  static constexpr size_t KTailleMaxNom = 30;

  // ANumeroClasse must be a class that may be modified; the name is not
  // checked (the table's key refuses a second one in the class).
  TRef<IResultat> Creer(const Chaine& ANom, uint32_t ANumeroClasse, uint32_t& ANumeroCree) override;
  // With OOT_AnnulerSiErreur all or nothing; one result per class.
  TRef<IResultat> CreerPourTableauClasse(const Chaine& ANom, const TCardinalDynArray& ATableauClasse,
                                         TypeOptionOperationTableau AOption) override;
  // A partition of the same name in the class (the name, then its first
  // characters followed by 2, 3 ... past the names the class holds; the
  // default partition for the default partition), into which the source
  // partition's resources are copied. A creation that fails ends the
  // operation with that failure.
  TRef<IResultat> DupliquerPourLaClasseNumero(uint32_t ANumeroPartition, uint32_t ANumeroClasse,
                                              uint32_t& ANumeroCree) override;
  TRef<IResultat> ModifierNom(uint32_t ANumeroPartition, const Chaine& ANom) override;
  // The partition named AAncienNom in each class renamed; a class without
  // one fails its item (missing article).
  TRef<IResultat> ModifierNomPourTableauClasses(const TCardinalDynArray& ATableauClasse, const Chaine& AAncienNom,
                                                const Chaine& ANouveauNom, TypeOptionOperationTableau AOption) override;
  // In a transaction: the partition's resources deleted, then the partition
  // itself unless it is a class's default partition whose class stays
  // (ASurSuppressionPromotion false).
  TRef<IResultat> Supprimer(uint32_t ANumeroPartition, bool ASurSuppressionPromotion) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauPartitions, bool ASurSuppressionPromotion,
                                   TypeOptionOperationTableau AOption) override;

  // The candidate name of try k (from 1) of a copy of a partition named
  // ANom: the name itself, then its first 30 - d characters followed by the
  // d digits of k.
  static Chaine NomDeCopie(const Chaine& ANom, uint32_t k);

 protected:
  void DefinirProxies() override;

 private:
  TXiPartition* Partitions() const { return BaseXiZV()->XiPartition(); }
};
