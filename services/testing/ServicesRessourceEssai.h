// For the tests of the resource services: recording stand-ins of the
// services that the resource cascades call, each call noted in one journal
// as "Interface.Methode numbers", and a working copy with a connected
// super-user (every right) in which the resource and class services and
// the stand-ins are made, the business rules registered.
//
// A stand-in whose journal entry equals `Echec` raises a refusal after
// noting it. The stand-ins that undo articles the deletion would leave
// behind do so (partitions, resource relations, pupils' memberships).
//
// Thread contract: tests only, main thread.
#pragma once

#include <vector>

#include "model/services/ServiceZV_DocumentJoint.h"
#include "model/services/ServiceZV_Eleve.h"
#include "model/services/ServiceZV_Famille.h"
#include "model/services/ServiceZV_LettreEnvoyee.h"
#include "model/services/ServiceZV_Partition.h"
#include "model/services/ServiceZV_Professeur.h"
#include "model/services/ServiceZV_Programme.h"
#include "model/services/ServiceZV_RelationRessources.h"
#include "model/services/ServiceZV_RessourceCursus.h"
#include "model/services/ServiceZV_SMSEnvoye.h"
#include "model/services/ServiceZV_Salle.h"
#include "model/services/ServiceZV_TD.h"
#include "platform/text/Format.h"
#include "rules/ReglesZV.h"
#include "services/ImplServiceZV_Classe.h"
#include "services/testing/ServicesEssai.h"
#include "users/testing/BaseUtilisateursTest.h"

namespace EssaiServicesZV {

struct TJournalAppels {
  std::vector<Chaine> Appels;
  Chaine Echec;  // the call that raises
  bool EchecUneFois = false;  // the call raises the first time only
  TBaseXiZV* Base = nullptr;
  void Noter(const Chaine& AAppel) {
    Appels.push_back(AAppel);
    if (AAppel != Echec) return;
    // Cleared before the raise, because nothing after the raise runs. The same call made again
    // then finds no match and goes through.
    if (EchecUneFois) Echec.clear();
    DeclencherResultat<TResultatBaseModificationImpossible>();
  }
};

inline Chaine Texte(uint32_t ANombre) { return plat::FromUtf8(std::to_string(ANombre)); }
// The numbers 3, 7 and 12 give "3,7,12", in the order of the array. An empty array gives an empty
// text, so its journal entry ends with the space that follows the method name; an expected entry
// must keep that space.
inline Chaine Texte(const TCardinalDynArray& ANombres) {
  Chaine t;
  for (uint32_t n : ANombres) t += (t.empty() ? u"" : u",") + Texte(n);
  return t;
}

// The frame of one stand-in of interface I.
template <class I>
class TDoublure : public TServiceInvocable, public TOperationsNonDisponibles<I> {
  ZV_INTERFACES(TServiceInvocable, I)
 public:
  TDoublure(TListeProxiesServicesInvocables* AListe, TJournalAppels* AJournal)
      : TServiceInvocable(AListe), J(AJournal) {}

 protected:
  void DefinirProxies() override {
    TRef<TProxyGeneriqueServiceInvocable> p = CreerProxyService<I>();
    DeclarerProxy(I::IID, TRef<IProxyServiceInvocable>(p.get()), 4);
  }
  TJournalAppels* J;
};

class TProfesseurNoteur : public TDoublure<IServiceProfesseur> {
 public:
  using TDoublure::TDoublure;
  // The comma runs Noter first and then yields a null result, which stands for success here; when
  // Noter raises, nothing is returned. The output number is not written, so the caller keeps the
  // value it had passed.
  TRef<IResultat> AjouterQuotites(uint32_t n, uint32_t&) override { return J->Noter(u"Professeur.AjouterQuotites " + Texte(n)), nullptr; }
  TRef<IResultat> EnleverQuotites(uint32_t n) override { return J->Noter(u"Professeur.EnleverQuotites " + Texte(n)), nullptr; }
  TRef<IResultat> SupprimerDiplomePreferentiel(uint32_t n) override {
    return J->Noter(u"Professeur.SupprimerDiplomePreferentiel " + Texte(n)), nullptr;
  }
};

class TSalleNoteur : public TDoublure<IServiceSalle> {
 public:
  using TDoublure::TDoublure;
  TRef<IResultat> AjouterLibelleSalle(uint32_t n, const Chaine&, bool, uint32_t&) override {
    return J->Noter(u"Salle.AjouterLibelleSalle " + Texte(n)), nullptr;
  }
  TRef<IResultat> DissocierLesSallesDuGroupe(uint32_t n) override {
    return J->Noter(u"Salle.DissocierLesSallesDuGroupe " + Texte(n)), nullptr;
  }
  TRef<IResultat> EffacerLibelleSalle(uint32_t n) override { return J->Noter(u"Salle.EffacerLibelleSalle " + Texte(n)), nullptr; }
};

class TPartitionNoteur : public TDoublure<IServicePartition> {
 public:
  using TDoublure::TDoublure;
  TRef<IResultat> Creer(const Chaine&, uint32_t n, uint32_t&) override { return J->Noter(u"Partition.Creer " + Texte(n)), nullptr; }
  // Really deletes the partitions, after noting the call: if the call is the one to refuse, none
  // of them is touched. The two options are not in the entry.
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& t, bool, TypeOptionOperationTableau) override {
    J->Noter(u"Partition.SupprimerTableau " + Texte(t));
    for (uint32_t n : t) J->Base->XiPartition()->DetruireCS(n);
    return nullptr;
  }
  TRef<IResultat> DupliquerPourLaClasseNumero(uint32_t p, uint32_t c, uint32_t&) override {
    return J->Noter(u"Partition.DupliquerPourLaClasseNumero " + Texte(p) + u" " + Texte(c)), nullptr;
  }
};

