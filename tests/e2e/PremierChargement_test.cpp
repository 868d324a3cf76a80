// The first load of a product base: our data server reads a product base
// file (its parameter blocks and a few articles of the tables the fixture
// fills) and streams it; the program's client road, with the web service's own
// base instanciator, loads it into the web service's net base, block by
// block and table by table as the server holds it. Both roads: straight to
// the data server (-SA, -ST), and through the controller found by UDP, on
// the server profile that announces the base served.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include <filesystem>
#include <map>
#include <optional>
#include <tuple>

#include "app/system/testing/DossierDEssai.h"
#include "foundation/object/Possede.h"
#include "foundation/serial/BinaryFormatter.h"
#include "foundation/serial/Streams.h"
#include "generation/GenerateurBase.h"
#include "model/base/BaseXiZV.h"
#include "model/services/ServiceZV_Cours.h"
#include "net/netbase/ListeNetBases.h"
#include "nettables/NetBaseClientServeurZV.h"
#include "nettables/SupNetBaseServiceWeb.h"
#include "peers/ServeurDemonstration.h"
#include "peers/testing/ClientEssai.h"
#include "rules/SupSites.h"
#include "rules/SupTypologieCours.h"
#include "services/ImplServiceZV_TypologieCours.h"
#include "services/testing/ServicesRessourceEssai.h"
#include "services/ProxiesServicesLocauxZV.h"
#include "tests/e2e/testing/ServiceWebEssai.h"
#include "nettables/ReglesReseauZV.h"
#include "app/crypto/Brouillage.h"

