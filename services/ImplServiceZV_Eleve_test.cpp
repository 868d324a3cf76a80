/*
 * Runs the student service against a working copy and checks its effects mostly by reading the
 * tables directly, so that a wrong write shows even when the call reports success. Three fixtures
 * build on one another: the first registers the services and serves the field tests, the second
 * adds a class with its parts and two students, the third adds the records that a deletion has to
 * clean up. Base constructors run first, so each level can use the numbers set by the one below. A
 * null result stands for plain success; a refusal comes back either as a result object or as an
 * exception, and the tests keep the two apart. GoogleTest builds a new fixture for each test, so
 * nothing carries over between them.
 */
#include "services/ImplServiceZV_Eleve.h"

#include <gtest/gtest.h>

#include "services/ImplServiceZV_AbsenceEleve.h"
#include "services/ImplServiceZV_Famille.h"
#include "services/ImplServiceZV_LettreEnvoyee.h"
#include "services/ImplServiceZV_RelationEleveResponsable.h"
#include "services/ImplServiceZV_SMSEnvoye.h"
#include "rules/SupRelationRessourceEleve.h"
#include "services/testing/FichiersExternesEssai.h"
#include "services/testing/NoteurService.h"
#include "services/testing/PersistanceEssai.h"
#include "services/testing/ServicesRessourceEssai.h"

namespace {

using EssaiServicesZV::LeveResultat;
using EssaiServicesZV::MessageDuRefus;
using EssaiServicesZV::Texte;
using G = TypeGenreRessource;

// The working copy with its super-user, the real resource, class, student
// services and those its deletion calls, and stand-ins for the others that
// the resource creation calls.
struct ServiceEleve : ::testing::Test {
  // The list has to hold the services that the calls under test reach, since a service it lacks
  // raises instead of being skipped. The student service is fetched last, once its collaborators
  // are registered.
  ServiceEleve() {
    TListeProxiesServicesInvocables* l = E.S.Liste.get();
    ::Creer<EssaiServicesZV::TPartitionNoteur>(l, &E.Journal);
    ::Creer<EssaiServicesZV::TRelationRessourcesNoteur>(l, &E.Journal);
    ::Creer<EssaiServicesZV::TProfesseurNoteur>(l, &E.Journal);
    ::Creer<EssaiServicesZV::TSalleNoteur>(l, &E.Journal);
    E.S.Service<TServiceFamille>();
    E.S.Service<TServiceRelationEleveResponsable>();
    ::Creer<TServiceSMSEnvoyeZV>(l, E.Base());
    ::Creer<TServiceLettreEnvoyeeZV>(l, E.Base());
    E.S.Service<TServiceAbsenceEleve>();
    S = E.S.Service<TServiceEleve>();
  }
  TBaseXiZV* Base() const { return E.Base(); }
  // Goes through the service, so it needs the right to create students and must run before
  // SansDroit. The check is an EXPECT because a fatal ASSERT cannot be used in a function that
  // returns a value; if creation fails, the caller may get 0.
  uint32_t Eleve(const Chaine& ANom) {
    uint32_t n = 0;
    EXPECT_EQ(S->Creer(ANom, u"Prénom", TDateTime(), false, n), nullptr);
    return n;
  }
  // Reads the table without going through the service, so it still works after SansDroit. The
  // record is value-initialised before Get fills it.
  TypeEleve Lu(uint32_t ANumero) const {
    TypeEleve e{};
    Base()->XiEleve()->Get(ANumero, e);
    return e;
  }
  // Removes every right: nobody is connected.
  void SansDroit() { E.Utilisateurs.Connecte->SetValeurLogin(u""); }