class TRelationRessourcesNoteur : public TDoublure<IServiceRelationRessources> {
 public:
  using TDoublure::TDoublure;
  TRef<IResultat> Creer(uint32_t n, uint32_t&, bool) override { return J->Noter(u"RelationRessources.Creer " + Texte(n)), nullptr; }
  // Entered apart from SupprimerTableau, so the journal tells a single deletion from a deletion by
  // array, even for one and the same number.
  TRef<IResultat> Supprimer(uint32_t n) override {
    J->Noter(u"RelationRessources.Supprimer " + Texte(n));
    J->Base->XiRelationRessources()->DetruireCS(n);
    return nullptr;
  }
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& t, TypeOptionOperationTableau) override {
    J->Noter(u"RelationRessources.SupprimerTableau " + Texte(t));
    for (uint32_t n : t) J->Base->XiRelationRessources()->DetruireCS(n);
    return nullptr;
  }
};

class TRessourceCursusNoteur : public TDoublure<IServiceRessourceCursus> {
 public:
  using TDoublure::TDoublure;
  TRef<IResultat> EnleverTousLesCursusDeLaRessource(uint32_t n, TypeOptionOperationTableau) override {
    return J->Noter(u"RessourceCursus.EnleverTousLesCursusDeLaRessource " + Texte(n)), nullptr;
  }
  TRef<IResultat> AffecterLesCursusDeLaRessource(uint32_t a, uint32_t b, TypeOptionOperationTableau) override {
    return J->Noter(u"RessourceCursus.AffecterLesCursusDeLaRessource " + Texte(a) + u" " + Texte(b)), nullptr;
  }
};

class TProgrammeNoteur : public TDoublure<IServiceProgramme> {
 public:
  using TDoublure::TDoublure;
  TRef<IResultat> EnleverLeServiceAssocie(uint32_t n) override {
    return J->Noter(u"Programme.EnleverLeServiceAssocie " + Texte(n)), nullptr;
  }
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& t, TypeOptionOperationTableau) override {
    return J->Noter(u"Programme.SupprimerTableau " + Texte(t)), nullptr;
  }
};

class TEleveNoteur : public TDoublure<IServiceEleve> {
 public:
  using TDoublure::TDoublure;
  // Removes the pupil from this resource alone. With pupils 4 and 9 in resource 12, the call for 4
  // and 12 reads both relations of the resource and deletes the one of pupil 4; if that pupil has
  // several there, all go.
  TRef<IResultat> RetirerDeLaRessource(uint32_t e, uint32_t r, bool) override {
    J->Noter(u"Eleve.RetirerDeLaRessource " + Texte(e) + u" " + Texte(r));
    TXiRelationRessourceEleve* t = J->Base->XiRelationRessourceEleve();
    for (uint32_t n : t->NumerosArticlesDeRessourceNumero(r)) {
      TypeRelationRessourceEleve x{};
      t->Get(n, x);
      if (x.NumeroEleve == e) t->DetruireCS(n);
    }
    return nullptr;
  }
};

class TFamilleNoteur : public TDoublure<IServiceFamille> {
 public:
  using TDoublure::TDoublure;
  TRef<IResultat> EnleverSousFamillesAElementDuGenre(TypeGenreFamilles g, uint32_t n, TypeOptionOperationTableau) override {
    // The genre is noted as its numeric value, so an expected entry must carry that number and not
    // the name of the constant.
    return J->Noter(u"Famille.EnleverSousFamillesAElementDuGenre " + Texte(static_cast<uint32_t>(g)) + u" " + Texte(n)),
           nullptr;
  }
};

class TDocumentJointNoteur : public TDoublure<IServiceDocumentJoint> {
 public:
  using TDoublure::TDoublure;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& t, TypeOptionOperationTableau) override {
    return J->Noter(u"DocumentJoint.SupprimerTableau " + Texte(t)), nullptr;
  }
};

