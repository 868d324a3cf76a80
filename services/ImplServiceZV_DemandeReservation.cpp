/*
 * Runs the life of a reservation request: it creates the request, gives it a course, manages its
 * recipients, records the answer and deletes it. The request's record holds the link to its course
 * in NumeroCours, while requested resources, sub-families and recipients sit in their own tables
 * under the request's number. The table methods pass each request number to a private method
 * through OperationTableau, and those private methods hold most of the rules. Changes to
 * recipients are allowed only while the request waits, and they also rebuild the protections of
 * its course. The course must therefore be created and linked before protections are built. An
 * answer ends the waiting state and cuts the link to the course.
 */
#include "services/ImplServiceZV_DemandeReservation.h"

#include <set>

#include "foundation/text/MethodesChaine.h"
#include "model/publication/SupPublicationSurInternet.h"
#include "model/services/ServiceZV_Cours.h"
#include "model/types/GenresZV.h"
#include "rules/SupDemandeReservation.h"
#include "rules/SupMatiere.h"
#include "rules/SupParenteCours.h"
#include "rules/requetes/Requetes_Cours.h"
#include "rules/requetes/Requetes_DemandeReservation.h"
#include "services/DroitsServiceZV.h"
#include "users/connexion/GestionUtilisateurConnecte.h"
#include "users/gestion/GestionBaseUtilisateurs.h"

namespace {

// The text of a transfer reason that stands for the reason it replaces.
constexpr std::u16string_view KMotifPrecedent = u"<<CHAINEAREMPLACER>>";

// The resources a request hands its course: those it still asks for.
const TypeEnsembleEtatRessourceReservation KEtatsDemandes{erd_InitialLibre, erd_InitialProblemes};
// Both kinds are listed together so that reading, protecting or deleting the recipients of a
// request covers users and groups alike.
const TypeEnsembleGenreAdministre KGenresAdministres{TypeGenreAdministre::Grp, TypeGenreAdministre::User};

// Builds the complement of Salle by walking the enumeration, so a genre added to it later is
// included without a change here. _CreerCours needs rooms apart from the rest, because they follow
// a rule of their own.
TypeListeGenreRessource GenresSaufSalles() {
  TypeListeGenreRessource genres;
  for (size_t g = 0; g < NbValeursEnum<TypeGenreRessource>(); ++g)
    if (static_cast<TypeGenreRessource>(g) != TypeGenreRessource::Salle) genres.Inclure(static_cast<TypeGenreRessource>(g));
  return genres;
}

// Raises a result instead of returning, so a guard such as "if (...) Annuler();" ends the calling
// method and the lines below it can rely on the condition having passed.
[[noreturn]] void Annuler() { DeclencherResultat<TResultatBaseAnnulationTraitementAvecErreur>(); }

}  // namespace

// Ties parameters of the service, named by method and parameter text, to the tables their numbers
// belong to. The compiler does not check these strings, so renaming a method or a parameter means
// changing its entry here as well.
void TServiceDemandeReservation::DefinirProxies() {
  TBaseXiZV* b = BaseXiZV();
  TXiDemandeReservation* t = Demandes();
  std::vector<TDeclarationParametreService> d{
      NumeroEtGenre(u"Creer", u"ANumeroDemandeur", u"AGenreDemandeur",
                    b->InfoParGenre()->TablesDeGenre(TypeInfo<TypeDemandeurDemandeReservation>())),
      Numeros(u"Creer", u"ANumeroMatiere", b->XiMatiere()),
      Numeros(u"Creer", u"ANumeroSite", b->XiSite()),
      Numeros(u"Creer", u"ANumeroCalendrier", b->XiCalendrier()),
      Numeros(u"Creer", u"ANumeroTypologie", b->XiTypologieCours()),
      Numeros(u"Creer", u"ATableauRessource.Elements", b->XiRessource()),
      Numeros(u"Creer", u"ATableauRessourceProbleme.Elements", b->XiRessource()),
      Numeros(u"Creer", u"ATableauSousFamille.Elements", b->XiSousFamille()),
      Numeros(u"Creer", u"ANumeroCoursCree", b->XiCours()),
      Numeros(u"Creer", u"ANumeroCree", t),
      Numeros(u"ModifierEtatDemandeTableau", u"ANumeroDemandeurProfesseur", b->XiRessource()),
      Numeros(u"SupprimerLienDuCours", u"ANumeroCours", b->XiCours()),
      Numeros(u"CreerCoursTableau", u"ATableauCoursCrees.Elements", b->XiCours()),
      Numeros(u"SupprimerDemandeReservationDestinataire", u"ANoDemandeReservationDestinataire", Destinataires()),
  };
  // These methods share the parameter name ATableauDemandeReservation, so one loop declares them;
  // a new table method on requests that keeps the name only has to join the list.
  for (const char16_t* m : {u"AjouterDemandeReservationDestinatairesTableau", u"SupprimerDemandeReservationDestinatairesTableau",
                            u"ModifierEtatDemandeTableau", u"CopierSallesDemandeReservationDansCoursAssocie",
                            u"SupprimerTableau", u"CreerCoursTableau", u"ModifierMotifTransfertTableau"})
    d.push_back(Numeros(m, u"ATableauDemandeReservation.Elements", t));
  for (const char16_t* m : {u"ModifierPlace", u"ModifierDuree", u"ModifierDomaine"})
    d.push_back(Numeros(m, u"ANumeroDemande", t));
  // The recipients are changed on behalf of the calling session's user, and
  // a peer never forces the deletion of a waiting request.
  for (const char16_t* m :
       {u"AjouterDemandeReservationDestinatairesTableau", u"SupprimerDemandeReservationDestinatairesTableau"}) {
    d.push_back(Numeros(m, u"ATableauCopieUtilisateur.Elements", b->XiCopieUtilisateur()));
    d.push_back(Numeros(m, u"ATableauCopieGroupeUtilisateur.Elements", b->XiCopieGroupeUtilisateur()));
    d.push_back(Numeros(m, u"ANoCopieUtilisateurConnecte", b->XiCopieUtilisateur()));
    // The lambda is kept and not run here, so the user copy is looked up when the argument is
    // needed and not when the proxies are declared.
    d.push_back(ArgumentImpose<uint32_t>(m, u"ANoCopieUtilisateurConnecte", [b] {
      return b->XiCopieUtilisateur()->GetCopieUtilisateurDUtilisateurConnecte();
    }));
  }
  d.push_back(ArgumentImpose<bool>(u"SupprimerTableau", u"AOnForce", [] { return false; }));
  DeclarerProxyService<IServiceDemandeReservation>(d);
}