  // Declared before S, hence ready when the constructor body asks it for the service. S is a plain
  // pointer that this fixture does not delete.
  EssaiServicesZV::TServicesRessourceEssai E{false};
  TServiceEleve* S = nullptr;
};

// --- Fields ---

// Every single-field operation writes its field and only it.
TEST_F(ServiceEleve, EachFieldOperationWritesItsField) {
  // The reference operations check that the number is an article of its table, so real articles
  // are needed here. The place serves both the birth place and the address town, and the country
  // both the nationality and the address country.
  const uint32_t lieu = TestZV::NouvelArticle(*Base()->XiLieu(), E.S.P.Ident, [](TypeLieu& l) { l.Libelle = u"Ville X"; });
  const uint32_t pays = TestZV::NouvelArticle(*Base()->XiPays(), E.S.P.Ident, [](TypePays& p) {
    p.Nom = u"Utopie";
    p.Nationalite = u"Utopienne";
  });
  const uint32_t civilite =
      TestZV::NouvelArticle(*Base()->XiCivilite(), E.S.P.Ident, [](TypeCivilite& c) { c.Nom = u"Dr"; });
  const uint32_t modalite = TestZV::NouvelArticle(*Base()->XiModaliteAdmission(), E.S.P.Ident,
                                                  [](TypeModaliteAdmission& m) { m.Libelle = u"Sur titre"; });
  const uint32_t province = TestZV::NouvelArticle(*Base()->XiProvince(), E.S.P.Ident,
                                                  [](TypeProvince& p) { p.Nom = u"Province X"; });
  // One row per operation: Nom labels failures and also becomes the student's last name, Appel
  // makes the change, Champ reads the field back as text so that strings, numbers and booleans
  // compare alike, and Attendu is the text expected afterwards.
  struct Cas {
    const char* Nom;
    std::function<TRef<IResultat>(TServiceEleve&, uint32_t)> Appel;
    std::function<Chaine(const TypeEleve&)> Champ;
    Chaine Attendu;
  };
  // Turns numbers and booleans into text: true becomes 1, then "1". Some Champ lambdas capture it
  // by reference, so it must live as long as the table below.
  auto n = [](uint32_t v) { return Texte(v); };
  // The value a row writes must differ from what a new student holds, or the "before" check fails.
  // That is why Sexe is set to true (Eleve creates with false), while Proprio, Publication and
  // DestinataireEnvoiInfo are set to 0 or false. A new row has to follow the same rule.
  const Cas cas[] = {
      {"Nom", [](TServiceEleve& s, uint32_t e) { return s.ModifierNom(e, u"Martin"); },
       [](const TypeEleve& e) { return Chaine(e.Nom); }, u"Martin"},
      {"NomJF", [](TServiceEleve& s, uint32_t e) { return s.ModifierNomJF(e, u"Petit"); },
       [](const TypeEleve& e) { return Chaine(e.NomJF); }, u"Petit"},
      {"Prenom", [](TServiceEleve& s, uint32_t e) { return s.ModifierPrenom(e, u"Léa"); },
       [](const TypeEleve& e) { return Chaine(e.Prenom); }, u"Léa"},
      {"Date", [](TServiceEleve& s, uint32_t e) { return s.ModifierDate(e, TDateTime(40000)); },
       [&](const TypeEleve& e) { return n(static_cast<uint32_t>(e.InfoNaissance.Date.Value)); }, u"40000"},
      {"Sexe", [](TServiceEleve& s, uint32_t e) { return s.ModifierSexe(e, true); },
       [&](const TypeEleve& e) { return n(e.InfoNaissance.Sexe); }, u"1"},
      {"Cursus", [](TServiceEleve& s, uint32_t e) { return s.ModifierCursus(e, u"Licence"); },
       [](const TypeEleve& e) { return Chaine(e.InfoAnnee.Cursus); }, u"Licence"},
      {"Redoublant", [](TServiceEleve& s, uint32_t e) { return s.ModifierRedoublant(e, true); },
       [&](const TypeEleve& e) { return n(e.InfoAnnee.Redoublant); }, u"1"},
      {"Email", [](TServiceEleve& s, uint32_t e) { return s.ModifierEmail(e, u"a@b"); },
       [](const TypeEleve& e) { return Chaine(e.Email); }, u"a@b"},
      {"Adresse1", [](TServiceEleve& s, uint32_t e) { return s.ModifierAdresse1(e, u"1 rue"); },
       [](const TypeEleve& e) { return Chaine(e.Adresse.Adresse1); }, u"1 rue"},
      {"Adresse2", [](TServiceEleve& s, uint32_t e) { return s.ModifierAdresse2(e, u"bât. B"); },
       [](const TypeEleve& e) { return Chaine(e.Adresse.Adresse2); }, u"bât. B"},
      {"Adresse3", [](TServiceEleve& s, uint32_t e) { return s.ModifierAdresse3(e, u"3"); },
       [](const TypeEleve& e) { return Chaine(e.Adresse.Adresse3); }, u"3"},
      {"Adresse4", [](TServiceEleve& s, uint32_t e) { return s.ModifierAdresse4(e, u"4"); },
       [](const TypeEleve& e) { return Chaine(e.Adresse.Adresse4); }, u"4"},
      {"CodePostal", [](TServiceEleve& s, uint32_t e) { return s.ModifierCodePostal(e, u"69001"); },
       [](const TypeEleve& e) { return Chaine(e.Adresse.CodePostal); }, u"69001"},
      {"TelephoneFixe", [](TServiceEleve& s, uint32_t e) { return s.ModifierTelephoneFixe(e, u"0401"); },
       [](const TypeEleve& e) { return Chaine(e.Telephone.Fixe); }, u"0401"},
      {"TelephonePortable", [](TServiceEleve& s, uint32_t e) { return s.ModifierTelephonePortable(e, u"0601"); },
       [](const TypeEleve& e) { return Chaine(e.Telephone.Portable.Numero); }, u"0601"},
      {"Indicatif", [](TServiceEleve& s, uint32_t e) { return s.ModifierTelephonePortableIndicatif(e, u"+33"); },
       [](const TypeEleve& e) { return Chaine(e.Telephone.Portable.Indicatif); }, u"+33"},
      // A new student belongs to the connected user's copy.
      {"Proprio", [&](TServiceEleve& s, uint32_t e) { return s.ModifierProprio(e, 0); },
       [&](const TypeEleve& e) { return n(e.Proprietaire); }, u"0"},
      {"Publication", [](TServiceEleve& s, uint32_t e) { return s.ModifierPublication(e, false); },
       [&](const TypeEleve& e) { return n(e.EstPublie); }, u"0"},
      {"DestinataireEnvoiInfo", [](TServiceEleve& s, uint32_t e) { return s.ModifierDestinataireEnvoiInfo(e, false); },
       [&](const TypeEleve& e) { return n(e.DestinataireEnvoiInfo); }, u"0"},
      {"Identifiant", [](TServiceEleve& s, uint32_t e) { return s.ModifierIdentifiant(e, u"id1"); },
       [](const TypeEleve& e) { return Chaine(e.Identifiant); }, u"id1"},
      {"IdentifiantCAS", [](TServiceEleve& s, uint32_t e) { return s.ModifierIdentifiantCAS(e, u"cas1"); },
       [](const TypeEleve& e) { return Chaine(e.IdentifiantCAS); }, u"cas1"},
      {"Civilite", [&](TServiceEleve& s, uint32_t e) { return s.ModifierCivilite(e, civilite); },
       [&](const TypeEleve& e) { return n(e.NumeroCivilite); }, n(civilite)},
      {"Lieu", [&](TServiceEleve& s, uint32_t e) { return s.ModifierLieu(e, lieu); },
       [&](const TypeEleve& e) { return n(e.InfoNaissance.NumeroLieu); }, n(lieu)},
      {"Pays", [&](TServiceEleve& s, uint32_t e) { return s.ModifierPays(e, pays); },
       [&](const TypeEleve& e) { return n(e.InfoNaissance.Nationalite); }, n(pays)},
      {"ModaliteAdmission", [&](TServiceEleve& s, uint32_t e) { return s.ModifierModaliteAdmission(e, modalite); },
       [&](const TypeEleve& e) { return n(e.InfoAnnee.NumeroModaliteAdmission); }, n(modalite)},
      {"Ville", [&](TServiceEleve& s, uint32_t e) { return s.ModifierVille(e, lieu); },
       [&](const TypeEleve& e) { return n(e.Adresse.Ville); }, n(lieu)},
      {"PaysAdresse", [&](TServiceEleve& s, uint32_t e) { return s.ModifierPaysAdresse(e, pays); },
       [&](const TypeEleve& e) { return n(e.Adresse.NumeroPays); }, n(pays)},
      {"ProvinceAdresse", [&](TServiceEleve& s, uint32_t e) { return s.ModifierProvinceAdresse(e, province); },
       [&](const TypeEleve& e) { return n(e.Adresse.NumeroProvince); }, n(province)},
  };
  // A new student per row keeps an earlier row's change out of the "before" record. The
  // identifiers "id1" and "cas1" can therefore be written once each without meeting a student who
  // already carries them.
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t eleve = Eleve(plat::FromUtf8(c.Nom));
    const TypeEleve avant = Lu(eleve);
    EXPECT_EQ(c.Appel(*S, eleve), nullptr);
    const TypeEleve apres = Lu(eleve);
    EXPECT_EQ(c.Champ(apres), c.Attendu);
    // Without this check, a row whose value was already there would pass even if the operation did
    // nothing.
    EXPECT_NE(c.Champ(avant), c.Attendu);
    // Nothing else moved: the other cases' fields keep their values.
    for (const Cas& autre : cas) {
      // Rows are compared by address, which leaves out just the field being changed. For the row
      // TelephonePortable, for instance, the Indicatif row is still compared, so a write that
      // touched both parts of the mobile number would be reported under "Indicatif".
      if (&autre == &c) continue;
      EXPECT_EQ(autre.Champ(avant), autre.Champ(apres)) << autre.Nom;
    }
  }
}

