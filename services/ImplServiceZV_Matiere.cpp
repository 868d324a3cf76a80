/*
 * Applies the rights, checks and cascades of subject creation, change and deletion. The single
 * changes meet in Changer, which tests the right, reads the record, lets a lambda edit it and
 * writes it back if the lambda says so; the array forms call those single changes, so they inherit
 * the same checks. Creation and deletion run in a transaction and reach other tables mostly
 * through the services of the shared proxy list. The order of the steps in Supprimer matters,
 * because later steps rely on links that earlier ones have read or removed.
 */
#include "services/ImplServiceZV_Matiere.h"

#include <algorithm>
#include <vector>

#include "model/services/ServiceZV_Famille.h"
#include "model/services/ServiceZV_IncompatibiliteMatieres.h"
#include "model/services/ServiceZV_Programme.h"
#include "model/services/ServiceZV_Ressource.h"
#include "rules/SupMatiere.h"
#include "services/DroitsServiceZV.h"

namespace {
using D = TypeDroitsFonctionnels;
}  // namespace

void TServiceMatiere::DefinirProxies() {
  TXiMatiere* m = Table();
  TXiCopieUtilisateur* u = BaseXiZV()->XiCopieUtilisateur();
  // Starts with the parameters that don't fit the two loops below. ModifierProprio and
  // ModifierProprioTableau are declared twice in all: here for the user copy they name, and below
  // for the subjects they change.
  std::vector<TDeclarationParametreService> d = {
      Numeros(u"Creer", u"ANumeroCree", m),
      Numeros(u"ModifierProprio", u"ANoCopieUtilisateur", u),
      Numeros(u"ModifierProprioTableau", u"ANoCopieUtilisateur", u),
  };
  // Methods that name one subject by ANumeroMatiere. A new single change must be added to this
  // list, since nothing derives it from the interface.
  for (const char16_t* methode :
       {u"ModifierChampsImportation", u"ModifierCode", u"ModifierLibelle", u"ModifierNomComplet",
        u"ModifierIdentifiant", u"ModifierCoeff", u"ModifierMaxHeuresJour", u"ModifierMaxHeuresHebdo",
        u"ModifierCouleur", u"ModifierPublication", u"ModifierNonImprimable", u"ModifierProprio", u"Supprimer"})
    d.push_back(Numeros(methode, u"ANumeroMatiere", m));
  // Array methods: the path goes down to the elements of the array, because the numbers are there
  // and not in the parameter itself.
  for (const char16_t* methode :
       {u"ModifierMHJDuTableau", u"ModifierMHHDuTableau", u"ModifierCouleurTableau", u"ModifierPublicationTableau",
        u"ModifierProprioTableau", u"EffacerIdentifiantTableau", u"SupprimerTableau"})
    d.push_back(Numeros(methode, u"ATableauMatieres.Elements", m));
  DeclarerProxyService<IServiceMatiere>(d);
}

// --- Creation ---

TRef<IResultat> TServiceMatiere::Creer(const Chaine& ACode, const Chaine& ALibelle, uint32_t& ANumeroCree) {
  ExigerDroitFonctionnel(&D::CreationDeMatiere);
  // Kept in a local until the transaction is over, so that a creation undone by an exception
  // leaves the caller's ANumeroCree as it was.
  uint32_t cree = 0;
  TRef<IResultat> r = DansTransaction([&]() -> TRef<IResultat> {
    cree = CreerArticle(Table(), 0, [&](TypeMatiere& m) {
      m.CodeMatiere = ACode;
      m.Libelle = ALibelle;
    });
    // The test is on the label alone: a subject created with one of these two labels gets no pair,
    // whatever its code.
    if (ALibelle != LibelleMatiereReservationSalles() && ALibelle != LibelleMatiereAPreciser()) {
      // The answer is not looked at: only an exception undoes the subject.
      uint32_t paire = 0;
      // Passing the new number on both sides is what makes the subject incompatible with itself.
      // The number of the pair is not needed afterwards.
      AccederServiceIncompatibiliteMatieres(ListeProxies())->Creer(cree, cree, paire);
    }
    return nullptr;
  });
  ANumeroCree = cree;
  return r;
}

