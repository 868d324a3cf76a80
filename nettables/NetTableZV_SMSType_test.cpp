// The SMS on the network: the templates and the messages sent, on the layer
// of the tables common to the maker's products, their SQL tables and the
// example template of a new base.
#include <gtest/gtest.h>

#include "foundation/serial/BinaryFormatter.h"
#include "foundation/serial/Streams.h"
#include "model/base/BaseXiZV.h"
#include "net/services/ServiceInvocable.h"
#include "nettables/NetBaseZV.h"
#include "nettables/NetTableZV_SMSEnvoye.h"
#include "nettables/NetTableZV_SMSType.h"
#include "nettables/ServicesProduitZV.h"

namespace {

// Copies the integer as it lies in memory, so the expected bytes follow the host's order: on a
// little-endian machine U32(1) is 01 00 00 00. The explicit length of 4 keeps the zero bytes.
std::string U32(uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }
// The prefix counts UTF-8 bytes, not characters: "Léa" has three letters but is written with a
// length of 4.
std::string Texte(const std::string& AUtf8) { return U32(static_cast<uint32_t>(AUtf8.size())) + AUtf8; }
std::string Double(double v) { return std::string(reinterpret_cast<const char*>(&v), 8); }

std::string Ecrire(TCustomNetDonnee* ADonnee) {
  TMemoryStream flux;
  // The stream is declared before the formatter that points to it, so it is destroyed after it.
  TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
  ADonnee->SerialiserTout(f.get(), nullptr);
  return flux.Octets();
}
// Reads AOctets; the messages of the errors met, in order.
std::vector<std::string> Lire(TCustomNetDonnee* ADonnee, const std::string& AOctets) {
  TMemoryStream flux;
  flux.WriteBuffer(AOctets.data(), static_cast<int64_t>(AOctets.size()));
  // Writing leaves the position at the end of the stream; without this return to 0 the reader
  // would find nothing.
  flux.SetPosition(0);
  TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
  std::vector<std::string> messages;
  // Only EResultat is turned into messages. Any other exception goes through and fails the test.
  try {
    ADonnee->DeserialiserTout(f.get(), nullptr);
  } catch (const EResultat& e) {
    messages.push_back(plat::ToUtf8(e.Message()));
    // The exception may carry no result. When it does, the result's own message comes next, then
    // those of its direct descendants, not of deeper ones.
    if (e.Resultat()) {
      messages.push_back(plat::ToUtf8(e.Resultat()->GetMessage()));
      for (const auto& d : e.Resultat()->Descendants()) messages.push_back(plat::ToUtf8(d->GetMessage()));
    }
  }
  return messages;
}
bool Contient(const std::vector<std::string>& AMessages, const std::string& ATexte) {
  // A part of a message is enough, so the tests do not depend on its full wording.
  for (const std::string& m : AMessages)
    if (m.find(ATexte) != std::string::npos) return true;
  return false;
}

// The empty body is enough: the implementation given to the proxy by SetServiceImpl receives the
// calls directly, as the recorded Creer shows.
class TProxyLocalEssai : public TProxyServiceInvocable {
 public:
  void InvoquerLocalement(int32_t, const TRef<IInterface>&, TMemoryStream*) override {}
};

// The SMS template service: records each call.
class TServiceSMSTypeEssai : public TObjetInterfacable, public TOperationsNonDisponibles<IServiceSMSTypeZV> {
  ZV_INTERFACES(TObjetInterfacable, IServiceSMSTypeZV)
 public:
  TServiceSMSTypeEssai() : TObjetInterfacable(true) {}
  struct TypeAppel {
    TypeOrigineCreationSMSType Origine;
    TypeGenreIndividuMessage Destinataire;
    TypeCategorieMessage Categorie;
    Chaine Libelle, Texte;
    // The option set is kept as its integer, which a test can compare with 0.
    uint32_t Options;
  };
  TRef<IResultat> Creer(TypeOrigineCreationSMSType AOrigineCreation, TypeGenreIndividuMessage AGenreDestinataire,
                        TypeCategorieMessage ACategorie, const Chaine& ALibelle, const Chaine& ATexte,
                        TypeOptionsVisibiliteMessage AOptionsVisibilite, uint32_t& ANumeroCree) override {
    Appels.push_back({AOrigineCreation, AGenreDestinataire, ACategorie, ALibelle, ATexte,
                      OptionsVisibiliteMessageEnCardinal(AOptionsVisibilite)});
    // Nothing is created in the model, so the template table is still empty after a recorded call.
    // The example test relies on it for its last step.
    ANumeroCree = 0;
    return {};
  }
  std::vector<TypeAppel> Appels;
};

class NetSMS : public ::testing::Test {
 protected:
  // Creates one person in each of the tables a recipient kind can point at, and one template, so
  // every kind of reference has something to find.
  void SetUp() override {
    netBase->SetProduitLu(PMV_ZV);
    TypeRessource r{};
    r.Genre = TypeGenreRessource::Professeur;
    r.Nom = u"Durand";
    professeur = base->XiRessource()->CreerCS(r);
    TypeEleve e{};
    e.Nom = u"Martin";
    eleve = base->XiEleve()->CreerCS(e);
    TypeResponsable p{};
    p.Nom = u"Martin";
    responsable = base->XiResponsable()->CreerCS(p);
    TypeSMSType s{0, OCSMST_Utilisateur, GIM_Etudiant, CM_Absence, u"Absence", u"Vous étiez absent.", true,
                  {PMV_ZV}, 1};
    modele = base->XiSMSType()->CreerCS(s);
    // Streams carry idents while the model's records carry numbers. Both are kept so that a test
    // can write with the former and check with the latter.
    iProfesseur = base->XiRessource()->NumeroEnIdent(professeur);
    iEleve = base->XiEleve()->NumeroEnIdent(eleve);
    iResponsable = base->XiResponsable()->NumeroEnIdent(responsable);
    iModele = base->XiSMSType()->NumeroEnIdent(modele);
  }
  void TearDown() override {
    // The order matters: the base must let go of the proxies before they are destroyed, and the
    // network base, built on the model base, goes before it.
    TSetupBaseXi::SetListeProxies(base.get(), nullptr);
    netBase.Remplacer();
    proxies.Remplacer();
    base.Remplacer();
  }
  TServiceSMSTypeEssai* EnregistrerService() {
    auto* service = Creer<TServiceSMSTypeEssai>();
    // The caller gets a plain pointer; this reference keeps the service alive for the whole test.
    garde = TRef<TServiceSMSTypeEssai>(service);
    proxies.Remplacer(Creer<TListeProxiesServicesInvocables>());
    TRef<IProxyServiceInvocable> proxy(Creer<TProxyLocalEssai>());
    proxy->SetServiceImpl(TRef<IInterface>(service->AsIInterface()));
    proxies->DefinirProxy(IServiceSMSTypeZV::IID, proxy);
    // The base receives a plain pointer to the list, which the fixture keeps owning. Until this
    // call it finds no service.
    TSetupBaseXi::SetListeProxies(base.get(), proxies.get());
    return service;
  }
  // A message sent, stored: to a parent about a student unless given.
  std::string Envoye(uint32_t AIdent, int32_t AGenre, uint32_t AIdentPersonne, uint32_t AIdentModele,
                     const std::string& APNSMID = "PN1") const {
    // The kind and the person's ident are each written twice, first for the target and then for
    // the recipient, so one record exercises both conversions. The names and the label are fixed
    // texts, whatever the idents given.
    return "ArTi" + U32(AIdent) + Texte(APNSMID) + Double(45001.5) + U32(static_cast<uint32_t>(AGenre)) +
           Texte("Léa Martin") + Texte("2A") + U32(AIdentPersonne) + U32(static_cast<uint32_t>(AGenre)) +
           Texte("M. Martin") + Texte("0601020304") + U32(AIdentPersonne) + Texte("Absence") + U32(AIdentModele) +
           Texte("Léa était absente.") + U32(0) + Texte("") + Double(0.07) + U32(PMV_ZV) + "\x01";
  }
  TNetXi* Envoyes() const { return netBase->NetTableDeLigne(74); }
  TNetXi* Modeles() const { return netBase->NetTableDeLigne(73); }
  TypeSMSEnvoye Lu() const {
    TypeSMSEnvoye s{};
    // at() throws on an empty table, so a record that was not stored ends the test instead of
    // passing for a default one.
    base->XiSMSEnvoye()->TryGet(base->XiSMSEnvoye()->NumerosArticles().at(0), s);
    return s;
  }

