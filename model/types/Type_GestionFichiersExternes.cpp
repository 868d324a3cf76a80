/*
 * Gives external file operations a result that can be shown, sent over a connection or thrown. The
 * code indexes a table of resource texts for the message, travels after the base result's own
 * data, and is wrapped in an EResultat when raised. The last routine gets the result back from a
 * caught exception through its interface.
 */
#include "model/types/Type_GestionFichiersExternes.h"

#include "app/runtime/NiveauUniteServices.h"
#include "foundation/object/Ressources.h"
#include "foundation/serial/Formatter.h"
#include "net/NiveauUniteReseau.h"
#include "net/orders/ClassesRecevables.h"
#include "platform/init/Unites.h"

namespace {
ZV_RESSOURCE(SCRFEX_OK, u"Succès");
ZV_RESSOURCE(SCRFEX_ErreurIndetermine, u"Erreur indéterminée");
ZV_RESSOURCE(SCRFEX_FichierInexistant, u"Le fichier externe n'existe pas dans la base");
ZV_RESSOURCE(SCRFEX_FichierVerrouille, u"Le fichier externe est utilisé par un autre processus");
ZV_RESSOURCE(SCRFEX_FichierDesynchroniseBase, u"Le fichier physique est desynchronisé des informations de la base");
ZV_RESSOURCE(SCRFEX_ErreurCopieFlux, u"Erreur de copie de flux");
ZV_RESSOURCE(SCRFEX_ArticleInexistant, u"L'article n'existe pas dans la base");
ZV_RESSOURCE(SCRFEX_ErreurCreationRepertoire, u"Erreur lors de la création des répertoires");
ZV_RESSOURCE(SCRFEX_ErreurRenommageFichierPhysique, u"Erreur lors du renommage du fichier physique");
ZV_RESSOURCE(SCRFEX_ErreurSuppressionFichierPhysique, u"Erreur lors de la suppression du fichier physique");

// The texts, in the order of the codes.
constexpr const TChaineRessource* KMessages[] = {
    &SCRFEX_OK,
    &SCRFEX_ErreurIndetermine,
    &SCRFEX_FichierInexistant,
    &SCRFEX_FichierVerrouille,
    &SCRFEX_FichierDesynchroniseBase,
    &SCRFEX_ErreurCopieFlux,
    &SCRFEX_ArticleInexistant,
    &SCRFEX_ErreurCreationRepertoire,
    &SCRFEX_ErreurRenommageFichierPhysique,
    &SCRFEX_ErreurSuppressionFichierPhysique,
};
// Ten texts for codes 0 to 9. This checks the count, not the order, so a new code needs its text
// at the same position, and one added at the end must also replace the code named here.
static_assert(std::size(KMessages) == CRFEX_ErreurSuppressionFichierPhysique + 1);

// Run as the unit's initialisation, so the class is admitted from peers without any call from its
// users.
void AdmettreResultatFichierExterne() { DeclarerClasseRecevable(&TResultatFichierExterne::Classe); }
ZV_UNITE(ResultatFichierExterne, KNiveauUniteReseau + 5, &AdmettreResultatFichierExterne, nullptr);
}  // namespace

ZV_CLASSE_RECENSEE(TResultatFichierExterne, TResultat, KNiveauUniteServices + 10);

Chaine TResultatFichierExterne::GetMessage() {
  // The bound matters because a code read from a stream can be anything up to 255: 12 gives an
  // empty message instead of a read past the table.
  return FCompteRendu < std::size(KMessages) ? LoadResString(*KMessages[FCompteRendu]) : Chaine();
}

void TResultatFichierExterne::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  // The base part goes first; DeserialiserTout must read in this same order and width or the rest
  // of the stream is misread.
  TResultat::SerialiserTout(AFormatter, AFormat);
  AFormatter->Write(static_cast<uint32_t>(FCompteRendu));
}

void TResultatFichierExterne::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TResultat::DeserialiserTout(AFormatter, AFormat);
  uint32_t code = 0;
  AFormatter->Read(code);
  // Keeps the low byte without checking it against the list: 0x103 becomes 3,
  // CRFEX_FichierVerrouille, while 200 stays 200, which still counts as an error but has no text.
  FCompteRendu = static_cast<TypeCompteRenduActionFichierExterne>(code & 0xFF);
}

void TResultatFichierExterne::RaiseException(TypeCompteRenduActionFichierExterne ACompteRendu) {
  // The argument's enumeration type selects the constructor that takes a code, not the one that
  // takes ADetacher. The exception carries the result as an IResultat reference.
  throw EResultat(TRef<IResultat>(static_cast<IResultat*>(Creer<TResultatFichierExterne>(ACompteRendu))));
}

TRef<IResultatFichierExterne> CompteRenduExceptionFichierExterne(const EResultat& AException) {
  // Asks the carried result for the interface instead of testing its class, so any result offering
  // it is recognised.
  return Supports<IResultatFichierExterne>(AException.Resultat());
}
