// The first load of a product base: our data server reads a product base
// file (its parameter blocks and a few articles of the tables the fixture
// fills) and streams it; the program's client road, with the web service's own
// base instanciator, loads it into the web service's net base, block by
// block and table by table as the server holds it. Both roads: straight to
// the data server (-SA, -ST), and through the controller found by UDP, on
// the server profile that announces the base served.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <tuple>

#include "app/system/LigneDeCommande.h"
#include "app/system/Registre.h"
#include "app/system/testing/DossierDEssai.h"
#include "foundation/object/DictionnaireExtensions.h"
#include "foundation/object/Possede.h"
#include "foundation/serial/BinaryFormatter.h"
#include "foundation/serial/Streams.h"
#include "generation/GenerateurBase.h"
#include "model/base/BaseXiZV.h"
#include "net/commandes/CommandeModification.h"
#include "net/netbase/ListeNetBases.h"
#include "net/orders/ClassesRecevables.h"
#include "nettables/NetBaseClientServeurZV.h"
#include "nettables/SupNetBaseServiceWeb.h"
#include "peers/ServeurDemonstration.h"
#include "peers/testing/ClientEssai.h"
#include "rules/SupTypologieCours.h"
#include "services/ImplServiceZV_TypologieCours.h"
#include "services/ProxiesServicesLocauxZV.h"
#include "screens/EcrClientNouveau.h"
#include "startup/ActionsMachineEtatServiceWeb.h"
#include "startup/FicheNetClient.h"
#include "startup/ImplMachineEtatClient.h"
#include "nettables/ReglesReseauZV.h"
#include "startup/InstanciateurBaseServiceWeb.h"
#include "startup/LiensClientComposant.h"
#include "ui/I_GestionSkin.h"
#include "app/crypto/Brouillage.h"
#include "users/gestion/InstanciateurBaseUTI.h"
#include "users/gestion/LiensBaseUtilisateursClient.h"
#include "users/gestion/TGestionBaseUtilisateurs.h"
#include "users/ordres/OrdresBaseUtilisateurs.h"

