/*
 * Applies the edits of a teacher's record, loads, weekly quotas and preferred diplomas. Single
 * edits of the record generally go through ModifierProfesseur, which tests the right, loads a
 * copy, lets a lambda change it and writes it back if the lambda asks for it. The array forms hand
 * the single form to OperationTableau. Loads are stored in the resource article and weekly quotas
 * in a separate article created on first need, so the operations that touch both run inside
 * DansTransaction. A refusal is raised with DeclencherResultat, while the one for text messages is
 * returned.
 */
#include "services/ImplServiceZV_Professeur.h"

#include <deque>

#include "data/xi/TXi.h"
#include "model/publication/SupPublicationSurInternet.h"
#include "net/transport/CommunicationIp.h"
#include "platform/math/Arithmetic.h"
#include "rules/SupQuotite.h"
#include "rules/SupRelationProfesseurDiplome.h"
#include "rules/SupRessource.h"

namespace {

using G = TypeGenreRessource;
using D = TypeDroitsFonctionnels;

// A quota value above the bound is refused.
void Borner(int64_t AValeur) {
  // The bound itself is accepted. The parameter has 64 bits so that an unsigned weekly quota of
  // 4294967295 is compared as that number and not as -1.
  if (AValeur > TServiceProfesseur::KQuotiteMaximale) DeclencherResultat<TResultatBaseContexteIncorrect>();
}

// A load computed on 64 bits, refused when it does not fit a 32-bit Integer.
int32_t Charge(int64_t AValeur) {
  // Callers widen their operands to int64_t before subtracting, so an overflow is seen here:
  // -2000000000 - 1000000000 arrives as -3000000000 and is refused instead of wrapping.
  if (!plat::FitsInt32(AValeur)) DeclencherResultat<TResultatBaseContexteIncorrect>();
  return static_cast<int32_t>(AValeur);
}

// The share a × b / c of a load, rounded as the platform's scaled division
// does; 0 for a divisor 0.
int32_t Part(int64_t a, int64_t b, int64_t c) {
  // The divisor is tested first because a teacher without a status has one of 0: Statut(0) gives a
  // zeroed status, whose Quotite divides the T3 share. In the ordinary case Part(550, 100, 1100)
  // is 50. A false answer from MulDiv64 and a quotient beyond 32 bits are both refused.
  if (c == 0) return 0;
  int64_t r = 0;
  if (!plat::MulDiv64(a, b, c, r)) DeclencherResultat<TResultatBaseContexteIncorrect>();
  return Charge(r);
}

}  // namespace

// --- Proxy ---

void TServiceProfesseur::DefinirProxies() {
  // The declarations of the resource service come first, and those of the teacher's own operations
  // are appended to the same list before the proxy is declared once.
  std::vector<TDeclarationParametreService> d = DeclarerProxiesRessource();
  TBaseXiZV* b = BaseXiZV();
  TXiClientServeur_* ressources = b->XiRessource();
  // The article numbers of the teacher's own operations, by parameter name
  // (an array's numbers are its elements).
  const struct {
    const char16_t* Parametre;
    TXiClientServeur_* Table;
  } parNom[] = {
      {u"ANumeroRessource", ressources},      {u"ANumeroProfesseur", ressources},
      {u"ANumeroDiplome", ressources},        {u"ATableauRessources", ressources},
      {u"ATableau", ressources},              {u"ATableauProfesseurs", ressources},
      {u"ANumeroCivilite", b->XiCivilite()},  {u"ANumeroVille", b->XiLieu()},
      {u"ANumeroProvince", b->XiProvince()},  {u"ANumeroPays", b->XiPays()},
      {u"ANumeroStatutProfesseur", b->XiStatutProfesseur()},
  };
  // A deque leaves its earlier elements in place when it grows, so the c_str() pointers given to
  // Numeros remain valid until DeclarerProxyService has run. A vector could move the strings and
  // leave those pointers dangling.
  std::deque<Chaine> chemins;  // the paths of the arrays' elements, while the proxy is declared
  const auto& methodes = IServiceProfesseur::DescriptionService().Methodes;
  // The description lists the methods of the resource service first. DeclarerProxiesRessource has
  // dealt with them, so the loop starts just after.
  for (size_t i = IServiceRessource::KNombreMethodes; i < methodes.size(); ++i)
    for (const auto& p : methodes[i].Parametres)
      for (const auto& n : parNom) {
        // The match is on the exact name, and a parameter absent from parNom gets no declaration.
        // A new operation that brings a new name for an article number therefore needs its own row
        // in parNom.
        if (p.Nom != n.Parametre) continue;
        // An array is declared by its elements: ATableauRessources becomes the path
        // ATableauRessources.Elements, while ANumeroVille is used as it stands.
        const Chaine& chemin = p.Nom.starts_with(u"ATableau") ? chemins.emplace_back(p.Nom + u".Elements") : p.Nom;
        d.push_back(Numeros(methodes[i].Nom.c_str(), chemin.c_str(), n.Table));
      }
  // ANumeroCree stands for a different table in each of these two methods, so it cannot be a row
  // of parNom and is declared by hand.
  d.push_back(Numeros(u"Creer", u"ANumeroCree", ressources));
  d.push_back(Numeros(u"AjouterQuotites", u"ANumeroCree", b->XiQuotitesProfesseur()));
  DeclarerProxyService<IServiceProfesseur>(d);
}