  // Members are initialised in the order of their declaration, and the next one takes base.get():
  // this one has to stay first.
  TPossede<TBaseXiZV> base{Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>())};
  TPossede<TNetBaseZV> netBase{Creer<TNetBaseZV>(0, base.get(), 0)};
  TPossede<TListeProxiesServicesInvocables> proxies;
  TRef<TServiceSMSTypeEssai> garde;
  uint32_t professeur = 0, eleve = 0, responsable = 0, modele = 0;
  uint32_t iProfesseur = 0, iEleve = 0, iResponsable = 0, iModele = 0;
};

TEST_F(NetSMS, ATemplateIsWrittenInItsNineFieldsAndReadBack) {
  ASSERT_NE(dynamic_cast<TNetSMSTypeZV*>(Modeles()), nullptr);
  const std::string octets = Ecrire(Modeles());
  // Two integers, here the template's ident and 1, precede the record, which opens with "ArTi".
  // The products take a single byte, \x10 for PMV_ZV alone, and the visibility the last four.
  const std::string attendu = U32(iModele) + U32(1) + "ArTi" + U32(iModele) + U32(OCSMST_Utilisateur) +
                              U32(GIM_Etudiant) + U32(CM_Absence) + Texte("Absence") + Texte("Vous étiez absent.") +
                              "\x01" + "\x10" + U32(1);
  EXPECT_EQ(octets, attendu);
  // Emptied so that the template found afterwards can only come from the stream.
  base->XiSMSType()->Vider();
  EXPECT_TRUE(Lire(Modeles(), octets).empty());
  ASSERT_EQ(base->XiSMSType()->NombreArticles(), 1u);
  TypeSMSType lu{};
  base->XiSMSType()->TryGet(base->XiSMSType()->NumerosArticles()[0], lu);
  EXPECT_EQ(lu.Texte, u"Vous étiez absent.");
  EXPECT_EQ(lu.ProduitsUtilisateurs, TypeProduitsMessage{PMV_ZV});
  EXPECT_EQ(lu._OptionsVisibilite, 1);
  // A product that sends no message drops the template.
  std::string autre = octets;
  // The visibility fills the last 4 bytes, so the fifth from the end is the set of products. 0x12
  // is 0x10 with the bit 0x02 added.
  autre[autre.size() - 5] = '\x12';  // PMV_BRAVEL and PMV_ZV
  base->XiSMSType()->Vider();
  EXPECT_TRUE(Contient(Lire(Modeles(), autre), "Erreur de lecture du flux"));
  // Besides reporting the error, the reading must leave no partial template behind.
  EXPECT_EQ(base->XiSMSType()->NombreArticles(), 0u);
}