// --- Single changes ---

TRef<IResultat> TServiceMatiere::Changer(uint32_t ANumeroMatiere, const std::function<bool(TypeMatiere&)>& AChanger) {
  // The right comes before any look at the number, so a user without it gets the same refusal
  // whether or not the subject exists.
  ExigerDroitFonctionnel(&D::ModificationDeMatiere);
  VerifierModifiable(Table(), ANumeroMatiere);
  TypeMatiere m{};
  Table()->Get(ANumeroMatiere, m);
  // The lambda works on a local copy. When it answers false, or raises a result halfway, the table
  // still holds the old record.
  if (AChanger(m)) Table()->ModifierCS(ANumeroMatiere, m);
  return nullptr;
}

TRef<IResultat> TServiceMatiere::ChangerTexte(uint32_t ANumeroMatiere, ChaineCompacte TypeMatiere::*AChamp,
                                              const Chaine& ATexte) {
  return Changer(ANumeroMatiere, [&](TypeMatiere& m) {
    // The stored compact text is expanded for the comparison, which is exact: "Maths" over "maths"
    // is a change and is written, "maths" over "maths" is not.
    if ((m.*AChamp).EnChaine() == ATexte) return false;
    m.*AChamp = ATexte;
    return true;
  });
}

TRef<IResultat> TServiceMatiere::ModifierChampsImportation(uint32_t ANumeroMatiere, const Chaine& ACode,
                                                           const Chaine& ALibelle, const Chaine& ALibelleLong,
                                                           uint32_t AMaxHeuresJour, uint32_t AMaxHeuresHebdo,
                                                           const Chaine& AIdentifiant) {
  // All six fields are set together and written in one go, without comparing them with the stored
  // ones, so an import that changes nothing still writes.
  return Changer(ANumeroMatiere, [&](TypeMatiere& m) {
    m.CodeMatiere = ACode;
    m.Libelle = ALibelle;
    m.NomComplet = ALibelleLong;
    m.MaxHeuresJour = AMaxHeuresJour;
    m.MaxHeuresHebdo = AMaxHeuresHebdo;
    m.Identifiant = AIdentifiant;  // imported as it is, even when another subject holds it
    return true;
  });
}

TRef<IResultat> TServiceMatiere::ModifierCode(uint32_t ANumeroMatiere, const Chaine& ACode) {
  return ChangerTexte(ANumeroMatiere, &TypeMatiere::CodeMatiere, ACode);
}

TRef<IResultat> TServiceMatiere::ModifierLibelle(uint32_t ANumeroMatiere, const Chaine& ALibelle) {
  return ChangerTexte(ANumeroMatiere, &TypeMatiere::Libelle, ALibelle);
}

TRef<IResultat> TServiceMatiere::ModifierNomComplet(uint32_t ANumeroMatiere, const Chaine& ANomComplet) {
  return ChangerTexte(ANumeroMatiere, &TypeMatiere::NomComplet, ANomComplet);
}

TRef<IResultat> TServiceMatiere::ModifierIdentifiant(uint32_t ANumeroMatiere, const Chaine& AIdentifiant) {
  return Changer(ANumeroMatiere, [&](TypeMatiere& m) {
    // The empty identifier skips the lookup, so several subjects can be without one.
    // EffacerIdentifiantTableau depends on this.
    if (!AIdentifiant.empty()) {
      // The subject being changed is not left out: its own identifier is
      // refused too.
      TypeMatiere cle{};
      // The lookup takes a whole record as its key; here the identifier is the one field filled
      // in.
      cle.Identifiant = AIdentifiant;
      const uint32_t porteur = Table()->FIndexParIdentifiant->TrouverNumero(cle);
      // A number found is not enough: the text is compared again, and the refusal needs exact
      // equality. If the entry found holds "ab" and the request is "AB", the change goes on.
      if (porteur && Table()->GetArticleEx(porteur)->FContenu.Identifiant.EnChaine() == AIdentifiant)
        DeclencherResultat<TResultatBaseIdentifiantDejaAffecte>();
    }
    m.Identifiant = AIdentifiant;
    return true;
  });
}