// --- Shared shapes ---

TypeRessource TServiceProfesseur::Professeur(uint32_t ANumeroRessource) {
  // The modifiable test comes before the read, so a number it refuses never reaches Lire. The
  // table holds resources of several genres, hence the genre test. The caller gets a copy, and
  // changing it has no effect until ModifierCS stores it.
  VerifierModifiable(Ressources(), ANumeroRessource);
  TypeRessource r = Lire(ANumeroRessource);
  if (r.Genre != G::Professeur) DeclencherResultat<TResultatBaseContexteIncorrect>();
  return r;
}

// The order of the refusals is fixed here: the right, then AAvant, then the resource and its
// genre, then whatever AChanger tests. A value out of bounds is thus refused before the teacher is
// looked up. Callers with no early check pass {}, an empty function that is skipped.
TRef<IResultat> TServiceProfesseur::ModifierProfesseur(uint32_t ANumeroRessource, const std::function<void()>& AAvant,
                                                       const TChangement& AChanger) {
  ExigerDroit(&D::ModificationDeProf);
  if (AAvant) AAvant();
  TypeRessource r = Professeur(ANumeroRessource);
  // AChanger works on the local copy and answers whether it is to be stored. When it answers false
  // or raises a refusal, the copy is dropped and the table keeps the article it had.
  if (AChanger(r)) Ressources()->ModifierCS(ANumeroRessource, r);
  return nullptr;
}

// The field is given by a function that returns a reference, because a pointer to member cannot
// reach into a nested structure such as Adresse.Adresse1. The lambda answers true even for an
// identical text, so the article is written each time.
TRef<IResultat> TServiceProfesseur::ModifierTexte(uint32_t ANumeroRessource, const Chaine& ATexte,
                                                  ChaineCompacte& (*AChamp)(TypeRessource&)) {
  return ModifierProfesseur(ANumeroRessource, {}, [&](TypeRessource& r) {
    AChamp(r) = ATexte;
    return true;
  });
}

// ABorne is itself allowed, and it is tested before the teacher is read. A value equal to the
// stored one answers false, so the article is not written again.
TRef<IResultat> TServiceProfesseur::ModifierJours(uint32_t ANumeroRessource, int32_t AValeur, int32_t ABorne,
                                                  int32_t TypeRessource::*AChamp) {
  return ModifierProfesseur(
      ANumeroRessource,
      [&] {
        if (AValeur > ABorne) DeclencherResultat<TResultatBaseContexteIncorrect>();
      },
      [&](TypeRessource& r) {
        if (r.*AChamp == AValeur) return false;
        r.*AChamp = AValeur;
        return true;
      });
}

TRef<IResultat> TServiceProfesseur::TableauRessources(const TCardinalDynArray& ANumeros,
                                                      TypeOptionOperationTableau AOption,
                                                      const std::function<TRef<IResultat>(uint32_t)>& AOperation) {
  return OperationTableau<TResultatBaseModificationTableauPartielle>(Ressources(), ANumeros, AOption, AOperation);
}

TypeStatutProfesseur TServiceProfesseur::Statut(uint32_t ANumeroStatut) const {
  TypeStatutProfesseur s{};
  // Number 0 stands for no status and skips the read. The zeroed structure is then returned, so
  // its amounts count as 0 in the load calculations.
  if (ANumeroStatut) BaseXiZV()->XiStatutProfesseur()->Get(ANumeroStatut, s);
  return s;
}

int32_t TServiceProfesseur::T2Theorique(uint32_t ANumeroStatut, int64_t AT1) const {
  int32_t t2 = 0;
  if (!BaseXiZV()->XiStatutProfesseur()->ValeurT2TheoriqueSur32Bits(ANumeroStatut, AT1, t2))
    DeclencherResultat<TResultatBaseContexteIncorrect>();
  return t2;
}

// Answers the number of the teacher's quota article and creates the article if there is none.
// AjouterQuotites fills n through its reference parameter. A call can therefore write to the base,
// which is why the callers here make it inside a transaction.
uint32_t TServiceProfesseur::ArticleQuotites(uint32_t ANumeroProfesseur) {
  uint32_t n = NumeroQuotitesDuProfesseur(ANumeroProfesseur, BaseXiZV());
  if (!n) AjouterQuotites(ANumeroProfesseur, n);
  return n;
}

// --- Creation, quota article, subjects ---

TRef<IResultat> TServiceProfesseur::Creer(const Chaine& ACode, const Chaine& ANom, const Chaine& APrenom,
                                          int32_t AApportAnnuel, uint32_t& ANumeroCree) {
  // The output is cleared first, so that a creation refused by CreerRessource does not leave an
  // old number with the caller.
  ANumeroCree = 0;
  CreerRessource(G::Professeur, ACode, ANom, APrenom, 0, true, 0, false, AApportAnnuel, ANumeroCree);
  return nullptr;
}