// A run without errors gives null. With a missing student and the option to continue, the result
// is an error object, yet the students that exist are changed.
TEST_F(ServiceEleve, ArrayFormsChangeEveryStudentAndRecordTheMissingOnes) {
  const uint32_t a = Eleve(u"A"), b = Eleve(u"B");
  EXPECT_EQ(S->ModifierSexeTableau({a, b}, true, OOT_AnnulerSiErreur), nullptr);
  S->ModifierPublicationTableau({a, b}, false, OOT_AnnulerSiErreur);
  EXPECT_FALSE(Lu(a).EstPublie || Lu(b).EstPublie);
  EXPECT_TRUE(Lu(a).InfoNaissance.Sexe && Lu(b).InfoNaissance.Sexe);
  // Both students are unpublished at this point. The missing 999 stands between them, so finding b
  // published again proves that the loop went on past the failure.
  TRef<IResultat> r = S->ModifierPublicationTableau({a, 999, b}, true, OOT_ContinuerSiErreur);
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_NE(dynamic_cast<TResultatBaseModificationTableauPartielle*>(r.get()), nullptr);
  EXPECT_TRUE(Lu(a).EstPublie && Lu(b).EstPublie);
}

// Whether 0 is accepted depends on the reference: the civility refuses it like a missing article,
// the birth place takes it. A missing student raises the same exception type as a missing
// reference.
TEST_F(ServiceEleve, ReferencesAreCheckedAndACivilityOfZeroIsRefused) {
  const uint32_t e = Eleve(u"Dupont");
  EXPECT_THROW(S->ModifierCivilite(e, 0), EExceptionArticleInexistant);
  EXPECT_THROW(S->ModifierLieu(e, 999), EExceptionArticleInexistant);
  EXPECT_EQ(S->ModifierLieu(e, 0), nullptr);
  EXPECT_THROW(S->ModifierNom(999, u"X"), EExceptionArticleInexistant);
}