namespace {

// A product base written to its files: its blocks, two external files;
// with ACoursSansDuree, a third course without a duration.
Chaine EcrireBaseFixture(const std::filesystem::path& ADossier, bool ACoursSansDuree = false) {
  TPossede<TBaseXiZV> base(Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>()));
  TPossede<TNetBaseZV> net(Creer<TNetBaseZV>(0, base.get(), 0));
  // The blocks as a new base has them.
  InitialiserParametresBaseZV(base.get(), false);
  for (const auto& [genre, chemin] : {std::pair{1u, u"DOCUMENTS\\cours.pdf"}, std::pair{2u, u"LETTRES\\rappel.rtf"}}) {
    TypeFichierExterne f{0, genre, chemin, 2048, u"00112233445566778899AABBCCDDEEFF"};
    base->XiFichierExterne()->CreerCS(f);
  }
  // Weightings, memos, typologies, teacher statuses, a grouping and a
  // course model, with the built-in articles their managers look for when
  // only looking: the default weighting, the "Aucun" typology, a default
  // status.
  {
    for (uint32_t valeur : {36000u, 18000u}) {
      TypePonderation p{0, valeur};
      base->XiPonderation()->CreerCS(p);
    }
    TypeMemoCours memo{0, u"apporter une blouse"};
    base->XiMemoCours()->CreerCS(memo);
    uint32_t aucun = 0;
    for (const char16_t* nom : {u"Aucun", u"TD"}) {
      TypeTypologieCours t{};
      base->XiTypologieCours()->InitialiserArticle(t);
      t.Nom = nom;
      const uint32_t n = base->XiTypologieCours()->CreerCS(t);
      if (!aucun) aucun = n;
    }
    for (const auto& [nom, defaut] : {std::pair{u"PEG", true}, std::pair{u"Vacataire", false}}) {
      TypeStatutProfesseur s{};
      base->XiStatutProfesseur()->InitialiserArticle(s);
      s.Nom = TypeChaineCourte30(nom);
      s.Quotite = 143500;
      s.T1 = 84000;
      s.T3 = 18450;
      s.Defaut = defaut;
      base->XiStatutProfesseur()->CreerCS(s);
    }
    TypeRegroupementCours g{0, TypeChaineCourte8(u"LV2")};
    base->XiRegroupementCours()->CreerCS(g);
    TypeModeleCours m{};
    m.Nom = u"TP chimie";
    m.Fractionnement = SansSuperposition;
    m.NumeroTypologie = aucun;
    m.NumeroPonderation = base->XiPonderation()->NumeroArticleDeValeur(36000);
    m.Effectif = 16;
    m.Memo = u"salle 12";
    base->XiModeleCours()->CreerCS(m);
  }
  {
    // People and places, copies, formats, holidays: a few articles of each,
    // with the built-in articles found after loading (the empty civility,
    // the empty kind of establishment, the main establishment), so that no
    // manager has anything to create.
    base->XiCivilite()->CreerCS({0, u""});
    base->XiCivilite()->CreerCS({0, u"M."});
    const uint32_t genreVide = base->XiGenreEtablissement()->CreerCS({0, u""});
    base->XiGenreEtablissement()->CreerCS({0, u"Lycée"});
    TypeEtablissement etablissement{};
    base->XiEtablissement()->InitialiserArticle(etablissement);
    etablissement.Nom = u"Lycée Victor Hugo";
    etablissement.NumeroGenreEtablissement = genreVide;
    etablissement.NumeroRNE = u"0750001A";
    base->XiEtablissement()->CreerCS(etablissement);
    base->XiLienParente()->CreerCS({0, u"Mère"});
    base->XiProfession()->CreerCS({0, u"Ingénieur"});
    base->XiModaliteAdmission()->CreerCS({0, u"Dossier"});
    const uint32_t groupe = base->XiCopieGroupeUtilisateur()->CreerCS({0, 0, u"Professeurs"});
    const uint32_t copie = base->XiCopieUtilisateur()->CreerCS({0, 0, u"Durand", groupe});
    base->XiModule()->CreerCS({0, u"Anglais", u"ANG", copie});
    base->XiJourFerie()->CreerCS({0, TDateTime(46357.0), TDateTime(46358.0)});
    TypeFichierExterne f{0, 4, u"Liste des cours.mimp", 512, u"FFEEDDCCBBAA99887766554433221100"};
    const uint32_t fichier = base->XiFichierExterne()->CreerCS(f);
    base->XiFormatImpression()->CreerCS({0, u"Liste des cours", GFI_Modele, fichier, TDateTime(46357.5)});
  }
  {
    // Places and guardians: a guardian living in a town of a province.
    const uint32_t france = base->XiPays()->CreerCS(TypePays{0, u"FR", u"France", u"française"});
    base->XiPays()->CreerCS(TypePays{0, u"BE", u"Belgique", u"belge"});
    const uint32_t bretagne = base->XiProvince()->CreerCS(TypeProvince{0, u"Bretagne"});
    const uint32_t rennes = base->XiLieu()->CreerCS(TypeLieu{0, france, u"Rennes"});
    base->XiLieu()->CreerCS(TypeLieu{0, 0, u"Ailleurs"});
    TypeResponsable r{};
    r.Nom = u"Martin";
    r.Prenoms = u"Anne";
    r.Adresse = TypeAdresse{u"3 place C", u"", u"", u"", u"35000", rennes, france, bretagne};
    r.TelephonePortable = TypeTelephonePortable{u"33", u"0611223344"};
    r.SMSAutorise = true;
    r.DestinataireEnvoiInfo = true;
    base->XiResponsable()->CreerCS(r);
    r.Nom = u"Durand";
    r.Adresse = TypeAdresse{};
    base->XiResponsable()->CreerCS(r);
    // Students, each written with the empty civility (made with the
    // people and places above), so that loading asks no service for it.
    const uint32_t civiliteVide = base->XiCivilite()->NumeroArticleDeNom(u"");
    for (const char16_t* nom : {u"Bernard", u"Petit"}) {
      TypeEleve e{};
      base->XiEleve()->InitialiserArticle(e);
      e.Nom = nom;
      e.Prenom = u"Léa";
      e.NumeroCivilite = civiliteVide;
      e.Adresse = TypeAdresse{u"1 rue A", u"", u"", u"", u"35000", rennes, france, 0};
      e.Telephone.Portable = TypeTelephonePortable{u"33", u"0600000000"};
      e.InfoNaissance.Nationalite = france;
      ConvertirChaineEnMotDePasseCrypte(e.Password, u"SECRET");
      base->XiEleve()->CreerCS(e);
    }
  }
  {
    // Families, labels of curriculum choices, curricula and reservation
    // requests (no "CCCA" family of subjects and no apprenticeship mode:
    // the family manager calls no service).
    TypeFamille f{0, {GF_Matieres, GF_Salles}, u"Équipements"};
    base->XiFamille()->CreerCS(f);
    TypeFamille g{0, {GF_Professeurs}, u"Statuts"};
    base->XiFamille()->CreerCS(g);
    TypeLibelleMatiereCursus l{0, u"Option sciences", 3.5};
    base->XiLibelleMatiereCursus()->CreerCS(l);
    // A curriculum, and a request of a user to a group and a user, each
    // through its copy.
    TypeCopieGroupeUtilisateur gc{0, 0, u"Planning"};
    const uint32_t groupe = base->XiCopieGroupeUtilisateur()->CreerCS(gc);
    TypeCopieUtilisateur uc{0, 0, u"Leroy", groupe};
    const uint32_t utilisateur = base->XiCopieUtilisateur()->CreerCS(uc);
    TypeCursus c{0, u"Licence 1", u"L1", utilisateur};
    base->XiCursus()->CreerCS(c);
    TypeDemandeReservation d{};
    base->XiDemandeReservation()->InitialiserArticle(d);
    d.GenreDemandeur = ddrUtilisateur;
    d.NumeroDemandeur = utilisateur;
    d.DureeDemande = 4;
    d.DomaineDemande = TypeDomaine{10, 11};
    d.Effectif = 30;
    d.Place = 6;
    d.CommentaireDemandeur = u"Amphithéâtre";
    const uint32_t demande = base->XiDemandeReservation()->CreerCS(d);
    for (const TypeAdministre& a : {TypeAdministre{TypeGenreAdministre::Grp, groupe},
                                    TypeAdministre{TypeGenreAdministre::User, utilisateur}}) {
      TypeDemandeReservationDestinataire r{0, demande, a};
      base->XiDemandeReservationDestinataire()->CreerCS(r);
    }
  }
  // Web-publication settings: a display whose "Genre" sections have
  // distinct positions, which the client's load leaves as they are.
  {
    TXiPublicationSurInternet* t = base->XiPublicationSurInternet();
    auto article = [&](uint32_t APere, const Chaine& ANom, uint32_t AIndice, TypeHttpVariable AType,
                       const Chaine& AValeur) {
      TypePublicationSurInternet p{};
      p.Ident = t->GetIdentValide();
      p.IdentPere = APere;
      p.Nom = ANom;
      p.Indice = AIndice;
      p.TypeVariable = AType;
      p.Valeur = p.ValeurParDefaut = AValeur;
      p.Publie = true;
      return t->NumeroEnIdent(t->CreerCS(p));
    };
    const uint32_t ressource = article(0, u"Ressource", 0, TypeHttpCategorie, u"");
    const uint32_t affichage = article(ressource, u"Affichage", 0, TypeHttpCategorie, u"");
    for (uint32_t g : {0u, 1u}) {
      const uint32_t genre = article(affichage, u"Genre", g, TypeHttpCategorie, u"");
      article(genre, u"Position", 0, TypeHttpCardinal, g == 0 ? u"2" : u"3");
    }
  }
  // Calendars and subjects: the default calendar and the empty subject are
  // there, so that loading asks no service for them.
  for (const auto& [libelle, defaut] : {std::pair{u"Année", true}, std::pair{u"Semestres", false}}) {
    TypeCalendrier c{};
    base->XiCalendrier()->InitialiserArticle(c);
    c.Libelle = libelle;
    c.LibPeriodes[TypeGenreCalendrier::P2] = u"S1";
    c.EstParDefaut = defaut;
    base->XiCalendrier()->CreerCS(c);
  }
  for (const auto& [libelle, code] : {std::pair{u"", u""}, std::pair{u"Mathématiques", u"MA"}}) {
    TypeMatiere m{};
    base->XiMatiere()->InitialiserArticle(m);
    m.Libelle = libelle;
    m.CodeMatiere = code;
    base->XiMatiere()->CreerCS(m);
  }
  // Sites, journeys, situations and resources: the main site and an annex
  // with their two journeys, the empty resource of every genre but the
  // teachers (a teacher is written with his civility, which this base does
  // not hold yet), a class, a TD group and a room on the main site.
  {
    TXiSite* sites = base->XiSite();
    TypeSite s{};
    sites->InitialiserArticle(s);
    s.Nom = u"Lycée";
    s.EstParDefaut = true;
    const uint32_t principal = sites->CreerCS(s);
    sites->InitialiserArticle(s);
    s.Nom = u"Annexe";
    s.Couleur = 0x00336699;
    const uint32_t annexe = sites->CreerCS(s);
    for (const auto& [a, b, duree] : {std::tuple{principal, annexe, 15}, std::tuple{annexe, principal, 20}}) {
      TypeTrajetSite t{};
      base->XiTrajetSite()->InitialiserArticle(t);
      t.NumeroSiteA = a;
      t.NumeroSiteB = b;
      t.DureeTrajet = duree;
      base->XiTrajetSite()->CreerCS(t);
    }
    for (const char16_t* libelle : {u"Employé", u"Retraité"}) {
      TypeSituation t{};
      t.Libelle = libelle;
      base->XiSituation()->CreerCS(t);
    }
    TXiRessource* ressources = base->XiRessource();
    const std::pair<TypeGenreRessource, const char16_t*> ressourcesFixture[] = {
        {TypeGenreRessource::Groupe, u""}, {TypeGenreRessource::Classe, u""}, {TypeGenreRessource::TD, u""},
        {TypeGenreRessource::Option, u""}, {TypeGenreRessource::Salle, u""}, {TypeGenreRessource::Classe, u"2nde A"},
        {TypeGenreRessource::TD, u"TD 1"}, {TypeGenreRessource::Salle, u"B12"}};
    for (const auto& [genre, nomRessource] : ressourcesFixture) {
      TypeRessource r{};
      ressources->InitialiserRessource(r, genre);
      r.Nom = nomRessource;
      if (genre == TypeGenreRessource::Salle) r.NumeroSite = principal;
      ressources->CreerCS(r);
    }
  }
  {
    // The long labels of the class and the room, and a grant on the room to
    // the user copy of the people's block.
    uint32_t classe = 0, salle = 0;
    for (uint32_t n : base->XiRessource()->NumerosArticles()) {
      TypeRessource r{};
      base->XiRessource()->TryGet(n, r);
      if (r.Nom == u"2nde A") classe = n;
      if (r.Nom == u"B12") salle = n;
    }
    base->XiLibelleClasse()->CreerCS({0, classe, u"Seconde A"});
    base->XiLibelleSalle()->CreerCS({0, salle, u"Salle B12 (sciences)"});
    const uint32_t durand = base->XiCopieUtilisateur()->GetCopieUtilisateurDeNom(u"Durand");
    TypeProtectionRessource p{0, TypeGenreRessource::Salle, salle, {TypeGenreAdministre::User, durand}};
    base->XiProtectionRessource()->CreerCS(p);
  }
  // Letters and SMS: a template on the letter-template document, a letter
  // sent with its own document, two SMS templates.
  {
    TypeFichierExterne envoi{0, KGenreFichierLettreEnvoyee, u"envoi1.rtf", 512, u"FFEEDDCCBBAA99887766554433221100"};
    const uint32_t document = base->XiFichierExterne()->CreerCS(envoi);
    TypeLettreType modele{};
    modele._OrigineCreation = OCLT_Utilisateur;
    modele.Libelle = u"Convocation";
    modele._Categorie = CM_Divers;
    modele.NumeroFichierExterne = base->XiFichierExterne()->GetListeFichiersExternesDuGenre(KGenreFichierLettreType).at(0);
    modele.DateCreation = TDateTime(45000.5);
    modele._GenreDestinataire = modele._GenreCible = GIM_Enseignant;
    modele.ProduitsUtilisateurs = {PMV_ZV};
    modele.FichierPresent = true;
    const uint32_t numeroModele = base->XiLettreType()->CreerCS(modele);
    TypeLettreEnvoyee lettre{0, GIM_Enseignant, u"M. Durand", 0, GIM_Enseignant, u"M. Durand", u"", 0, CM_Divers,
                             TDateTime(45001.25), document, u"Convocation", numeroModele, TypeProduitMessage::PMV_ZV};
    base->XiLettreEnvoyee()->CreerCS(lettre);
    for (const char16_t* libelle : {u"Rappel", u"Absence"}) {
      TypeSMSType sms{0, OCSMST_Utilisateur, GIM_Etudiant, CM_Absence, libelle, u"Merci de justifier l'absence.",
                      false, {PMV_ZV}, 1};
      base->XiSMSType()->CreerCS(sms);
    }
  }
  // Programmes: one of the class "2nde A" with two contents, a document of
  // that resource on the attached-documents file; an SMS sent; a partition
  // of the class, and the curriculum it follows.
  {
    uint32_t classe = 0;
    for (uint32_t n : base->XiRessource()->NumerosArticles()) {
      TypeRessource r{};
      if (base->XiRessource()->TryGet(n, r) && r.Nom == u"2nde A") classe = n;
    }
    TypePartition p{};
    p.Nom = u"Langues";
    p.NumeroClasse = classe;
    p.CouleurParties = 0x00FF8000;
    base->XiPartition()->CreerCS(p);
    TypeRessourceCursus rc{0, classe, base->XiCursus()->NumerosArticles().at(0), 0, 1};
    base->XiRessourceCursus()->CreerCS(rc);
    const uint32_t programme = base->XiProgramme()->CreerCS({0, u"Mathématiques", classe, true});
    base->XiProgrammeContenu()->CreerCS({0, programme, u"Fonctions", u"Affines et linéaires", 4, 1});
    base->XiProgrammeContenu()->CreerCS({0, programme, u"Statistiques", u"", 2, 2});
    const uint32_t fichier = base->XiFichierExterne()->GetListeFichiersExternesDuGenre(1).at(0);
    base->XiDocumentJoint()->CreerCS({0, classe, fichier, u"C:\\Cours\\cours.pdf"});
    // An SMS sent on the first SMS template, to a resource in the teachers'
    // kind (the base cannot hold a teacher yet).
    TypeSMSEnvoye sms{0,      GIM_Enseignant, u"PN-0001", TDateTime(45002.75), u"2nde A", u"", classe,
                      GIM_Enseignant, u"2nde A", u"0601020304", classe, base->XiSMSType()->NumerosArticles().at(0),
                      u"Rappel", u"Merci de justifier l'absence.", 0, TypeProduitMessage::PMV_ZV, false, u"", 0.07};
    base->XiSMSEnvoye()->CreerCS(sms);
  }
  // Courses and every table around them: a teacher and his quota and
  // diploma, a course of the subject with its class, room and teacher, its
  // sub-course, availabilities, a roll call, a grant; a student's absence
  // and guardian; the links of subjects, resources, families, curricula,
  // programmes, documents and requests.
  {
    auto premier = [](const TXi* ATable) { return ATable->NumerosArticles().at(0); };
    auto ressource = [&](TypeGenreRessource AGenre, const Chaine& ANom) {
      for (uint32_t n : base->XiRessource()->NumerosArticles()) {
        TypeRessource r{};
        if (base->XiRessource()->TryGet(n, r) && r.Genre == AGenre && r.Nom == ANom) return n;
      }
      return 0u;
    };
    TypeRessource prof{};
    base->XiRessource()->InitialiserRessource(prof, TypeGenreRessource::Professeur);
    prof.Nom = u"Martin";
    prof.Code = u"MAR";
    prof.NumeroCivilite = base->XiCivilite()->NumeroArticleDeNom(u"");
    const uint32_t professeur = base->XiRessource()->CreerCS(prof);
    const uint32_t classe = ressource(TypeGenreRessource::Classe, u"2nde A");
    const uint32_t td = ressource(TypeGenreRessource::TD, u"TD 1");
    const uint32_t salle = ressource(TypeGenreRessource::Salle, u"B12");
    const uint32_t matiere = base->XiMatiere()->NumeroArticleDeLibelleEtCodeMatiere(u"Mathématiques", u"MA");
    const uint32_t autreMatiere = base->XiMatiere()->NumeroArticleDeLibelleEtCodeMatiere(u"", u"");
    TypeQuotitesProfesseur q{};
    base->XiQuotitesProfesseur()->InitialiserPourProfesseur(professeur, q);
    base->XiQuotitesProfesseur()->CreerCS(q);
    base->XiRelationProfesseurDiplome()->CreerCS({0, professeur, classe});
    // A course of the subject, the default weighting and no typology.
    auto nouveauCours = [&](uint32_t ADuree) {
      TypeCours k{};
      base->XiCours()->InitialiserArticle(k);
      k.NumeroMatiere = matiere;
      k.NumeroPonderation = k.NumeroPonderationT2 = base->XiPonderation()->NumeroArticleDeValeur(36000);
      k.NumeroTypologie = base->XiTypologieCours()->NumeroArticleDeNom(u"Aucun");
      k.Duree = ADuree;
      return k;
    };
    uint32_t cours[2] = {};
    for (uint32_t& c : cours) {
      c = base->XiCours()->CreerCS(nouveauCours(2));
      for (uint32_t r : {classe, salle, professeur}) {
        TypeRelationCours rel{};
        rel.NumeroRessource = r;
        rel.NumeroCours = c;
        rel.Genre = base->XiRessource()->GetArticle(r)->FContenu.Genre;
        rel.DomaineRelation = base->XiCours()->GetArticle(c)->FContenu.DomaineCours;
        base->XiRelationCours()->CreerCS(rel);
      }
    }
    base->XiRelationParenteCours()->CreerCS({0, cours[0], cours[1]});
    if (ACoursSansDuree) {
      TypeCours k = nouveauCours(0);
      k.Etat = APoser;
      k.EstExtrait = false;
      base->XiCours()->CreerCS(k);
    }
    TypeDisponibiliteCours dc{};
    dc.NumeroArticle = cours[0];
    dc.PlaceFin = 3;
    dc.DomaineDisponibilite.Inclure(1);
    base->XiDisponibiliteCours()->CreerCS(dc);
    TypeDisponibiliteRessource dr{};
    dr.NumeroArticle = salle;
    dr.PlaceFin = 3;
    dr.DomaineDisponibilite.Inclure(1);
    base->XiDisponibiliteRessource()->CreerCS(dr);
    base->XiAppel()->CreerCS({0, cours[0], 3});
    base->XiProtectionCours()->CreerCS({0, cours[0], {TypeGenreAdministre::User, premier(base->XiCopieUtilisateur())}});
    base->XiProtectionModeleCours()->CreerCS(
        {0, premier(base->XiModeleCours()), {TypeGenreAdministre::User, premier(base->XiCopieUtilisateur())}});
    const uint32_t eleve = premier(base->XiEleve());
    TypeAbsenceEleve a{};
    a.SemaineDebut = a.SemaineFin = 3;
    a.PlaceDebut = 1;
    a.PlaceFin = 2;
    a.NumeroEleve = eleve;
    base->XiAbsenceEleve()->CreerCS(a);
    base->XiRelationEleveResponsable()->CreerCS({0, eleve, premier(base->XiResponsable()), 1, 0, true, true});
    base->XiRelationRessourceEleve()->CreerCS({0, TypeGenreRessource::Classe, classe, eleve});
    base->XiRelationMatieres()->CreerCS({0, matiere, autreMatiere});
    base->XiRelationRessourceMatiere()->CreerCS({0, TypeGenreRessource::Classe, classe, matiere, 0});
    base->XiRelationRessourcePartition()->CreerCS({0, td, premier(base->XiPartition())});
    base->XiLiensPartie()->CreerCS({0, true, td, ressource(TypeGenreRessource::Option, u"")});
    const uint32_t famille = premier(base->XiFamille());
    TypeSousFamille sf{0, famille, u"Sciences"};
    const uint32_t sousFamille = base->XiSousFamille()->CreerCS(sf);
    TypeRelationFamille rf{};
    rf.NumeroElement = matiere;
    rf.GenreFamille = GF_Matieres;
    rf.NumeroFamille = famille;
    rf.NumeroSousFamille = sousFamille;
    base->XiRelationFamille()->CreerCS(rf);
    TypeRelationRessources rr{};
    rr.GenreRessource1 = rr.GenreRessource2 = TypeGenreRessource::Salle;
    rr.NumeroRessource1 = salle;
    rr.NumeroRessource2 = ressource(TypeGenreRessource::Salle, u"");
    base->XiRelationRessources()->CreerCS(rr);
    const uint32_t cursus = premier(base->XiCursus());
    TypeMatiereCursus mc{};
    mc.NumeroMatiere = matiere;
    mc.GenreApport = TypeGenreApport::ApportCursus;
    mc.NumeroElement = cursus;
    mc.ECTS = 2.5;
    const uint32_t matiereCursus = base->XiMatiereCursus()->CreerCS(mc);
    const uint32_t apport =
        base->XiApportCursus()->CreerCS({0, matiereCursus, premier(base->XiTypologieCours()), 150});
    base->XiPersonnalisationCursus()->CreerCS({0, premier(base->XiRessourceCursus()), apport});
    base->XiRelationCoursCursus()->CreerCS({0, cours[0], cursus});
    base->XiRelationCursusModule()->CreerCS({0, cursus, premier(base->XiModule())});
    const uint32_t programme = premier(base->XiProgramme());
    base->XiRelationProgrammeRessource()->CreerCS({0, programme, matiere, classe, 1});
    base->XiRelationDocumentJoint()->CreerCS({0, premier(base->XiProgrammeContenu()), premier(base->XiDocumentJoint())});
    const uint32_t demande = premier(base->XiDemandeReservation());
    TypeDemandeReservationRessource drr{};
    drr.NumeroDemandeReservation = demande;
    drr.NumeroRessource = salle;
    drr.DomaineRessource.Inclure(3);
    base->XiDemandeReservationRessource()->CreerCS(drr);
    base->XiDemandeReservationSousFamille()->CreerCS({0, demande, sousFamille});
  }
  std::filesystem::create_directories(ADossier);
  const Chaine nom = plat::FromUtf8((ADossier / "Lycee.ztv").string());
  net->SetNomBase(nom);
  TRef<IErreur> e;
  net->EcrireBase(nullptr, e);
  net->FermerFichiers();
  if (e) {
    Chaine texte = e->GetMessage();
    for (const auto& d : e->Descendants()) texte += u" / " + d->GetMessage();
    throw Exception(texte);
  }
  return nom;
}