TRef<IResultat> TServiceProfesseur::AjouterQuotites(uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) {
  // No search is made for an existing quota article: ArticleQuotites calls this method only once
  // its own search has given 0.
  TXi::VerifierReference(Ressources(), ANumeroProfesseur, false);
  TXiQuotitesProfesseur* t = BaseXiZV()->XiQuotitesProfesseur();
  TypeQuotitesProfesseur q{};
  t->InitialiserPourProfesseur(ANumeroProfesseur, q);
  ANumeroCree = t->CreerCS(q);
  return nullptr;
}

TRef<IResultat> TServiceProfesseur::AffecterMatieresEnseignees(const TCardinalDynArray& ATableauProfesseurs,
                                                               TypeOptionOperationTableau AOption) {
  // Two array operations are nested here: the outer one goes through the teachers, and for each of
  // them _AjouterMatieres goes through the subjects listed for that teacher. The same AOption
  // governs both levels.
  return TableauRessources(ATableauProfesseurs, AOption, [&](uint32_t n) {
    TCardinalDynArray matieres;
    ListeMatieresDeRessource(n, matieres, BaseXiZV());
    return _AjouterMatieres(n, matieres, AOption);
  });
}

TRef<IResultat> TServiceProfesseur::_AjouterMatieres(uint32_t ANumeroProfesseur,
                                                     const TCardinalDynArray& ATableauMatieres,
                                                     TypeOptionOperationTableau AOption) {
  ExigerDroit(&D::ModificationDeProf);
  // The genre of the teacher is tested once, before the loop over the subjects, so a resource of
  // another genre is refused as a whole and not subject by subject.
  if (Ressources()->GenreRessourceNumero(ANumeroProfesseur) != G::Professeur)
    DeclencherResultat<TResultatBaseContexteIncorrect>();
  return TableauRessources(ATableauMatieres, AOption, [&](uint32_t m) {
    // AjouterMatiere needs somewhere to put the number it creates; this operation has no use for
    // it and drops it.
    uint32_t cree = 0;
    return AjouterMatiere(ANumeroProfesseur, m, G::Professeur, cree, 0);
  });
}

// --- Civility, password, names, address, telephones ---

TRef<IResultat> TServiceProfesseur::ModifierCivilite(uint32_t ANumeroRessource, uint32_t ANumeroCivilite) {
  // The civility is checked in the early step, before the teacher is read. Choosing the one
  // already held succeeds without a write.
  return ModifierProfesseur(
      ANumeroRessource, [&] { TXi::VerifierReference(BaseXiZV()->XiCivilite(), ANumeroCivilite, false); },
      [&](TypeRessource& r) {
        if (r.NumeroCivilite == ANumeroCivilite) return false;
        r.NumeroCivilite = ANumeroCivilite;
        return true;
      });
}

TRef<IResultat> TServiceProfesseur::ModifierCiviliteDuTableau(const TCardinalDynArray& ATableauRessources,
                                                              uint32_t ANumeroCivilite,
                                                              TypeOptionOperationTableau AOption) {
  return TableauRessources(ATableauRessources, AOption, [&](uint32_t n) { return ModifierCivilite(n, ANumeroCivilite); });
}

TRef<IResultat> TServiceProfesseur::ModifierMotDePasse(uint32_t ANumeroRessource, const Chaine& AMotDePasse) {
  return ModifierProfesseur(ANumeroRessource, {}, [&](TypeRessource& r) {
    // A setting of 0 means that no length is set, and KLongueurMinimaleMotDePasse applies instead.
    // With a setting of 10, a password of 9 characters is refused and one of 10 is accepted. Since
    // this runs in the change lambda, the right and the teacher have been checked already.
    const uint32_t reglage = THttpParametres::GetLongueurMotDePasseProfesseur();
    const uint32_t minimum = reglage ? reglage : KLongueurMinimaleMotDePasse;
    if (AMotDePasse.size() < minimum) DeclencherResultat<TResultatBaseModificationElementImpossible>();
    r.MotDePasse = AMotDePasse;
    return true;
  });
}

TRef<IResultat> TServiceProfesseur::ModifierMotDePasseDuTableau(const TCardinalDynArray& ATableauRessources,
                                                                const Chaine& AMotDePasse,
                                                                TypeOptionOperationTableau AOption) {
  return TableauRessources(ATableauRessources, AOption, [&](uint32_t n) { return ModifierMotDePasse(n, AMotDePasse); });
}

TRef<IResultat> TServiceProfesseur::_GenererAutomatiquementMotDePasse(uint32_t ANumeroProfesseur,
                                                                      uint32_t ANbCarcateres) {
  return ModifierProfesseur(ANumeroProfesseur, {}, [&](TypeRessource& r) {
    r.MotDePasse = TCustomCodage::GetRandomString(ANbCarcateres, true, true, true);
    return true;
  });
}

TRef<IResultat> TServiceProfesseur::GenererAutomatiquementMotDePasseTableau(const TCardinalDynArray& ATableau,
                                                                            uint32_t ANbCarcateres,
                                                                            TypeOptionOperationTableau AOption) {
  // The random string is drawn inside each call, so the teachers of the array get separate draws.
  // ModifierMotDePasseDuTableau, by contrast, stores one same password for its whole array.
  return TableauRessources(ATableau, AOption,
                           [&](uint32_t n) { return _GenererAutomatiquementMotDePasse(n, ANbCarcateres); });
}

