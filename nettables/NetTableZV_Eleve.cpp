/*
 * Reads a student from its network record into memory and declares the matching SQL columns. The
 * record's declaration in the header drives most of the reading. The override then corrects what
 * that declaration cannot express: the default civility, the form of the dialling code and two
 * display flags that are not stored.
 */
#include "nettables/NetTableZV_Eleve.h"

#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"
#include "nettables/NetBaseZV.h"

ZV_TYPEINFO(TypeNetTelephoneEleve);
ZV_TYPEINFO(TypeNetInfoNaissance);
ZV_TYPEINFO(TypeNetInfoAnnee);
ZV_TYPEINFO(TypeNetEleve);

constinit const TClasseAbstraite<> TNetEleve::Classe{u"TNetEleve", &TNetXiZV::Classe};

void TNetEleve::DeserialiserArticle(const TypeNetEleve& ANet, TypeEleve& AX, TRef<IErreur>& AErreur,
                                    T_NetCommande ACommande) {
  // Every other reference of a student is read leniently: the only error
  // the declared reading can give is the civility's, which is read again
  // with the empty civility as its default.
  TRef<IErreur> civilite;
  // This must come first, because it fills AX and the lines below overwrite parts of it. Its error
  // goes to the local reference and is dropped, so AErreur receives only what the second reading
  // of the civility reports.
  TNetXiZVType::DeserialiserArticle(ANet, AX, civilite, ACommande);
  // Without a base there is no civility table, and the default falls back to 0 instead of the
  // number of the empty civility.
  TXiCivilite* civilites = BaseXiZV() ? BaseXiZV()->XiCivilite() : nullptr;
  // A stored ident of 0, for example, ends as FNumeroArticleVide and not as 0, so a student read
  // with a base still points to a civility article.
  AX.NumeroCivilite = IdentEnNumeroOuErreur(civilites, ANet.IdentCivilite, true, FXi, AErreur, true,
                                            civilites ? civilites->FNumeroArticleVide : 0);
  // Numbers typed elsewhere may carry the international "+".
  AX.Telephone.Portable.Indicatif = SupprimerPlusTelephonePortable(ANet.Telephone.Portable.Indicatif);
  // Whether a student is extracted or hidden is this client's own choice.
  if (ACommande != M) {
    // The network record has no field for these two flags, so a newly read student needs them set
    // here. When the branch is skipped, AX keeps the values it came in with.
    AX.EstExtrait = false;
    AX.EstVisualisable = true;
  }
}

namespace {
using N = TypeNetEleve;
using A = TypeNetAdresse;
}  // namespace
// Nested fields are reached through chains of member pointers, so the columns lie flat although
// the record is made of parts. NOM, PRENOM and NAISSANCEDATE share one unique index name and so
// form one key: two students may have the same name and first name if their birth dates differ.
// For NAISSANCESEXE the text for true comes first, Sexe being true for a female.
ZV_STRUCTURE_NET_ZV(
    TNetEleve, u"ZTV_ETUDIANT", ColonneNet<&N::Ident>(u"IDENT"), ColonneNet<&N::Identifiant>(u"IDENTIFIANT", 80),
    ColonneNet<&N::IdentifiantCAS>(u"IDENTIFIANTCAS", 80),
    ColonneNet<&N::IdentCivilite>(u"IDENTCIVILITE").NonNulle().Fk(u"FK_ETUDIANTCIVILITE"),
    ColonneNet<&N::Nom>(u"NOM", 30).NonNulle().Unique(u"IX_ZTV_ETUDIANT"), ColonneNet<&N::NomJF>(u"NOMJF", 30),
    ColonneNet<&N::Prenom>(u"PRENOM", 25).Unique(u"IX_ZTV_ETUDIANT"),
    ColonneNet<&N::Adresse, &A::Adresse1>(u"ADRESSE1", 60), ColonneNet<&N::Adresse, &A::Adresse2>(u"ADRESSE2", 60),
    ColonneNet<&N::Adresse, &A::Adresse3>(u"ADRESSE3", 60), ColonneNet<&N::Adresse, &A::Adresse4>(u"ADRESSE4", 60),
    ColonneNet<&N::Adresse, &A::CodePostal>(u"CODEPOSTAL", 5),
    ColonneNet<&N::Adresse, &A::IdentLieu>(u"IDENTLIEU").Fk(u"FK_ETUDIANTLIEU"),
    ColonneNet<&N::Adresse, &A::IdentPays>(u"IDENTPAYS").Fk(u"FK_ETUDIANTPAYS"),
    ColonneNet<&N::Adresse, &A::IdentProvince>(u"IDENTPROVINCE").Fk(u"FK_ETUDIANTPROVINCE"),
    ColonneNet<&N::Telephone, &TypeNetTelephoneEleve::Fixe>(u"TELEPHONEFIXE", 20),
    ColonneNet<&N::Telephone, &TypeNetTelephoneEleve::Portable, &TypeTelephonePortable::Indicatif>(
        u"TELEPHONEPORTABLEINDICATIF", 20),
    ColonneNet<&N::Telephone, &TypeNetTelephoneEleve::Portable, &TypeTelephonePortable::Numero>(
        u"TELEPHONEPORTABLENUMERO", 20),
    ColonneNet<&N::NumeroNational>(u"NUMERONATIONAL", 16),
    ColonneNet<&N::InfoNaissance, &TypeNetInfoNaissance::Date>(u"NAISSANCEDATE").Unique(u"IX_ZTV_ETUDIANT"),
    ColonneNet<&N::InfoNaissance, &TypeNetInfoNaissance::IdentLieu>(u"NAISSANCEIDENTLIEU")
        .Fk(u"FK_ETUDIANTNAISSANCELIEU"),
    ColonneNet<&N::InfoNaissance, &TypeNetInfoNaissance::IdentPays>(u"NAISSANCEIDENTPAYS")
        .Fk(u"FK_ETUDIANTNAISSANCEPAYS"),
    ColonneNet<&N::InfoNaissance, &TypeNetInfoNaissance::Sexe>(u"NAISSANCESEXE").Textes(u"Feminin", u"Masculin", 10),
    ColonneNet<&N::InfoAnnee, &TypeNetInfoAnnee::Redoublant>(u"REDOUBLANT"),
    ColonneNet<&N::InfoAnnee, &TypeNetInfoAnnee::Cursus>(u"CURSUS", 60),
    ColonneNet<&N::InfoAnnee, &TypeNetInfoAnnee::IdentModaliteAdmission>(u"IDENTMODALITEADMISSION")
        .Fk(u"FK_ETUDIANTMODALITEADMISSION"),
    ColonneNet<&N::Email>(u"EMAIL", 60), ColonneNet<&N::EstPublie>(u"ESTPUBLIE"),
    ColonneNet<&N::AvecReceptionSMS>(u"AVECRECEPTIONSMS"),
    ColonneNet<&N::DestinataireEnvoiInfo>(u"DESTENVOIINFO"),
    ColonneNet<&N::IdentProprietaire>(u"IDENTPROPRIETAIRE").Fk(u"FK_ETUDIANTPROPRIETAIRE"))
