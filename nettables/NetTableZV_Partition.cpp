/*
 * Turns a stored partition into the client's article and describes its SQL table. The inherited
 * conversion fills the fields, then the command decides whether the display flags are touched.
 */
#include "nettables/NetTableZV_Partition.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetPartition);

constinit const TClasseAbstraite<> TNetPartition::Classe{u"TNetPartition", &TNetXiZV::Classe};

void TNetPartition::DeserialiserArticle(const TypeNetPartition& ANet, TypePartition& AX, TRef<IErreur>& AErreur,
                                        T_NetCommande ACommande) {
  TNetXiZVType::DeserialiserArticle(ANet, AX, AErreur, ACommande);
  // Under M the flags are left alone, so a partition whose flags the client cleared keeps them
  // cleared when the server renames it.
  if (ACommande == C) {
    AX.EstExtrait = true;
    AX.EstDeployee = true;
  }
}

// Nom and IdentClasse share one index name, so the pair is unique: two classes may each have a
// partition "Langues".
ZV_STRUCTURE_NET_ZV(TNetPartition, u"ZTV_PARTITION", ColonneNet<&TypeNetPartition::Ident>(u"IDENT"),
                    ColonneNet<&TypeNetPartition::Nom>(u"NOM", 30).Unique(u"IX_ZTV_PARTITION"),
                    ColonneNet<&TypeNetPartition::IdentClasse>(u"IDENTCLASSE")
                        .NonNulle()
                        .Fk(u"FK_PARTITIONRESSOURCE")
                        .Unique(u"IX_ZTV_PARTITION"),
                    ColonneNet<&TypeNetPartition::CouleurParties>(u"COULEURPARTIES").EnCouleur())