// The generated university written to its files, as "Universite.ztv".
Chaine EcrireBaseUniversite(const std::filesystem::path& ADossier) {
  return TestPairs::EcrireBaseGeneree(ProfilUniversite(), ADossier, "Universite.ztv");
}

// Equal, or where the first difference lies.
::testing::AssertionResult MemesOctets(const std::string& A, const std::string& B) {
  if (A == B) return ::testing::AssertionSuccess();
  size_t i = 0;
  while (i < A.size() && i < B.size() && A[i] == B[i]) ++i;
  return ::testing::AssertionFailure() << A.size() << " and " << B.size() << " bytes, first difference at " << i;
}

std::string Octets(TCustomNetDonnee* ADonnee) {
  TMemoryStream flux;
  TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
  ADonnee->SerialiserTout(f.get(), nullptr);
  return flux.Octets();
}
std::string Octets(TNetParametresBase* ABloc) {
  TMemoryStream flux;
  TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
  ABloc->Ecrire(f.get());
  return flux.Octets();
}

class PremierChargement : public ::testing::Test, protected TestPairs::TServiceWebSurServeur {
 protected:
  TDossierDEssai dossier;
  int finsLecture = 0;
  // Through the controller found by UDP rather than straight to the data
  // server.
  bool parLeControleur = false;
  // The generated university rather than the small fixture.
  bool universite = false;
  // The small fixture with a course without a duration.
  bool coursSansDuree = false;
  // The base file served.
  Chaine nomBase;

  void SetUp() override {
    Preparer(plat::ToUtf8(dossier.Chemin()));
    const std::filesystem::path bases(plat::ToUtf8(dossier.Chemin("bases")));
    nomBase = universite ? EcrireBaseUniversite(bases) : EcrireBaseFixture(bases, coursSansDuree);
    ASSERT_TRUE(Demarrer(nomBase, parLeControleur ? (universite ? u"Universite" : u"Lycee") : u""))
        << (journal.empty() ? "" : journal.back());
    Base()->Evenements.Add(this, &PremierChargement::Recevoir);
  }
  void TearDown() override { Arreter(); }
  void Recevoir(TNetBase*, TypeEvenementNetBase AEvenement) {
    if (AEvenement == evt_FinLectureBase) ++finsLecture;
  }
  static TSupNetBaseServiceWeb* Base() { return Copie(); }
  // Loads the base on the road and compares it with the server's, block by
  // block and table by table.
  void ChargerEtComparer();
  void ComparerAuServeur();
  // The same, then what the fixture holds.
  void Verifier();
};

void PremierChargement::ChargerEtComparer() {
  ASSERT_NE(Base(), nullptr);
  ASSERT_TRUE(Charger())
      << "state " << static_cast<int>(machine->GetEtatCourant()) << " " << Journal();
  TSupNetBaseServiceWeb* copie = Base();
  EXPECT_TRUE(copie->EstChargee());
  EXPECT_EQ(finsLecture, 1);
  EXPECT_EQ(serveur->Serveur()->InvocationsServices(), 0u);
  ComparerAuServeur();
}

void PremierChargement::ComparerAuServeur() {
  TSupNetBaseServiceWeb* copie = Base();
  auto* source = dynamic_cast<TNetBaseZV*>(serveur->BaseServie());
  ASSERT_NE(source, nullptr);
  // Block by block.
  ASSERT_EQ(copie->NetParametresBase().size(), source->NetParametresBase().size());
  for (size_t i = 0; i < source->NetParametresBase().size(); ++i)
    EXPECT_TRUE(MemesOctets(Octets(copie->NetParametresBase()[i]), Octets(source->NetParametresBase()[i]))) << i;
  // Whether a programme is shown unfolded is the user's own state: the
  // settings show every programme of the working copy unfolded, whatever
  // the server holds. Checked, then put back to the server's for the bytes.
  {
    TXiProgramme* a = copie->BaseXiZV()->XiProgramme();
    TXiProgramme* b = source->BaseXiZV()->XiProgramme();
    std::map<uint32_t, bool> duServeur;
    for (uint32_t n : b->NumerosArticles()) duServeur[b->GetArticle(n)->FContenu.Ident] = b->GetArticle(n)->FContenu.EstDeploye;
    for (uint32_t n : a->NumerosArticles()) {
      TypeProgramme& p = a->GetArticle(n)->FContenu;
      EXPECT_TRUE(p.EstDeploye) << p.Ident;
      p.EstDeploye = duServeur[p.Ident];
    }
  }
  // Table by table, the external files holding their two files.
  for (const TypeLigneNetBaseZV& l : LignesNetBaseZV()) {
    TNetXi* a = copie->NetTableDeLigne(l.Numero);
    TNetXi* b = source->NetTableDeLigne(l.Numero);
    ASSERT_EQ(a == nullptr, b == nullptr) << l.Numero;
    if (a) {
      EXPECT_TRUE(MemesOctets(Octets(a), Octets(b))) << plat::ToUtf8(Chaine(l.Nom));
      // The base holds every table.
      EXPECT_GT(b->XiObj()->NombreArticles(), 0u) << plat::ToUtf8(Chaine(l.Nom));
    }
  }
}