TEST_F(NetSMS, AMessageSentIsWrittenInItsNineteenFieldsAndReadBack) {
  // The target is a student and the recipient a parent, so exchanging the two anywhere would
  // change the bytes and the numbers read back.
  TypeSMSEnvoye s{0,           GIM_Etudiant, u"PN1",        TDateTime(45001.5),    u"Léa Martin",
                  u"2A",       eleve,        GIM_Parent,   u"M. Martin",          u"0601020304",
                  responsable, modele,       u"Absence",   u"Léa était absente.", 0,
                  TypeProduitMessage::PMV_ZV, true,      u"",                   0.07};
  const uint32_t ident = base->XiSMSEnvoye()->NumeroEnIdent(base->XiSMSEnvoye()->CreerCS(s));
  const std::string octets = Ecrire(Envoyes());
  // The sum is 31: 8 bytes for the two leading integers, 4 for "ArTi", 4 for the ident, 7 for
  // "PN1" with its length, 8 for the date. The rest is compared from offset 31.
  EXPECT_EQ(octets.substr(0, 8 + 4 + 4 + 7 + 8), U32(ident) + U32(1) + "ArTi" + U32(ident) + Texte("PN1") +
                                                    Double(45001.5));
  const std::string suite = U32(GIM_Etudiant) + Texte("Léa Martin") + Texte("2A") + U32(iEleve) + U32(GIM_Parent) +
                            Texte("M. Martin") + Texte("0601020304") + U32(iResponsable) + Texte("Absence") +
                            U32(iModele) + Texte("Léa était absente.") + U32(0) + Texte("") + Double(0.07) +
                            U32(PMV_ZV) + "\x01";
  EXPECT_EQ(octets.substr(31), suite);
  // Only the messages are removed. The persons and the template stay, as the idents of the stream
  // must still resolve to them.
  base->XiSMSEnvoye()->Vider();
  EXPECT_TRUE(Lire(Envoyes(), octets).empty());
  const TypeSMSEnvoye lu = Lu();
  EXPECT_EQ(lu.NumeroCible, eleve);
  EXPECT_EQ(lu.NumeroDestinataire, responsable);
  EXPECT_EQ(lu.NumeroSMSType, modele);
  EXPECT_EQ(lu.Cout, 0.07);
  EXPECT_TRUE(lu.EstExtrait);
}

