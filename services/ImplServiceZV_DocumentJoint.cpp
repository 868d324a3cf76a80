/*
 * Keeps three stores in step for each document: its article, its links to programme contents and
 * the external file that holds the bytes. The article records the file's number, so work on an
 * existing file starts by reading the article, while a new file is stored before its article is
 * written. The results of file calls pass through VerifierResultatFichierExterne, which raises on
 * an error. Creer and Supprimer call the public link methods, so the link rules hold there too.
 */
#include "services/ImplServiceZV_DocumentJoint.h"

#include "rules/SupDocumentJoint.h"
#include "services/ImplServiceCP_Message.h"

void TServiceDocumentJoint::DefinirProxies() {
  TXiDocumentJoint* t = Table();
  // Each entry ties a parameter, by method and parameter name, to the table whose article numbers
  // it carries. The names are plain strings that the compiler does not check, so renaming a method
  // or a parameter means changing them here too.
  std::vector<TDeclarationParametreService> declarations{
      Numeros(u"Creer", u"ANumeroProfesseur", BaseXiZV()->XiRessource()),
      Numeros(u"Creer", u"ANumeroProgrammeContenu", BaseXiZV()->XiProgrammeContenu()),
      Numeros(u"Creer", u"ANumeroCree", t),
      Numeros(u"SupprimerTableau", u"ATableauDocumentJoints.Elements", t),
  };
  for (const char16_t* m : {u"ModifierDocumentJoint", u"ModifierNom", u"AjouterAuProgrammeContenu",
                            u"EnleverAuProgrammeContenu"})
    declarations.push_back(Numeros(m, u"ANumeroDocumentJoint", t));
  // These two methods are in both loops because they take two numbers, each of its own table.
  for (const char16_t* m : {u"AjouterAuProgrammeContenu", u"EnleverAuProgrammeContenu"})
    declarations.push_back(Numeros(m, u"ANumeroProgrammeContenu", BaseXiZV()->XiProgrammeContenu()));
  DeclarerProxyService<IServiceDocumentJoint>(declarations);

  // This proxy gets its declarations and its special authorisation first and is declared last, so
  // that it is complete once it can be reached.
  TRef<TProxyGeneriqueServiceInvocable> p = CreerProxyService<IServiceDocumentJointServeur>();
  AppliquerDeclarations(p.get(), {Numeros(u"RecupererDocumentJointClient", u"ANumeroDocumentJoint", t)});
  p->DefinirAutorisationsSpeciales(u"RecupererDocumentJointClient",
                                   KAutoriseeEnConsultTemporaire | KAutoriseeEnModeExclusif);
  DeclarerProxy(IServiceDocumentJointServeur::IID, TRef<IProxyServiceInvocable>(p.get()), KVisibiliteServicesZV);
}

TRef<IResultat> TServiceDocumentJoint::Creer(uint32_t ANumeroProfesseur, const Chaine& ANom,
                                             const Chaine& APathOriginalSurClient,
                                             const TFluxFichierServiceZV& AStream, uint32_t ANumeroProgrammeContenu,
                                             uint32_t& ANumeroCree) {
  return DansTransaction([&]() -> TRef<IResultat> {
    // Checked before the file is stored, since the teacher's number goes into both the file's path
    // and the article.
    TXi::VerifierReference(BaseXiZV()->XiRessource(), ANumeroProfesseur, false);
    uint32_t fichier = 0;
    // The file comes first because its number, received in fichier, is a field of the article
    // created next.
    VerifierResultatFichierExterne(AccederServiceFichierExterne(ListeProxies())->AjouterFichier(
        Table()->MakePathRelatifFichier(ANumeroProfesseur, ANom), TDocumentJoint::KGenreFichier, AStream, fichier));
    ANumeroCree = CreerArticle(Table(), 0, [&](TypeDocumentJoint& d) {
      d.NumeroProfesseur = ANumeroProfesseur;
      d.NumeroFichierExterne = fichier;
      d.PathOriginalSurClient = APathOriginalSurClient;
    });
    // 0 means no programme content. The link needs the number just given to the article, and a
    // refused link raises inside this transaction, so the new article is rolled back with it.
    if (ANumeroProgrammeContenu > 0) AjouterAuProgrammeContenu(ANumeroCree, ANumeroProgrammeContenu);
    return nullptr;
  });
}

TRef<IResultat> TServiceDocumentJoint::ModifierDocumentJoint(uint32_t ANumeroDocumentJoint,
                                                             const Chaine& APathOriginalSurClient,
                                                             const TFluxFichierServiceZV& AStream) {
  TypeDocumentJoint d{};
  // Read for the file's number: the content is replaced under that same number, so only the client
  // path has to be rewritten in the article.
  Table()->Get(ANumeroDocumentJoint, d);
  return DansTransaction([&]() -> TRef<IResultat> {
    VerifierResultatFichierExterne(
        AccederServiceFichierExterne(ListeProxies())->ModifierContenuFichier(d.NumeroFichierExterne, AStream, false));
    ModifierArticleSansVerification(Table(), ANumeroDocumentJoint,
                                    [&](TypeDocumentJoint& r) { r.PathOriginalSurClient = APathOriginalSurClient; });
    return nullptr;
  });
}