void PremierChargement::Verifier() {
  ChargerEtComparer();
  if (HasFatalFailure()) return;
  TSupNetBaseServiceWeb* copie = Base();
  auto* source = dynamic_cast<TNetBaseZV*>(serveur->BaseServie());
  // Every external file of the fixture, and nothing created on loading:
  // no built-in letter template looked for in search-only mode.
  EXPECT_EQ(copie->BaseXiZV()->XiFichierExterne()->NombreArticles(),
            source->BaseXiZV()->XiFichierExterne()->NombreArticles());
  EXPECT_GE(copie->BaseXiZV()->XiFichierExterne()->NombreArticles(), 2u);
  EXPECT_EQ(copie->BaseXiZV()->XiLettreType()->NombreArticles(), 1u);
  EXPECT_EQ(copie->BaseXiZV()->XiLettreEnvoyee()->NombreArticles(), 1u);
  EXPECT_EQ(copie->BaseXiZV()->XiSMSType()->NombreArticles(), 2u);
  EXPECT_EQ(copie->BaseXiZV()->XiProgramme()->NombreArticles(), 1u);
  EXPECT_EQ(copie->BaseXiZV()->XiProgrammeContenu()->NombreArticles(), 2u);
  EXPECT_EQ(copie->BaseXiZV()->XiDocumentJoint()->NombreArticles(), 1u);
  EXPECT_EQ(copie->BaseXiZV()->XiSMSEnvoye()->NombreArticles(), 1u);
  // The built-in articles found, none created.
  TBaseXiZV* chargee = copie->BaseXiZV();
  EXPECT_EQ(chargee->XiPonderation()->NombreArticles(), 2u);
  EXPECT_EQ(chargee->XiPonderation()->FNumeroArticleDefaut, chargee->XiPonderation()->NumeroArticleDeValeur(36000));
  EXPECT_EQ(chargee->XiTypologieCours()->FNumeroTypologieAucun, chargee->XiTypologieCours()->NumeroArticleDeNom(u"Aucun"));
  EXPECT_NE(chargee->XiTypologieCours()->FNumeroTypologieAucun, 0u);
  EXPECT_EQ(chargee->XiStatutProfesseur()->NombreArticles(), 2u);
  EXPECT_EQ(chargee->XiModeleCours()->NombreArticles(), 1u);
  EXPECT_EQ(chargee->XiRessourceCursus()->NombreArticles(), 1u);
  ASSERT_EQ(chargee->XiPartition()->NombreArticles(), 1u);
  // A partition follows its class, which a user's new settings show folded.
  EXPECT_FALSE(chargee->XiPartition()->LaPartitionEstDeployee(chargee->XiPartition()->NumerosArticles()[0]));
  // The built-in articles found, none made: the main site, the empty
  // resources of the genres the base holds.
  TBaseXiZV* produit = copie->BaseXiZV();
  EXPECT_EQ(produit->XiSite()->NombreArticles(), 2u);
  EXPECT_NE(produit->XiSite()->FNumeroSitePrincipal, 0u);
  EXPECT_EQ(produit->XiTrajetSite()->NombreArticles(), 2u);
  EXPECT_EQ(produit->XiSituation()->NombreArticles(), 2u);
  // The empty resources but the teachers', the fixture's own and its teacher.
  EXPECT_EQ(produit->XiRessource()->NombreArticles(), 9u);
  EXPECT_EQ(produit->XiRessource()->FNumeroArticleVide[0], 0u);
  for (int g = 1; g < 6; ++g) EXPECT_NE(produit->XiRessource()->FNumeroArticleVide[g], 0u) << g;
  // The built-in articles found, none made.
  TBaseXiZV* b = copie->BaseXiZV();
  EXPECT_EQ(b->XiCalendrier()->NombreArticles(), 2u);
  EXPECT_NE(b->XiCalendrier()->NumeroDuCalendrierParDefaut(), 0u);
  EXPECT_EQ(b->XiMatiere()->NombreArticles(), 2u);
  EXPECT_NE(b->XiMatiere()->FNumeroArticleVide, 0u);
  EXPECT_EQ(copie->BaseXiZV()->XiPublicationSurInternet()->NombreArticles(),
            source->BaseXiZV()->XiPublicationSurInternet()->NombreArticles());
}

TEST_F(PremierChargement, TheWebServiceLoadsTheServersProductBaseOnTheDirectRoad) { Verifier(); }

// The rules the course table tells of a change pushed by the server.
struct TReglesCoursEnregistrees : IReglesReseauZV {
  std::vector<uint32_t> RessourcesAMettreAJour, CoursModifies;
  void AjouterRessourcesCoursAMettreAJour(uint32_t ANumeroCours) override { RessourcesAMettreAJour.push_back(ANumeroCours); }
  void AjouterCoursModifieParOrdre(uint32_t ANumeroCours) override { CoursModifies.push_back(ANumeroCours); }
};

TEST_F(PremierChargement, ACourseChangePushedByTheServerReachesTheWorkingCopyAndItsHooks) {
  Verifier();
  TReglesCoursEnregistrees regles;
  IReglesReseauZV* precedentes = DefinirReglesReseauZV(&regles);
  auto* source = dynamic_cast<TNetBaseZV*>(serveur->BaseServie());
  ASSERT_NE(source, nullptr);
  TXiCours* coursServeur = source->BaseXiZV()->XiCours();
  const uint32_t numero = coursServeur->NumerosArticles().at(0);
  TypeCours c;
  coursServeur->Get(numero, c);
  const uint32_t ident = c.Ident;
  c.Duree = 5;
  coursServeur->ModifierArticle(numero, c);
  serveur->Serveur()->NoterModification(source->NetTableDeLigne(32), M, numero);
  TXiCours* coursClient = Base()->BaseXiZV()->XiCours();
  const uint32_t numeroClient = coursClient->IdentEnNumero(ident);
  ASSERT_NE(numeroClient, 0u);
  const bool recu = TournerJusqua([&] { return coursClient->GetArticle(numeroClient)->FContenu.Duree == 5u; });
  DefinirReglesReseauZV(precedentes);
  EXPECT_TRUE(recu);
  EXPECT_EQ(regles.RessourcesAMettreAJour, std::vector<uint32_t>{numeroClient});
  EXPECT_EQ(regles.CoursModifies, std::vector<uint32_t>{numeroClient});
  EXPECT_EQ(serveur->Serveur()->InvocationsServices(), 0u);
}

// The same load through the controller: found by UDP, it lists the server
// profile of the base served, which the client picks by name.
class PremierChargementParLeControleur : public PremierChargement {
 protected:
  void SetUp() override {
    parLeControleur = true;
    PremierChargement::SetUp();
  }
};

TEST_F(PremierChargementParLeControleur, TheWebServiceLoadsTheServersProductBaseOnTheControllerRoad) {
  Verifier();
  // Logged in on the profile the controller listed for the base served.
  const uint32_t ident = serveur->Serveur()->HostServeur().IdentProfilServeur;
  EXPECT_EQ(module->ClientDonnees().GetIdentProfilServeur(), ident);
  TXiProfilServeur* profils = gestionUtilisateurs->BaseXi()->FXiProfilServeur;
  TypeProfilServeur p;
  ASSERT_TRUE(profils->TryGet(profils->IdentEnNumero(ident), p));
  EXPECT_EQ(p.Nom, u"Lycee");
  EXPECT_EQ(p.BaseAssociee, u"Lycee.ztv");
  EXPECT_EQ(p.PortTcpEcoute, plat::FromUtf8(std::to_string(serveur->PortTcp())));
}


// The message of the result a call raises (of class R), nothing when it
// raises none.
template <class R, class F>
std::optional<Chaine> MessageDuResultatLeve(F&& AAppel) {
  try {
    AAppel();
  } catch (const EResultat& x) {
    EXPECT_NE(dynamic_cast<R*>(x.Resultat().get()), nullptr) << plat::ToUtf8(x.Message());
    return x.Message();
  }
  return std::nullopt;
}

// The product services through the web service's working copy: every call
// is executed by our data server on its own base, whose committed changes
// come back as modification orders before the reply.
class ServicesParLeServeur : public PremierChargement {
 protected:
  TNetBaseZV* Source() const { return dynamic_cast<TNetBaseZV*>(serveur->BaseServie()); }
  TRef<IServiceTypologieCours> Typologies() const {
    return As<IServiceTypologieCours>(Base()->BaseXiZV()->ListeProxies()->GetService(IServiceTypologieCours::IID));
  }
  static uint32_t NumeroDeNom(TXiTypologieCours* ATable, const Chaine& ANom) {
    return ATable->NumeroArticleDeNom(ANom);
  }
};

TEST_F(ServicesParLeServeur, TheWorkingCopysListIsTheRemoteOneAndASimulationSwitchesToTheLocalOne) {
  ChargerEtComparer();
  if (HasFatalFailure()) return;
  TSupNetBaseServiceWeb* copie = Base();
  TListeProxiesServicesInvocables* distants = copie->ProxiesServicesDistants();
  TListeProxiesServicesInvocables* locaux = copie->ProxiesServicesLocaux();
  ASSERT_NE(distants, nullptr);
  ASSERT_NE(dynamic_cast<TProxiesServicesLocauxZV*>(locaux), nullptr);
  EXPECT_EQ(copie->BaseXiZV()->ListeProxies(), distants);
  // On the working copy's list the remote proxy, on the local list the
  // service object itself.
  TRef<IInterface> distant = distants->GetService(IServiceTypologieCours::IID);
  EXPECT_NE(As<IProxyServiceInvocable>(distant), nullptr);
  EXPECT_EQ(dynamic_cast<TServiceTypologieCours*>(distant.get()), nullptr);
  TRef<IInterface> local = locaux->GetService(IServiceTypologieCours::IID);
  EXPECT_NE(dynamic_cast<TServiceTypologieCours*>(local.get()), nullptr);
  // Simulations, nested: the local list until the outermost ends.
  TRef<ITransactionBase> externe = copie->CreerTransaction(true);
  EXPECT_EQ(copie->BaseXiZV()->ListeProxies(), locaux);
  TRef<ITransactionBase> interne = copie->CreerTransaction(true);
  interne->Commit();
  EXPECT_EQ(copie->BaseXiZV()->ListeProxies(), locaux);
  externe->Rollback();
  EXPECT_EQ(copie->BaseXiZV()->ListeProxies(), distants);
  // The server's base carries its own local list and no remote one.
  EXPECT_EQ(Source()->ProxiesServicesDistants(), nullptr);
  EXPECT_EQ(Source()->BaseXiZV()->ListeProxies(), Source()->ProxiesServicesLocaux());
  EXPECT_NE(dynamic_cast<TServiceTypologieCours*>(
                Source()->ProxiesServicesLocaux()->GetService(IServiceTypologieCours::IID).get()),
            nullptr);
}