// B and C both have an empty number, so clearing A's number also proves that the empty value is
// exempt from the duplicate check.
TEST_F(ServiceEleve, ANationalNumberAnotherStudentCarriesIsRefusedAndTheEmptyOneClears) {
  const uint32_t a = Eleve(u"A"), b = Eleve(u"B");
  Eleve(u"C");  // no number
  EXPECT_EQ(S->ModifierNumeroNational(a, u"123"), nullptr);
  // This refusal is returned, not raised, so a caller has to look at the result to notice it; B's
  // record stays as it was.
  TRef<IResultat> r = S->ModifierNumeroNational(b, u"123");
  EXPECT_NE(dynamic_cast<TResultatBaseModificationElementImpossible*>(r.get()), nullptr);
  EXPECT_EQ(Lu(b).NumeroNational, u"");
  // The student's own record does not count as a duplicate, so writing the same number again
  // succeeds.
  EXPECT_EQ(S->ModifierNumeroNational(a, u"123"), nullptr);
  EXPECT_EQ(Lu(a).NumeroNational, u"123");
  EXPECT_EQ(S->ModifierNumeroNational(a, u""), nullptr);
  EXPECT_EQ(Lu(a).NumeroNational, u"");
}

// The mobile number is required in one direction: switching on without it is refused, switching
// off is accepted. Once "0601" is stored, the same call that was refused succeeds.
TEST_F(ServiceEleve, SMSReceptionNeedsAMobileNumberToBeSwitchedOn) {
  const uint32_t e = Eleve(u"Dupont");
  TRef<IResultat> r = S->ModifierReceptionSMS(e, true);
  EXPECT_NE(dynamic_cast<TResultatBaseSMSimpossibleSansNoTelephone*>(r.get()), nullptr);
  EXPECT_FALSE(Lu(e).AvecReceptionSMS);
  EXPECT_EQ(S->ModifierReceptionSMS(e, false), nullptr);
  S->ModifierTelephonePortable(e, u"0601");
  EXPECT_EQ(S->ModifierReceptionSMS(e, true), nullptr);
  EXPECT_TRUE(Lu(e).AvecReceptionSMS);
}

// The student is created while the user still has the right; SansDroit then empties the login.
// Here the refusals are exceptions, unlike the returned results for a duplicate national number or
// a missing mobile number.
TEST_F(ServiceEleve, AMissingRightIsRaisedBeforeAnythingChanges) {
  const uint32_t e = Eleve(u"Dupont");
  SansDroit();
  EXPECT_EQ(MessageDuRefus([&] { return S->ModifierNom(e, u"Martin"); }), "Droits insuffisants");
  EXPECT_TRUE(LeveResultat<TResultatBaseDroitsInsuffisants>([&] { S->ModifierIdentifiant(e, u"x"); }));
  EXPECT_TRUE(LeveResultat<TResultatBaseDroitsInsuffisants>([&] { S->Supprimer(e); }));
  uint32_t n = 0;
  EXPECT_TRUE(LeveResultat<TResultatBaseDroitsInsuffisants>([&] { S->Creer(u"X", u"Y", TDateTime(), false, n); }));
  EXPECT_EQ(Lu(e).Nom, u"Dupont");
  EXPECT_EQ(Lu(e).Identifiant, u"");
  // Still the one student made at the start: neither the refused deletion nor the refused creation
  // altered the table.
  EXPECT_EQ(Base()->XiEleve()->NombreArticles(), 1u);
}