// --- Shared rules ---

const TRequetesDemandeReservation& TServiceDemandeReservation::Requetes() const {
  // The cast is unchecked: it relies on the base holding a TRequetesDemandeReservation behind the
  // type it returns.
  return *static_cast<const TRequetesDemandeReservation*>(BaseXiZV()->RequetesDemandeReservation());
}

// Hands back a copy of the record. Changing it alters nothing stored until it is passed to
// ModifierCS, and it goes stale as soon as another method writes the same request.
TypeDemandeReservation TServiceDemandeReservation::Lire(uint32_t ANumeroDemande) const {
  TypeDemandeReservation d{};
  Demandes()->Get(ANumeroDemande, d);
  return d;
}

uint32_t TServiceDemandeReservation::CopieConnectee() const {
  return BaseXiZV()->XiCopieUtilisateur()->GetCopieUtilisateurDUtilisateurConnecte();
}

// A request is locked when no week of the year is left once the locked weeks are taken away. With
// weeks 1 to 12 locked, a request on weeks 10 to 12 leaves nothing and is locked, while one on
// weeks 12 and 13 still has week 13 and is not. A request without weeks also counts as locked.
bool TServiceDemandeReservation::EstVerrouillee(const TypeDemandeReservation& ADemande) const {
  return ((ADemande.DomaineDemande * MasqueSemainesAnnee) - BaseXiZV()->ParametresTemps()->DomaineVerrouillage())
      .EstVide();
}

// Expands a parent course into its children, since those are what validation and room copying work
// on. A course that is not a parent gives a list of just itself, so callers need no separate case.
TCardinalDynArray TServiceDemandeReservation::CoursDeLaDemande(uint32_t ANumeroCours) const {
  if (!BaseXiZV()->XiCours()->EstPere(ANumeroCours)) return {ANumeroCours};
  return static_cast<const TRequetesCours*>(BaseXiZV()->RequetesCours())->ListeFils(ANumeroCours);
}

// Guards the changes of place, duration and weeks. The request must have a course that is neither
// parent nor child, still be waiting, and come from a user; a teacher's request is refused here
// whatever its state.
void TServiceDemandeReservation::_LaDemandeEstModifiable(const TypeDemandeReservation& ADemande) const {
  TXiCours* cours = BaseXiZV()->XiCours();
  if (ADemande.NumeroCours == 0 || cours->EstPere(ADemande.NumeroCours) || cours->EstFils(ADemande.NumeroCours) ||
      ADemande.EtatDemande != tdrDemandeAttente || ADemande.GenreDemandeur != ddrUtilisateur)
    Annuler();
}

// The leading 1 asks about the recipient side, where _ModifierEtatDemande passes 0 for the
// requester side. The requesting teacher's number has no part in this question and is passed as 0.
void TServiceDemandeReservation::VerifierDestinataire(uint32_t ANumeroDemande, uint32_t ACopieConnectee) const {
  if (!Requetes().EstModifiablePar(1, {ANumeroDemande}, 0, ACopieConnectee)) Annuler();
}

// --- Creation ---