namespace {

// A product base written to its files: its blocks, two external files.
Chaine EcrireBaseFixture(const std::filesystem::path& ADossier) {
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
    uint32_t cours[2] = {};
    for (uint32_t& c : cours) {
      TypeCours k{};
      base->XiCours()->InitialiserArticle(k);
      k.NumeroMatiere = matiere;
      k.NumeroPonderation = k.NumeroPonderationT2 = base->XiPonderation()->NumeroArticleDeValeur(36000);
      k.NumeroTypologie = base->XiTypologieCours()->NumeroArticleDeNom(u"Aucun");
      k.Duree = 2;
      c = base->XiCours()->CreerCS(k);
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
  TPossede<TBaseXiZV> base(Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>()));
  TPossede<TNetBaseZV> net(Creer<TNetBaseZV>(0, base.get(), 0));
  GenererBaseProduit(net.get(), ProfilUniversite(), 1);
  std::filesystem::create_directories(ADossier);
  const Chaine nom = plat::FromUtf8((ADossier / "Universite.ztv").string());
  EcrireBaseProduit(net.get(), nom);
  net.Remplacer();
  return nom;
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

class PremierChargement : public ::testing::Test {
 protected:
  TDossierDEssai dossier;
  plat::EventLoop boucle;
  std::unique_ptr<TServeurDemonstration> serveur;
  TFicheSvcWPrincipalSansFenetre fiche;
  TImplMachineEtatServiceWeb* machine = nullptr;
  TRef<IMachineEtatClient> refMachine;
  TRef<TGestionBaseUtilisateurs> gestionUtilisateurs;
  TPossede<TFicheNetClient> module;
  int finsLecture = 0;
  std::vector<std::string> journal;
  // Through the controller found by UDP rather than straight to the data
  // server.
  bool parLeControleur = false;
  // The generated university rather than the small fixture.
  bool universite = false;
  // The base file served.
  Chaine nomBase;

  void SetUp() override {
    DefinirDossiersRegistre(dossier.Chemin("machine"), dossier.Chemin("user"));
    DeclarerClassesRecevablesDeBase();
    DeclarerClassesOrdresReseau();
    DeclarerCommandesModification();
    DeclarerOrdresBaseUtilisateurs();
    const std::filesystem::path bases(plat::ToUtf8(dossier.Chemin("bases")));
    const Chaine nom = universite ? EcrireBaseUniversite(bases) : EcrireBaseFixture(bases);
    nomBase = nom;
    TypeOptionsServeur o;
    o.PortTcp = u"0";
    if (parLeControleur)
      o.PortUdp = u"0";
    else
      o.PortUdp.clear();
    o.BaseProduit = nom;
    serveur = std::make_unique<TServeurDemonstration>(boucle, o);
    serveur->SurJournal = [this](const Chaine& l) { journal.push_back(plat::ToUtf8(l)); };
    ASSERT_TRUE(serveur->Demarrer()) << (journal.empty() ? "" : journal.back());
    if (parLeControleur)
      TCmdLine::DefinirParametres(std::vector<Chaine>{u"zvservicesweb", u"-P", universite ? u"Universite" : u"Lycee", u"-CU",
                                                      plat::FromUtf8(std::to_string(serveur->PortUdp()))});
    else
      TCmdLine::DefinirParametres(std::vector<Chaine>{u"zvservicesweb", u"-SA", u"127.0.0.1", u"-ST",
                                                      plat::FromUtf8(std::to_string(serveur->PortTcp()))});
    // The web service's own base, made by its instanciator on first use.
    ListeNetBases().SetInstanciateurBase(TRef<IInstanciateurBase>(Creer<TInstanciateurBaseServiceWeb>()));
    Base()->Evenements.Add(this, &PremierChargement::Recevoir);
    // The client's user base as the program has it: empty until the
    // controller gives its server profiles, the links installed before any
    // client component exists.
    gestionUtilisateurs = TRef<TGestionBaseUtilisateurs>(Creer<TGestionBaseUtilisateurs>(
        TRef<TInstanciateurBaseUTI>(Creer<TInstanciateurBaseUTIZVClient>(modeCli)), Chaine()));
    gestionUtilisateurs->CreerBase();
    EnregistrerGestionBaseUtilisateurs(gestionUtilisateurs.get());
    InstallerLiensBaseUtilisateurs();
    ProcCreerProduitNetClient = nullptr;
    ProcCreerLiensClient = CreerLiensClientComposant;
    machine = Creer<TImplMachineEtatServiceWeb>(std::make_unique<TActionsMachineEtatServiceWeb>(),
                                                dossier.Chemin("essai.Etats.traces"));
    refMachine = TRef<IMachineEtatClient>(machine);
    EnregistrerExtension<IMachineEtatClient>(machine);
    FenetrePrincipaleSvcW = &fiche;
    module.Remplacer(CreerFicheNetClient(&fiche));
    FicheNetClient = module.get();
    if (parLeControleur) {
      // The search stays on loopback, and the profile asked for is the one
      // named after the base served.
      TCommunicationUdpClient* udp = module->ClientControleur().Composant().SocketUdpClient();
      ASSERT_NE(udp, nullptr);
      udp->AdresseLocal = u"127.0.0.1";
      udp->PortLocal = u"0";
      udp->AdresseDiffusion = u"127.0.0.1";
      fiche.FNomProfilACharger = universite ? u"Universite" : u"Lycee";
    }
    EcranClientNouveau = Creer<TEcranClientNouveau>();
    ConvertirChaineEnLoginCrypte(EcranClientNouveau->Login, u"DEMO");
    ConvertirChaineEnMotDePasseCrypte(EcranClientNouveau->MotDePasse, u"DEMO");
  }
  void TearDown() override {
    FicheNetClient = nullptr;
    module.Remplacer();
    LibererEtVider(EcranClientNouveau);
    TSingletonDictionnaireExtensions::SupprimerExtension(IMachineEtatClient::IID);
    FenetrePrincipaleSvcW = nullptr;
    ProcCreerLiensClient = nullptr;
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
    gestionUtilisateurs = nullptr;
    DesinstallerLiensBaseUtilisateurs();
    ListeNetBases().Vider();
    ListeNetBases().SetInstanciateurBase(nullptr);
    serveur.reset();
    TCmdLine::DefinirParametres(std::vector<Chaine>{});
    DefinirDossiersRegistre({}, {});
  }
  void Recevoir(TNetBase*, TypeEvenementNetBase AEvenement) {
    if (AEvenement == evt_FinLectureBase) ++finsLecture;
  }
  static TSupNetBaseServiceWeb* Base() { return dynamic_cast<TSupNetBaseServiceWeb*>(NetBaseCourante()); }
  // Drives the state machine every 10 ms within one pump (never from inside
  // its own turn), so that a synchronous call made while loading (the
  // service proxies loaded once the base is published) is not cut by a
  // short deadline of the pump it is nested in.
  bool TournerJusqua(const std::function<bool()>& AFin) {
    bool enCours = false;
    const auto tour = [&] {
      if (enCours) return;
      enCours = true;
      machine->FaireSelonEtat();
      enCours = false;
    };
    tour();
    if (AFin()) return true;
    const plat::EventLoop::TimerId pas = boucle.AddTimer(std::chrono::milliseconds(10), tour, true);
    const bool fini = boucle.RunUntil([&] { return AFin(); }, std::chrono::seconds(60));
    boucle.CancelTimer(pas);
    return fini;
  }
  // Loads the base on the road and compares it with the server's, block by
  // block and table by table.
  void ChargerEtComparer();
  void ComparerAuServeur();
  // The same, then what the fixture holds.
  void Verifier();
  std::string Journal() const {
    std::string r;
    for (const std::string& l : journal) r += l + " | ";
    return r;
  }
};

void PremierChargement::ChargerEtComparer() {
  ASSERT_NE(Base(), nullptr);
  fiche.FLoginAutomatique = true;
  machine->DemanderChangementEtat(EHC_DeconnecteDuControleur);
  ASSERT_TRUE(TournerJusqua([&] { return machine->GetEtatCourant() == EHC_EnEdition; }))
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
  EXPECT_TRUE(chargee->XiPartition()->LaPartitionEstDeployee(chargee->XiPartition()->NumerosArticles()[0]));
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
  std::optional<Chaine> message;
  try {
    Typologies()->ModifierNom(aucun, u"Autre");
  } catch (const EResultat& x) {
    message = x.Message();
    EXPECT_NE(dynamic_cast<TResultatBaseArticleParDefaut*>(x.Resultat().get()), nullptr);
  }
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
  std::optional<Chaine> message;
  uint32_t cree = 0;
  try {
    Typologies()->Creer(u"TP", cree);
  } catch (const EResultat& x) {
    message = x.Message();
    EXPECT_NE(dynamic_cast<TResultatBaseDroitsInsuffisants*>(x.Resultat().get()), nullptr);
  }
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

// Under the sanitizers the university takes minutes to generate, write, read
// on the server and load: it is loaded in the build without them (the tests'
// Release pass).
#if defined(__SANITIZE_ADDRESS__)
constexpr bool KSousSanitizers = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool KSousSanitizers = true;
#else
constexpr bool KSousSanitizers = false;
#endif
#else
constexpr bool KSousSanitizers = false;
#endif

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

}  // namespace
