// The services of the reference tables: hour labels, kinship links, places,
// countries, admission modes, weightings and the net entry.
#include <gtest/gtest.h>

#include "services/ImplServiceZV_Eleve.h"
#include "services/ImplServiceZV_LibelleHeure.h"
#include "services/ImplServiceZV_LienParente.h"
#include "services/ImplServiceZV_Lieu.h"
#include "services/ImplServiceZV_ModaliteAdmission.h"
#include "services/ImplServiceZV_Pays.h"
#include "services/ImplServiceZV_PointNet.h"
#include "services/ImplServiceZV_Ponderation.h"
#include "services/ImplServiceZV_RelationEleveResponsable.h"
#include "services/ImplServiceZV_StatutProfesseur.h"
#include "services/ProxiesServicesLocauxZV.h"
#include "services/testing/DeclarationsEssai.h"
#include "services/testing/FichiersExternesEssai.h"
#include "services/testing/InvocateurPairEssai.h"
#include "services/testing/ServicesRessourceEssai.h"

namespace {

using EssaiServicesZV::LeveResultat;

// Copies the numbers into a plain vector, so that a test can compare them with a literal list.
std::vector<uint32_t> Numeros(const TArrayOfNumero& ATableau) {
  const auto e = ATableau.Elements();
  return {e.begin(), e.end()};
}

// The working copy with its super-user and the services of the tables.
struct TablesReference : ::testing::Test {
  // Each service is made in the list of E, which is a member and therefore complete before this
  // body runs. A test that needs a further service adds it itself at its start.
  TablesReference() {
    Lieux = E.S.Service<TServiceLieu>();
    Pays = E.S.Service<TServicePays>();
    Modalites = E.S.Service<TServiceModaliteAdmission>();
    Ponderations = E.S.Service<TServicePonderation>();
    Liens = E.S.Service<TServiceLienParente>();
    Heures = E.S.Service<TServiceLibelleHeure>();
  }
  TBaseXiZV* Base() const { return E.Base(); }