TRef<IResultat> TServiceProfesseur::ModifierPrenom(uint32_t ANumeroRessource, const Chaine& APrenom) {
  ExigerDroit(&D::ModificationDeProf);
  VerifierModifiable(Ressources(), ANumeroRessource);
  TypeRessource r = Lire(ANumeroRessource);
  // An unchanged first name ends here with success, before the uniqueness search. Without this
  // exit, retyping the same name would run the search and write the article for nothing.
  if (r.Prenom == APrenom) return nullptr;
  if (r.Genre != G::Professeur) DeclencherResultat<TResultatBaseContexteIncorrect>();
  const uint32_t partition =
      BaseXiZV()->XiRelationRessourcePartition()->NumeroPartitionDeRessourceNumero(ANumeroRessource);
  uint32_t trouve = 0;
  // The search takes APrenom and not r.Prenom, because the copy still holds the old first name at
  // this point. The other parts of the identity come from the stored article. The copy is changed
  // only once the combination is accepted, and trouve is not used afterwards.
  if (!VerifierUniciteRessource(r.Genre, r.Nom, APrenom, r.Code, partition, ANumeroRessource, trouve))
    DeclencherResultat<TResultatBaseCreationImpossible>();
  r.Prenom = APrenom;
  Ressources()->ModifierCS(ANumeroRessource, r);
  return nullptr;
}

TRef<IResultat> TServiceProfesseur::ModifierEmail(uint32_t ANumeroRessource, const Chaine& AEmail) {
  return ModifierTexte(ANumeroRessource, AEmail, [](TypeRessource& r) -> ChaineCompacte& { return r.Email; });
}

TRef<IResultat> TServiceProfesseur::ModifierNomJF(uint32_t ANumeroRessource, const Chaine& ANom) {
  return ModifierTexte(ANumeroRessource, ANom, [](TypeRessource& r) -> ChaineCompacte& { return r.NomJF; });
}

TRef<IResultat> TServiceProfesseur::ModifierAdresse1(uint32_t ANumeroRessource, const Chaine& AAdresse) {
  return ModifierTexte(ANumeroRessource, AAdresse,
                       [](TypeRessource& r) -> ChaineCompacte& { return r.Adresse.Adresse1; });
}

TRef<IResultat> TServiceProfesseur::ModifierAdresse2(uint32_t ANumeroRessource, const Chaine& AAdresse) {
  return ModifierTexte(ANumeroRessource, AAdresse,
                       [](TypeRessource& r) -> ChaineCompacte& { return r.Adresse.Adresse2; });
}

TRef<IResultat> TServiceProfesseur::ModifierAdresse3(uint32_t ANumeroRessource, const Chaine& AAdresse) {
  return ModifierTexte(ANumeroRessource, AAdresse,
                       [](TypeRessource& r) -> ChaineCompacte& { return r.Adresse.Adresse3; });
}

TRef<IResultat> TServiceProfesseur::ModifierAdresse4(uint32_t ANumeroRessource, const Chaine& AAdresse) {
  return ModifierTexte(ANumeroRessource, AAdresse,
                       [](TypeRessource& r) -> ChaineCompacte& { return r.Adresse.Adresse4; });
}

TRef<IResultat> TServiceProfesseur::ModifierCodePostal(uint32_t ANumeroRessource, const Chaine& ACodePostal) {
  return ModifierTexte(ANumeroRessource, ACodePostal,
                       [](TypeRessource& r) -> ChaineCompacte& { return r.Adresse.CodePostal; });
}

TRef<IResultat> TServiceProfesseur::ModifierTelephonePortable(uint32_t ANumeroRessource,
                                                              const Chaine& ATelephonePortable) {
  return ModifierTexte(ANumeroRessource, ATelephonePortable,
                       [](TypeRessource& r) -> ChaineCompacte& { return r.Telephone.Portable.Numero; });
}

TRef<IResultat> TServiceProfesseur::ModifierTelephonePortableIndicatif(uint32_t ANumeroRessource,
                                                                       const Chaine& AIndicatifPortable) {
  return ModifierTexte(ANumeroRessource, AIndicatifPortable,
                       [](TypeRessource& r) -> ChaineCompacte& { return r.Telephone.Portable.Indicatif; });
}

TRef<IResultat> TServiceProfesseur::ModifierTelephoneFixe(uint32_t ANumeroRessource, const Chaine& ATelephoneFixe) {
  return ModifierTexte(ANumeroRessource, ATelephoneFixe,
                       [](TypeRessource& r) -> ChaineCompacte& { return r.Telephone.Fixe; });
}

TRef<IResultat> TServiceProfesseur::ModifierTelephonePortableIndicatifTableau(
    const TCardinalDynArray& ATableauRessources, const Chaine& AIndicatif, TypeOptionOperationTableau AOption) {
  return TableauRessources(ATableauRessources, AOption,
                           [&](uint32_t n) { return ModifierTelephonePortableIndicatif(n, AIndicatif); });
}

TRef<IResultat> TServiceProfesseur::ModifierDate(uint32_t ANumeroRessource, TDateTime ADate) {
  return ModifierProfesseur(ANumeroRessource, {}, [&](TypeRessource& r) {
    r.InfoNaissance.Date = ADate;
    return true;
  });
}