TEST_F(NetSMS, RecipientsAreMandatoryInTheirKindsTableAndTheTemplateOptional) {
  // IdentPersonne and IdentModele are what the stream holds; Personne and Modele are the model
  // numbers expected from them, 0 when nothing is resolved.
  struct Cas {
    int32_t Genre;
    uint32_t IdentPersonne, IdentModele;
    uint32_t Personne, Modele;
    bool Erreur;
  };
  const Cas cas[] = {
      {GIM_Enseignant, iProfesseur, iModele, professeur, modele, false},
      {GIM_Etudiant, iEleve, 0, eleve, 0, false},          // no template
      {GIM_Parent, iResponsable, 0, responsable, 0, false},
      {GIM_Parent, 0, 0, 0, 0, true},                      // a recipient is mandatory
      {GIM_Etudiant, 999, 0, 0, 0, true},
      {5, iEleve, 0, 0, 0, false},                         // a kind outside: left as it was, silently
      {GIM_Etudiant, iEleve, 999, eleve, 0, true},         // a template gone
  };
  for (const Cas& c : cas) {
    // Lu() reads the first message, so the one of the previous case has to go.
    base->XiSMSEnvoye()->Vider();
    // The leading 100 need not be the ident of the record that follows, which is 3 here.
    const std::vector<std::string> erreurs =
        Lire(Envoyes(), U32(100) + U32(1) + Envoye(3, c.Genre, c.IdentPersonne, c.IdentModele));
    EXPECT_EQ(Contient(erreurs, "Erreur de convertion"), c.Erreur) << c.Genre << " " << c.IdentPersonne;
    // A failed reference is reported but does not drop the message: it is stored with 0 for that
    // reference.
    ASSERT_EQ(base->XiSMSEnvoye()->NombreArticles(), 1u);
    const TypeSMSEnvoye lu = Lu();
    EXPECT_EQ(lu.NumeroDestinataire, c.Personne) << c.Genre << " " << c.IdentPersonne;
    EXPECT_EQ(lu.NumeroCible, c.Personne) << c.Genre << " " << c.IdentPersonne;
    EXPECT_EQ(lu.NumeroSMSType, c.Modele);
    // The label is the stream's own text and stays even when the template's ident is 0 or unknown.
    // With the older layout it comes from the template table instead.
    EXPECT_EQ(lu.LibelleSMSType, u"Absence");
  }
}

TEST_F(NetSMS, TheExampleTemplateIsMadeOnlyInFullModeIntoAnEmptyTable) {
  TServiceSMSTypeEssai* service = EnregistrerService();
  // The table holds a user's template.
  Modeles()->GererArticlesInitiaux(false);
  EXPECT_TRUE(service->Appels.empty());
  // Each condition is tried alone: first a filled table with false, then an empty one with true.
  // Only an empty table with false reaches the service.
  base->XiSMSType()->Vider();
  Modeles()->GererArticlesInitiaux(true);
  EXPECT_TRUE(service->Appels.empty());
  Modeles()->GererArticlesInitiaux(false);
  ASSERT_EQ(service->Appels.size(), 1u);
  const auto& a = service->Appels[0];
  EXPECT_EQ(a.Origine, OCSMST_Expl_EnsBonneRentree);
  EXPECT_EQ(a.Destinataire, GIM_Enseignant);
  EXPECT_EQ(a.Categorie, CM_Divers);
  // The label and the text expected here are the translations themselves, so the test also fails
  // if one of their keys is lost.
  EXPECT_EQ(plat::ToUtf8(a.Libelle), "Bonne rentrée");
  EXPECT_EQ(plat::ToUtf8(a.Texte), "«Civilité Nom Professeur»\r\nToute l'équipe vous souhaite une excellente rentrée.");
  EXPECT_EQ(a.Options, 0u);
  // Without a service, nothing and no failure.
  TSetupBaseXi::SetListeProxies(base.get(), nullptr);
  // The recording service stored nothing, so the table is still empty: this call passes the count
  // checks and does get as far as the absent service.
  EXPECT_NO_THROW(Modeles()->GererArticlesInitiaux(false));
}