TRef<IResultat> TServiceDemandeReservation::Creer(
    TypeDemandeurDemandeReservation AGenreDemandeur, uint32_t ANumeroDemandeur, uint32_t ADureeDemande,
    const TypeDomaine& ADomaineDemande, uint32_t ANumeroMatiere, uint32_t ANumeroSite, uint32_t ANumeroCalendrier,
    TypeGenreCalendrier APeriodeCalendrier, uint32_t ANumeroTypologie, uint32_t AEffectif, uint32_t APlace,
    TypeEtatLorsDemande AEtatLorsDemande, TCardinalDynArray ATableauRessource,
    TCardinalDynArray ATableauRessourceProbleme, TCardinalDynArray ATableauSousFamille, Chaine ACommentaireDemandeur,
    uint32_t& ANumeroCoursCree, uint32_t& ANumeroCree) {
  TBaseXiZV* b = BaseXiZV();
  // A teacher must really be a resource of genre Professeur and must ask for at least one
  // resource. Any other requester is checked as a user copy and needs the right to create
  // requests.
  if (AGenreDemandeur == ddrProfesseur) {
    TypeRessource prof{};
    b->XiRessource()->Get(ANumeroDemandeur, prof);
    if (prof.Genre != TypeGenreRessource::Professeur || ATableauRessource.empty())
      DeclencherResultat<TResultatBaseContexteIncorrect>();
  } else {
    TXi::VerifierReference(b->XiCopieUtilisateur(), ANumeroDemandeur, false);
    ExigerDroitFonctionnel(&TypeDroitsFonctionnels::AutoriserCreationDemandeReservation);
  }
  // Site and typology are optional: _CreerCours applies them to the course only when their number
  // is above 0.
  TXi::VerifierReference(b->XiSite(), ANumeroSite, true);
  TXi::VerifierReference(b->XiTypologieCours(), ANumeroTypologie, true);
  // A temporary request that carries only the weeks, so that the lock rule of EstVerrouillee can
  // be applied before anything is stored.
  TypeDemandeReservation demande{};
  demande.DomaineDemande = ADomaineDemande;
  if (EstVerrouillee(demande)) Annuler();
  // Only the rooms are collected, because they decide who receives the request. An unknown number
  // is passed over here and meets VerifierReference when the resource rows are written.
  TCardinalDynArray salles;
  for (uint32_t n : ATableauRessource) {
    TypeRessource r{};
    if (b->XiRessource()->TryGet(n, r) && r.Genre == TypeGenreRessource::Salle) salles.push_back(n);
  }
  // Only marks resources that are also in ATableauRessource. With resources 4 and 7 and problems 7
  // and 9, resource 4 is stored as erd_InitialLibre, 7 as erd_InitialProblemes, and 9 gets no row.
  const std::set<uint32_t> aProblemes(ATableauRessourceProbleme.begin(), ATableauRessourceProbleme.end());

  TRef<IResultat> r = DansTransaction([&]() -> TRef<IResultat> {
    // The output is reset first, so the caller reads 0 if the work stops before a course exists.
    ANumeroCoursCree = 0;
    // The state is not set in this initialiser, yet adding the recipients below demands
    // tdrDemandeAttente. A new article must therefore come out of CreerArticle in that state.
    ANumeroCree = CreerArticle(Demandes(), 0, [&](TypeDemandeReservation& x) {
      x.GenreDemandeur = AGenreDemandeur;
      x.NumeroDemandeur = ANumeroDemandeur;
      x.DureeDemande = ADureeDemande;
      x.DomaineDemande = ADomaineDemande;
      x.Place = APlace;
      x.NumeroMatiere = ANumeroMatiere;
      x.NumeroSite = ANumeroSite;
      x.NumeroCalendrier = ANumeroCalendrier;
      x.PeriodeCalendrier = APeriodeCalendrier;
      x.NumeroTypologie = ANumeroTypologie;
      x.Effectif = AEffectif;
      x.EtatLorsDemande = AEtatLorsDemande;
      x.CommentaireDemandeur = ACommentaireDemandeur;
      x.NumeroCours = 0;
    });
    for (uint32_t n : ATableauRessource) {
      TXi::VerifierReference(b->XiRessource(), n, false);
      // Each resource row carries its own copy of the weeks, which is why ModifierDomaine has to
      // update these rows along with the request.
      RessourcesDemandees()->CreerCS(
          {0, ANumeroCree, n, aProblemes.count(n) ? erd_InitialProblemes : erd_InitialLibre, ADomaineDemande});
    }
    for (uint32_t n : ATableauSousFamille) {
      TXi::VerifierReference(b->XiSousFamille(), n, false);
      b->XiDemandeReservationSousFamille()->CreerCS({0, ANumeroCree, n});
    }
    TCardinalDynArray groupes, copies;
    TDemandeReservation::DetermineListeDestinatairePourLesSalles(salles, groupes, copies, b);
    // Passing true skips the check that the caller is a recipient, as the request has none yet,
    // and leaves TransfererPar alone since nothing has been transferred. The 0 given as user copy
    // is therefore not used.
    _AjouterDemandeReservationDestinataires(ANumeroCree, copies, groupes, 0, true);
    return nullptr;
  });
  // The course comes after: a request whose course fails stays created,
  // for CreerCoursTableau to give it one.
  _CreerCours(ANumeroCree, ANumeroCoursCree);
  return r;
}

// --- Course of a request ---