// ATable must be the table whose numbers AChamp holds, as nothing in the signature ties the two
// together: a province number checked against the countries would be tested in the wrong table.
// The reference is checked in the change lambda, so a refusal about the teacher comes first.
TRef<IResultat> TServiceProfesseur::ModifierReferenceAdresse(uint32_t ANumeroRessource, TXi* ATable, uint32_t ANumero,
                                                             uint32_t TypeAdresse::*AChamp) {
  return ModifierProfesseur(ANumeroRessource, {}, [&](TypeRessource& r) {
    TXi::VerifierReference(ATable, ANumero, true);
    r.Adresse.*AChamp = ANumero;
    return true;
  });
}

TRef<IResultat> TServiceProfesseur::ModifierVille(uint32_t ANumeroRessource, uint32_t ANumeroVille) {
  return ModifierReferenceAdresse(ANumeroRessource, BaseXiZV()->XiLieu(), ANumeroVille, &TypeAdresse::Ville);
}

TRef<IResultat> TServiceProfesseur::ModifierProvince(uint32_t ANumeroRessource, uint32_t ANumeroProvince) {
  return ModifierReferenceAdresse(ANumeroRessource, BaseXiZV()->XiProvince(), ANumeroProvince,
                                  &TypeAdresse::NumeroProvince);
}

TRef<IResultat> TServiceProfesseur::ModifierPays(uint32_t ANumeroRessource, uint32_t ANumeroPays) {
  return ModifierReferenceAdresse(ANumeroRessource, BaseXiZV()->XiPays(), ANumeroPays, &TypeAdresse::NumeroPays);
}

// --- Quotas and loads ---

TRef<IResultat> TServiceProfesseur::ModifierApportAnnuelDuTableau(const TCardinalDynArray& ATableauRessources,
                                                                  int32_t AQuotite,
                                                                  TypeOptionOperationTableau AOption) {
  return TableauRessources(ATableauRessources, AOption, [&](uint32_t n) { return ModifierQuotiteService(n, AQuotite); });
}

TRef<IResultat> TServiceProfesseur::ModifierQuotiteService(uint32_t ANumeroRessource, int32_t AQuotite) {
  // The load in the resource and the weekly quotas in their own article change together, so both
  // steps share one transaction.
  return DansTransaction([&]() -> TRef<IResultat> {
    int32_t ancienne = 0;
    ModifierProfesseur(ANumeroRessource, {}, [&](TypeRessource& r) {
      Borner(AQuotite);
      // The former load is kept outside the lambda because the test on ancienne further down runs
      // after the article has received the new one.
      ancienne = r.QuotiteService;
      r.QuotiteService = AQuotite;
      const TypeStatutProfesseur s = Statut(r.NumeroStatut);
      // The order matters: T3 is taken first, T1 is a share of what remains, and T2 follows from
      // T1. Take a status with Quotite 1100, T1 600, a ValeurT2 of 400 and no T2Forfait, and a
      // default T3 of 100. A load of 550 gives T3 = 550 × 100 / 1100 = 50, then T1 = 500 × 600 /
      // 1000 = 300.
      r.QuotiteT3 = Part(AQuotite, BaseXiZV()->ParametresStatutProfesseur()->T3MinParDefaut(), s.Quotite);
      r.QuotiteT1 = Part(int64_t{AQuotite} - r.QuotiteT3 - s.T2Forfait, s.T1, TXiStatutProfesseur::ValeurT2(s) + s.T1);
      r.QuotiteT2 = T2Theorique(r.NumeroStatut, r.QuotiteT1);
      return true;
    });
    // With CFA active, the weeks are filled only if the former load was 0, so a spread made
    // earlier is kept; otherwise they are refilled at each change. This must come after
    // ModifierProfesseur, because AffecterQuotites reads the load back from the stored resource.
    if (!BaseXiZV()->ParametresConfiguration()->CFAActive() || ancienne == 0)
      AffecterQuotites(ANumeroRessource, static_cast<uint32_t>(AQuotite));
    return nullptr;
  });
}

TRef<IResultat> TServiceProfesseur::ModifierNombreMoisDeTravail(uint32_t ANumeroRessource, int32_t ANombreMois) {
  return ModifierProfesseur(ANumeroRessource, {}, [&](TypeRessource& r) {
    r.NombreMoisDeTravail = ANombreMois;
    return true;
  });
}

TRef<IResultat> TServiceProfesseur::ModifierModeCalculHS(uint32_t ANumeroRessource, TypeModeCalculHS AModeCalculHS) {
  return ModifierProfesseur(ANumeroRessource, {}, [&](TypeRessource& r) {
    r.ModeCalculHS = AModeCalculHS;
    return true;
  });
}

TRef<IResultat> TServiceProfesseur::ModifierQuotiteMensuelle(uint32_t ANumeroRessource, int32_t AQuotiteMensuelle) {
  return ModifierProfesseur(ANumeroRessource, [&] { Borner(AQuotiteMensuelle); }, [&](TypeRessource& r) {
    r.QuotiteMensuelle = AQuotiteMensuelle;
    return true;
  });
}