TEST_F(ServicesParLeServeur, ACreationThroughTheWorkingCopyRunsOnTheServerAndComesBackBeforeTheReply) {
  ChargerEtComparer();
  if (HasFatalFailure()) return;
  // A second client logged on the same server.
  TestPairs::TClientEssai autre(boucle, serveur->PortTcp());
  ASSERT_TRUE(autre.Connecter());
  ASSERT_TRUE(autre.Loguer(u"DEMO", u"demo", KIdentProfilDemonstration));
  ASSERT_EQ(autre.ResultatLogin, 0);
  autre.Recus.clear();
  TXiTypologieCours* client = Base()->BaseXiZV()->XiTypologieCours();
  TXiTypologieCours* source = Source()->BaseXiZV()->XiTypologieCours();
  const uint32_t avant = serveur->Serveur()->InvocationsServices();
  // The server runs in this process: the web service's current base is its
  // own before and after the call, and the server's user on whose behalf
  // it ran is reset.
  EXPECT_EQ(NetBaseCourante(), Base());
  uint32_t cree = 0;
  const TRef<IResultat> r = Typologies()->Creer(u"TP", cree);
  EXPECT_EQ(NetBaseCourante(), Base());
  EXPECT_EQ(serveur->Serveur()->UtilisateurCourant(), 0u);
  EXPECT_EQ(r, nullptr);
  EXPECT_EQ(serveur->Serveur()->InvocationsServices(), avant + 1);
  EXPECT_EQ(serveur->Serveur()->CommandesDiffusees(), 1u);
  // The web service's number of the new typology, held when the call returns.
  ASSERT_NE(cree, 0u);
  EXPECT_EQ(cree, NumeroDeNom(client, u"TP"));
  TypeTypologieCours t{};
  ASSERT_TRUE(client->TryGet(cree, t));
  EXPECT_EQ(t.Nom, u"TP");
  EXPECT_NE(NumeroDeNom(source, u"TP"), 0u);
  ComparerAuServeur();
  // The other client receives the same order, in its bracket.
  ASSERT_TRUE(autre.Attendre([&] { return autre.Recus.size() >= 3; }));
  EXPECT_EQ(autre.Recus,
            std::vector<std::string>({"CM_DEBUT_REQUETE", "TCommandeModificationArticle", "CM_FIN_REQUETE"}));
}

TEST_F(ServicesParLeServeur, ARefusedModificationComesBackAsItsResultAndChangesNothing) {
  ChargerEtComparer();
  if (HasFatalFailure()) return;
  TXiTypologieCours* client = Base()->BaseXiZV()->XiTypologieCours();
  const uint32_t aucun = client->FNumeroTypologieAucun;
  const std::optional<Chaine> message =
      MessageDuResultatLeve<TResultatBaseArticleParDefaut>([&] { Typologies()->ModifierNom(aucun, u"Autre"); });
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(*message, u"Le traitement n'est pas autorisé sur un article par défaut");
  EXPECT_EQ(serveur->Serveur()->CommandesDiffusees(), 0u);
  EXPECT_EQ(NumeroDeNom(client, u"Aucun"), aucun);
  EXPECT_EQ(NumeroDeNom(Source()->BaseXiZV()->XiTypologieCours(), u"Autre"), 0u);
  ComparerAuServeur();
}

TEST_F(ServicesParLeServeur, AnArrayDeletionDeletesTheUnusedTypologyAndReportsTheUsedOneUnderTheClientsNumber) {
  ChargerEtComparer();
  if (HasFatalFailure()) return;
  TXiTypologieCours* client = Base()->BaseXiZV()->XiTypologieCours();
  uint32_t libre = 0;
  ASSERT_EQ(Typologies()->Creer(u"TP", libre), nullptr);
  // "TD" is given to a course on the server's side.
  TBaseXiZV* serveurXi = Source()->BaseXiZV();
  const uint32_t tdServeur = NumeroDeNom(serveurXi->XiTypologieCours(), u"TD");
  const uint32_t coursServeur = serveurXi->XiCours()->NumerosArticles().at(0);
  TypeCours c;
  serveurXi->XiCours()->Get(coursServeur, c);
  c.NumeroTypologie = tdServeur;
  serveurXi->XiCours()->ModifierCS(coursServeur, c);
  const uint32_t td = NumeroDeNom(client, u"TD");
  ASSERT_TRUE(TournerJusqua([&] {
    const uint32_t n = Base()->BaseXiZV()->XiCours()->IdentEnNumero(c.Ident);
    return n && Base()->BaseXiZV()->XiCours()->GetArticle(n)->FContenu.NumeroTypologie == td;
  }));
  const TRef<IResultat> r = Typologies()->SupprimerTableau(TCardinalDynArray{td, libre}, OOT_ContinuerSiErreur);
  auto* tableau = dynamic_cast<TResultatOperationTableau*>(r.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->Annulations().GetItems(), std::vector<uint32_t>{td});
  EXPECT_EQ(NumeroDeNom(client, u"TP"), 0u);
  EXPECT_EQ(NumeroDeNom(serveurXi->XiTypologieCours(), u"TP"), 0u);
  EXPECT_EQ(NumeroDeNom(client, u"TD"), td);
  ComparerAuServeur();
}

// A typology service whose creation creates, then refuses with an error
// result it returns rather than raises.
class TTypologiesRefusantApresCreation : public TServiceTypologieCours {
 public:
  using TServiceTypologieCours::TServiceTypologieCours;
  TRef<IResultat> Creer(const Chaine& ANom, uint32_t& ANumeroCree) override {
    uint32_t cree = 0;
    EXPECT_EQ(TServiceTypologieCours::Creer(ANom, cree), nullptr);
    EXPECT_NE(BaseXiZV()->XiTypologieCours()->NumeroArticleDeNom(ANom), 0u);
    ANumeroCree = 0;
    return TRef<IResultat>(static_cast<IResultat*>(::Creer<TResultatBaseModificationElementImpossible>()));
  }
};

TEST_F(ServicesParLeServeur, AMethodReturningAnErrorResultIsRolledBackAndPushesNothing) {
  ChargerEtComparer();
  if (HasFatalFailure()) return;
  // The server's own list serves the refusing service in place of the
  // typology service.
  ::Creer<TTypologiesRefusantApresCreation>(Source()->ProxiesServicesLocaux(), Source()->BaseXiZV(), Source());
  uint32_t cree = 0;
  const TRef<IResultat> r = Typologies()->Creer(u"TP", cree);
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_EQ(cree, 0u);
  EXPECT_EQ(serveur->Serveur()->CommandesDiffusees(), 0u);
  EXPECT_EQ(NumeroDeNom(Source()->BaseXiZV()->XiTypologieCours(), u"TP"), 0u);
  EXPECT_EQ(NumeroDeNom(Base()->BaseXiZV()->XiTypologieCours(), u"TP"), 0u);
  ComparerAuServeur();
}

// A typology service whose creation creates, then cascades into a service of
// its base's list that raises: the renaming of the built-in "Aucun".
class TTypologiesEnCascadeLevant : public TServiceTypologieCours {
 public:
  using TServiceTypologieCours::TServiceTypologieCours;
  TRef<IResultat> Creer(const Chaine& ANom, uint32_t& ANumeroCree) override {
    EXPECT_EQ(TServiceTypologieCours::Creer(ANom, ANumeroCree), nullptr);
    EXPECT_NE(BaseXiZV()->XiTypologieCours()->NumeroArticleDeNom(ANom), 0u);
    TRef<IServiceTypologieCours> cascade =
        As<IServiceTypologieCours>(BaseXiZV()->ListeProxies()->GetService(IServiceTypologieCours::IID));
    cascade->ModifierNom(BaseXiZV()->XiTypologieCours()->FNumeroTypologieAucun, u"Autre");
    return nullptr;
  }
};

TEST_F(ServicesParLeServeur, ACascadeThatRaisesRollsTheWholeCallBackAndPushesNothing) {
  ChargerEtComparer();
  if (HasFatalFailure()) return;
  ::Creer<TTypologiesEnCascadeLevant>(Source()->ProxiesServicesLocaux(), Source()->BaseXiZV(), Source());
  uint32_t cree = 0;
  const std::optional<Chaine> message =
      MessageDuResultatLeve<TResultatBaseArticleParDefaut>([&] { Typologies()->Creer(u"TP", cree); });
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(*message, u"Le traitement n'est pas autorisé sur un article par défaut");
  EXPECT_EQ(serveur->Serveur()->CommandesDiffusees(), 0u);
  EXPECT_EQ(NumeroDeNom(Source()->BaseXiZV()->XiTypologieCours(), u"TP"), 0u);
  EXPECT_EQ(NumeroDeNom(Source()->BaseXiZV()->XiTypologieCours(), u"Aucun"),
            Source()->BaseXiZV()->XiTypologieCours()->FNumeroTypologieAucun);
  EXPECT_EQ(NumeroDeNom(Base()->BaseXiZV()->XiTypologieCours(), u"TP"), 0u);
  ComparerAuServeur();
}