// Unlike the national number, a duplicate identifier gives no sign of refusal: the caller gets
// null and must read the record to learn that nothing was stored.
TEST_F(ServiceEleve, AnIdentifierAnotherStudentCarriesChangesNothingAndTheArrayClearsThemAll) {
  const uint32_t a = Eleve(u"A"), b = Eleve(u"B");
  EXPECT_EQ(S->ModifierIdentifiant(a, u"id"), nullptr);
  EXPECT_EQ(S->ModifierIdentifiant(b, u"id"), nullptr);  // success, nothing changed
  EXPECT_EQ(Lu(b).Identifiant, u"");
  // Gives B an identifier of its own, so that the array form below has something to clear on both
  // students.
  EXPECT_EQ(S->ModifierIdentifiant(b, u"id2"), nullptr);
  EXPECT_EQ(S->ModifierIdentifiantCAS(a, u"cas"), nullptr);
  // Both students end with an empty identifier, so the empty value must not be treated as a
  // duplicate. The CAS identifier is a separate field with its own clearing call, and survives
  // this one.
  EXPECT_EQ(S->EffacerIdentifiantTableau({a, b}, OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(Lu(a).Identifiant, u"");
  EXPECT_EQ(Lu(b).Identifiant, u"");
  EXPECT_EQ(Lu(a).IdentifiantCAS, u"cas");
  EXPECT_EQ(S->EffacerIdentifiantCASTableau({a}, OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(Lu(a).IdentifiantCAS, u"");
}

// --- Memberships ---

// Class C whose parts link by their students, TD groups T1 and T2 of two
// partitions of C (their automatic link removed), option O of C, group G.
struct AppartenancesEleve : ServiceEleve {
  // The links that exist between the three parts are removed before a student joins, so that a
  // link found later can be put down to the memberships the test creates.
  AppartenancesEleve() {
    C = E.Creer(G::Classe, u"C");
    T1 = E.Creer(G::TD, u"T1", u"", E.Partition(C, u"P1"));
    T2 = E.Creer(G::TD, u"T2", u"", E.Partition(C, u"P2"));
    O = E.Creer(G::Option, u"O", u"", E.Partition(C, u"P3"));
    Gr = E.Creer(G::Groupe, u"G");
    E.Classes->ModifierLiensSelonEleves(C, true);
    // The condition a < b takes each unordered pair once and skips a part paired with itself:
    // three removals out of nine combinations, whatever the order of the numbers.
    for (uint32_t a : {T1, T2, O})
      for (uint32_t b : {T1, T2, O})
        if (a < b) E.Ressources->SupprimerLien(a, b, true);
    Eleve1 = Eleve(u"Eleve1");
    Eleve2 = Eleve(u"Eleve2");
  }
  // Inserts through the service, so that the part links and headcounts follow. Returns the number
  // of the membership record, with which a test can read that record.
  uint32_t Inserer(uint32_t AEleve, uint32_t ARessource) {
    uint32_t n = 0;
    EXPECT_EQ(S->InsererDansLaRessource(AEleve, ARessource, n), nullptr);
    return n;
  }
  // The function called takes the resource first and the student second, the reverse of the order
  // here; both are uint32_t, so the compiler would not notice a swap.
  bool Membre(uint32_t AEleve, uint32_t ARessource) const {
    return EleveAppartientALaRessource(ARessource, AEleve, Base()) != 0;
  }
  // The links between the two: "" none, "O" obligatory, "F" optional, one
  // letter each.
  Chaine Liens(uint32_t A, uint32_t B) const {
    // Scans the whole link table and accepts the pair in either order, since a link may name the
    // two parts either way round. Two links for one pair would read as "OO" or "OF", so a test
    // expecting "O" also catches duplicates.
    Chaine t;
    TXiLiensPartie* l = Base()->XiLiensPartie();
    for (uint32_t n : l->NumerosArticles()) {
      TypeLiensPartie x{};
      l->Get(n, x);
      if ((x.NumeroRessource1 == A && x.NumeroRessource2 == B) || (x.NumeroRessource1 == B && x.NumeroRessource2 == A))
        t += x.Obligatoire ? u"O" : u"F";
    }
    return t;
  }
  // Reads the headcount stored in the resource record instead of counting memberships, so an
  // update that the service forgot shows up as a difference.
  uint32_t Effectif(uint32_t ARessource) const { return E.Lire(ARessource).EffectifCalcule; }
  uint32_t C = 0, T1 = 0, T2 = 0, O = 0, Gr = 0, Eleve1 = 0, Eleve2 = 0;
};

// The membership record carries the genre of its resource. One membership makes no link; the
// second gives T1 and T2 a common student, and exactly one obligatory link appears.
TEST_F(AppartenancesEleve, JoiningASecondTDGroupOfTheClassLinksBothObligatorily) {
  const uint32_t relation = Inserer(Eleve1, T1);
  TypeRelationRessourceEleve x{};
  Base()->XiRelationRessourceEleve()->Get(relation, x);
  EXPECT_EQ(x.GenreRessource, G::TD);
  EXPECT_EQ(Liens(T1, T2), u"");
  Inserer(Eleve1, T2);
  EXPECT_EQ(Liens(T1, T2), u"O");
  EXPECT_EQ(Effectif(T1), 1u);
  EXPECT_EQ(Effectif(T2), 1u);
}

TEST_F(AppartenancesEleve, TwoTDGroupsThatShareACourseRefuseTheMembership) {
  Inserer(Eleve1, T1);
  // The course and its two relations are written straight into the tables, which sets up the
  // conflict without calling the service.
  const uint32_t cours = E.S.P.Cours();
  for (uint32_t r : {T1, T2})
    TestZV::NouvelArticle(*Base()->XiRelationCours(), E.S.P.Ident, [&](TypeRelationCours& x) {
      x.NumeroRessource = r;
      x.NumeroCours = cours;
      x.Genre = G::TD;
      x.DomaineRelation = DomaineComplet;
    });
  // Starting from 7 makes the later check for 0 meaningful: the service has to reset the output
  // number even when it raises. The membership, the link and the headcount must also be unchanged,
  // so a half-done insertion would be caught.
  uint32_t n = 7;
  EXPECT_TRUE(LeveResultat<TResultatBaseCreationImpossible>([&] { S->InsererDansLaRessource(Eleve1, T2, n); }));
  EXPECT_EQ(n, 0u);
  EXPECT_FALSE(Membre(Eleve1, T2));
  EXPECT_EQ(Liens(T1, T2), u"");
  EXPECT_EQ(Effectif(T2), 0u);
}

// Same refusal as with a shared course, reached here by making T1 and T2 both members of one
// group.
TEST_F(AppartenancesEleve, TwoTDGroupsOfOneGroupRefuseTheMembership) {
  Inserer(Eleve1, T1);
  uint32_t n = 0;
  // n merely receives the numbers of the relations made here and is reused for the insertion
  // below.
  for (uint32_t r : {T1, T2}) E.Ressources->CreerRelationRessources(Gr, r, n, false);
  EXPECT_TRUE(LeveResultat<TResultatBaseCreationImpossible>([&] { S->InsererDansLaRessource(Eleve1, T2, n); }));
  EXPECT_FALSE(Membre(Eleve1, T2));
}

// Counting the whole link table goes further than Liens(T1, O): a link involving the group would
// be found too.
TEST_F(AppartenancesEleve, AnOptionOrAGroupNeverCreatesALink) {
  Inserer(Eleve1, T1);
  Inserer(Eleve1, O);
  Inserer(Eleve1, Gr);
  EXPECT_EQ(Liens(T1, O), u"");
  EXPECT_EQ(Base()->XiLiensPartie()->NombreArticles(), 0u);
  EXPECT_TRUE(Membre(Eleve1, Gr));
}

// One removal from the class ends three memberships and brings three headcounts down to 0. Asking
// again raises, because the membership to remove no longer exists.
TEST_F(AppartenancesEleve, LeavingTheClassLeavesItsTDGroupsAndOptions) {
  Inserer(Eleve1, C);
  Inserer(Eleve1, T1);
  Inserer(Eleve1, O);
  EXPECT_EQ(Effectif(C), 1u);
  EXPECT_EQ(S->RetirerDeLaRessource(Eleve1, C, false), nullptr);
  EXPECT_FALSE(Membre(Eleve1, C));
  EXPECT_FALSE(Membre(Eleve1, T1));
  EXPECT_FALSE(Membre(Eleve1, O));
  EXPECT_EQ(Effectif(C), 0u);
  EXPECT_EQ(Effectif(T1), 0u);
  EXPECT_EQ(Effectif(O), 0u);
  EXPECT_THROW(S->RetirerDeLaRessource(Eleve1, C, false), EExceptionArticleInexistant);
}

// Both students share T1 and T2, so the link is kept until the second one leaves T1. The flag then
// decides its fate: false turns "O" into "F", true deletes it.
TEST_F(AppartenancesEleve, TheLastCommonStudentLeavingMakesTheLinkOptionalOrDeletesIt) {
  for (bool automatique : {false, true}) {
    SCOPED_TRACE(automatique);
    Inserer(Eleve1, T1);
    Inserer(Eleve1, T2);
    Inserer(Eleve2, T1);
    Inserer(Eleve2, T2);
    EXPECT_EQ(S->RetirerDeLaRessource(Eleve2, T1, automatique), nullptr);
    EXPECT_EQ(Liens(T1, T2), u"O");  // Eleve1 still in both
    EXPECT_EQ(S->RetirerDeLaRessource(Eleve1, T1, automatique), nullptr);
    EXPECT_EQ(Liens(T1, T2), automatique ? u"" : u"F");
    // Both students are still in T2. Emptying it and removing the link brings back the starting
    // state, which the second pass of the loop relies on.
    EXPECT_EQ(S->RetirerTableauDeLaRessource({Eleve1, Eleve2}, T2, OOT_AnnulerSiErreur), nullptr);
    E.Ressources->SupprimerLien(T1, T2, true);
  }
}

// With 0, a student without a class is accepted and nothing is done. Otherwise the class is left
// together with T1, its TD group, while the group Gr stays because it is not a class. A missing
// resource raises.
TEST_F(AppartenancesEleve, TheClassChangeToNoneOnlyLeavesClasses) {
  EXPECT_EQ(S->ModifierDiplome(Eleve1, 0), nullptr);  // no class: nothing
  Inserer(Eleve1, Gr);
  EXPECT_EQ(S->ModifierDiplome(Eleve1, C), nullptr);
  EXPECT_TRUE(Membre(Eleve1, C));
  Inserer(Eleve1, T1);
  EXPECT_EQ(S->ModifierDiplome(Eleve1, 0), nullptr);
  EXPECT_FALSE(Membre(Eleve1, C));
  EXPECT_FALSE(Membre(Eleve1, T1));
  EXPECT_TRUE(Membre(Eleve1, Gr));
  EXPECT_THROW(S->ModifierDiplome(Eleve1, 999), EExceptionArticleInexistant);
}

TEST_F(AppartenancesEleve, RemovalFromSeveralResourcesSkipsThoseTheStudentsAlreadyLeft) {
  Inserer(Eleve1, C);
  Inserer(Eleve1, T1);
  Inserer(Eleve2, T2);
  // C takes Eleve1 out of T1 too; T1 then has none of them: no item.
  TRef<IResultat> r = S->RetirerTableauDuTableauRessources({Eleve1, Eleve2}, {C, T1, T2, O},
                                                           OOT_ContinuerSiErreurRetourSucces);
  ASSERT_NE(r, nullptr);
  EXPECT_FALSE(r->GetEstUneErreur());
  auto* tableau = dynamic_cast<TResultatBaseSuppressionTableauPartielle*>(r.get());
  ASSERT_NE(tableau, nullptr);
  // Three memberships were inserted, but the one in T1 disappears with the class and is not
  // counted separately. The result is 2, although two students and four resources make eight
  // combinations. This option returns a result object even without an error, so the count can be
  // read.
  EXPECT_EQ(tableau->NombreSucces(), 2);
  EXPECT_FALSE(Membre(Eleve1, T1));
  EXPECT_FALSE(Membre(Eleve2, T2));
}

// The right asked for depends on the resource: with nobody connected, the TD group raises and
// stays unchanged, while the group accepts the student.
TEST_F(AppartenancesEleve, InsertionNeedsTheRightOfTheResourceGenre) {
  SansDroit();
  uint32_t n = 0;
  EXPECT_TRUE(LeveResultat<TResultatBaseDroitsInsuffisants>([&] { S->InsererDansLaRessource(Eleve1, T1, n); }));
  EXPECT_EQ(S->InsererDansLaRessource(Eleve1, Gr, n), nullptr);  // a group needs none
  EXPECT_FALSE(Membre(Eleve1, T1));
  EXPECT_TRUE(Membre(Eleve1, Gr));
}

// --- Deletion ---

struct SuppressionEleve : AppartenancesEleve {
  // The memberships go through the service so that headcounts are real; the other dependent
  // records are written straight into their tables. Everything hangs on Eleve1, and Eleve2 stays
  // without dependents.
  SuppressionEleve() {
    Inserer(Eleve1, C);
    Inserer(Eleve1, T1);
    // Two absences in different weeks, so that a deletion which stopped after the first would
    // leave one behind.
    for (uint32_t semaine : {3u, 9u})
      TestZV::NouvelArticle(*Base()->XiAbsenceEleve(), E.S.P.Ident, [&](TypeAbsenceEleve& a) {
        a.NumeroEleve = Eleve1;
        a.SemaineDebut = a.SemaineFin = semaine;
        a.PlaceFin = 3;
      });
    // The responsible person comes first, because the relation stores that person's number.
    const uint32_t responsable =
        TestZV::NouvelArticle(*Base()->XiResponsable(), E.S.P.Ident, [](TypeResponsable& r) { r.Nom = u"Parent"; });
    Lien = TestZV::NouvelArticle(*Base()->XiRelationEleveResponsable(), E.S.P.Ident,
                                 [&](TypeRelationEleveResponsable& x) {
                                   x.NumeroEleve = Eleve1;
                                   x.NumeroResponsable = responsable;
                                   x.Niveau = 1;
                                 });
    // The letter stores the number of an external file, so the file is created before it. This
    // call takes a complete record, hence the counter is advanced by hand.
    const uint32_t fichier = Base()->XiFichierExterne()->CreerCS({++E.S.P.Ident, 2, u"lettre.pdf", 0, u""});
    Lettre = TestZV::NouvelArticle(*Base()->XiLettreEnvoyee(), E.S.P.Ident, [&](TypeLettreEnvoyee& l) {
      l.NumeroFichierExterne = fichier;
      // The target number is read together with this genre, which marks it as a student's. The
      // name is a copy held by the letter itself, so it can outlive the student.
      l._GenreCible = static_cast<int32_t>(GenreIndividuMessageEnCardinal(GIM_Etudiant));
      l.NomCible = u"Eleve1";
      l.NumeroCible = Eleve1;
    });
    Sms = TestZV::NouvelArticle(*Base()->XiSMSEnvoye(), E.S.P.Ident, [&](TypeSMSEnvoye& x) {
      x._GenreDestinataire = static_cast<int32_t>(GenreIndividuMessageEnCardinal(GIM_Etudiant));
      x.NomDestinataire = u"Eleve1";
      x.TelDestinataire = u"0601";
      x.NumeroDestinataire = Eleve1;
    });
  }
  uint32_t Lien = 0, Lettre = 0, Sms = 0;
};

// Two outcomes to keep apart: absences, memberships and the relation to the responsible person are
// deleted, whereas the letter and the SMS remain, with the student's number set to 0 and the
// copied name intact.
TEST_F(SuppressionEleve, TheStudentGoesWithItsAbsencesMembershipsAndLinksAndLettersKeepTheName) {
  EXPECT_EQ(S->Supprimer(Eleve1), nullptr);
  EXPECT_FALSE(Base()->XiEleve()->Existe(Eleve1));
  EXPECT_EQ(Base()->XiAbsenceEleve()->NombreArticles(), 0u);
  EXPECT_FALSE(Base()->XiRelationEleveResponsable()->Existe(Lien));
  EXPECT_FALSE(Membre(Eleve1, C));
  EXPECT_EQ(Effectif(C), 0u);
  TypeLettreEnvoyee l{};
  Base()->XiLettreEnvoyee()->Get(Lettre, l);
  EXPECT_EQ(l.NumeroCible, 0u);
  EXPECT_EQ(l.NomCible, u"Eleve1");
  TypeSMSEnvoye x{};
  Base()->XiSMSEnvoye()->Get(Sms, x);
  EXPECT_EQ(x.NumeroDestinataire, 0u);
  EXPECT_EQ(x.NomDestinataire, u"Eleve1");
}

// The spy raises from the SMS table during the deletion. The test then looks at the other kinds of
// dependent records, so whatever the cascade had already done must have been undone. The spy is
// still installed while the SMS is read back, so it does not react to Get.
TEST_F(SuppressionEleve, AFailingCascadeLeavesTheWholeBaseAsItWas) {
  EssaiServicesZV::TEspionPersistance espion(Base()->XiSMSEnvoye(), [](uint32_t) { throw Exception(u"refusé"); });
  EXPECT_THROW(S->Supprimer(Eleve1), Exception);
  EXPECT_TRUE(Base()->XiEleve()->Existe(Eleve1));
  EXPECT_EQ(Base()->XiAbsenceEleve()->NombreArticles(), 2u);
  EXPECT_TRUE(Base()->XiRelationEleveResponsable()->Existe(Lien));
  EXPECT_TRUE(Membre(Eleve1, C));
  EXPECT_TRUE(Membre(Eleve1, T1));
  EXPECT_EQ(Effectif(C), 1u);
  TypeLettreEnvoyee l{};
  Base()->XiLettreEnvoyee()->Get(Lettre, l);
  EXPECT_EQ(l.NumeroCible, Eleve1);
  TypeSMSEnvoye x{};
  Base()->XiSMSEnvoye()->Get(Sms, x);
  EXPECT_EQ(x.NumeroDestinataire, Eleve1);
}

// The class membership and the absences are checked as well as the group: the refusal must also
// restore what the deletion removes by itself. The type of the exception is left open.
TEST_F(SuppressionEleve, AGroupMembershipStaysAndItsRefusalRollsTheDeletionBack) {
  Inserer(Eleve1, Gr);
  EXPECT_ANY_THROW(S->Supprimer(Eleve1));
  EXPECT_TRUE(Base()->XiEleve()->Existe(Eleve1));
  EXPECT_TRUE(Membre(Eleve1, C));
  EXPECT_TRUE(Membre(Eleve1, Gr));
  EXPECT_EQ(Base()->XiAbsenceEleve()->NombreArticles(), 2u);
}

// Covers a student with dependents and one without in the same run; null confirms that neither
// deletion failed.
TEST_F(SuppressionEleve, EveryStudentIsDeletedByTheWholeForm) {
  EXPECT_EQ(S->SupprimerTous(OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(Base()->XiEleve()->NombreArticles(), 0u);
}

}  // namespace