TRef<IResultat> TServiceProfesseur::ModifierQuotiteT1(uint32_t ANumeroRessource, int32_t AQuotiteT1) {
  return ModifierProfesseur(ANumeroRessource, [&] { Borner(AQuotiteT1); }, [&](TypeRessource& r) {
    const TypeStatutProfesseur s = Statut(r.NumeroStatut);
    r.QuotiteT1 = AQuotiteT1;
    r.QuotiteT2 = T2Theorique(r.NumeroStatut, AQuotiteT1);
    // T3 is what the other parts leave of the service load, which itself does not change. With a
    // load of 1100, a T1 of 600, a T2 of 400 and no T2Forfait, T3 becomes 100. T2 has to be
    // recomputed first because it enters the subtraction.
    r.QuotiteT3 = Charge(int64_t{r.QuotiteService} - AQuotiteT1 - r.QuotiteT2 - s.T2Forfait);
    return true;
  });
}

TRef<IResultat> TServiceProfesseur::ModifierQuotiteT3(uint32_t ANumeroRessource, int32_t AQuotiteT3) {
  return ModifierProfesseur(ANumeroRessource, [&] { Borner(AQuotiteT3); }, [&](TypeRessource& r) {
    const TypeStatutProfesseur s = Statut(r.NumeroStatut);
    r.QuotiteT3 = AQuotiteT3;
    // The counterpart of ModifierQuotiteT1: T3 is given and the rest is shared out. With a load of
    // 1100, a T3 of 200, no T2Forfait, and a status of T1 600 and ValeurT2 400, T1 = 900 × 600 /
    // 1000 = 540, and T2 is then derived from it.
    r.QuotiteT1 = Part(int64_t{r.QuotiteService} - AQuotiteT3 - s.T2Forfait, s.T1,
                       TXiStatutProfesseur::ValeurT2(s) + s.T1);
    r.QuotiteT2 = T2Theorique(r.NumeroStatut, r.QuotiteT1);
    return true;
  });
}

TRef<IResultat> TServiceProfesseur::ModifierStatut(uint32_t ANumeroRessource, uint32_t ANumeroStatutProfesseur,
                                                   bool AAvecApportHebdo) {
  return DansTransaction([&]() -> TRef<IResultat> {
    // The status is declared outside the lambda, which fills it, because the weekly part needs its
    // quota and its weeks after the teacher has been written.
    TypeStatutProfesseur s{};
    ModifierProfesseur(ANumeroRessource, {}, [&](TypeRessource& r) {
      TXi::VerifierReference(BaseXiZV()->XiStatutProfesseur(), ANumeroStatutProfesseur, false);
      s = Statut(ANumeroStatutProfesseur);
      r.NumeroStatut = ANumeroStatutProfesseur;
      // With CFA active the teacher takes the load of the status; otherwise the present load stays
      // and T3 absorbs the difference. This line must precede the T3 calculation, which reads
      // r.QuotiteService: a load of 900 with a T1 of 500, a T2 of 300 and no T2Forfait leaves 100.
      if (BaseXiZV()->ParametresConfiguration()->CFAActive()) r.QuotiteService = s.Quotite;
      r.QuotiteT1 = s.T1;
      r.QuotiteT2 = T2Theorique(ANumeroStatutProfesseur, r.QuotiteT1);
      r.QuotiteT3 = Charge(int64_t{r.QuotiteService} - r.QuotiteT1 - r.QuotiteT2 - s.T2Forfait);
      r.QuotiteT1MaxHebdo = s.MaxT1ParSemaine;
      r.QuotiteT1MaxCycle = s.MaxT1ParCycle;
      return true;
    });
    if (AAvecApportHebdo) {
      // The two calls share the year between them: the weeks outside the domain of the status are
      // set to 0, then those inside it receive its weekly quota. Without the first call, weeks
      // filled under the former status would keep their values. If AAvecApportHebdo is false, the
      // weekly quotas are not touched.
      ModifierQuotiteHebdomadaire(ANumeroRessource, 0, MasqueSemainesAnnee - s.DomaineApplication);
      ModifierQuotiteHebdomadaire(ANumeroRessource, static_cast<uint32_t>(s.QuotiteHebdomadaire),
                                  s.DomaineApplication);
    }
    return nullptr;
  });
}

TRef<IResultat> TServiceProfesseur::ModifierQuotiteT1MaxHebdo(uint32_t ANumeroRessource, int32_t AQuotiteT1MaxHebdo) {
  return ModifierProfesseur(ANumeroRessource, [&] { Borner(AQuotiteT1MaxHebdo); }, [&](TypeRessource& r) {
    r.QuotiteT1MaxHebdo = AQuotiteT1MaxHebdo;
    return true;
  });
}

TRef<IResultat> TServiceProfesseur::ModifierQuotiteT1MaxCycle(uint32_t ANumeroRessource, int32_t AQuotiteT1MaxCycle) {
  return ModifierProfesseur(ANumeroRessource, [&] { Borner(AQuotiteT1MaxCycle); }, [&](TypeRessource& r) {
    r.QuotiteT1MaxCycle = AQuotiteT1MaxCycle;
    return true;
  });
}