void TServiceDemandeReservation::_CreerCours(uint32_t ANumeroDemande, uint32_t& ANumeroCoursCree) {
  // Creates the course through the course service, sets its details, then links it to the request.
  // Creer calls this for a new request and CreerCoursTableau for existing ones.
  TBaseXiZV* b = BaseXiZV();
  TypeDemandeReservation d = Lire(ANumeroDemande);
  // A request linked to an existing course is refused, so it cannot get a second one. A link to a
  // course that is gone does not block a new one, and a request without a link must still be
  // waiting.
  if (d.NumeroCours != 0 ? b->XiCours()->Existe(d.NumeroCours) : d.EtatDemande != tdrDemandeAttente) Annuler();
  DansTransaction([&]() -> TRef<IResultat> {
    // A request without a subject takes the one that bears the room reservation label, so the
    // course is created with a subject number either way.
    const uint32_t matiere =
        d.NumeroMatiere ? d.NumeroMatiere : NumeroMatiereDeLibelle(LibelleMatiereReservationSalles(), 0, b);
    // Rooms are left out of this first list. They are added below only for a user's request, and
    // only those not protected against the connected user; a teacher's course is created without
    // its rooms.
    TCardinalDynArray ressources = Requetes().ListeRessource(ANumeroDemande, GenresSaufSalles(), KEtatsDemandes);
    if (d.GenreDemandeur == ddrUtilisateur)
      for (uint32_t s : Requetes().ListeRessource(ANumeroDemande, {TypeGenreRessource::Salle}, KEtatsDemandes))
        if (!RessourceProtegeePourUtilisateurConnecte(s, b)) ressources.push_back(s);
    TypeOptionsOrdreCours options{};
    // With no resource left, for instance when the user asked only for rooms and all of them are
    // protected, the course service has to be told that an empty course is acceptable.
    if (ressources.empty()) options.Inclure(OOC_AutoriserCoursSansRessource);
    // Runs parallel to ressources, one domain for each entry, so it must be built after the last
    // resource has been added.
    const TDomaineDynArray domaines(ressources.size(), d.DomaineDemande);
    TRef<IServiceCours> cours = AccederServiceCours(ListeProxies());
    uint32_t numero = 0;
    TRef<IResultat> creation = cours->Creer(matiere, d.DureeDemande, ressources, domaines, false, d.DomaineDemande,
                                            d.DomaineDemande, static_cast<int32_t>(d.DomaineDemande.CompterSemaines()),
                                            false, false, options, numero);
    // A course refused without raising leaves the request without one.
    if (!b->XiCours()->Existe(numero)) {
      // An error result is raised again as it stands, so the caller sees the course service's own
      // reason; without one, the plain cancellation is raised.
      if (creation && creation->GetEstUneErreur()) throw EResultat(creation);
      Annuler();
    }
    ANumeroCoursCree = numero;
    // Read back for its owner, so that changing the protection to AccesProtege passes on the same
    // owner.
    TypeCours c{};
    b->XiCours()->Get(numero, c);
    cours->ModifierProtection(numero, AccesProtege, c.Proprietaire);
    TCardinalDynArray destination;
    // The typology, the headcount and the site are refinements: they are applied only when given,
    // with the option that carries on after an error.
    if (d.NumeroTypologie > 0)
      cours->ModifierTypologieTableau({numero}, d.NumeroTypologie, d.DomaineDemande, destination,
                                      OOT_ContinuerSiErreurRetourSucces);
    if (d.Effectif > 0) cours->ModifierEffectifTableau({numero}, d.Effectif, OOT_ContinuerSiErreurRetourSucces);
    if (d.NumeroSite > 0)
      cours->ModifierSiteTableau({numero}, d.NumeroSite, d.DomaineDemande, destination,
                                 OOT_ContinuerSiErreurRetourSucces);
    // A teacher's course is placed where asked when it can be; unplaced
    // otherwise.
    if (d.GenreDemandeur == ddrProfesseur) try {
        uint32_t place = 0;
        cours->ModifierPlaceSurDomaine(numero, place, d.Place, Impose, d.DomaineDemande, true, false,
                                       !THttpParametres::AutoriserJourFerieInvalide(), {Impose}, d.DomaineDemande);
      } catch (Exception&) {
      }
    // The link has to be written before the protections are rebuilt:
    // _MettreAjourLesProtectionsCours reads the request again and returns at once if it finds no
    // course.
    ModifierArticleSansVerification(Demandes(), ANumeroDemande,
                                    [&](TypeDemandeReservation& x) { x.NumeroCours = numero; });
    _MettreAjourLesProtectionsCours(ANumeroDemande);
    return nullptr;
  });
}

TRef<IResultat> TServiceDemandeReservation::CreerCoursTableau(const TCardinalDynArray& ATableauDemandeReservation,
                                                              TCardinalDynArray& ATableauCoursCrees,
                                                              TypeOptionOperationTableau AOption) {
  // The set returns the numbers in ascending order and without repeats. A request whose course
  // creation raises leaves the lambda before the insertion, so it adds nothing to the list.
  std::set<uint32_t> crees;
  TRef<IResultat> r = OperationTableau<TResultatBaseCreationTableauPartielle>(
      Demandes(), ATableauDemandeReservation, AOption, [&](uint32_t n) -> TRef<IResultat> {
        uint32_t cours = 0;
        _CreerCours(n, cours);
        if (cours) crees.insert(cours);
        return nullptr;
      });
  ATableauCoursCrees.assign(crees.begin(), crees.end());
  return r;
}