  // Declared before the pointers because it holds the list their services are made in; the fixture
  // itself deletes none of them.
  EssaiServicesZV::TServicesRessourceEssai E;
  TServiceLieu* Lieux = nullptr;
  TServicePays* Pays = nullptr;
  TServiceModaliteAdmission* Modalites = nullptr;
  TServicePonderation* Ponderations = nullptr;
  TServiceLienParente* Liens = nullptr;
  TServiceLibelleHeure* Heures = nullptr;
};

TEST(TablesReferenceListe, TheRowsOfTheReferenceServicesAreBuiltAndReached) {
  const auto lignes = LignesServicesLocauxZV();
  // Ranks count from 1 while the array counts from 0: rank 2 is read at lignes[1].
  for (uint32_t rang : {2u, 22u, 25u, 30u, 31u, 43u, 58u, 64u})
    EXPECT_NE(lignes[rang - 1].Creation, nullptr) << plat::ToUtf8(lignes[rang - 1].Classe);
  // Apart from the fixture above, this test takes the program's own list of local services, so it
  // shows that each accessor finds its service without any being added by hand.
  EssaiServicesZV::TServicesEssai s;
  TPossede<TProxiesServicesLocauxZV> liste(Creer<TProxiesServicesLocauxZV>(s.Base(), s.Net.get()));
  EXPECT_NE(AccederServiceLibelleHeure(liste.get()), nullptr);
  EXPECT_NE(AccederServiceLieu(liste.get()), nullptr);
  EXPECT_NE(AccederServiceModaliteAdmission(liste.get()), nullptr);
  EXPECT_NE(AccederServicePays(liste.get()), nullptr);
  EXPECT_NE(AccederServicePonderation(liste.get()), nullptr);
  EXPECT_NE(AccederServiceStatutProfesseur(liste.get()), nullptr);
  EXPECT_NE(AccederServiceLienParente(liste.get()), nullptr);
  // An empty set of entries is accepted with a null result, which also shows that the net entry
  // service can be called and not merely found.
  EXPECT_EQ(AccederServicePointNet(liste.get())->TraiterSaisiesNet(u"<saisies/>", nullptr), nullptr);
  // The list is emptied while the base and the net it was made with still exist.
  liste->Vider();
}

// The numbers cross as idents of their tables: a place's country as a
// country, the status of every single status operation as a status.
TEST_F(TablesReference, TheirNumbersCrossAsNumbersOfTheirTables) {
  using EssaiServicesZV::DescriptionNumeros;
  using EssaiServicesZV::VerifierDeclarations;
  // The fixture does not make the status service, and its declarations can be looked up only once
  // it is in the list.
  E.S.Service<TServiceStatutProfesseur>();
  const Chaine lieux = DescriptionNumeros(Base()->XiLieu()), pays = DescriptionNumeros(Base()->XiPays());
  VerifierDeclarations(E.S.Liste.get(), IServiceLieu::IID,
                       {{u"Creer", u"ANumeroCree", lieux},
                        {u"Creer", u"ANumeroPays", pays},
                        {u"ModifierPays", u"ANumeroPays", pays},
                        {u"ModifierPaysTableau", u"ATableauLieux.Elements", lieux},
                        {u"ModifierPaysTableau", u"ANumeroPays", pays}});
  const Chaine statuts = DescriptionNumeros(Base()->XiStatutProfesseur());
  std::vector<EssaiServicesZV::TypeDeclarationAttendue> cas{
      {u"Creer", u"ANumeroCree", statuts},
      {u"ModifierDomaineApplicationTableau", u"ATabStatutsProf.Elements", statuts},
      {u"SupprimerTableau", u"ATableauStatuts.Elements", statuts}};
  // These eleven operations name their status by the same parameter, so one loop adds them to the
  // three entries above: fourteen declarations are checked.
  for (const char16_t* m : {u"ModifierNom", u"ModifierQuotite", u"ModifierT1", u"ModifierT2Forfait", u"ModifierT3",
                            u"ModifierDefaut", u"ModifierMaxT1ParSemaine", u"ModifierMaxT1ParCycle",
                            u"ModifierQuotiteHebdo", u"ModifierDomaineApplication", u"Supprimer"})
    cas.push_back({m, u"ANumeroStatutProfesseur", statuts});
  VerifierDeclarations(E.S.Liste.get(), IServiceStatutProfesseur::IID, cas);
  const Chaine liens = DescriptionNumeros(Base()->XiLienParente());
  VerifierDeclarations(E.S.Liste.get(), IServiceLienParente::IID,
                       {{u"Modifier", u"ANumeroLienParente", liens},
                        {u"SupprimerTableau", u"ATableauLiensParente.Elements", liens}});
  // Only the presence of a description for the record is checked here; the test of the peer below
  // shows that its content arrives.
  EXPECT_NE(EssaiServicesZV::DescriptionParametre(E.S.Liste.get(), IServiceLienParente::IID, u"Modifier",
                                                  u"ALienParente"),
            u"");
}

// From a peer: the kinship record crosses whole, the place's country as a
// country, the created numbers come back as numbers of the copy.
TEST_F(TablesReference, APeerCreatesAKinshipFromItsRecordAndAPlaceInACountry) {
  uint32_t france = 0;
  EXPECT_EQ(Pays->Creer(u"France", u"française", u"FR", france), nullptr);
  // The country was created directly, while the place is created through the peer's proxy: the
  // country's number has to cross on the way in and the place's number on the way out.
  TRef<IServiceLieu> lieux = EssaiServicesZV::ServiceDuPair<IServiceLieu>(E.S.Liste.get(), E.S.Net.get());
  uint32_t brest = 0;
  EXPECT_EQ(lieux->Creer(u"Brest", france, brest), nullptr);
  TypeLieu l{};
  // Reading the copy's own table with the returned number proves that it came back as a number of
  // this copy, not as one of the peer.
  Base()->XiLieu()->Get(brest, l);
  EXPECT_EQ(Chaine(l.Libelle), u"Brest");
  EXPECT_EQ(l.NumeroPays, france);
  TRef<IServiceLienParente> liens = EssaiServicesZV::ServiceDuPair<IServiceLienParente>(E.S.Liste.get(), E.S.Net.get());
  // The model carries number 0; the number of the new link comes back only through the second
  // argument.
  TypeLienParente modele{0, u"Tante"};
  uint32_t tante = 0;
  EXPECT_EQ(liens->CreerLienPareneteSurModele(modele, tante), nullptr);
  TypeLienParente lu{};
  Base()->XiLienParente()->Get(tante, lu);
  EXPECT_EQ(Chaine(lu.Libelle), u"Tante");
}

// --- Places and countries ---

TEST_F(TablesReference, APlaceIsInNoCountryOrInACountryOfTheTable) {
  uint32_t n = 0;
  const uint32_t avant = Base()->XiLieu()->NombreArticles();
  // No country has number 999. The count taken before shows that the refusal comes without leaving
  // a place behind.
  EXPECT_THROW(Lieux->Creer(u"Brest", 999, n), EExceptionArticleInexistant);
  EXPECT_EQ(Base()->XiLieu()->NombreArticles(), avant);
  // Zero means no country and is accepted, unlike a number that is missing from the table.
  EXPECT_EQ(Lieux->Creer(u"Brest", 0, n), nullptr);
  TypeLieu l{};
  Base()->XiLieu()->Get(n, l);
  EXPECT_EQ(Chaine(l.Libelle), u"Brest");
  EXPECT_EQ(l.NumeroPays, 0u);
  uint32_t france = 0;
  EXPECT_EQ(Pays->Creer(u"France", u"française", u"FR", france), nullptr);
  EXPECT_EQ(Lieux->ModifierPays(n, france), nullptr);
  Base()->XiLieu()->Get(n, l);
  EXPECT_EQ(l.NumeroPays, france);
  EXPECT_THROW(Lieux->ModifierPays(n, 999), EExceptionArticleInexistant);
  // Read again after the refusal: the place must still name the country it had, neither 999 nor 0.
  Base()->XiLieu()->Get(n, l);
  EXPECT_EQ(l.NumeroPays, france);
  // A country that a place names is not deleted; once free it is.
  EXPECT_TRUE(LeveResultat<TResultatBaseSuppressionElementImpossible>([&] { Pays->Supprimer(france); }));
  EXPECT_TRUE(Base()->XiPays()->Existe(france));
  // Passing 0 detaches the place from its country, which removes the only obstacle to deleting the
  // country on the next line.
  EXPECT_EQ(Lieux->ModifierPaysTableau({n}, 0, OOT_ContinuerSiErreur), nullptr);
  EXPECT_EQ(Pays->Supprimer(france), nullptr);
  EXPECT_FALSE(Base()->XiPays()->Existe(france));
  // A place where a student was born is not deleted; once free it is.
  const uint32_t eleve = TestZV::NouvelArticle(*Base()->XiEleve(), E.S.P.Ident, [&](TypeEleve& e) {
    e.Nom = u"Le Gall";
    e.InfoNaissance.NumeroLieu = n;
  });
  EXPECT_TRUE(LeveResultat<TResultatBaseSuppressionElementImpossible>([&] { Lieux->Supprimer(n); }));
  EXPECT_TRUE(Base()->XiLieu()->Existe(n));
  // The student is destroyed directly in the table, so nothing names the place as a birthplace any
  // more.
  Base()->XiEleve()->DetruireCS(eleve);
  EXPECT_EQ(Lieux->Supprimer(n), nullptr);
  EXPECT_FALSE(Base()->XiLieu()->Existe(n));
}

// --- Admission modes ---

TEST_F(TablesReference, AnAdmissionModeKeepsSixtyCharactersAndItsDeletionFreesItsStudents) {
  E.S.Service<TServiceEleve>();
  // Seventy characters, ten more than a label keeps, so that both the creation and the change have
  // something to cut.
  const Chaine long_(70, u'm');
  uint32_t m = 0;
  EXPECT_EQ(Modalites->Creer(long_, m), nullptr);
  // Reads the record anew at each call, so the same lambda serves before and after the change of
  // label.
  auto libelle = [&] {
    TypeModaliteAdmission r{};
    Base()->XiModaliteAdmission()->Get(m, r);
    return Chaine(r.Libelle);
  };
  EXPECT_EQ(libelle(), long_.substr(0, 60));
  // The text has 11 + 70 = 81 characters, of which the first 60 stay: the 11 of the new beginning
  // and 49 times the letter m. The new beginning shows that the label was replaced and not left as
  // created.
  EXPECT_EQ(Modalites->ModifierLibelle(m, u"Sur dossier" + long_), nullptr);
  EXPECT_EQ(libelle(), (u"Sur dossier" + long_).substr(0, 60));
  auto eleve = [&](uint32_t AModalite) {
    return TestZV::NouvelArticle(*Base()->XiEleve(), E.S.P.Ident, [&](TypeEleve& e) {
      e.Nom = u"Élève " + EssaiServicesZV::Texte(E.S.P.Ident);
      e.InfoAnnee.NumeroModaliteAdmission = AModalite;
    });
  };
  uint32_t autre = 0;
  EXPECT_EQ(Modalites->Creer(u"Sur titre", autre), nullptr);
  // Two students share the mode to be deleted, so stopping at the first would show; the third has
  // another mode and must keep it.
  const uint32_t a = eleve(m), b = eleve(m), c = eleve(autre);
  EXPECT_EQ(Modalites->Supprimer(m), nullptr);
  EXPECT_FALSE(Base()->XiModaliteAdmission()->Existe(m));
  auto modalite = [&](uint32_t AEleve) {
    TypeEleve e{};
    Base()->XiEleve()->Get(AEleve, e);
    return e.InfoAnnee.NumeroModaliteAdmission;
  };
  EXPECT_EQ(modalite(a), 0u);
  EXPECT_EQ(modalite(b), 0u);
  EXPECT_EQ(modalite(c), autre);
}

// --- Weightings ---

TEST_F(TablesReference, AWeightingThatACourseUsesIsNotDeletedEvenAsItsSecondWeighting) {
  uint32_t libre = 0, premiere = 0, seconde = 0;
  EXPECT_EQ(Ponderations->Creer(18000, libre), nullptr);
  EXPECT_EQ(Ponderations->Creer(48000, premiere), nullptr);
  EXPECT_EQ(Ponderations->Creer(72000, seconde), nullptr);
  // This course names the first weighting in both fields, while the next one names the second
  // weighting only in NumeroPonderationT2. The refusal for the second can thus come only from a
  // check of that field.
  E.S.P.Cours([&](TypeCours& c) {
    c.NumeroPonderation = premiere;
    c.NumeroPonderationT2 = premiere;
  });
  E.S.P.Cours([&](TypeCours& c) { c.NumeroPonderationT2 = seconde; });
  for (uint32_t p : {premiere, seconde}) {
    EXPECT_TRUE(LeveResultat<TResultatBaseAnnulationElementAffecteAAutreElement>([&] { Ponderations->Supprimer(p); }))
        << p;
    EXPECT_TRUE(Base()->XiPonderation()->Existe(p));
  }
  // The refused weighting comes first, so deleting the free one after it shows that the operation
  // went on. The refused number is expected among both the failures and the cancellations.
  TRef<IResultat> r = Ponderations->SupprimerTableau({seconde, libre}, OOT_ContinuerSiErreur);
  const auto* tableau = dynamic_cast<const TResultatOperationTableau*>(r.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(Numeros(tableau->Echecs()), (std::vector<uint32_t>{seconde}));
  EXPECT_EQ(Numeros(tableau->Annulations()), (std::vector<uint32_t>{seconde}));
  EXPECT_EQ(tableau->NombreSucces(), 1);
  EXPECT_TRUE(Base()->XiPonderation()->Existe(seconde));
  EXPECT_FALSE(Base()->XiPonderation()->Existe(libre));
  // Being used by a course forbids deletion only: the value can still go from 72000 to 54000.
  EXPECT_EQ(Ponderations->ModifierValeur(seconde, 54000), nullptr);
  TypePonderation p{};
  Base()->XiPonderation()->Get(seconde, p);
  EXPECT_EQ(p.Valeur, 54000u);
}

// --- Kinship links ---

TEST_F(TablesReference, DeletingAKinshipLinkLeavesTheRelationsThatUsedItWithoutALink) {
  // The relation service is not among those the fixture makes, and this test works on relations
  // between students and their responsible persons.
  E.S.Service<TServiceRelationEleveResponsable>();
  uint32_t mere = 0, pere = 0;
  EXPECT_EQ(Liens->Creer(u"Mère", mere), nullptr);
  TypeLienParente modele{0, u"Père"};
  // The two links are made by the two ways of creating one, from a label and from a record, and
  // both must give a number that relations can use.
  EXPECT_EQ(Liens->CreerLienPareneteSurModele(modele, pere), nullptr);
  const uint32_t eleve = E.S.P.Eleve(u"Dupont");
  // Makes a new responsible person and links it to the one student, so the two relations differ in
  // person, level and link.
  auto relation = [&](const Chaine& ANom, uint32_t ANiveau, uint32_t ALien) {
    const uint32_t responsable =
        TestZV::NouvelArticle(*Base()->XiResponsable(), E.S.P.Ident, [&](TypeResponsable& r) { r.Nom = ANom; });
    return Base()->XiRelationEleveResponsable()->CreerCS({++E.S.P.Ident, eleve, responsable, ANiveau, ALien, true, false});
  };
  const uint32_t r1 = relation(u"Dupont", 1, mere), r2 = relation(u"Durand", 2, pere);
  // The deletion is not refused although a relation uses the link, unlike that of a country or a
  // weighting: the relation stays and its link becomes 0.
  EXPECT_EQ(Liens->Supprimer(mere), nullptr);
  EXPECT_FALSE(Base()->XiLienParente()->Existe(mere));
  auto lien = [&](uint32_t ARelation) {
    TypeRelationEleveResponsable r{};
    Base()->XiRelationEleveResponsable()->Get(ARelation, r);
    return r.NumeroLienParente;
  };
  EXPECT_EQ(lien(r1), 0u);
  EXPECT_EQ(lien(r2), pere);
  // Zero stands for no link in a relation but is no article of the table, so asking to delete it
  // raises the exception.
  EXPECT_THROW(Liens->Supprimer(0), EExceptionArticleInexistant);
}

// --- Hour labels ---

struct TCasVisibilite {
  // Debuts and Fins run parallel to Places: position i of each speaks of Places[i]. The two lists
  // that follow hold place numbers, not positions.
  std::vector<uint32_t> Places;
  TBooleanDynArray Debuts, Fins;
  std::vector<uint32_t> DebutsChanges;  // start labels made hidden
  std::vector<uint32_t> FinsChangees;   // end labels made hidden
};

// In the second case Fins is {true, false, false}: the end of place 0 takes position 0 and stays
// visible, the end of place 1 takes position 1 and is hidden, and the end of place 2 stays visible
// although position 2 is false, as no given place follows it. In the third case the end of place 3
// takes position 1, that of place 4, and is hidden.
TEST_F(TablesReference, TheVisibilityArraysSetTheStartsAndTheEndOfEachPlaceBeforeTheNext) {
  // Ten places make place 9 the last of the day, on which the case {8, 9} depends: its end flags
  // are both false, yet no end is hidden.
  Base()->ParametresTemps()->SetPlacesParJour(10);
  TParametresLibelleHeure* bloc = Base()->LibelleHeure();
  // Every flag set, then the changes hide: a label hidden is one the array set.
  const TCasVisibilite cas[] = {
      // Place 0 given: the end of the place before each comes from the previous position.
      {{0, 1, 2}, {false, false, false}, {false, false, true}, {0, 1, 2}, {0, 1}},
      {{0, 1, 2}, {true, false, true}, {true, false, false}, {1}, {1}},
      // Place 0 not given: from the position's own flag.
      {{3, 4}, {false, true}, {true, false}, {3}, {3}},
      // The last place of the day sets no end before it.
      {{8, 9}, {true, true}, {false, false}, {}, {}},
      {{}, {}, {}, {}, {}},
  };
  for (const TCasVisibilite& c : cas) {
    // Done again for each case, otherwise labels hidden by the case before would be taken for
    // changes of this one.
    for (uint32_t p = 0; p < 10; ++p)
      for (TypePositionPlage pos : {H_Debut, H_Fin}) bloc->SetVisibleEcran(pos, p, true);
    Heures->ModifierTableauVisibleEcran(c.Places, c.Debuts, c.Fins);
    // The whole day is checked and not just the places given, so a flag written on a neighbouring
    // place would show. The empty case must leave all ten untouched.
    for (uint32_t p = 0; p < 10; ++p) {
      const bool debutCache = std::ranges::count(c.DebutsChanges, p) > 0;
      const bool finCachee = std::ranges::count(c.FinsChangees, p) > 0;
      EXPECT_EQ(bloc->GetVisibleEcran(H_Debut, p), !debutCache) << "début " << p << " de " << c.Places.size();
      EXPECT_EQ(bloc->GetVisibleEcran(H_Fin, p), !finCachee) << "fin " << p << " de " << c.Places.size();
    }
  }
}

// Labels given to the service and labels expected from it go through the same formatter, so the
// comparison does not depend on how a time is written.
Chaine Heure(int32_t AHeures, int32_t AMinutes) { return FormaterLibelleHeure(AHeures, AMinutes, u' ', false); }

TEST_F(TablesReference, TheLabelArraysSetTheStartAndEndOfEachPlace) {
  TParametresLibelleHeure* bloc = Base()->LibelleHeure();
  const Chaine autre = bloc->GetStrLibelleHeures(H_Debut, 4);
  // Unlike the screen flags, the end labels are not shifted: each position sets the start and the
  // end of its own place, the last one included. Place 4 is not given and must keep the label read
  // beforehand.
  Heures->ModifierTableauHoraire({2, 3}, {Heure(10, 0), Heure(11, 0)}, {Heure(10, 55), Heure(11, 55)});
  EXPECT_EQ(bloc->GetStrLibelleHeures(H_Debut, 2), Heure(10, 0));
  EXPECT_EQ(bloc->GetStrLibelleHeures(H_Fin, 2), Heure(10, 55));
  EXPECT_EQ(bloc->GetStrLibelleHeures(H_Debut, 3), Heure(11, 0));
  EXPECT_EQ(bloc->GetStrLibelleHeures(H_Fin, 3), Heure(11, 55));
  EXPECT_EQ(bloc->GetStrLibelleHeures(H_Debut, 4), autre);
}

TEST_F(TablesReference, ArraysShorterThanThePlacesAreRefusedBeforeAnyChange) {
  Base()->ParametresTemps()->SetPlacesParJour(10);
  TParametresLibelleHeure* bloc = Base()->LibelleHeure();
  for (uint32_t p = 0; p < 3; ++p)
    for (TypePositionPlage pos : {H_Debut, H_Fin}) {
      // Set to true because the refused calls carry only false: a single flag written before the
      // refusal would show.
      bloc->SetVisibleEcran(pos, p, true);
      bloc->SetVisibleImpression(pos, p, true);
    }
  const Chaine debut0 = bloc->GetStrLibelleHeures(H_Debut, 0);
  auto refuse = [](const std::function<void()>& AAppel) {
    return LeveResultat<TResultatBaseContexteIncorrect>(AAppel);
  };
  // Each call has one array a single element short: two ends for three places, then two starts for
  // three, then one end for two. Both the start and the end arrays thus have to be measured.
  EXPECT_TRUE(refuse([&] { Heures->ModifierTableauVisibleEcran({0, 1, 2}, {false, false, false}, {false, false}); }));
  EXPECT_TRUE(refuse([&] { Heures->ModifierTableauVisibleImpression({0, 1, 2}, {false, false}, {false, false, false}); }));
  EXPECT_TRUE(refuse([&] { Heures->ModifierTableauHoraire({0, 1}, {Heure(7, 0), Heure(7, 30)}, {Heure(7, 25)}); }));
  // The first positions are complete in all three calls, so a method that found the shortage only
  // on reaching it would already have changed place 0.
  for (uint32_t p = 0; p < 3; ++p)
    for (TypePositionPlage pos : {H_Debut, H_Fin}) {
      EXPECT_TRUE(bloc->GetVisibleEcran(pos, p)) << p;
      EXPECT_TRUE(bloc->GetVisibleImpression(pos, p)) << p;
    }
  EXPECT_EQ(bloc->GetStrLibelleHeures(H_Debut, 0), debut0);
}

}  // namespace