TRef<IResultat> TServiceProfesseur::ModifierQuotiteHebdomadaire(uint32_t ANumeroProfesseur, uint32_t AQuotite,
                                                                const TypeDomaine& ADomaineFiltre) {
  return DansTransaction([&]() -> TRef<IResultat> {
    // The quota article may be created here before Borner refuses the value, so the two steps
    // belong in the same transaction.
    const uint32_t a = ArticleQuotites(ANumeroProfesseur);
    Borner(AQuotite);
    // Only the weeks of the filter that belong to the year are kept. The others of the filter are
    // ignored without a refusal, and the weeks outside the filter keep their quotas.
    const TypeDomaine semaines = ADomaineFiltre * MasqueSemainesAnnee;
    ModifierArticleSansVerification(BaseXiZV()->XiQuotitesProfesseur(), a, [&](TypeQuotitesProfesseur& q) {
      for (uint32_t semaine : semaines.SemainesPresentes()) q.Quotites.SetValeur(semaine, static_cast<int32_t>(AQuotite));
    });
    return nullptr;
  });
}

TRef<IResultat> TServiceProfesseur::AffecterQuotites(uint32_t ANumeroProfesseur, uint32_t) {
  return DansTransaction([&]() -> TRef<IResultat> {
    // The second parameter has no name and is not used: the load is read from the resource, so a
    // caller must have stored it beforehand. The division is between integers and drops the
    // remainder: with the divisor 52, a load of 1040 gives 20 a week, and so does 1050.
    const TypeRessource r = Lire(ANumeroProfesseur);
    const uint32_t a = ArticleQuotites(ANumeroProfesseur);
    // A signed division: a negative quota spreads a negative value.
    const int32_t parSemaine = r.QuotiteService / (BaseXiZV()->ParametresConfiguration()->CFAActive() ? 41 : 52);
    ModifierArticleSansVerification(BaseXiZV()->XiQuotitesProfesseur(), a, [&](TypeQuotitesProfesseur& q) {
      // The weeks that already have a positive quota are the ones refilled, so the teacher's
      // choice of weeks survives a change of load. If there is none, the whole year is filled. The
      // divisor depends on the CFA setting and not on how many weeks are filled.
      TypeDomaine semaines = q.Quotites.DomaineValeursPositives(MasqueSemainesAnnee);
      if (semaines.EstVide()) semaines = MasqueSemainesAnnee;
      q.Quotites.Remplir(parSemaine, semaines);
    });
    return nullptr;
  });
}

TRef<IResultat> TServiceProfesseur::EnleverQuotites(uint32_t ANumeroProfesseur) {
  TXiQuotitesProfesseur* t = BaseXiZV()->XiQuotitesProfesseur();
  const uint32_t a = NumeroQuotitesDuProfesseur(ANumeroProfesseur, BaseXiZV());
  // The search gives 0 for a teacher without a quota article, so the number is checked before it
  // is used to destroy anything. Unlike the other quota operations, this one does not create the
  // missing article.
  TXi::VerifierReference(t, a, false);
  t->DetruireCS(a);
  return nullptr;
}

// --- Maximum numbers of days ---

TRef<IResultat> TServiceProfesseur::ModifierJoursParAnMaximum(uint32_t ANumeroRessource, int32_t AValeur) {
  // The yearly bound is a static member of TParametresTemps, whereas the two weekly bounds are
  // read from the time settings of the open base and can differ from one base to another.
  return ModifierJours(ANumeroRessource, AValeur, TParametresTemps::MaxJoursParAn, &TypeRessource::JoursParAnMaximum);
}

TRef<IResultat> TServiceProfesseur::ModifierJoursParSemaineMaximum(uint32_t ANumeroRessource, int32_t AValeur) {
  return ModifierJours(ANumeroRessource, AValeur, BaseXiZV()->ParametresTemps()->MaxJoursParSemaine(),
                       &TypeRessource::JoursParSemaineMaximum);
}

TRef<IResultat> TServiceProfesseur::ModifierDemiJoursParSemaineMaximum(uint32_t ANumeroRessource, int32_t AValeur) {
  return ModifierJours(ANumeroRessource, AValeur, BaseXiZV()->ParametresTemps()->MaxDemiJoursParSemaine(),
                       &TypeRessource::DemiJoursParSemaineMaximum);
}

TRef<IResultat> TServiceProfesseur::ModifierJoursParAnMaximumTableau(const TCardinalDynArray& ATableau, int32_t AValeur,
                                                                     TypeOptionOperationTableau AOption) {
  return TableauRessources(ATableau, AOption, [&](uint32_t n) { return ModifierJoursParAnMaximum(n, AValeur); });
}

TRef<IResultat> TServiceProfesseur::ModifierJoursParSemaineMaximumTableau(const TCardinalDynArray& ATableau,
                                                                          int32_t AValeur,
                                                                          TypeOptionOperationTableau AOption) {
  return TableauRessources(ATableau, AOption, [&](uint32_t n) { return ModifierJoursParSemaineMaximum(n, AValeur); });
}

TRef<IResultat> TServiceProfesseur::ModifierDemiJoursParSemaineMaximumTableau(const TCardinalDynArray& ATableau,
                                                                              int32_t AValeur,
                                                                              TypeOptionOperationTableau AOption) {
  return TableauRessources(ATableau, AOption,
                           [&](uint32_t n) { return ModifierDemiJoursParSemaineMaximum(n, AValeur); });
}

// --- Preferred diplomas ---