class TLettreEnvoyeeNoteur : public TDoublure<IServiceLettreEnvoyeeZV> {
 public:
  using TDoublure::TDoublure;
  // The kind of individual is left out of the entry: two calls for the same number but different
  // kinds read the same in the journal.
  void GererSuppressionCibleOuDestinataire(TypeGenreIndividuMessage, uint32_t n) override {
    J->Noter(u"LettreEnvoyee.GererSuppressionCibleOuDestinataire " + Texte(n));
  }
};

class TSMSEnvoyeNoteur : public TDoublure<IServiceSMSEnvoyeZV> {
 public:
  using TDoublure::TDoublure;
  void GererSuppressionCibleOuDestinataire(TypeGenreIndividuMessage, uint32_t n) override {
    J->Noter(u"SMSEnvoye.GererSuppressionCibleOuDestinataire " + Texte(n));
  }
};

class TTDNoteur : public TDoublure<IServiceTD> {
 public:
  using TDoublure::TDoublure;
  // The flag is not noted, so the journal does not tell setting it from clearing it.
  TRef<IResultat> ModifierHorsEnseignement(uint32_t n, bool) override {
    return J->Noter(u"TD.ModifierHorsEnseignement " + Texte(n)), nullptr;
  }
};

// The working copy with its super-user, the resource and class services
// and every stand-in (AAvecDoublures), in one list.
struct TServicesRessourceEssai {
  explicit TServicesRessourceEssai(bool AAvecDoublures = true) {
    Utilisateurs.Connecte->SetValeurLogin(u"DIZ");
    Journal.Base = S.Base();
    Ressources = S.Service<TServiceRessource>();
    Classes = S.Service<TServiceClasse>();
    if (!AAvecDoublures) return;
    TListeProxiesServicesInvocables* l = S.Liste.get();
    ::Creer<TProfesseurNoteur>(l, &Journal);
    ::Creer<TSalleNoteur>(l, &Journal);
    ::Creer<TPartitionNoteur>(l, &Journal);
    ::Creer<TRelationRessourcesNoteur>(l, &Journal);
    ::Creer<TRessourceCursusNoteur>(l, &Journal);
    ::Creer<TProgrammeNoteur>(l, &Journal);
    ::Creer<TEleveNoteur>(l, &Journal);
    ::Creer<TFamilleNoteur>(l, &Journal);
    ::Creer<TDocumentJointNoteur>(l, &Journal);
    ::Creer<TLettreEnvoyeeNoteur>(l, &Journal);
    ::Creer<TSMSEnvoyeNoteur>(l, &Journal);
    ::Creer<TTDNoteur>(l, &Journal);
  }
  TBaseXiZV* Base() const { return S.Base(); }
  // Returns a copy: a change to it reaches the table only when it is written back, for example
  // with ModifierCS.
  TypeRessource Lire(uint32_t ANumero) const {
    TypeRessource r{};
    Base()->XiRessource()->Get(ANumero, r);
    return r;
  }
  // A resource made through the service (every step of the creation).
  uint32_t Creer(TypeGenreRessource AGenre, const Chaine& ANom, const Chaine& ACode = u"", uint32_t APartition = 0) {
    uint32_t n = 0;
    // The service takes the code before the name, the reverse of this helper's own order. Its
    // result is not looked at, so a refusal that is returned and not raised shows only in the
    // number, which starts at 0.
    Ressources->CreerRessource(AGenre, ACode, ANom, u"", APartition, true, 0, false, 0, n);
    return n;
  }
  // A partition of the class, made as the screens make one.
  uint32_t Partition(uint32_t AClasse, const Chaine& ANom) {
    // Written straight into the table, past the partition service, so preparing a test adds
    // nothing to the journal.
    return TestZV::NouvelArticle(*Base()->XiPartition(), S.P.Ident, [&](TypePartition& p) {
      p.Nom = ANom;
      p.NumeroClasse = AClasse;
    });
  }
  void Inscrire(uint32_t AEleve, uint32_t ARessource) {
    TestZV::NouvelArticle(*Base()->XiRelationRessourceEleve(), S.P.Ident, [&](TypeRelationRessourceEleve& x) {
      // The genre is copied from the resource itself, so the resource must exist before a pupil is
      // put in it.
      x.GenreRessource = Lire(ARessource).Genre;
      x.NumeroRessource = ARessource;
      x.NumeroEleve = AEleve;
    });
  }

  TEnregistrementReglesZV Regles;  // before the base, which asks for its queries
  // Declared before S, hence built before the working copy and destroyed after it.
  TestUtilisateurs::TUtilisateursEnregistres Utilisateurs;
  TServicesEssai S;
  TJournalAppels Journal;
  // Not owned, like Classes: both are held by their proxies in the list of S and are valid as long
  // as that list keeps them.
  TServiceRessource* Ressources = nullptr;
  TServiceClasse* Classes = nullptr;
};

}  // namespace EssaiServicesZV