// The descriptions of the tables the SMS point at.
struct TCibles {
  TCibles() {
    for (TStructureTable* t : {&Modeles, &Fichiers}) {
      // Each target gets an IDENT column as its primary key, for the foreign keys to refer to.
      TStructureChamp* ident = t->AjouterChamp(std::make_unique<TStructureChampCardinal>(u"IDENT"));
      t->SetContraintePK({u"PK", {ident}});
    }
  }
  TStructureTable Modeles{FSSQL_Aucun}, Fichiers{FSSQL_Aucun};
  // The entries hold the addresses of the two tables above, so a copy of a TCibles would still
  // point at the first one's tables. "TXiSMSTypeZV" is the name the IDENTSMSTYPE column refers to.
  TStructuresTable Structures{{u"TXiSMSTypeZV", &Modeles}, {u"TXiFichierExterne", &Fichiers}};
};

// The pairs keep the order of the columns, so a comparison checks that order as well as the names
// and types.
std::vector<std::pair<Chaine, Chaine>> Declarations(const TStructureTable& AInfos) {
  std::vector<std::pair<Chaine, Chaine>> d;
  for (int i = 0; i < AInfos.NombreChamps(); ++i) d.emplace_back(AInfos.Champ(i)->Nom(), AInfos.Champ(i)->GetDeclaration());
  return d;
}

TEST_F(NetSMS, TheMessagesSentDescribeTheirKindsAsTexts) {
  TCibles cibles;
  TRef<IStructureNetXi> s = Supports<IStructureNetXi>(Envoyes()->AsIInterface());
  ASSERT_TRUE(s);
  TStructureTable t(FSSQL_Aucun);
  ASSERT_TRUE(s->GetInfosStructure(cibles.Structures, t));
  EXPECT_EQ(t.NomTable, u"ZTV_SMSENVOYE");
  // IDENT is NOT NULL without asking for it, the others only where NonNulle() is declared.
  // ESTEXTRAIT is a boolean but a text column, its value being a word such as 'non'.
  const std::vector<std::pair<Chaine, Chaine>> attendus = {
      {u"IDENT", u"INTEGER NOT NULL"},        {u"PNSMID", u"VARCHAR (15) NOT NULL"},
      {u"DATEENVOI", u"DATETIME"},            {u"GENRECIBLE", u"VARCHAR (255)"},
      {u"NOMCIBLE", u"VARCHAR (30)"},         {u"NOMCLASSECIBLE", u"VARCHAR (73)"},
      {u"IDENTCIBLE", u"INTEGER"},            {u"GENREDESTINATAIRE", u"VARCHAR (255)"},
      {u"NOMDESTINATAIRE", u"VARCHAR (30)"},  {u"TELDESTINATAIRE", u"VARCHAR (20)"},
      {u"IDENTDESTINATAIRE", u"INTEGER NOT NULL"}, {u"LIBELLESMSTYPE", u"VARCHAR (20)"},
      {u"IDENTSMSTYPE", u"INTEGER NOT NULL"}, {u"TEXTE", u"VARCHAR (160)"},
      {u"CODESTATUT", u"INTEGER"},            {u"ERREUR", u"VARCHAR (100)"},
      {u"COUT", u"DOUBLE PRECISION"},         {u"ESTEXTRAIT", u"VARCHAR (3)"}};
  EXPECT_EQ(Declarations(t), attendus);
  EXPECT_EQ(t.ContraintePK()->FNom, u"PK_ZTV_SMSENVOYE");
  // Only the template's column gives a foreign key. Those of the persons have none, since the
  // table they point at changes with the kind.
  ASSERT_EQ(t.ContraintesFK().size(), 1u);
  EXPECT_EQ(t.ContraintesFK()[0].FNom, u"FK_SMSSMSType");
  EXPECT_EQ(t.ContraintesFK()[0].TableFK, &cibles.Modeles);
  ASSERT_EQ(t.Index().size(), 1u);
  EXPECT_EQ(t.Index()[0].FNom, u"IX_ZTV_SMSENVOYE");

  const TDictionnaireStructureChamp colonnes(t);
  TypeNetSMSEnvoye n{};
  n.Ident = 4;
  n._GenreCible = GIM_Etudiant;
  n._GenreDestinataire = GIM_Parent;
  // An ident of 0 must come out as NULL, not as the number 0, while 12 comes out unchanged.
  n.IdentCible = 0;
  n.IdentDestinataire = 12;
  s->GetValeursStructure(colonnes, &n);
  // The value is a SQL literal, so the quotes are part of what is expected.
  EXPECT_EQ(colonnes.GetChamp(u"GENRECIBLE")->GetValeur(), u"'Etudiant'");
  EXPECT_EQ(colonnes.GetChamp(u"GENREDESTINATAIRE")->GetValeur(), u"'Parent'");
  EXPECT_EQ(colonnes.GetChamp(u"IDENTCIBLE")->GetValeur(), u"NULL");
  EXPECT_EQ(colonnes.GetChamp(u"IDENTDESTINATAIRE")->GetValeur(), u"12");
  // A kind outside the known ones gives an empty text, not NULL. The same columns are reused, so
  // this also shows that a second record replaces the first one's values.
  n._GenreCible = 7;
  s->GetValeursStructure(colonnes, &n);
  EXPECT_EQ(colonnes.GetChamp(u"GENRECIBLE")->GetValeur(), u"''");
}