// --- Recipients ---

void TServiceDemandeReservation::_CreerDestinataire(uint32_t ANumeroDemande, const TypeAdministre& AAdministre) {
  TXi::VerifierReference(Demandes(), ANumeroDemande, false);
  if (Destinataires()->NumeroRelationDestinataires(ANumeroDemande, AAdministre)) return;
  Destinataires()->CreerCS({0, ANumeroDemande, AAdministre});
}

// Only adds protections, one for each recipient of the request. Earlier ones must be removed
// beforehand, as _MettreAjourLesProtectionsCours does.
void TServiceDemandeReservation::_CreerProtectionCours(uint32_t ANumeroDemande, uint32_t ANumeroCours) {
  TRef<IServiceCours> cours = AccederServiceCours(ListeProxies());
  for (const TypeAdministre& a : Destinataires()->ListeDestinataire(ANumeroDemande, KGenresAdministres))
    cours->CreerProtection(ANumeroCours, a.Genre, a.NumeroAdministre);
}

// Removes the course's protections and builds them again from the current recipients, rather than
// working out the difference. It must run after recipients have been added or removed, or the
// course would keep the former list. A request without an existing course is left as it is.
void TServiceDemandeReservation::_MettreAjourLesProtectionsCours(uint32_t ANumeroDemande) {
  const TypeDemandeReservation d = Lire(ANumeroDemande);
  if (!BaseXiZV()->XiCours()->Existe(d.NumeroCours)) return;
  AccederServiceCours(ListeProxies())->SupprimerProtections(d.NumeroCours);
  _CreerProtectionCours(ANumeroDemande, d.NumeroCours);
}

// Records who last changed the recipients. Adding at creation does not come through here, so the
// field speaks only of later transfers.
void TServiceDemandeReservation::_MettreAjourTransfererPar(uint32_t ANumeroDemande, uint32_t ACopieConnectee) {
  ModifierArticleSansVerification(Demandes(), ANumeroDemande,
                                  [&](TypeDemandeReservation& x) { x.TransfererPar = ACopieConnectee; });
}

void TServiceDemandeReservation::_AjouterDemandeReservationDestinataires(uint32_t ANumeroDemande,
                                                                         const TCardinalDynArray& ACopies,
                                                                         const TCardinalDynArray& AGroupes,
                                                                         uint32_t ACopieConnectee, bool AALaCreation) {
  if (Lire(ANumeroDemande).EtatDemande != tdrDemandeAttente) Annuler();
  // Outside creation, only a caller on the recipient side may pass the request on to others.
  if (!AALaCreation) VerifierDestinataire(ANumeroDemande, ACopieConnectee);
  // One person that cannot be added leaves the others to be.
  auto ajouter = [&](TypeGenreAdministre AGenre, const TCardinalDynArray& ANumeros) {
    for (uint32_t n : ANumeros) try {
        _CreerDestinataire(ANumeroDemande, {AGenre, n});
      } catch (Exception&) {
      }
  };
  ajouter(TypeGenreAdministre::User, ACopies);
  ajouter(TypeGenreAdministre::Grp, AGroupes);
  // Runs once after both lists, so the protections are rebuilt from the full set of recipients and
  // not once for each person.
  _MettreAjourLesProtectionsCours(ANumeroDemande);
  if (!AALaCreation) _MettreAjourTransfererPar(ANumeroDemande, ACopieConnectee);
}

TRef<IResultat> TServiceDemandeReservation::AjouterDemandeReservationDestinatairesTableau(
    const TCardinalDynArray& ATableauDemandeReservation, const TCardinalDynArray& ATableauCopieUtilisateur,
    const TCardinalDynArray& ATableauCopieGroupeUtilisateur, uint32_t ANoCopieUtilisateurConnecte,
    TypeOptionOperationTableau AOption) {
  return OperationTableau<TResultatBaseModificationTableauPartielle>(
      Demandes(), ATableauDemandeReservation, AOption, [&](uint32_t n) -> TRef<IResultat> {
        _AjouterDemandeReservationDestinataires(n, ATableauCopieUtilisateur, ATableauCopieGroupeUtilisateur,
                                                ANoCopieUtilisateurConnecte, false);
        return nullptr;
      });
}

void TServiceDemandeReservation::_SupprimerDestinataire(uint32_t ANumeroDemande, const TypeAdministre& AAdministre) {
  TXi::VerifierReference(Demandes(), ANumeroDemande, false);
  // The list is read again on each call, so the rule also holds while several recipients are
  // removed in a row. With recipients A and B both to be removed, A goes, then B is found alone
  // and the method raises.
  const TypeTableauAdministre tous = Destinataires()->ListeDestinataire(ANumeroDemande, KGenresAdministres);
  // A request always keeps a recipient.
  if (tous.size() == 1 && tous.front() == AAdministre) Annuler();
  // Someone who is not a recipient has no relation, and the call then does nothing.
  if (const uint32_t n = Destinataires()->NumeroRelationDestinataires(ANumeroDemande, AAdministre))
    Destinataires()->DetruireCS(n);
}

