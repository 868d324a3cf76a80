/*
 * Maps external-file records to their SQL table and tells the model table and the external-file
 * service when the network copy has been read or written. Each hook runs the inherited step first,
 * then works through FTableFichierExterne, which the constructor narrows with dynamic_cast, so it
 * is null when the table given is of another class. Where the service is called, it comes after
 * any reset of the configuration.
 */
#include "nettables/NetTableCP_FichierExterne.h"

#include "foundation/object/TypeInfoDescribe.h"
#include "model/services/Service_FichierExterne.h"
#include "nettables/ReglesReseauZV.h"

ZV_TYPEINFO(TypeNetFichierExterne);

constinit const TClasseAbstraite<> TNetFichierExterne::Classe{u"TNetFichierExterne", &TNetXiZV::Classe};
constinit const TClasseAbstraite<> TNetTableFichiersExternes::Classe{u"TNetTableFichiersExternes",
                                                                      &TNetFichierExterne::Classe};

using TF = TypeNetFichierExterne;
// GENRE and CHEMINRELATIF name the same index and so form one composite key: genres 1 and 2 may
// hold the same relative path, but one genre cannot hold it twice.
ZV_STRUCTURE_NET_ZV(TNetFichierExterne, u"ZTV_FICHIEREXTERNE", ColonneNet<&TF::Ident>(u"IDENT"),
                    ColonneNet<&TF::Genre>(u"GENRE").NonNulle().Unique(u"IX_ZTV_FICHIEREXTERNE"),
                    ColonneNet<&TF::CheminRelatif>(u"CHEMINRELATIF", 255).NonNulle().Unique(u"IX_ZTV_FICHIEREXTERNE"),
                    ColonneNet<&TF::Taille>(u"TAILLE"), ColonneNet<&TF::Checksum>(u"CHECKSUM", 65))

TNetFichierExterne::TNetFichierExterne(TObjetInterfacable* ANetBase, Chaine ANomTable, TXiClientServeur_* AXi,
                                       TBaseXiZV* ABaseXiZV)
    : TNetXiZVType(ANetBase, std::move(ANomTable), AXi, ABaseXiZV),
      FTableFichierExterne(dynamic_cast<TXiFichierExterne*>(AXi)) {}

Chaine TNetTableFichiersExternes::NomBase() const {
  // With no net base, or one that does not offer INetDonneesDeBase, the name is empty rather than
  // an error.
  TRef<INetDonneesDeBase> base = NetBase() ? Supports<INetDonneesDeBase>(NetBase()) : TRef<INetDonneesDeBase>();
  return base ? base->GetNomBase() : Chaine();
}

void TNetTableFichiersExternes::FaireApresLectureDonnee(TRef<IErreur>& AErreur) {
  TNetFichierExterne::FaireApresLectureDonnee(AErreur);
  if (FTableFichierExterne) FTableFichierExterne->ResetConfiguration(NomBase());
  // The reset above is done for every read; only the call to the service depends on these tests.
  if (AvecEtat(EtatsBase(), ebEnChargementDepuisStream) || !InfosNetBase()) return;
  if (!VersionsEgales(InfosNetBase()->GetVersionFichier(), InfosNetBase()->GetVersionEcriture(), 3)) return;
  if (TRef<IServiceFichierExterne> s = AccederServiceZV<IServiceFichierExterne>(BaseXi())) s->ApresLectureTable();
}

void TNetTableFichiersExternes::FaireApresEcritureDonnee(TRef<IErreur>& AErreur) {
  TNetFichierExterne::FaireApresEcritureDonnee(AErreur);
  const TypeEtatsBase etats = EtatsBase();
  if (AvecEtat(etats, ebEnEnregistrerSous) && FTableFichierExterne) FTableFichierExterne->ResetConfiguration(NomBase());
  // Independent of the test above: saving a non-owning copy under another name resets the
  // configuration, yet stops here before the service.
  if (AvecEtat(etats, ebCopieNonProprietaire)) return;
  if (TRef<IServiceFichierExterne> s = AccederServiceZV<IServiceFichierExterne>(BaseXi())) s->ApresEcritureTable();
}

void TNetTableFichiersExternes::ConfigurationSurCreationBase() {
  TNetFichierExterne::ConfigurationSurCreationBase();
  if (FTableFichierExterne) FTableFichierExterne->ResetConfiguration(NomBase());
}

bool TNetTableFichiersExternes::CheminRacinePourGenre(uint32_t AGenre, Chaine& ARepertoire) {
  // Cleared first so that a refused call never leaves the caller's earlier path in place. Genres 0
  // and 4 are refused, and so is genre 2 when there is no model table.
  ARepertoire.clear();
  if (AGenre < 1 || AGenre > 3 || !FTableFichierExterne) return false;
  ARepertoire = FTableFichierExterne->GetRepertoireRacinePourGenre(AGenre);
  return true;
}