TRef<IResultat> TServiceProfesseur::_AjouterDiplomePreferentiel(uint32_t ANumeroProfesseur, uint32_t ANumeroDiplome,
                                                                uint32_t& ANumeroCree) {
  ExigerDroit(&D::ModificationDeProf);
  // The returned copy is ignored: the call is made for its checks, which refuse a number that
  // cannot be modified or is not a teacher.
  Professeur(ANumeroProfesseur);
  VerifierModifiable(Ressources(), ANumeroDiplome);
  // A diploma is itself an article of the resource table, so its number alone does not prove its
  // genre; only the genres that EstPartie accepts can be linked.
  if (!EstPartie(Lire(ANumeroDiplome).Genre)) DeclencherResultat<TResultatBaseContexteIncorrect>();
  // A link that exists already counts as a success and no second one is created. ANumeroCree is
  // then left untouched, so a caller that reads it must give it a value first, as the array form
  // does with 0.
  if (TRelationProfesseurDiplome::GetNumeroRelationProfesseurDiplome(ANumeroProfesseur, ANumeroDiplome, BaseXiZV()))
    return nullptr;
  ANumeroCree = CreerArticle(BaseXiZV()->XiRelationProfesseurDiplome(), 0, [&](TypeRelationProfesseurDiplome& x) {
    x.NumeroProfesseur = ANumeroProfesseur;
    x.NumeroDiplome = ANumeroDiplome;
  });
  return nullptr;
}

TRef<IResultat> TServiceProfesseur::AjouterDiplomePreferentielTableau(const TCardinalDynArray& ATableau,
                                                                      uint32_t ANumeroDiplome,
                                                                      TypeOptionOperationTableau AOption) {
  // The numbers in ATableau are those of teachers, while the table handed to OperationTableau is
  // that of the links being changed.
  return OperationTableau<TResultatBaseModificationTableauPartielle>(
      BaseXiZV()->XiRelationProfesseurDiplome(), ATableau, AOption, [&](uint32_t n) {
        uint32_t cree = 0;
        return _AjouterDiplomePreferentiel(n, ANumeroDiplome, cree);
      });
}

TRef<IResultat> TServiceProfesseur::SupprimerDiplomePreferentielTableau(const TCardinalDynArray& ATableau,
                                                                        uint32_t ANumeroDiplome,
                                                                        TypeOptionOperationTableau AOption) {
  return OperationTableau<TResultatBaseModificationTableauPartielle>(
      BaseXiZV()->XiRelationProfesseurDiplome(), ATableau, AOption,
      [&](uint32_t n) { return SupprimerDiplomePreferentielRessource(n, ANumeroDiplome); });
}

TRef<IResultat> TServiceProfesseur::SupprimerDiplomePreferentiel(uint32_t ANumeroDiplome) {
  VerifierModifiable(Ressources(), ANumeroDiplome);
  if (!EstPartie(Lire(ANumeroDiplome).Genre)) DeclencherResultat<TResultatBaseContexteIncorrect>();
  // The links are removed teacher by teacher, through the same operation as the array form. A
  // diploma that no teacher prefers gives an empty list, and the method succeeds without a change.
  for (uint32_t p : TRelationProfesseurDiplome::ListeProfesseur(ANumeroDiplome, BaseXiZV()))
    SupprimerDiplomePreferentielRessource(p, ANumeroDiplome);
  return nullptr;
}

// --- Text messages ---

TRef<IResultat> TServiceProfesseur::ModifierReceptionSMS(uint32_t ANumeroRessource, bool AAvecReceptionSMS) {
  ExigerDroit(&D::ModificationDeProf);
  VerifierModifiable(Ressources(), ANumeroRessource);
  TypeRessource r = Lire(ANumeroRessource);
  // Asking for the state already stored succeeds at once, before the telephone is looked at.
  if (r.AvecReceptionSMS == AAvecReceptionSMS) return nullptr;
  // A mobile number is required only to switch reception on; switching it off works without one.
  // The dialling code is not examined.
  if (AAvecReceptionSMS && r.Telephone.Portable.Numero.empty()) {
    // The leading :: is needed because the member function Creer hides the global template inside
    // this class. The refusal is returned and not raised, and it carries the resource table so
    // that its receiver knows which table it concerns.
    TRef<TResultatBaseSMSimpossibleSansNoTelephone> refus(::Creer<TResultatBaseSMSimpossibleSansNoTelephone>());
    refus->FTableXi = Ressources();
    return TRef<IResultat>(static_cast<IResultat*>(refus.get()));
  }
  r.AvecReceptionSMS = AAvecReceptionSMS;
  Ressources()->ModifierCS(ANumeroRessource, r);
  return nullptr;
}

TRef<IResultat> TServiceProfesseur::ModifierReceptionSMSTableau(const TCardinalDynArray& ATableauRessources,
                                                                bool AAvecReceptionSMS,
                                                                TypeOptionOperationTableau AOption) {
  // For a teacher without a mobile number, the refusal reaches OperationTableau as the value the
  // lambda returns, so that value must be passed on and not dropped.
  return TableauRessources(ATableauRessources, AOption,
                           [&](uint32_t n) { return ModifierReceptionSMS(n, AAvecReceptionSMS); });
}