TRef<IResultat> TServiceDemandeReservation::_SupprimerDemandeReservationDestinataire(uint32_t ANumeroDemande,
                                                                                     const TCardinalDynArray& ACopies,
                                                                                     const TCardinalDynArray& AGroupes,
                                                                                     uint32_t ACopieConnectee) {
  // Both checks use the request as it stands before any removal, so a caller may take itself off
  // the list and the rest of the operation still goes through.
  if (Lire(ANumeroDemande).EtatDemande != tdrDemandeAttente) Annuler();
  VerifierDestinataire(ANumeroDemande, ACopieConnectee);
  return DansTransaction([&]() -> TRef<IResultat> {
    // User copies go before groups, so when the lists would empty the request it is the last entry
    // in that order that raises.
    for (uint32_t n : ACopies) _SupprimerDestinataire(ANumeroDemande, {TypeGenreAdministre::User, n});
    for (uint32_t n : AGroupes) _SupprimerDestinataire(ANumeroDemande, {TypeGenreAdministre::Grp, n});
    _MettreAjourLesProtectionsCours(ANumeroDemande);
    _MettreAjourTransfererPar(ANumeroDemande, ACopieConnectee);
    return nullptr;
  });
}

TRef<IResultat> TServiceDemandeReservation::SupprimerDemandeReservationDestinatairesTableau(
    const TCardinalDynArray& ATableauDemandeReservation, const TCardinalDynArray& ATableauCopieUtilisateur,
    const TCardinalDynArray& ATableauCopieGroupeUtilisateur, uint32_t ANoCopieUtilisateurConnecte,
    TypeOptionOperationTableau AOption) {
  return OperationTableau<TResultatBaseSuppressionTableauPartielle>(
      Demandes(), ATableauDemandeReservation, AOption, [&](uint32_t n) {
        return _SupprimerDemandeReservationDestinataire(n, ATableauCopieUtilisateur, ATableauCopieGroupeUtilisateur,
                                                        ANoCopieUtilisateurConnecte);
      });
}

TRef<IResultat> TServiceDemandeReservation::SupprimerDemandeReservationDestinataire(
    uint32_t ANoDemandeReservationDestinataire) {
  return SupprimerArticle(Destinataires(), ANoDemandeReservationDestinataire, {});
}

// Replaces the transfer reason, putting the former text wherever the marker appears. With "Room
// taken" stored, the new text "<<CHAINEAREMPLACER>>, then works" becomes "Room taken, then works".
// Without the marker the former reason is lost. The old value has to be read before the
// assignment.
void TServiceDemandeReservation::_ModifierMotifTransfert(uint32_t ANumeroDemande, const Chaine& AMotif) {
  ModifierArticleSansVerification(Demandes(), ANumeroDemande, [&](TypeDemandeReservation& x) {
    Chaine motif = AMotif;
    TMethodesChaine::RemplacerTout(motif, KMotifPrecedent, x.MotifTransfert.EnChaine());
    x.MotifTransfert = motif;
  });
}

TRef<IResultat> TServiceDemandeReservation::ModifierMotifTransfertTableau(
    const TCardinalDynArray& ATableauDemandeReservation, Chaine AMotifTransfert, TypeOptionOperationTableau AOption) {
  return OperationTableau<TResultatBaseModificationTableauPartielle>(
      Demandes(), ATableauDemandeReservation, AOption, [&](uint32_t n) -> TRef<IResultat> {
        _ModifierMotifTransfert(n, AMotifTransfert);
        return nullptr;
      });
}

// --- Answering a request ---