// The changes that always write: (operation, parameter type, field).
#define ZV_PP_CHANGEMENT_MATIERE(Operation, Type, Champ)                                        \
  TRef<IResultat> TServiceMatiere::Operation(uint32_t ANumeroMatiere, Type AValeur) {           \
    return Changer(ANumeroMatiere, [&](TypeMatiere& m) {                                        \
      m.Champ = AValeur;                                                                        \
      return true;                                                                              \
    });                                                                                         \
  }
// The true returned by the lambda makes Changer write even a value equal to the stored one. The
// values, 0 included, are taken as they come, with no range tested here.
ZV_PP_CHANGEMENT_MATIERE(ModifierCoeff, uint32_t, CoeffCCCA)
ZV_PP_CHANGEMENT_MATIERE(ModifierMaxHeuresJour, uint32_t, MaxHeuresJour)
ZV_PP_CHANGEMENT_MATIERE(ModifierMaxHeuresHebdo, uint32_t, MaxHeuresHebdo)
ZV_PP_CHANGEMENT_MATIERE(ModifierCouleur, TColor, CouleurMatiere)
ZV_PP_CHANGEMENT_MATIERE(ModifierPublication, bool, EstPublie)
ZV_PP_CHANGEMENT_MATIERE(ModifierNonImprimable, bool, NonImprimable)
ZV_PP_CHANGEMENT_MATIERE(ModifierProprio, uint32_t, Proprietaire)
#undef ZV_PP_CHANGEMENT_MATIERE

// --- Arrays ---

TRef<IResultat> TServiceMatiere::ModifierTableau(const TCardinalDynArray& ATableauMatieres,
                                                 TypeOptionOperationTableau AOption,
                                                 const std::function<TRef<IResultat>(uint32_t)>& AOperation) {
  // Fixes the result type for partial modifications, so the array methods below supply just the
  // single change to run on a number.
  return OperationTableau<TResultatBaseModificationTableauPartielle>(Table(), ATableauMatieres, AOption, AOperation);
}

TRef<IResultat> TServiceMatiere::ModifierMHJDuTableau(const TCardinalDynArray& ATableauMatieres,
                                                      uint32_t AMaxHeuresJour, TypeOptionOperationTableau AOption) {
  // Right and modifiable checks are made again for each subject, inside ModifierMaxHeuresJour.
  return ModifierTableau(ATableauMatieres, AOption, [&](uint32_t n) { return ModifierMaxHeuresJour(n, AMaxHeuresJour); });
}

TRef<IResultat> TServiceMatiere::ModifierMHHDuTableau(const TCardinalDynArray& ATableauMatieres,
                                                      uint32_t AMaxHeuresHebdo, TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableauMatieres, AOption,
                         [&](uint32_t n) { return ModifierMaxHeuresHebdo(n, AMaxHeuresHebdo); });
}

TRef<IResultat> TServiceMatiere::ModifierCouleurTableau(const TCardinalDynArray& ATableauMatieres, TColor ACouleur,
                                                        TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableauMatieres, AOption, [&](uint32_t n) { return ModifierCouleur(n, ACouleur); });
}

TRef<IResultat> TServiceMatiere::ModifierPublicationTableau(const TCardinalDynArray& ATableauMatieres, bool AEstPublie,
                                                            TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableauMatieres, AOption, [&](uint32_t n) { return ModifierPublication(n, AEstPublie); });
}

TRef<IResultat> TServiceMatiere::ModifierProprioTableau(const TCardinalDynArray& ATableauMatieres,
                                                        uint32_t ANoCopieUtilisateur,
                                                        TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableauMatieres, AOption,
                         [&](uint32_t n) { return ModifierProprio(n, ANoCopieUtilisateur); });
}

TRef<IResultat> TServiceMatiere::EffacerIdentifiantTableau(const TCardinalDynArray& ATableauMatieres,
                                                           TypeOptionOperationTableau AOption) {
  // Clearing is a change to the empty identifier, which ModifierIdentifiant accepts without
  // looking for another holder.
  return ModifierTableau(ATableauMatieres, AOption, [&](uint32_t n) { return ModifierIdentifiant(n, Chaine()); });
}