// A resource deletion through the working copy runs its cascade on the
// server (the services not built yet stand in, recording), and the copy
// ends equal to the server's base, whether it deleted or refused.
TEST_F(ServicesParLeServeur, DeletingATeacherAndRefusingToDeleteAUsedRoomLeaveTheCopyEqualToTheServer) {
  // A teacher no course uses, in the served base before the copy loads it.
  {
    TXiRessource* ressources = Source()->BaseXiZV()->XiRessource();
    TypeRessource r{};
    ressources->InitialiserRessource(r, TypeGenreRessource::Professeur);
    r.Nom = u"Dupont";
    r.Code = u"DUP";
    ressources->CreerCS(r);
  }
  ChargerEtComparer();
  if (HasFatalFailure()) return;
  EssaiServicesZV::TJournalAppels journal;
  journal.Base = Source()->BaseXiZV();
  TListeProxiesServicesInvocables* locaux = Source()->ProxiesServicesLocaux();
  ::Creer<EssaiServicesZV::TProfesseurNoteur>(locaux, &journal);
  ::Creer<EssaiServicesZV::TRelationRessourcesNoteur>(locaux, &journal);
  ::Creer<EssaiServicesZV::TRessourceCursusNoteur>(locaux, &journal);
  ::Creer<EssaiServicesZV::TFamilleNoteur>(locaux, &journal);
  ::Creer<EssaiServicesZV::TSMSEnvoyeNoteur>(locaux, &journal);
  TXiRessource* client = Base()->BaseXiZV()->XiRessource();
  TRef<IServiceRessource> ressources =
      As<IServiceRessource>(Base()->BaseXiZV()->ListeProxies()->GetService(IServiceRessource::IID));
  uint32_t prof = 0;
  for (uint32_t n : client->NumerosArticles())
    if (client->GetArticle(n)->FContenu.Nom == u"Dupont") prof = n;
  ASSERT_NE(prof, 0u);
  EXPECT_EQ(ressources->Supprimer(prof), nullptr);
  EXPECT_FALSE(client->Existe(prof));
  // The teacher cascade ran on the server.
  EXPECT_TRUE(std::any_of(journal.Appels.begin(), journal.Appels.end(),
                          [](const Chaine& a) { return a.starts_with(u"Professeur.EnleverQuotites "); }));
  ComparerAuServeur();
  // The room of the fixture's courses.
  uint32_t salle = 0;
  for (uint32_t n : client->NumerosArticles())
    if (client->GetArticle(n)->FContenu.Nom == u"B12") salle = n;
  ASSERT_NE(salle, 0u);
  const uint32_t diffusees = serveur->Serveur()->CommandesDiffusees();
  const std::optional<Chaine> message =
      MessageDuResultatLeve<TResultatBaseSuppressionImpossible>([&] { ressources->Supprimer(salle); });
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(*message, u"Suppression impossible");
  EXPECT_TRUE(client->Existe(salle));
  EXPECT_EQ(serveur->Serveur()->CommandesDiffusees(), diffusees);
  ComparerAuServeur();
}

// A simple fixed course to place, of weeks 1 to 10, made from the base's
// first course, with the teacher Martin on its weeks; its ident (0 without
// Martin).
uint32_t CoursDeMartinSurDixSemaines(TBaseXiZV* ABase) {
  uint32_t martin = 0;
  for (uint32_t n : ABase->XiRessource()->NumerosArticles())
    if (ABase->XiRessource()->GetArticle(n)->FContenu.Nom == u"Martin") martin = n;
  if (!martin) return 0;
  TypeCours k{};
  ABase->XiCours()->Get(ABase->XiCours()->NumerosArticles().at(0), k);
  k.Ident = 0;
  k.ParenteCours = CoursSimple;
  k.CoursMobile = false;
  k.Etat = APoser;
  k.DomaineCours = k.DomainePotentiel = TypeDomaine::Intervalle(1, 10);
  k.NombreSemaines = 10;
  k.NumeroMemo = 0;
  const uint32_t cours = ABase->XiCours()->CreerCS(k);
  TypeRelationCours rel{};
  ABase->XiRelationCours()->InitialiserArticle(rel);
  rel.NumeroCours = cours;
  rel.NumeroRessource = martin;
  rel.Genre = TypeGenreRessource::Professeur;
  rel.DomaineRelation = k.DomaineCours;
  ABase->XiRelationCours()->CreerCS(rel);
  return ABase->XiCours()->GetArticle(cours)->FContenu.Ident;
}

// A resource added to a course through the working copy is added on the
// server and comes back before the reply; an addition the server refuses
// changes nothing; the copy ends equal to the server's base either way.
TEST_F(ServicesParLeServeur, AddingAResourceToACourseAndARefusedAdditionLeaveTheCopyEqualToTheServer) {
  // A course of weeks 1 to 10 with its teacher, and a teacher no course
  // uses, in the served base before the copy loads it.
  uint32_t identCours = 0;
  {
    TBaseXiZV* s = Source()->BaseXiZV();
    TypeRessource r{};
    s->XiRessource()->InitialiserRessource(r, TypeGenreRessource::Professeur);
    r.Nom = u"Dupont";
    r.Code = u"DUP";
    s->XiRessource()->CreerCS(r);
    identCours = CoursDeMartinSurDixSemaines(s);
    ASSERT_NE(identCours, 0u);
  }
  ChargerEtComparer();
  if (HasFatalFailure()) return;
  TBaseXiZV* client = Base()->BaseXiZV();
  const uint32_t cours = client->XiCours()->IdentEnNumero(identCours);
  ASSERT_NE(cours, 0u);
  auto numeroDeNom = [&](const Chaine& ANom) {
    for (uint32_t n : client->XiRessource()->NumerosArticles())
      if (client->XiRessource()->GetArticle(n)->FContenu.Nom == ANom) return n;
    return 0u;
  };
  const uint32_t dupont = numeroDeNom(u"Dupont"), martin = numeroDeNom(u"Martin");
  ASSERT_NE(dupont, 0u);
  TRef<IServiceCours> service = As<IServiceCours>(client->ListeProxies()->GetService(IServiceCours::IID));
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(service->AjouterRessourceNumero(cours, dupont, TypeDomaine::Intervalle(1, 10), false), nullptr);
  // Held by the copy when the call returns.
  const TCardinalDynArray ajoutees = client->XiRelationCours()->NumerosArticlesDeCoursEtRessource(cours, dupont);
  ASSERT_EQ(ajoutees.size(), 1u);
  EXPECT_EQ(client->XiRelationCours()->GetArticle(ajoutees[0])->FContenu.DomaineRelation, TypeDomaine::Intervalle(1, 10));
  ComparerAuServeur();
  // The course's teacher already there on every week asked.
  const uint32_t diffusees = serveur->Serveur()->CommandesDiffusees();
  const std::optional<Chaine> message = MessageDuResultatLeve<TResultatBaseModificationElementImpossible>(
      [&] { service->AjouterRessourceNumero(cours, martin, TypeDomaine::Intervalle(1, 10), false); });
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(*message, u"Modification impossible");
  EXPECT_EQ(serveur->Serveur()->CommandesDiffusees(), diffusees);
  EXPECT_EQ(client->XiRelationCours()->NumerosArticlesDeCoursEtRessource(cours, martin).size(), 1u);
  ComparerAuServeur();
}

// A course split through the working copy is split on the server and its
// parent and two children come back before the reply; a split the server
// refuses comes back as its result and changes nothing; the copy ends equal
// to the server's base either way.
TEST_F(ServicesParLeServeur, SplittingACourseAndARefusedSplitLeaveTheCopyEqualToTheServer) {
  // A fixed course of weeks 1 to 10 with its teacher, in the served base.
  const uint32_t identCours = CoursDeMartinSurDixSemaines(Source()->BaseXiZV());
  ASSERT_NE(identCours, 0u);
  ChargerEtComparer();
  if (HasFatalFailure()) return;
  TBaseXiZV* client = Base()->BaseXiZV();
  const uint32_t cours = client->XiCours()->IdentEnNumero(identCours);
  ASSERT_NE(cours, 0u);
  TRef<IServiceCours> service = As<IServiceCours>(client->ListeProxies()->GetService(IServiceCours::IID));
  ASSERT_NE(service, nullptr);
  uint32_t dans = 0, hors = 0;
  EXPECT_EQ(service->Fractionner(cours, TypeDomaine::Intervalle(4, 7), 0, dans, hors), nullptr);
  // Held by the copy when the call returns, under the copy's numbers.
  ASSERT_TRUE(client->XiCours()->Existe(dans));
  ASSERT_TRUE(client->XiCours()->Existe(hors));
  EXPECT_EQ(client->XiCours()->GetArticle(cours)->FContenu.ParenteCours, CoursPere);
  EXPECT_EQ(client->XiCours()->GetArticle(dans)->FContenu.DomaineCours, TypeDomaine::Intervalle(4, 7));
  EXPECT_EQ(client->XiCours()->GetArticle(hors)->FContenu.NombreSemaines, 6u);
  ComparerAuServeur();
  // A child split on all its weeks.
  const uint32_t diffusees = serveur->Serveur()->CommandesDiffusees();
  uint32_t dans2 = 0, hors2 = 0;
  TRef<IResultat> r = service->Fractionner(dans, TypeDomaine::Intervalle(4, 7), 0, dans2, hors2);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->GetMessage(), u"Le cours n'est pas fractionnable avec les paramètres passés");
  EXPECT_EQ(serveur->Serveur()->CommandesDiffusees(), diffusees);
  EXPECT_EQ(client->XiCours()->GetArticle(dans)->FContenu.NombreSemaines, 4u);
  ComparerAuServeur();
}

// A course placed through the working copy on half of its weeks is split
// and placed on the server, and what changed comes back before the reply;
// a placement the server's evaluation refuses (the teacher is taken there)
// comes back as its refusal and changes nothing; the copy ends equal to the
// server's base either way.
TEST_F(ServicesParLeServeur, PlacingACourseOnHalfItsWeeksAndARefusedPlacementLeaveTheCopyEqualToTheServer) {
  const uint32_t identCours = CoursDeMartinSurDixSemaines(Source()->BaseXiZV());
  const uint32_t identAutre = CoursDeMartinSurDixSemaines(Source()->BaseXiZV());
  ASSERT_NE(identCours, 0u);
  ChargerEtComparer();
  if (HasFatalFailure()) return;
  TBaseXiZV* client = Base()->BaseXiZV();
  const uint32_t cours = client->XiCours()->IdentEnNumero(identCours);
  const uint32_t autre = client->XiCours()->IdentEnNumero(identAutre);
  ASSERT_NE(cours, 0u);
  ASSERT_NE(autre, 0u);
  TRef<IServiceCours> service = As<IServiceCours>(client->ListeProxies()->GetService(IServiceCours::IID));
  ASSERT_NE(service, nullptr);
  const TypeDomaine moitie = TypeDomaine::Intervalle(1, 5);
  uint32_t place = 0;
  EXPECT_EQ(service->ModifierPlaceSurDomaine(cours, place, 2, Pose, moitie, false, false, false, {Impose},
                                             DomaineComplet),
            nullptr);
  // Held by the copy when the call returns, under the copy's numbers.
  ASSERT_TRUE(client->XiCours()->Existe(place));
  EXPECT_NE(place, cours);
  const TypeCours placee = client->XiCours()->GetArticle(place)->FContenu;
  EXPECT_EQ(placee.Etat, Pose);
  EXPECT_EQ(placee.Place, 2u);
  EXPECT_EQ(placee.DomaineCours, moitie);
  ComparerAuServeur();
  // The other course of the teacher, at the same place on the same weeks.
  const uint32_t diffusees = serveur->Serveur()->CommandesDiffusees();
  uint32_t refuse = 0;
  const std::optional<Chaine> message = MessageDuResultatLeve<TResultatBaseAnnulationTraitementAvecErreur>([&] {
    service->ModifierPlaceSurDomaine(autre, refuse, 2, Pose, moitie, false, false, false, {Impose}, DomaineComplet);
  });
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(*message, u"Erreur sur traitement comptabilisée dans les Echecs");
  EXPECT_EQ(serveur->Serveur()->CommandesDiffusees(), diffusees);
  EXPECT_EQ(client->XiCours()->GetArticle(autre)->FContenu.Etat, APoser);
  ComparerAuServeur();
}