TRef<IResultat> TServiceDemandeReservation::_ModifierEtatDemande(uint32_t ANumeroDemande,
                                                                 TypeEtatDemandeReservation AEtat,
                                                                 bool& ACoursProbleme, bool AAvecSupprDuCours,
                                                                 uint32_t ANumeroDemandeurProfesseur) {
  ACoursProbleme = false;
  if (AEtat == tdrDemandeAttente) DeclencherResultat<TResultatBaseContexteIncorrect>();
  TypeDemandeReservation d = Lire(ANumeroDemande);
  if (d.EtatDemande == AEtat) return nullptr;
  if (EstVerrouillee(d) || d.EtatDemande != tdrDemandeAttente) Annuler();
  const uint32_t copie = CopieConnectee();
  // The requester cancels, a recipient validates or refuses.
  const bool permis = AEtat == tdrDemandeAnnulee
                          ? Requetes().EstModifiablePar(0, {ANumeroDemande}, ANumeroDemandeurProfesseur, copie)
                          : Requetes().EstModifiablePar(1, {ANumeroDemande}, 0, copie);
  if (!permis) Annuler();
  TBaseXiZV* b = BaseXiZV();
  return DansTransaction([&]() -> TRef<IResultat> {
    TRef<IServiceCours> cours = AccederServiceCours(ListeProxies());
    if (AEtat == tdrDemandeValidee) {
      TypeCours c{};
      // Validation takes its rooms from the course, so a request without an existing course cannot
      // be validated.
      if (!b->XiCours()->TryGet(d.NumeroCours, c)) Annuler();
      // The rooms the course holds on the request's weeks become the
      // request's assigned rooms.
      bool salleTrouvee = false;
      // A parent course is looked at through its children, and only those in state Impose or Pose
      // count. Unplaced children are passed over, and one placed child with a room is enough for
      // the validation to go on.
      for (uint32_t n : CoursDeLaDemande(d.NumeroCours)) {
        TypeCours x{};
        if (!b->XiCours()->TryGet(n, x) || (x.Etat != Impose && x.Etat != Pose)) continue;
        for (uint32_t rel : b->XiRelationCours()->ListeRelationsDuCours(n, {TypeGenreRessource::Salle}, d.DomaineDemande)) {
          TypeRelationCours r{};
          b->XiRelationCours()->Get(rel, r);
          // The assigned room is a new row beside the rows that hold what was asked, told apart by
          // erd_Affectes. It takes the weeks of the course's relation, which may differ from those
          // of the request.
          RessourcesDemandees()->CreerCS({0, ANumeroDemande, r.NumeroRessource, erd_Affectes, r.DomaineRelation});
          salleTrouvee = true;
        }
        cours->ModifierProtection(d.NumeroCours, x.Protection, copie);
      }
      // A validated request must have at least one assigned room. The exception leaves from inside
      // the transaction, before the new state is written.
      if (!salleTrouvee) Annuler();
    } else if (b->XiCours()->Existe(d.NumeroCours) && (AEtat == tdrDemandeRefusee || AAvecSupprDuCours)) {
      try {
        cours->DeverrouillerTableau({d.NumeroCours}, OOT_AnnulerSiErreur);
      } catch (Exception&) {
      }
      // The deletion can fail through an error result or an exception, and both only raise the
      // flag. The request is still answered, and the caller learns of the course through
      // ACoursProbleme.
      try {
        TRef<IResultat> r = cours->SupprimerTableau({d.NumeroCours}, MasqueSemainesAnnee, true, {}, OOT_AnnulerSiErreur);
        if (r && r->GetEstUneErreur()) ACoursProbleme = true;
      } catch (Exception&) {
        ACoursProbleme = true;
      }
    }
    // Read again because ModifierCS writes the whole record: the copy taken at the start would
    // overwrite whatever the steps above changed in it.
    d = Lire(ANumeroDemande);
    d.NumeroCours = 0;
    d.EtatDemande = AEtat;
    d.DateReponse = plat::Now();
    // TraiteePar names the recipient who answered, so a cancellation, which comes from the
    // requester, leaves it unset.
    if (AEtat != tdrDemandeAnnulee) d.TraiteePar = copie;
    Demandes()->ModifierCS(ANumeroDemande, d);
    return nullptr;
  });
}

TRef<IResultat> TServiceDemandeReservation::ModifierEtatDemandeTableau(
    const TCardinalDynArray& ATableauDemandeReservation, TypeEtatDemandeReservation AEtatDemande,
    uint32_t ANumeroDemandeurProfesseur, bool AAvecSupprDuCoursPourAnnulation, int32_t& ANombreCoursProbleme,
    TypeOptionOperationTableau AOption) {
  // Reset here and raised inside the lambda, so it counts the courses with a deletion problem over
  // the whole table. A request whose change raises does not reach the count.
  ANombreCoursProbleme = 0;
  return OperationTableau<TResultatBaseModificationTableauPartielle>(
      Demandes(), ATableauDemandeReservation, AOption, [&](uint32_t n) {
        bool probleme = false;
        TRef<IResultat> r =
            _ModifierEtatDemande(n, AEtatDemande, probleme, AAvecSupprDuCoursPourAnnulation, ANumeroDemandeurProfesseur);
        if (probleme) ++ANombreCoursProbleme;
        return r;
      });
}

// --- Copying the rooms ---

void TServiceDemandeReservation::_CopierSallesDemandeReservationDansCoursAssocie(uint32_t ANumeroDemande) {
  const TypeDemandeReservation d = Lire(ANumeroDemande);
  if (d.EtatDemande != tdrDemandeAttente || !BaseXiZV()->XiCours()->Existe(d.NumeroCours)) Annuler();
  const TCardinalDynArray salles = Requetes().ListeRessource(ANumeroDemande, {TypeGenreRessource::Salle}, KEtatsDemandes);
  TRef<IServiceCours> cours = AccederServiceCours(ListeProxies());
  for (uint32_t n : CoursDeLaDemande(d.NumeroCours)) {
    TCardinalDynArray destination;
    cours->RemplacerRessourcesPourTableau({n}, destination, 0, salles, d.DomaineDemande, false,
                                          OOT_ContinuerSiErreurRetourSucces);
    // An empty destination means that no course came out of the replacement. This check is what
    // turns it into a failure, since the option used lets the call carry on after errors.
    if (destination.empty()) Annuler();
  }
}

TRef<IResultat> TServiceDemandeReservation::CopierSallesDemandeReservationDansCoursAssocie(
    const TCardinalDynArray& ATableauDemandeReservation, TypeOptionOperationTableau AOption) {
  return OperationTableau<TResultatBaseSuppressionTableauPartielle>(
      Demandes(), ATableauDemandeReservation, AOption, [&](uint32_t n) -> TRef<IResultat> {
        _CopierSallesDemandeReservationDansCoursAssocie(n);
        return nullptr;
      });
}