TEST_F(NetSMS, TheTemplatesDescribeTheirKindsCategoryAndOptionsAsTexts) {
  TCibles cibles;
  TRef<IStructureNetXi> s = Supports<IStructureNetXi>(Modeles()->AsIInterface());
  ASSERT_TRUE(s);
  TStructureTable t(FSSQL_Aucun);
  ASSERT_TRUE(s->GetInfosStructure(cibles.Structures, t));
  EXPECT_EQ(t.NomTable, u"ZTV_SMSTYPE");
  const std::vector<std::pair<Chaine, Chaine>> attendus = {
      {u"IDENT", u"INTEGER NOT NULL"},  {u"ORIGINECREATION", u"VARCHAR (255)"},
      {u"GENREDESTINATAIRE", u"VARCHAR (255) NOT NULL"}, {u"CATEGORIE", u"VARCHAR (255) NOT NULL"},
      {u"LIBELLE", u"VARCHAR (20) NOT NULL"},            {u"TEXTE", u"VARCHAR (160)"},
      {u"PROPOSEPARDEFAUT", u"VARCHAR (3)"},             {u"OPTIONSVISIBILITE", u"VARCHAR (255)"}};
  EXPECT_EQ(Declarations(t), attendus);
  ASSERT_EQ(t.Index().size(), 1u);
  EXPECT_EQ(t.Index()[0].FNom, u"IX_ZTV_SMSTYPE");
  // The addresses are compared: the index must hold the table's own columns, with the label before
  // the category although the table declares them the other way round.
  EXPECT_EQ(t.Index()[0].FChamps, (std::vector<TStructureChamp*>{t.GetChamp(u"GENREDESTINATAIRE"),
                                                                 t.GetChamp(u"LIBELLE"), t.GetChamp(u"CATEGORIE")}));
  const TDictionnaireStructureChamp colonnes(t);
  // The label "Rentrée" differs on purpose from "Bonne rentrée", the text expected for
  // ORIGINECREATION, which must come from the origin and not from the label.
  TypeNetSMSType n{7, OCSMST_Expl_EnsBonneRentree, GIM_Enseignant, CM_Absence, u"Rentrée", u"", false, {}, 1};
  s->GetValeursStructure(colonnes, &n);
  EXPECT_EQ(plat::ToUtf8(colonnes.GetChamp(u"ORIGINECREATION")->GetValeur()), "'Bonne rentrée'");
  EXPECT_EQ(colonnes.GetChamp(u"GENREDESTINATAIRE")->GetValeur(), u"'Enseignant'");
  EXPECT_EQ(colonnes.GetChamp(u"CATEGORIE")->GetValeur(), u"'Absence'");
  EXPECT_EQ(colonnes.GetChamp(u"OPTIONSVISIBILITE")->GetValeur(), u"'Etudiants'");
  EXPECT_EQ(colonnes.GetChamp(u"PROPOSEPARDEFAUT")->GetValeur(), u"'non'");
}

}  // namespace