// A setter of a parameter block run on the server's base reaches the
// working copy as a parameter command.
TEST_F(ServicesParLeServeur, AParameterChangedOnTheServerReachesTheWorkingCopy) {
  ChargerEtComparer();
  if (HasFatalFailure()) return;
  TParametresDemiPension* serveurXi = Source()->BaseXiZV()->DemiPension();
  const bool active = !serveurXi->GetPauseActive(1);
  TRef<ITransactionBase> t = Source()->BaseXi()->CreerTransaction(false);
  serveurXi->SetPauseActive(1, active);
  t->Commit();
  EXPECT_EQ(serveur->Serveur()->CommandesDiffusees(), 1u);
  ASSERT_TRUE(TournerJusqua([&] { return Base()->BaseXiZV()->DemiPension()->GetPauseActive(1) == active; }));
  ComparerAuServeur();
}

// The copy's site rules ask the site service, which runs on the server and
// stores each setting there through the server's own site rules; a site
// made, timed and deleted through them comes back with its travels; the
// copy ends equal to the server's base.
TEST_F(ServicesParLeServeur, TheSiteSettingsAndASiteChangedThroughTheCopysRulesRunOnTheServer) {
  ChargerEtComparer();
  if (HasFatalFailure()) return;
  TBaseXiZV* copie = Base()->BaseXiZV();
  TParametresSite* source = Source()->BaseXiZV()->ParametresSite();
  const TSites sites = Sites(copie);
  const uint32_t max = source->MaxChangementsProf() + 1;
  EXPECT_TRUE(sites.SetMaxChangements(TypeGenreRessource::Professeur, max, false));
  EXPECT_TRUE(sites.SetGenreActivation(SurPauses, false));
  EXPECT_TRUE(sites.SetPlacePause(2, 5, false));
  ASSERT_TRUE(TournerJusqua([&] {
    const TParametresSite* p = copie->ParametresSite();
    return p->MaxChangementsProf() == max && p->GenreActivation() == SurPauses && p->Pause2Position() == 5u;
  }));
  EXPECT_EQ(source->MaxChangementsProf(), max);
  EXPECT_EQ(source->GenreActivation(), SurPauses);
  const uint32_t nombreSites = copie->XiSite()->NombreArticles(), trajets = copie->XiTrajetSite()->NombreArticles();
  ASSERT_TRUE(sites.Creer(u"Annexe nord", 0x00FF00));
  const uint32_t annexe = copie->XiSite()->NumeroArticleDeNom(u"Annexe nord");
  ASSERT_NE(annexe, 0u);
  EXPECT_EQ(copie->XiTrajetSite()->NombreArticles(), trajets + 2 * nombreSites);
  ASSERT_GT(nombreSites, 0u);
  const uint32_t trajet = copie->XiTrajetSite()->NumerosArticlesDeSiteANumero(annexe).at(0);
  EXPECT_TRUE(sites.SetDureeTrajet(trajet, 4));
  EXPECT_EQ(copie->XiTrajetSite()->DureeTrajetSite(trajet), 4);
  ComparerAuServeur();
  EXPECT_TRUE(sites.Supprimer(annexe));
  EXPECT_FALSE(copie->XiSite()->Existe(annexe));
  EXPECT_EQ(copie->XiTrajetSite()->NombreArticles(), trajets);
  ComparerAuServeur();
}

// A session in consultation is refused what the method does not allow in
// consultation: nothing changes, nothing is pushed.
TEST_F(ServicesParLeServeur, AConsultationSessionIsRefusedACreationAndNothingIsPushed) {
  TXiGroupeUtilisateurs* groupes = serveur->Utilisateurs().BaseXi()->FXiGroupeUtilisateurs;
  for (uint32_t n : groupes->NumerosArticles()) {
    TypeGroupeUtilisateurs g;
    groupes->Get(n, g);
    g.Autorisations = GA_Consult;
    groupes->ModifierArticle(n, g);
  }
  ChargerEtComparer();
  if (HasFatalFailure()) return;
  uint32_t cree = 0;
  const std::optional<Chaine> message =
      MessageDuResultatLeve<TResultatBaseDroitsInsuffisants>([&] { Typologies()->Creer(u"TP", cree); });
  ASSERT_TRUE(message.has_value());
  EXPECT_NE(message->find(u"Droits insuffisants"), Chaine::npos) << plat::ToUtf8(*message);
  EXPECT_EQ(cree, 0u);
  EXPECT_EQ(serveur->Serveur()->CommandesDiffusees(), 0u);
  EXPECT_EQ(Source()->BaseXiZV()->XiTypologieCours()->NumeroArticleDeNom(u"TP"), 0u);
  ComparerAuServeur();
}

// The base served from its file is written back once changed: a server
// started again on the file serves the change.
TEST_F(ServicesParLeServeur, ACommittedChangeIsWrittenBackAndServedAfterARestart) {
  ChargerEtComparer();
  if (HasFatalFailure()) return;
  uint32_t cree = 0;
  ASSERT_EQ(Typologies()->Creer(u"TP", cree), nullptr);
  EXPECT_EQ(serveur->EcrituresBase(), 0u);
  serveur->Arreter();
  EXPECT_EQ(serveur->EcrituresBase(), 1u) << Journal();
  // Nothing changed since: stopping again writes nothing.
  serveur->Arreter();
  EXPECT_EQ(serveur->EcrituresBase(), 1u);
  const uint32_t typologies = Source()->BaseXiZV()->XiTypologieCours()->NombreArticles();
  // One server per process: the first one goes, then another starts.
  serveur.reset();
  TypeOptionsServeur o;
  o.PortTcp = u"0";
  o.PortUdp.clear();
  o.BaseProduit = nomBase;
  serveur = std::make_unique<TServeurDemonstration>(boucle, o);
  ASSERT_TRUE(serveur->Demarrer());
  EXPECT_NE(Source()->BaseXiZV()->XiTypologieCours()->NumeroArticleDeNom(u"TP"), 0u);
  EXPECT_EQ(Source()->BaseXiZV()->XiTypologieCours()->NombreArticles(), typologies);
}

// The course typology client call over our own data server.
TEST_F(ServicesParLeServeur, CreatingATypologyThroughTheClientCallLeavesItCurrentAndOnTheServer) {
  ChargerEtComparer();
  if (HasFatalFailure()) return;
  TXiTypologieCours* client = Base()->BaseXiZV()->XiTypologieCours();
  ASSERT_TRUE(ServiceTypologieCoursCreer(u"TP", Base()->BaseXiZV()));
  const uint32_t n = NumeroDeNom(client, u"TP");
  ASSERT_NE(n, 0u);
  EXPECT_EQ(client->NumeroArticleCourant(), n);
  EXPECT_NE(NumeroDeNom(Source()->BaseXiZV()->XiTypologieCours(), u"TP"), 0u);
  ComparerAuServeur();
}

// zvserveur run apart on a base file: started with ephemeral ports and no
// controller, its TCP port read from the first line it prints; killed at the
// end if still running. Every wait is bounded by 60 s.
class TServeurSepare {
 public:
  ~TServeurSepare() {
    if (FPid > 0) {
      ::kill(FPid, SIGKILL);
      int statut = 0;
      ::waitpid(FPid, &statut, 0);
    }
    if (FSortie >= 0) ::close(FSortie);
  }
  // Its port, or 0 when it did not say it listens.
  uint16_t Lancer(const Chaine& ABase, const std::filesystem::path& ADossier) {
    int tube[2];
    if (::pipe2(tube, O_CLOEXEC) != 0) return 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, tube[1], STDOUT_FILENO);
    const std::string base = plat::ToUtf8(ABase);
    const std::string programme = ZV_ZVSERVEUR;
    std::vector<std::string> arguments{programme, "--base", base, "--port-tcp", "0", "--port-udp", "aucun"};
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    // Its own settings and runtime folders, under the test's folder.
    std::filesystem::create_directories(ADossier / "run");
    std::vector<std::string> environnement{"HOME=" + ADossier.string(),
                                           "XDG_CONFIG_HOME=" + (ADossier / "config").string(),
                                           "XDG_DATA_HOME=" + (ADossier / "data").string(),
                                           "XDG_RUNTIME_DIR=" + (ADossier / "run").string(),
                                           "ZV_REGISTRE_MACHINE=" + (ADossier / "machine").string()};
    for (const char* garde : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "PATH"})
      if (const char* v = ::getenv(garde)) environnement.push_back(std::string(garde) + "=" + v);
    std::vector<char*> envp;
    for (std::string& e : environnement) envp.push_back(e.data());
    envp.push_back(nullptr);
    const int r = ::posix_spawn(&FPid, programme.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(tube[1]);
    FSortie = tube[0];
    if (r != 0) {
      FPid = -1;
      return 0;
    }
    // The first line: "zvserveur: TCP <port> UDP <port>".
    std::string ligne;
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (ligne.find('\n') == std::string::npos && std::chrono::steady_clock::now() < fin) {
      pollfd p{FSortie, POLLIN, 0};
      if (::poll(&p, 1, 1000) <= 0) continue;
      char c[256];
      const ssize_t n = ::read(FSortie, c, sizeof c);
      if (n <= 0) break;
      ligne.append(c, static_cast<size_t>(n));
    }
    unsigned port = 0, udp = 0;
    if (std::sscanf(ligne.c_str(), "zvserveur: TCP %u UDP %u", &port, &udp) != 2) return 0;
    return static_cast<uint16_t>(port);
  }
  // Sends ASignal and waits for the end: its exit status, -ASignal when the
  // signal ended it, nothing when it did not end within 60 s.
  std::optional<int> Arreter(int ASignal) {
    if (FPid <= 0) return std::nullopt;
    ::kill(FPid, ASignal);
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < fin) {
      int statut = 0;
      if (::waitpid(FPid, &statut, WNOHANG) == FPid) {
        FPid = -1;
        if (WIFEXITED(statut)) return WEXITSTATUS(statut);
        if (WIFSIGNALED(statut)) return -WTERMSIG(statut);
        return std::nullopt;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return std::nullopt;
  }

 private:
  pid_t FPid = -1;
  int FSortie = -1;
};