// --- Deletion ---

TRef<IResultat> TServiceMatiere::Supprimer(uint32_t ANumeroMatiere) {
  const uint32_t n = ANumeroMatiere;
  return DansTransaction([&]() -> TRef<IResultat> {
    // Tested inside the transaction but ahead of the cascades, so a user without the right changes
    // nothing.
    ExigerDroitFonctionnel(&D::SuppressionDeMatiere);
    TBaseXiZV* b = BaseXiZV();
    // A subject in use is refused before any programme, pair or family is touched.
    if (MatiereUtilisee(n, b)) DeclencherResultat<TResultatBaseSuppressionElementImpossible>();
    VerifierSupprimable(Table(), n);
    TypeMatiere m{};
    Table()->Get(n, m);
    TListeProxiesServicesInvocables* l = ListeProxies();
    // The programmes applied to the subject, each once, in the order of
    // their links; a programme that cannot let go does not stop the deletion.
    std::vector<uint32_t> programmes;
    // The numbers are gathered first and the services called afterwards, so the list of links is
    // not being walked while EnleverLeServiceAssocie works on programmes.
    for (uint32_t lien : b->XiRelationProgrammeRessource()->NumerosArticlesDeMatiereNumero(n)) {
      const uint32_t p = b->XiRelationProgrammeRessource()->GetArticleEx(lien)->FContenu.NumeroProgramme;
      // Drops repeats but keeps the order of first appearance: links to programmes 5, 3, 5 give 5,
      // 3. A sorted set would lose that order.
      if (std::find(programmes.begin(), programmes.end(), p) == programmes.end()) programmes.push_back(p);
    }
    // The try is inside the loop, so after a failure on one programme the next ones are still
    // handled.
    for (uint32_t p : programmes) try {
        AccederServiceProgramme(l)->EnleverLeServiceAssocie(p);
      } catch (...) {
      }
    // This result is kept and becomes the answer of the whole deletion. The pair made by Creer has
    // the subject on its first side, so it is among those removed here.
    TRef<IResultat> r = AccederServiceIncompatibiliteMatieres(l)->SupprimerTableau(
        b->XiRelationMatieres()->NumerosArticlesDeMatiere1Numero(n), OOT_AnnulerSiErreur);
    // Still taught somewhere: all of the above rolls back.
    if (b->XiMatiereCursus()->NombreMatiereCursusDeMatiereNumero(n) > 0)
      DeclencherResultat<TResultatBaseElementAffecteAAutreElement>();
    AccederServiceFamille(l)->EnleverSousFamillesAElementDuGenre(GF_Matieres, n, OOT_AnnulerSiErreur);
    // The link records are copied whole before the first EnleverMatiere, since that call takes the
    // links away and its three arguments come from the record.
    std::vector<TypeRelationRessourceMatiere> liens;
    for (uint32_t lien : b->XiRelationRessourceMatiere()->NumerosArticlesDeMatiereNumero(n))
      liens.push_back(b->XiRelationRessourceMatiere()->GetArticleEx(lien)->FContenu);
    for (const TypeRelationRessourceMatiere& lien : liens)
      AccederServiceRessource(l)->EnleverMatiere(lien.NumeroRessource, lien.GenreRessource, lien.NumeroMatiere);
    // Last, once the programmes, pairs, families and resources have been dealt with, so that these
    // steps still find the subject in its table.
    Table()->DetruireCS(n);
    return r;
  });
}

TRef<IResultat> TServiceMatiere::SupprimerTableau(const TCardinalDynArray& ATableauMatieres,
                                                  TypeOptionOperationTableau AOption) {
  // Supprimer opens its own transaction and repeats the right and use tests for the subject it is
  // given.
  return OperationTableau<TResultatBaseSuppressionTableauPartielle>(Table(), ATableauMatieres, AOption,
                                                                    [this](uint32_t n) { return Supprimer(n); });
}
