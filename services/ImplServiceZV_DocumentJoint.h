// The attached-document service: documents a teacher attaches, each held
// in an external file of the base (genre 1, "<teacher's ident>\<name>"),
// optionally linked to programme contents. The files are stored, renamed,
// replaced and deleted by the external-file service of the same proxy list
// (our data server's, peers/ServiceFichierExterneServeur.h), and read back
// from the base's external-file table.
//
// A document's file is stored when the document is created and deleted
// after its links and its article; renaming a document renames its file
// only. An error result of the external-file service is raised, so that
// the operation's transaction rolls back. Linking a document twice to one
// content gives `TResultatBaseCreationImpossible`, unlinking one not
// linked `TResultatBaseArticleInexistant`.
//
// Two proxies: `IServiceDocumentJoint` and `IServiceDocumentJointServeur`,
// whose `RecupererDocumentJointClient` is allowed in consultation and in
// exclusive mode (12).
//
// Thread contract: main thread.
#pragma once

#include "model/services/ServiceZV_DocumentJoint.h"
#include "services/ServiceZV.h"

class TServiceDocumentJoint : public TServiceZV, public IServiceDocumentJoint, public IServiceDocumentJointServeur {
  ZV_INTERFACES(TServiceZV, IServiceDocumentJoint, IServiceDocumentJointServeur)
 public:
  using TServiceZV::TServiceZV;

  TRef<IResultat> Creer(uint32_t ANumeroProfesseur, const Chaine& ANom, const Chaine& APathOriginalSurClient,
                        const TFluxFichierServiceZV& AStream, uint32_t ANumeroProgrammeContenu,
                        uint32_t& ANumeroCree) override;
  TRef<IResultat> ModifierDocumentJoint(uint32_t ANumeroDocumentJoint, const Chaine& APathOriginalSurClient,
                                        const TFluxFichierServiceZV& AStream) override;
  TRef<IResultat> ModifierNom(uint32_t ANumeroDocumentJoint, const Chaine& ANomDocumentJoint) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauDocumentJoints,
                                   TypeOptionOperationTableau AOption) override;
  TRef<IResultat> AjouterAuProgrammeContenu(uint32_t ANumeroDocumentJoint, uint32_t ANumeroProgrammeContenu) override;
  TRef<IResultat> EnleverAuProgrammeContenu(uint32_t ANumeroDocumentJoint, uint32_t ANumeroProgrammeContenu) override;

  bool RecupererDocumentJointClient(uint32_t ANumeroDocumentJoint, TFluxFichierServiceZV& AStream) override;

 protected:
  void DefinirProxies() override;

 private:
  TRef<IResultat> Supprimer(uint32_t ANumeroDocumentJoint);
  TXiDocumentJoint* Table() const { return BaseXiZV()->XiDocumentJoint(); }
};