// --- Deletion ---

TRef<IResultat> TServiceDemandeReservation::_Supprimer(uint32_t ANumeroDemande, bool AOnForce) {
  const TypeDemandeReservation d = Lire(ANumeroDemande);
  if (!AOnForce) {
    const TRef<IGestionUtilisateurConnecte> connecte = GetGestionUtilisateurConnecte();
    if (!connecte || !connecte->EstAdministrateurDuProfil(NumeroProfilServeurCourant()))
      DeclencherResultat<TResultatBaseDroitsInsuffisants>();
    if (d.EtatDemande == tdrDemandeAttente) Annuler();
  }
  TBaseXiZV* b = BaseXiZV();
  return DansTransaction([&]() -> TRef<IResultat> {
    TXiDemandeReservationSousFamille* sousFamilles = b->XiDemandeReservationSousFamille();
    // Rows that carry the request's number go first and the request last, so none is left pointing
    // to a deleted request. The course is not touched here.
    for (uint32_t n : sousFamilles->NumerosArticlesDeDemandeReservationNumero(ANumeroDemande)) sousFamilles->DetruireCS(n);
    for (uint32_t n : Destinataires()->ListeRelationDestinataires(ANumeroDemande, KGenresAdministres))
      Destinataires()->DetruireCS(n);
    for (uint32_t n : RessourcesDemandees()->NumerosArticlesDeDemandeReservationNumero(ANumeroDemande))
      RessourcesDemandees()->DetruireCS(n);
    Demandes()->DetruireCS(ANumeroDemande);
    return nullptr;
  });
}

TRef<IResultat> TServiceDemandeReservation::SupprimerTableau(const TCardinalDynArray& ATableauDemandeReservation,
                                                             bool AOnForce, TypeOptionOperationTableau AOption) {
  return OperationTableau<TResultatBaseSuppressionTableauPartielle>(
      Demandes(), ATableauDemandeReservation, AOption, [&](uint32_t n) { return _Supprimer(n, AOnForce); });
}

// The course must still exist when this is called, so a caller that deletes a course has to cut
// the link beforehand.
TRef<IResultat> TServiceDemandeReservation::SupprimerLienDuCours(uint32_t ANumeroCours) {
  if (!BaseXiZV()->XiCours()->Existe(ANumeroCours)) DeclencherResultat<TResultatBaseContexteIncorrect>();
  for (uint32_t n : Demandes()->NumerosArticlesDeCoursNumero(ANumeroCours)) {
    ModifierArticleSansVerification(Demandes(), n, [](TypeDemandeReservation& x) { x.NumeroCours = 0; });
    break;
  }
  return nullptr;
}

// --- Place, duration and weeks ---

TRef<IResultat> TServiceDemandeReservation::ModifierPlace(uint32_t ANumeroDemande, uint32_t APlace) {
  TypeDemandeReservation d = Lire(ANumeroDemande);
  _LaDemandeEstModifiable(d);
  // Valid places run from 0 up to just below NONPLACE. If NONPLACE were 200, place 199 would be
  // accepted and 200 refused.
  if (APlace >= BaseXiZV()->ParametresTemps()->NONPLACE()) DeclencherResultat<TResultatBaseContexteIncorrect>();
  // Only the request's record changes here; the method does not ask the course service to move the
  // course.
  d.Place = APlace;
  Demandes()->ModifierCS(ANumeroDemande, d);
  return nullptr;
}

TRef<IResultat> TServiceDemandeReservation::ModifierDuree(uint32_t ANumeroDemande, uint32_t ADuree) {
  TypeDemandeReservation d = Lire(ANumeroDemande);
  // A duration may fill a whole day but not go beyond it: with 20 places in a day, 20 passes and
  // 21 is refused.
  if (ADuree > BaseXiZV()->ParametresTemps()->PlacesParJour()) DeclencherResultat<TResultatBaseContexteIncorrect>();
  _LaDemandeEstModifiable(d);
  d.DureeDemande = ADuree;
  Demandes()->ModifierCS(ANumeroDemande, d);
  return nullptr;
}

TRef<IResultat> TServiceDemandeReservation::ModifierDomaine(uint32_t ANumeroDemande, const TypeDomaine& ADomaine) {
  // The request and its resource rows change in one transaction because they hold the same weeks.
  // Updating the request alone would leave its resources asked for on the former weeks.
  return DansTransaction([&]() -> TRef<IResultat> {
    TypeDemandeReservation d = Lire(ANumeroDemande);
    _LaDemandeEstModifiable(d);
    d.DomaineDemande = ADomaine;
    Demandes()->ModifierCS(ANumeroDemande, d);
    for (uint32_t n : RessourcesDemandees()->NumerosArticlesDeDemandeReservationNumero(ANumeroDemande))
      ModifierArticleSansVerification(RessourcesDemandees(), n,
                                      [&](TypeDemandeReservationRessource& r) { r.DomaineRessource = ADomaine; });
    return nullptr;
  });
}