TRef<IResultat> TServiceDocumentJoint::ModifierNom(uint32_t ANumeroDocumentJoint, const Chaine& ANomDocumentJoint) {
  TypeDocumentJoint d{};
  Table()->Get(ANumeroDocumentJoint, d);
  // The article is read but not written, as the name is held in the file's path alone. That path
  // is rebuilt from the stored teacher, so a rename does not change the folder.
  VerifierResultatFichierExterne(AccederServiceFichierExterne(ListeProxies())->RenommerFichier(
      d.NumeroFichierExterne, Table()->MakePathRelatifFichier(d.NumeroProfesseur, ANomDocumentJoint)));
  return nullptr;
}

TRef<IResultat> TServiceDocumentJoint::Supprimer(uint32_t ANumeroDocumentJoint) {
  return DansTransaction([&]() -> TRef<IResultat> {
    TypeDocumentJoint d{};
    // The copy is taken before DetruireCS because the file's number is still needed once the
    // article is gone.
    Table()->Get(ANumeroDocumentJoint, d);
    // Links, then article, then file: in this order no link is left naming a destroyed document,
    // and no article a deleted file.
    for (uint32_t contenu :
         BaseXiZV()->XiRelationDocumentJoint()->NumerosProgrammeContenusDeDocumentJointNumero(ANumeroDocumentJoint))
      EnleverAuProgrammeContenu(ANumeroDocumentJoint, contenu);
    Table()->DetruireCS(ANumeroDocumentJoint);
    VerifierResultatFichierExterne(
        AccederServiceFichierExterne(ListeProxies())->SupprimerFichier(d.NumeroFichierExterne, true));
    return nullptr;
  });
}

TRef<IResultat> TServiceDocumentJoint::SupprimerTableau(const TCardinalDynArray& ATableauDocumentJoints,
                                                        TypeOptionOperationTableau AOption) {
  return OperationTableau<TResultatBaseSuppressionTableauPartielle>(
      Table(), ATableauDocumentJoints, AOption, [this](uint32_t n) { return Supprimer(n); });
}

TRef<IResultat> TServiceDocumentJoint::AjouterAuProgrammeContenu(uint32_t ANumeroDocumentJoint,
                                                                 uint32_t ANumeroProgrammeContenu) {
  TXi::VerifierReference(Table(), ANumeroDocumentJoint, false);
  TXi::VerifierReference(BaseXiZV()->XiProgrammeContenu(), ANumeroProgrammeContenu, false);
  TXiRelationDocumentJoint* liens = BaseXiZV()->XiRelationDocumentJoint();
  // The lookup gives the number of the link's article, 0 when there is none. Any other value means
  // the pair is already linked, and the raise keeps a second link from being created.
  if (liens->NumeroArticleDeDocumentJointEtProgrammeContenu(ANumeroDocumentJoint, ANumeroProgrammeContenu) != 0)
    DeclencherResultat<TResultatBaseCreationImpossible>();
  CreerArticle(liens, 0, [&](TypeRelationDocumentJoint& r) {
    r.NumeroDocumentJoint = ANumeroDocumentJoint;
    r.NumeroProgrammeContenu = ANumeroProgrammeContenu;
  });
  return nullptr;
}

TRef<IResultat> TServiceDocumentJoint::EnleverAuProgrammeContenu(uint32_t ANumeroDocumentJoint,
                                                                 uint32_t ANumeroProgrammeContenu) {
  TXi::VerifierReference(Table(), ANumeroDocumentJoint, false);
  TXi::VerifierReference(BaseXiZV()->XiProgrammeContenu(), ANumeroProgrammeContenu, false);
  TXiRelationDocumentJoint* liens = BaseXiZV()->XiRelationDocumentJoint();
  const uint32_t lien = liens->NumeroArticleDeDocumentJointEtProgrammeContenu(ANumeroDocumentJoint,
                                                                               ANumeroProgrammeContenu);
  if (lien == 0) DeclencherResultat<TResultatBaseArticleInexistant>();
  liens->DetruireCS(lien);
  return nullptr;
}

bool TServiceDocumentJoint::RecupererDocumentJointClient(uint32_t ANumeroDocumentJoint,
                                                         TFluxFichierServiceZV& AStream) {
  TypeDocumentJoint d{};
  Table()->Get(ANumeroDocumentJoint, d);
  // Read straight from the base's table, not through the external-file service that the writing
  // methods use. The method returns nothing but true, so a failure can only show as an exception.
  AStream = FluxFichierExterne(BaseXiZV()->XiFichierExterne(), d.NumeroFichierExterne);
  return true;
}