// The typologies of a base file read whole in this process: its names,
// nothing when it cannot be read or reads with errors.
std::optional<std::vector<Chaine>> TypologiesDuFichier(const Chaine& ANom) {
  TPossede<TBaseXiZV> base(Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>()));
  TPossede<TNetBaseZV> net(Creer<TNetBaseZV>(0, base.get(), 0));
  try {
    TRef<IErreur> e;
    net->LireBaseDepuisFichiers(ANom, GOF_LectureSeule, e);
    net->FermerFichiers();
    if (e) return std::nullopt;
  } catch (const std::exception&) {
    return std::nullopt;
  }
  std::vector<Chaine> noms;
  for (uint32_t n : base->XiTypologieCours()->NumerosArticles())
    noms.push_back(base->XiTypologieCours()->GetArticle(n)->FContenu.Nom);
  std::sort(noms.begin(), noms.end());
  return noms;
}

// The product services against zvserveur run as its own process, on the
// fixture's base file.
class ServicesParUnServeurSepare : public ::testing::Test, protected TestPairs::TServiceWebSurServeur {
 protected:
  TDossierDEssai dossier;
  Chaine nomBase;
  std::filesystem::path Dossier(const char* ANom) const {
    return std::filesystem::path(plat::ToUtf8(dossier.Chemin(ANom)));
  }
  void SetUp() override {
    Preparer(plat::ToUtf8(dossier.Chemin()));
    nomBase = EcrireBaseFixture(Dossier("bases"));
  }
  void TearDown() override { Arreter(); }
  // The web service on the base of the server listening on APort, loaded.
  void ChargerDepuis(uint16_t APort) {
    ASSERT_NE(APort, 0) << "zvserveur did not start";
    ASSERT_TRUE(Rejoindre(APort));
    ASSERT_TRUE(Charger()) << "state " << static_cast<int>(machine->GetEtatCourant());
  }
  static TRef<IServiceTypologieCours> Typologies() {
    return As<IServiceTypologieCours>(Copie()->BaseXiZV()->ListeProxies()->GetService(IServiceTypologieCours::IID));
  }
};

TEST_F(ServicesParUnServeurSepare, ACreationRunsOnTheServerProcessWhichWritesItBackOnSigtermAndServesItAgain) {
  TServeurSepare premier;
  ChargerDepuis(premier.Lancer(nomBase, Dossier("serveur1")));
  if (HasFatalFailure()) return;
  uint32_t cree = 0;
  ASSERT_EQ(Typologies()->Creer(u"TP", cree), nullptr);
  ASSERT_NE(cree, 0u);
  EXPECT_EQ(Copie()->BaseXiZV()->XiTypologieCours()->NumeroArticleDeNom(u"TP"), cree);
  // SIGTERM: a clean end, the base written back.
  EXPECT_EQ(premier.Arreter(SIGTERM), std::optional<int>(0));
  const std::optional<std::vector<Chaine>> lues = TypologiesDuFichier(nomBase);
  ASSERT_TRUE(lues.has_value());
  EXPECT_EQ(*lues, (std::vector<Chaine>{u"Aucun", u"TD", u"TP"}));
  // Started again on the file, the server serves the change.
  Arreter();
  Preparer(plat::ToUtf8(dossier.Chemin()));
  TServeurSepare second;
  ChargerDepuis(second.Lancer(nomBase, Dossier("serveur2")));
  if (HasFatalFailure()) return;
  EXPECT_NE(Copie()->BaseXiZV()->XiTypologieCours()->NumeroArticleDeNom(u"TP"), 0u);
  EXPECT_EQ(second.Arreter(SIGTERM), std::optional<int>(0));
}

// Killed with SIGKILL while it writes its base back (as soon as the copy
// its writes go through is seen beside the files), the server leaves files
// that read whole: the base before that write or after it, never a part.
TEST_F(ServicesParUnServeurSepare, AKillDuringTheWriteBackLeavesABaseThatReadsWhole) {
  TServeurSepare serveur;
  ChargerDepuis(serveur.Lancer(nomBase, Dossier("serveur")));
  if (HasFatalFailure()) return;
  const std::filesystem::path bases = Dossier("bases");
  const auto copieEnCours = [&] {
    for (const auto& f : std::filesystem::directory_iterator(bases))
      if (f.path().extension() == ".ecriture") return true;
    return false;
  };
  // A new typology, then the wait for its write (at most 20 s); again until
  // a write is caught under way (at most 10 times).
  std::vector<Chaine> crees;
  bool pendant = false;
  for (int tour = 0; tour < 10 && !pendant; ++tour) {
    uint32_t n = 0;
    const Chaine nom = u"T" + plat::FromUtf8(std::to_string(tour));
    ASSERT_EQ(Typologies()->Creer(nom, n), nullptr);
    crees.push_back(nom);
    const auto ecrit = std::filesystem::last_write_time(plat::ToUtf8(nomBase));
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < fin) {
      if ((pendant = copieEnCours())) break;
      if (std::filesystem::last_write_time(plat::ToUtf8(nomBase)) != ecrit) break;
      boucle.RunUntil([] { return false; }, std::chrono::milliseconds(1));
    }
  }
  EXPECT_EQ(serveur.Arreter(SIGKILL), std::optional<int>(-SIGKILL));
  if (!pendant) std::printf("(no write caught under way: the kill came between two writes)\n");
  // Read back whole: "Aucun", "TD" and the first typologies created, in the
  // order they were created; the copy of the cut write gone.
  const std::optional<std::vector<Chaine>> lues = TypologiesDuFichier(Chaine(nomBase));
  ASSERT_TRUE(lues.has_value()) << "the base left by the kill does not read";
  EXPECT_FALSE(copieEnCours());
  std::vector<Chaine> attendues{u"Aucun", u"TD"};
  for (size_t k = 0; attendues.size() < lues->size() && k < crees.size(); ++k) attendues.push_back(crees[k]);
  std::sort(attendues.begin(), attendues.end());
  EXPECT_EQ(*lues, attendues);
}

// Under the sanitizers the university takes minutes to generate, write, read
// on the server and load: it is loaded in the build without them (the tests'
// Release pass).
using TestPairs::KSousSanitizers;

// The generated university, served by our data server from its file and
// found through the controller by UDP: the web service loads it whole, its
// working copy equal to the server's table by table, asking no service, the
// built-in articles found.
class PremierChargementUniversite : public PremierChargement {
 protected:
  void SetUp() override {
    if (KSousSanitizers) GTEST_SKIP() << "the university is loaded without sanitizers";
    parLeControleur = true;
    universite = true;
    PremierChargement::SetUp();
  }
  void TearDown() override {
    if (!KSousSanitizers) PremierChargement::TearDown();
  }
};

TEST_F(PremierChargementUniversite, TheWebServiceLoadsTheGeneratedUniversityFoundByUdp) {
  ChargerEtComparer();
  if (HasFatalFailure()) return;
  // The server read its file without an error.
  EXPECT_EQ(Journal().find("avec des erreurs"), std::string::npos) << Journal();
  TBaseXiZV* b = Base()->BaseXiZV();
  EXPECT_EQ(b->XiCours()->NombreArticles(), 60000u);
  EXPECT_EQ(b->XiEleve()->NombreArticles(), 40000u);
  EXPECT_NE(b->XiTypologieCours()->FNumeroTypologieAucun, 0u);
  EXPECT_NE(b->XiSite()->FNumeroSitePrincipal, 0u);
  EXPECT_NE(b->XiStatutProfesseur()->NumeroDefaut(), 0u);
  for (int g = 0; g < 6; ++g) EXPECT_NE(b->XiRessource()->FNumeroArticleVide[g], 0u) << g;
  EXPECT_EQ(module->ClientDonnees().GetIdentProfilServeur(), serveur->Serveur()->HostServeur().IdentProfilServeur);
}

// The course repair after the user information, on the client road: the
// working copy repairs its course without a duration, locally, and the
// server keeps its own.
class PremierChargementCoursSansDuree : public PremierChargement {
 protected:
  void SetUp() override {
    coursSansDuree = true;
    PremierChargement::SetUp();
  }
};

TEST_F(PremierChargementCoursSansDuree, TheWorkingCopyRepairsACourseWithoutDurationAfterLoading) {
  ASSERT_TRUE(Charger()) << "state " << static_cast<int>(machine->GetEtatCourant()) << " " << Journal();
  auto* source = dynamic_cast<TNetBaseZV*>(serveur->BaseServie());
  ASSERT_NE(source, nullptr);
  TXiCours* coursServeur = source->BaseXiZV()->XiCours();
  TXiCours* coursClient = Base()->BaseXiZV()->XiCours();
  uint32_t ident = 0;
  for (uint32_t n : coursServeur->NumerosArticles())
    if (coursServeur->GetArticle(n)->FContenu.Duree == 0) ident = coursServeur->GetArticle(n)->FContenu.Ident;
  ASSERT_NE(ident, 0u);
  const uint32_t numero = coursClient->IdentEnNumero(ident);
  ASSERT_NE(numero, 0u);
  const TypeCours c = coursClient->GetArticle(numero)->FContenu;
  EXPECT_EQ(c.Duree, Base()->BaseXiZV()->ParametresTemps()->PlacesParJour());
  EXPECT_EQ(c.Etat, EnEchec);
  EXPECT_TRUE(c.EstExtrait);
  // The other courses as the server holds them.
  for (uint32_t n : coursClient->NumerosArticles()) {
    if (n == numero) continue;
    EXPECT_EQ(coursClient->GetArticle(n)->FContenu.Duree, 2u) << n;
  }
  EXPECT_EQ(serveur->Serveur()->InvocationsServices(), 0u);
}

}  // namespace
